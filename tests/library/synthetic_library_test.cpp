// SPDX-License-Identifier: MIT
#include "library/writer/library_bytes.h"
#include "tests/support/synthetic_library.h"

#include "library/function_library.h"

#include <QTemporaryDir>
#include <QTest>

// Checks the generator of synthetic libraries in two ways: a generated file must load with the
// record and category counts asked for, and the bytes must depend on nothing but the shape and its
// seed.
class SyntheticLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void generatedFile_loadsWithItsRecordsAndCategories()
    {
        const SyntheticLibraryShape shape{.records = 300, .categories = 7};
        // Declared before the library, so it is destroyed after it; the file goes with the
        // directory even when a failed check returns early.
        QTemporaryDir directory;
        const QString fileName = directory.filePath(QStringLiteral("synthetic.vfv"));
        QVERIFY(writeBytesToFile(fileName, syntheticLibraryBytes(shape)));

        FunctionLibrary library;
        QVERIFY(library.LoadLibraryFile(fileName).loaded());
        const FunctionTable &table = *library.table();
        QCOMPARE(table.size(), shape.records);
        QCOMPARE(table.categories().size(), shape.categories);
        QVERIFY(table.functionText(table.UpperIndex()).contains(QStringLiteral("\r\n")));
        QCOMPARE(cutTextRows(table.functionText(0)).size(), 1 + shape.functionTextLines);
    }

    void sameShape_givesSameBytes_otherSeed_otherBytes()
    {
        const SyntheticLibraryShape shape{.records = 50};
        QCOMPARE(syntheticLibraryBytes(shape), syntheticLibraryBytes(shape));
        // Both shapes ask for 50 records and leave the rest at defaults, so the seed alone must
        // change the bytes.
        QVERIFY(syntheticLibraryBytes(shape)
                != syntheticLibraryBytes({.records = 50, .seed = shape.seed + 1}));
    }
};

QTEST_APPLESS_MAIN(SyntheticLibraryTest)
#include "synthetic_library_test.moc"
