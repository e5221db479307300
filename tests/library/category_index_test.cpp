/*
 * Checks the numbering of category names: byte texts go in through intern or internAll, and
 * decoded names come back through names and find. Each test builds its own CategoryIndex, so
 * numbering starts at 0 again. For internAll the one-by-one calls are the reference.
 */
#include "library/category_index.h"

#include <QTest>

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
        // Byte 0x80 is the euro sign in Windows-1252 but U+0080 in Latin-1, so a hit here would
        // mean the wrong decoding.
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

    // Longer than the look-ahead, with repeats near and far and records without one.
    void internAll_givesWhatInternGivesOneByOne()
    {
        QList<QByteArray> texts;
        // Every seventh text is empty. "7" is therefore missing at i = 7, first turns up at i = 20
        // and gets index 12, after "0" at i = 13.
        for (int i = 0; i < 100; ++i)
            texts.append(i % 7 == 0 ? QByteArray() : QByteArray::number(i % 13));
        // The views borrow the bytes of texts, which must stay unchanged until internAll returns.
        const std::vector<QByteArrayView> views(texts.cbegin(), texts.cend());
        CategoryIndex oneByOne;
        std::vector<int> expected;
        for (const QByteArray &text : texts)
            expected.push_back(text.isEmpty() ? -1 : oneByOne.intern(text));

        CategoryIndex index;
        QCOMPARE(index.internAll(views), expected);
        QCOMPARE(index.names(), oneByOne.names());
    }

    void emptyIndex_findsNothing() { QCOMPARE(CategoryIndex().find(QStringLiteral("A")), std::nullopt); }
};

QTEST_APPLESS_MAIN(CategoryIndexTest)
#include "category_index_test.moc"
