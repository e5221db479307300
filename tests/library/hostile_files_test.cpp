/*
 * Writes chosen bytes into a temporary folder, loads them through one shared FunctionLibrary, and
 * checks both the LoadResult and the table left behind. QtTest calls init() before each test
 * function and each data row, so a load under test starts from the same one-record table, in which
 * the name Abs marks the old contents. The damaged bytes go over the very path that table was
 * loaded from, so the disk cannot supply it again.
 */
#include "library/function_library.h"
#include "library/writer/library_bytes.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>

// Damaged and hostile library files: each is refused with a reason, and the table
// loaded before stays exactly as it was.
class HostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loadHostileFile_failsAndKeepsOldTable_data();
    void loadHostileFile_failsAndKeepsOldTable();
    void loadCountAbove32767_readsItUnsigned();
    void loadSomethingNotAFile_failsAndKeepsOldTable_data();
    void loadSomethingNotAFile_failsAndKeepsOldTable();

private:
    QString fileWith(const QByteArray &bytes);

    QTemporaryDir m_folder;
    FunctionLibrary m_library;
};

// Uses one path for all contents, so each call replaces the previous file. A failed write ends the
// program, because QVERIFY leaves its function by a plain return and cannot stand in one that
// returns a QString.
QString HostileFilesTest::fileWith(const QByteArray &bytes)
{
    const QString fileName = m_folder.filePath(QStringLiteral("hostile.vfv"));
    if (!writeBytesToFile(fileName, bytes))
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

void HostileFilesTest::init()
{
    m_library = FunctionLibrary();
    const QByteArray first =
        LibraryBytes().add({{}, QStringLiteral("Math"), QStringLiteral("Abs"), {}, {}, {}}).bytes();
    QVERIFY(m_library.LoadLibraryFile(fileWith(first)).loaded());
}

void HostileFilesTest::loadHostileFile_failsAndKeepsOldTable_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The four-byte header holds the highest index, so 0 announces one record. A record is six
    // texts, each behind a two-byte count, low byte first.
    const LibraryBytes oneEmptyRecord = LibraryBytes().add({});
    const QByteArray header0("\0\0\0\0", 4);
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("header cut short") << QByteArray("\0\0\0", 3);
    QTest::newRow("largest header, one record")
        << oneEmptyRecord.bytesWithUpperIndex(std::numeric_limits<qint32>::max());
    QTest::newRow("smallest header") << oneEmptyRecord.bytesWithUpperIndex(
        std::numeric_limits<qint32>::min());
    QTest::newRow("records just too few for the header") << oneEmptyRecord.bytesWithUpperIndex(1);
    // Count 1 and its letter take three bytes, eight zeros are four empty texts, and the ninth is
    // half of the sixth count.
    QTest::newRow("count cut after one byte") << header0 + QByteArray("\x01\0a", 3) + QByteArray(9, '\0');
    // Ten zeros are five empty texts, which leaves the bad count to the sixth: 65535 here, and 3
    // before two letters in the next row.
    QTest::newRow("largest count, no text") << header0 + QByteArray(10, '\0') + QByteArray("\xff\xff", 2);
    QTest::newRow("text one byte short") << header0 + QByteArray(10, '\0') + QByteArray("\x03\0ab", 4);
}

void HostileFilesTest::loadHostileFile_failsAndKeepsOldTable()
{
    QFETCH(QByteArray, bytes);

    const LoadResult result = m_library.LoadLibraryFile(fileWith(bytes));

    QVERIFY(!result.loaded());
    QVERIFY2(result.error.contains(QLatin1String("hostile.vfv")), qPrintable(result.error));
    QCOMPARE(m_library.table()->size(), 1);
    QCOMPARE(m_library.table()->name(0), QStringLiteral("Abs"));
}

void HostileFilesTest::loadCountAbove32767_readsItUnsigned()
{
    // 40000 is 0x9C40, which a signed 16-bit count would turn into -25536.
    const QString longText(40000, u'w');
    const QByteArray bytes = LibraryBytes().add({{}, {}, QStringLiteral("Long"), longText, {}, {}}).bytes();

    QVERIFY(m_library.LoadLibraryFile(fileWith(bytes)).loaded());

    QCOMPARE(m_library.table()->description(0), longText);
}

void HostileFilesTest::loadSomethingNotAFile_failsAndKeepsOldTable_data()
{
    QTest::addColumn<QString>("fileName");

    const QString pipe = m_folder.filePath(QStringLiteral("pipe.vfv"));
    // The data function runs once, before its rows, so the pipe is made once; mkfifo fails on a
    // path that already exists.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QTest::newRow("folder") << m_folder.path();
    // Opening it would wait for a writer that never comes.
    QTest::newRow("named pipe") << pipe;
    // Reading it would never end.
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
}

void HostileFilesTest::loadSomethingNotAFile_failsAndKeepsOldTable()
{
    QFETCH(QString, fileName);

    const LoadResult result = m_library.LoadLibraryFile(fileName);

    QVERIFY(!result.loaded());
    QVERIFY2(result.error.contains(fileName), qPrintable(result.error));
    QCOMPARE(m_library.table()->name(0), QStringLiteral("Abs"));
}

QTEST_APPLESS_MAIN(HostileFilesTest)
#include "hostile_files_test.moc"
