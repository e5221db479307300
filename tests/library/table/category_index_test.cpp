// SPDX-License-Identifier: MIT
#include "library/table/category_index.h"
#include "tests/support/colliding_categories.h"

#include <QProcess>
#include <QTest>

namespace {

// The hash a table might use without a seed, over the bytes of a name.
std::size_t unseededHash(QByteArrayView bytes, std::size_t)
{
    return unseededFnv1a(bytes);
}

std::size_t sameHashForAll(QByteArrayView, std::size_t)
{
    return 7;
}

// As a load does: every category met more than once, in the file's order.
qint64 slotsVisitedInterning(const QList<QByteArray> &categories, CategoryIndex index)
{
    for (int pass = 0; pass < 3; ++pass) {
        for (const QByteArray &category : categories)
            index.intern(category);
    }
    return index.slotsVisited();
}

} // namespace

class CategoryIndexTest : public QObject {
    Q_OBJECT

private slots:
    void intern_givesEachDistinctCategoryTheNextIndex()
    {
        CategoryIndex index;
        QCOMPARE(index.intern("Math"), 0);
        QCOMPARE(index.intern("Text"), 1);
        QCOMPARE(index.intern("Math"), 0);
        QCOMPARE(index.intern("math"), 2);
        QCOMPARE(index.names(), QStringList({"Math", "Text", "math"}));
    }

    void intern_decodesWindows1252_andFindMatchesTheDecodedName()
    {
        CategoryIndex index;
        QCOMPARE(index.intern("\x80uro"), 0);
        QCOMPARE(index.find(QStringLiteral("€uro")), 0);
        QCOMPARE(index.find(QStringLiteral("\u0080uro")), std::nullopt);
    }

    // Enough categories to grow the table several times; every one stays findable.
    void manyCategories_allFoundByBytesAndByName()
    {
        CategoryIndex index;
        for (int i = 0; i < 5000; ++i)
            QCOMPARE(index.intern(QByteArray::number(i)), i);
        for (int i = 0; i < 5000; ++i) {
            QCOMPARE(index.intern(QByteArray::number(i)), i);
            QCOMPARE(index.find(QString::number(i)), i);
        }
        QCOMPARE(index.find(QStringLiteral("5000")), std::nullopt);
    }

    // Equal hashes must not make two names one category.
    void equalHashes_keepCategoriesApart_data()
    {
        QTest::addColumn<CategoryIndex::Hash>("hash");
        QTest::addColumn<QByteArrayList>("names");
        QTest::newRow("two names FNV-1a confuses")
            << &unseededHash << QByteArrayList{"Cat112980", "Cat161514"};
        QTest::newRow("every name one hash")
            << &sameHashForAll << QByteArrayList{"Math", "Text", "Actor", "Math2", "math"};
    }
    void equalHashes_keepCategoriesApart()
    {
        QFETCH(CategoryIndex::Hash, hash);
        QFETCH(QByteArrayList, names);
        QCOMPARE(hash(names[0], 0), hash(names[1], 0));
        CategoryIndex index(hash);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(index.intern(names[i]), i);
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(index.intern(names[i]), i);
            QCOMPARE(index.find(QString::fromLatin1(names[i])), i);
        }
        QCOMPARE(index.names().size(), names.size());
        QCOMPARE(index.find(QStringLiteral("Cat")), std::nullopt);
    }

    // Names made to share the low bits of the unseeded hash: in a table hashed with it
    // every insertion walks the cluster the earlier ones made; seeded, they cost what
    // ordinary names cost.
    void craftedCategories_costNoMoreThanOrdinaryOnes()
    {
        constexpr int kCount = 2000;
        constexpr int kSharedBits = 12;
        const QList<QByteArray> crafted = categoriesSharingLowHashBits(kCount, kSharedBits);
        const QList<QByteArray> ordinary = ordinaryCategories(kCount);
        QCOMPARE(QSet<QByteArray>(crafted.cbegin(), crafted.cend()).size(), kCount);

        QVERIFY(slotsVisitedInterning(crafted, CategoryIndex(unseededHash))
                > 100 * slotsVisitedInterning(ordinary, CategoryIndex(unseededHash)));
        const qint64 ordinaryCost = slotsVisitedInterning(ordinary, CategoryIndex());
        QVERIFY(ordinaryCost < 3 * 3 * kCount);
        QVERIFY2(slotsVisitedInterning(crafted, CategoryIndex()) <= 2 * ordinaryCost,
                 qPrintable(QStringLiteral("ordinary names visited %1 slots").arg(ordinaryCost)));
    }

    void emptyIndex_findsNothing() { QCOMPARE(CategoryIndex().find(QStringLiteral("A")), std::nullopt); }

    // A seed fixed when the program is built, or drawn the same way at every start,
    // could be learnt from one run and used against the next. Qt's own seed for each
    // run is fixed here, so that only the index's seed can tell the runs apart.
    void seed_differsBetweenRuns()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        QStringList fingerprints;
        for (int run = 0; run < 2; ++run) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(VFV_CATEGORY_HASH_FINGERPRINT), QStringList());
            QVERIFY2(process.waitForFinished(10'000), qPrintable(process.errorString()));
            QCOMPARE(process.exitCode(), 0);
            fingerprints.append(QString::fromLatin1(process.readAllStandardOutput()).trimmed());
            QCOMPARE(fingerprints.last().split(QLatin1Char(' ')).size(), 16);
        }
        QVERIFY2(fingerprints[0] != fingerprints[1], qPrintable(fingerprints[0]));
    }
};

QTEST_GUILESS_MAIN(CategoryIndexTest)
#include "category_index_test.moc"
