// SPDX-License-Identifier: MIT
#include "library/function_library.h"
#include "library/platform/memory_status.h"
#include "library/reading/library_file.h"
#include "library/reading/library_reader.h"
#include "library/words/shown_file_name.h"
#include "library/writer/library_bytes.h"
#include "tests/support/allocation_watch.h"
#include "tests/support/process_memory.h"
#include "tests/support/synthetic_library.h"
#include "tests/support/table_texts.h"

#include <QDir>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace {

// Puts the name first because nearly every test needs one, while the record itself keeps the
// category before the name. The lead, function and tail texts stay empty, so such a record takes
// twelve bytes of counts plus the characters of the three given texts.
FunctionRecord named(const QString &name, const QString &category = {}, const QString &description = {})
{
    return {{}, category, name, description, {}, {}};
}

// Lists the six texts in the order in which the file stores them, so two records can be compared
// with QCOMPARE and a raw record's fields line up with a loaded one's.
QStringList fieldsOf(const FunctionRecord &record)
{
    return {record.LeadText,    record.Category,     record.Name,
            record.Description, record.FunctionText, record.TailText};
}

// Decodes the whole table into plain strings. The result holds its own copies, so a test can take
// it before a failed load and compare it with the table afterwards.
QList<QStringList> recordsOf(const FunctionTable &table)
{
    QList<QStringList> records;
    // UpperIndex() is the last valid index, not a count, hence the <=. A library of no functions
    // reports -1, so the loop does not run and the list stays empty.
    for (int index = 0; index <= table.UpperIndex(); ++index)
        records.append(fieldsOf(recordOf(table, index)));
    return records;
}

// Qt's own converter, independent of the table under test; on this platform it maps all
// 256 bytes, the five that Windows leaves unassigned included.
QString expectedDecoding(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    // Without the converter there is nothing to compare with, and this function returns a value,
    // so QVERIFY cannot be used here; qFatal ends the whole run instead.
    if (!decoder.isValid())
        qFatal("Qt has no Windows-1252 converter");
    return decoder(bytes);
}

QByteArray everyByteValue()
{
    QByteArray bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. The byte at each position equals its position, so expected[0x80] is the decoding of
    // byte 0x80.
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// The most the process has held in memory so far, where the system tells; the record
// bytes may live outside the heap, where AllocationWatch does not see them.
std::optional<qint64> peakResidentKiB()
{
    if (const std::optional<ProcessMemory> memory = processMemory())
        return memory->peakResidentKiB;
    return std::nullopt;
}

// How far that peak rose since before; 0 where the system does not tell.
qint64 peakRiseKiB(std::optional<qint64> before)
{
    const std::optional<qint64> now = peakResidentKiB();
    // Both readings are needed for a difference. The tests set upper limits on the rise, so the 0
    // given where the system tells nothing lets those checks pass instead of failing for lack of a
    // figure.
    return before && now ? *now - *before : 0;
}

// What is resident now, where the system tells.
std::optional<qint64> residentKiB()
{
    if (const std::optional<ProcessMemory> memory = processMemory())
        return memory->residentKiB;
    return std::nullopt;
}

// Three records of different sizes, to cut at every length.
QList<FunctionRecord> threeRecords()
{
    // The records take 47, 19 and 30 bytes: twelve bytes of counts each, plus 35, 7 and 18
    // characters. With the four-byte header the file is 100 bytes long. The truncation test cuts
    // it at every length, so changing a text here moves the cuts but needs no change there.
    return {
        {QStringLiteral("lead"), QStringLiteral("Math"), QStringLiteral("Abs"),
         QStringLiteral("Absolute value"), QStringLiteral("Abs(x)"), QStringLiteral("tail")},
        named(QStringLiteral("Rnd"), QStringLiteral("Math")),
        {{}, QStringLiteral("Text"), QStringLiteral("Left"), {}, QStringLiteral("Left(s, n)"), {}},
    };
}

QByteArray bytesOf(const QList<FunctionRecord> &records)
{
    return LibraryBytes(records).bytes();
}

// Counting from 1, the record whose bytes include the file's byte at the offset.
int recordHoldingByte(const QList<FunctionRecord> &records, int offset)
{
    // Encodes ever longer runs of records until the run covers the offset, so the header's bytes
    // count towards record 1. For threeRecords() the runs end at 51, 70 and 100: offset 50 gives
    // 1, offset 51 gives 2 and offset 70 gives 3. The offset must lie inside the encoded file, or
    // the loop asks for more records than there are.
    int record = 1;
    while (bytesOf(records.first(record)).size() <= offset)
        ++record;
    return record;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name without that ending. Each row starts with a
// fresh m_library from init(), while m_dir and its files are shared by the whole run.
class LibraryLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadExampleFile_givesItsOneRecord();
    void loadHeaderN_givesNPlusOneRecords_data();
    void loadHeaderN_givesNPlusOneRecords();
    void loadEmptyFields_givesEmptyTexts();
    void loadHeaderMinusOne_givesLibraryOfNoFunctions();
    void loadNameNotUtf8_asTheDialogHandsItOver();
    void loadNameNotUtf8_standingForSeveral_refusesSayingWhy_data();
    void loadNameNotUtf8_standingForSeveral_refusesSayingWhy();
    void loadSecondFile_replacesFirst();
    void loadDuplicateNames_keepsBothInFileOrder();
    void loadLibraryOfManyMegabytes_keepsEveryRecord();
    void loadEveryByteValue_decodesAsWindows1252();
    void loadLongField_readsCountAsUnsigned_data();
    void loadLongField_readsCountAsUnsigned();
    void loadTrailingBytes_ignoresThem_data();
    void loadTrailingBytes_ignoresThem();

    void loadTruncatedFile_failsAndKeepsOldTable_data();
    void loadTruncatedFile_failsAndKeepsOldTable();
    void loadTruncatedFirstFile_leavesNoTable();
    void loadImpossibleHeader_failsWithoutLargeAllocation_data();
    void loadImpossibleHeader_failsWithoutLargeAllocation();
    void loadUnreadableFile_failsWithMessage_data();
    void loadUnreadableFile_failsWithMessage();
    void loadFileThatShrinks_failsCleanly_data();
    void loadFileThatShrinks_failsCleanly();

    void loadOneRecordBeforeHugeSparseTail_readsOnlyTheRecord();
    void loadHugeNonLibrary_refusesWithoutReadingIt();
    void outOfMemoryAnywhere_failsWithMessageAndKeepsOldTable();

    void loadWhenSomethingThrows_failsAndKeepsOldTable_data();
    void loadWhenSomethingThrows_failsAndKeepsOldTable();
    void loadLargestHeaderInHugeSparseFile_refusesAndKeepsOldTable();
    void loadMoreThanMemoryHolds_refusesBeforeTakingAny();
    void loadWithinAvailableMemory_loads();
    void loadedTable_holdsItsBytesItsKeysAndTwelveAndAQuarterBytesARecord();
    void systemAvailableMemory_isTold();
    void loadSmallOverLarge_givesTheMemoryBack();

    void findFunctionIndex_data();
    void findFunctionIndex();
    void findFunctionIndex_withoutTable_findsNothing();

private:
    // Returns the full path of a new file in m_dir. Tests that check a message call it directly,
    // because they need the path that the message must name; load() keeps the path to itself.
    QString writeFile(const QByteArray &bytes);
    QString writeSparseFile(const QByteArray &start, qint64 size);
    // Marked nodiscard because most tests load a first library as their starting point; ignoring a
    // failure there would let the later checks run against the wrong table.
    [[nodiscard]] bool load(const QByteArray &bytes);

    QTemporaryDir m_dir;
    FunctionLibrary m_library;
    // Numbers the files and is not reset by init(), so a name is not used twice in the shared
    // directory, even across the rows of one test.
    int m_filesWritten = 0;
};

// The messages below are compared in the locale that groups no digits; how they are
// grouped elsewhere is the counted words' own test.
void LibraryLoadingTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void LibraryLoadingTest::init()
{
    // When a check in init() fails, Qt Test does not run the test function it prepares, so no test
    // goes on to write into a directory that could not be made.
    QVERIFY(m_dir.isValid());
    // Starts each test and each data row without a table. Tests that expect table() to be null
    // after a failed load depend on this, and so do those that replace the source of the available
    // memory.
    m_library = FunctionLibrary();
}

QString LibraryLoadingTest::writeFile(const QByteArray &bytes)
{
    // The counter goes up before it is used, so the names run library1.vfv, library2.vfv and so
    // on. A file written earlier in the same test, such as the old library, is left as it was.
    const QString fileName = m_dir.filePath(QStringLiteral("library%1.vfv").arg(++m_filesWritten));
    if (!writeBytesToFile(fileName, bytes))
        qFatal("cannot write %s", qPrintable(fileName));
    return fileName;
}

// A file of that size that takes no disk space beyond its start.
QString LibraryLoadingTest::writeSparseFile(const QByteArray &start, qint64 size)
{
    const QString fileName = writeFile(start);
    // Growing a file this way makes the added part read as zero bytes, and on a file system with
    // sparse files no blocks are stored for it. Tests rely on those zeros: twelve of them form a
    // valid empty record.
    if (!QFile::resize(fileName, size))
        qFatal("cannot grow %s", qPrintable(fileName));
    return fileName;
}

// Whether the bytes loaded into a table; when not, the test's log says why.
bool LibraryLoadingTest::load(const QByteArray &bytes)
{
    const LoadResult result = m_library.LoadLibraryFile(writeFile(bytes));
    if (!result.loaded())
        qWarning("%s", qPrintable(result.error));
    // Asks for both, so a load that reported success without leaving a table would count as a
    // failure, and callers may dereference table() after a QVERIFY on this.
    return result.loaded() && m_library.table();
}

void LibraryLoadingTest::loadExampleFile_givesItsOneRecord()
{
    const QByteArray bytes = LibraryBytes().add(named(QStringLiteral("Abs"), QStringLiteral("Math"))).bytes();
    // Spells out the format by hand, so that LibraryBytes is checked against fixed bytes before
    // other tests rely on it. The header is four bytes holding the last index, 0 for one record.
    // Then come six fields, each a two-byte count with the low byte first and its text: 0400 is 4,
    // followed by the four bytes of "Math".
    QCOMPARE(bytes, QByteArray::fromHex("00000000"
                                        "0000"
                                        "0400"
                                        "4d617468"
                                        "0300"
                                        "416273"
                                        "0000"
                                        "0000"
                                        "0000"));
    // Four header bytes, six counts of two bytes and seven characters: 4 + 12 + 7 = 23.
    QCOMPARE(bytes.size(), 23);

    QVERIFY(load(bytes));
    QCOMPARE(m_library.table()->UpperIndex(), 0);
    QCOMPARE(recordsOf(*m_library.table()),
             (QList<QStringList>{{{}, QStringLiteral("Math"), QStringLiteral("Abs"), {}, {}, {}}}));
    QCOMPARE(m_library.table()->categories(), QStringList{QStringLiteral("Math")});
}

void LibraryLoadingTest::loadHeaderN_givesNPlusOneRecords_data()
{
    QTest::addColumn<int>("upperIndex");
    // The header holds the last index, so header 0 means one record and header 9 means ten. A
    // reader that took it for a count would lose the last record in every row.
    for (int upperIndex : {0, 1, 2, 9})
        QTest::addRow("header %d", upperIndex) << upperIndex;
}

void LibraryLoadingTest::loadHeaderN_givesNPlusOneRecords()
{
    QFETCH(int, upperIndex);
    LibraryBytes library;
    QStringList names;
    for (int index = 0; index <= upperIndex; ++index) {
        names.append(QStringLiteral("Function%1").arg(index));
        library.add(named(names.last()));
    }

    // Writes the header from the row's number instead of leaving it to LibraryBytes to derive it
    // from the records added, so the meaning of the header is what is tested.
    QVERIFY(load(library.bytesWithUpperIndex(upperIndex)));
    QCOMPARE(m_library.table()->UpperIndex(), upperIndex);
    QCOMPARE(allTexts(m_library.table()->names()), names);
}

void LibraryLoadingTest::loadEmptyFields_givesEmptyTexts()
{
    const FunctionRecord sparse{QStringLiteral("lead"),   {}, QStringLiteral("Abs"), {},
                                QStringLiteral("Abs(x)"), {}};
    LibraryBytes library;
    library.add(FunctionRecord()).add(sparse);
    // The header takes 4 bytes, the empty record 12 bytes of counts, and the sparse one 12 more
    // plus "lead" (4), "Abs" (3) and "Abs(x)" (6), 41 in total. An empty field still costs its
    // two-byte count.
    QCOMPARE(library.bytes().size(), 4 + 12 + 12 + 4 + 3 + 6);

    QVERIFY(load(library.bytes()));
    QCOMPARE(recordsOf(*m_library.table()),
             (QList<QStringList>{fieldsOf(FunctionRecord()), fieldsOf(sparse)}));
    // An empty category is no category: the record gets index -1 and nothing is added to the list
    // of categories.
    QCOMPARE(m_library.table()->categoryIndex(0), -1);
    QVERIFY(m_library.table()->categories().isEmpty());
}

void LibraryLoadingTest::loadHeaderMinusOne_givesLibraryOfNoFunctions()
{
    // Loads a library with a category first, so that the empty names and categories checked below
    // prove a replacement and not just a library that never held anything.
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"), QStringLiteral("Kept"))).bytes()));

    // The file is its four header bytes alone. A last index of -1 means -1 + 1 = 0 functions,
    // which is a valid library, unlike -2, which is refused as negative.
    QVERIFY(load(LibraryBytes().bytesWithUpperIndex(-1)));
    QCOMPARE(m_library.table()->UpperIndex(), -1);
    QCOMPARE(m_library.table()->names().count(), 0);
    QVERIFY(m_library.table()->categories().isEmpty());
}

// Qt decodes each byte of a name that is not valid UTF-8 as U+FFFD, and a dialog hands
// over that decoding; the load finds the one file it stands for.
void LibraryLoadingTest::loadNameNotUtf8_asTheDialogHandsItOver()
{
    const QByteArray onDisk = QFile::encodeName(m_dir.path()) + "/caf\xe9.vfv";
    const QString handedOver = m_dir.filePath(QStringLiteral("caf\uFFFD.vfv"));
    // Checks what the test stands on: byte E9 followed by a full stop is not valid UTF-8, so Qt
    // shows it as U+FFFD, and the handed-over name can no longer be turned back into the bytes on
    // disk.
    QCOMPARE(QFile::decodeName(onDisk), handedOver);
    // Qt would write under the decoded name, so the file is made under its bytes.
    std::FILE *file = std::fopen(onDisk.constData(), "wbx");
    QVERIFY(file);
    const QByteArray bytes = LibraryBytes().add(named(QStringLiteral("Caf"))).bytes();
    QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file), size_t(bytes.size()));
    QCOMPARE(std::fclose(file), 0);

    const LoadResult result = m_library.LoadLibraryFile(handedOver);
    QVERIFY2(result.loaded(), qPrintable(result.error));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Caf")});
}

void LibraryLoadingTest::loadNameNotUtf8_standingForSeveral_refusesSayingWhy_data()
{
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("another byte that is not UTF-8") << QByteArray("caf\xe8.vfv");
    // Here the handed-over name encodes to exactly this file's name, EF BF BD being U+FFFD in
    // UTF-8. An exact match must not win, because the other file shows under the same name and may
    // be the one that was chosen.
    QTest::newRow("a name truly holding U+FFFD") << QByteArray("caf\xef\xbf\xbd.vfv");
}

// Two files show as "caf\uFFFD.vfv": no guess, the earlier table stays.
void LibraryLoadingTest::loadNameNotUtf8_standingForSeveral_refusesSayingWhy()
{
    QFETCH(QByteArray, other);
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"))).bytes()));
    // Needs a directory of its own: the test before leaves a file with the byte E9 in m_dir, which
    // would make creating it again fail, and each row must see just its own two files.
    const QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray bytes = LibraryBytes().add(named(QStringLiteral("Caf"))).bytes();
    for (const QByteArray &name : {QByteArray("caf\xe9.vfv"), other}) {
        // The x makes fopen fail if the file already exists, so two files are certain to stand
        // side by side when the loop ends.
        std::FILE *file = std::fopen((folder + name).constData(), "wbx");
        QVERIFY(file);
        QCOMPARE(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file), size_t(bytes.size()));
        QCOMPARE(std::fclose(file), 0);
    }
    const QString handedOver = dir.filePath(QStringLiteral("caf\uFFFD.vfv"));

    const LoadResult result = m_library.LoadLibraryFile(handedOver);

    QCOMPARE(result.error,
             QStringLiteral("\"%1\" cannot be opened: its name is not valid UTF-8 and more than "
                            "one file of its folder shows under it; give the one to load a name "
                            "of its own.")
                 .arg(shownFileName(handedOver)));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Old")});
    // Both files have the same name once decoded to a QString, so they are removed by their bytes,
    // which tell them apart.
    for (const QByteArray &name : {QByteArray("caf\xe9.vfv"), other})
        QCOMPARE(std::remove((folder + name).constData()), 0);
}

void LibraryLoadingTest::loadSecondFile_replacesFirst()
{
    LibraryBytes first;
    first.add(named(QStringLiteral("Abs"), QStringLiteral("Math")))
        .add(named(QStringLiteral("Left"), QStringLiteral("Text")));
    LibraryBytes second;
    second.add(named(QStringLiteral("Rnd"), QStringLiteral("Random"), QStringLiteral("A number")));

    QVERIFY(load(first.bytes()));
    QVERIFY(load(second.bytes()));
    QCOMPARE(recordsOf(*m_library.table()),
             QList<QStringList>{fieldsOf(
                 named(QStringLiteral("Rnd"), QStringLiteral("Random"), QStringLiteral("A number")))});
    QCOMPARE(m_library.table()->categories(), QStringList{QStringLiteral("Random")});
    // The lookup by name must follow the new table as well; an index left over from the first
    // library would point into records that are gone.
    QCOMPARE(m_library.FindFunctionIndex(QStringLiteral("Abs")), std::nullopt);
}

void LibraryLoadingTest::loadDuplicateNames_keepsBothInFileOrder()
{
    LibraryBytes library;
    // The descriptions differ so that the two records of the same name can be told apart by
    // position: index 0 must give the first and index 2 the second.
    library.add(named(QStringLiteral("Dup"), QStringLiteral("A"), QStringLiteral("first")))
        .add(named(QStringLiteral("Other")))
        .add(named(QStringLiteral("Dup"), QStringLiteral("B"), QStringLiteral("second")));

    QVERIFY(load(library.bytes()));
    const FunctionTable &table = *m_library.table();
    QCOMPARE(allTexts(table.names()),
             (QStringList{QStringLiteral("Dup"), QStringLiteral("Other"), QStringLiteral("Dup")}));
    QCOMPARE(table.description(0), QStringLiteral("first"));
    QCOMPARE(table.description(2), QStringLiteral("second"));
}

// Large enough that the memory ahead of the read is faulted in on other threads while
// it is read: no record loses a byte to them.
void LibraryLoadingTest::loadLibraryOfManyMegabytes_keepsEveryRecord()
{
    LibraryBytes library;
    QList<QStringList> expected;
    for (int index = 0; index < 30000; ++index) {
        const QByteArray number = QByteArray::number(index);
        // Each field depends on the index, and the lengths and fill letters change from one record
        // to the next, so a piece of the file that is lost, zeroed or read into the wrong place
        // shows up as a difference in some record.
        const LibraryBytes::RawFields fields = {number,
                                                "Category" + QByteArray::number(index % 97),
                                                "Function" + number,
                                                QByteArray(800 + index % 200, char('a' + index % 26)),
                                                ("Function" + number + "(x)\r\n").repeated(3),
                                                {}};
        library.addRaw(fields);
        QStringList texts;
        // The fields are plain ASCII, where Latin-1 and Windows-1252 agree, so the expected texts
        // are built without the decoder under test.
        for (const QByteArray &field : fields)
            texts.append(QString::fromLatin1(field));
        expected.append(texts);
    }
    const QByteArray bytes = library.bytes();
    // Keeps the library above 24 MiB, since a smaller one might not reach the code this test is
    // for. The shift binds tighter than the comparison, so the limit is 25165824 bytes; the
    // descriptions alone, 899.5 bytes on average, come to 26985000.
    QVERIFY2(bytes.size() > 24 << 20, qPrintable(QString::number(bytes.size())));

    QVERIFY(load(bytes));

    QCOMPARE(recordsOf(*m_library.table()), expected);
}

void LibraryLoadingTest::loadEveryByteValue_decodesAsWindows1252()
{
    // Names and categories are decoded at load, the other texts on demand: both ways are checked.
    const QByteArray bytes = everyByteValue();
    // Fills all six fields of one record with the 256 bytes, including zero, line breaks and
    // quotes, so no byte may end a text early. Each count is 256, or 00 01 in the file, which also
    // needs the high byte of the count.
    QVERIFY(load(LibraryBytes().addRaw({bytes, bytes, bytes, bytes, bytes, bytes}).bytes()));

    const QString expected = expectedDecoding(bytes);
    QCOMPARE(expected.size(), 256);
    // Fixes two values of the reference itself, so that a converter that behaved like Latin-1
    // would be noticed: byte 80 is the euro sign, and the unassigned byte 81 becomes the control
    // character of the same number.
    QCOMPARE(expected[0x80], QChar(0x20AC));
    QCOMPARE(expected[0x81], QChar(0x0081));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{expected});
    QCOMPARE(m_library.table()->categories(), QStringList{expected});
    QCOMPARE(fieldsOf(recordOf(*m_library.table(), 0)), QStringList(6, expected));
}

void LibraryLoadingTest::loadLongField_readsCountAsUnsigned_data()
{
    QTest::addColumn<int>("length");
    // The rows start where a signed 16-bit count turns negative: 32768 would be read as -32768,
    // 40000 as -25536 and 65535 as -1. The last is also the largest count that two bytes can hold.
    QTest::newRow("32768 bytes") << 32768;
    QTest::newRow("40000 bytes") << 40000;
    QTest::newRow("65535 bytes") << 65535;
}

void LibraryLoadingTest::loadLongField_readsCountAsUnsigned()
{
    QFETCH(int, length);
    const QString longText(length, u'x');
    // The long field comes first, so every later field is found only if its count was read right.
    LibraryBytes library;
    library
        .add({longText, QStringLiteral("Math"), QStringLiteral("Abs"), longText, {}, QStringLiteral("end")})
        .add(named(QStringLiteral("Next")));

    QVERIFY(load(library.bytes()));
    const FunctionTable &table = *m_library.table();
    QCOMPARE(allTexts(table.names()), (QStringList{QStringLiteral("Abs"), QStringLiteral("Next")}));
    QCOMPARE(
        fieldsOf(recordOf(table, 0)),
        (QStringList{
            longText, QStringLiteral("Math"), QStringLiteral("Abs"), longText, {}, QStringLiteral("end")}));
}

void LibraryLoadingTest::loadTrailingBytes_ignoresThem_data()
{
    QTest::addColumn<QByteArray>("trailing");
    QTest::newRow("one byte") << QByteArray("\x01", 1);
    QTest::newRow("a count without its text") << QByteArray("\xFF\xFF", 2);
    // Drops the extra file's four header bytes, so what is left is a complete, valid record of 12
    // + 5 = 17 bytes.
    QTest::newRow("a whole record") << LibraryBytes().add(named(QStringLiteral("Extra"))).bytes().mid(4);
}

void LibraryLoadingTest::loadTrailingBytes_ignoresThem()
{
    QFETCH(QByteArray, trailing);
    // The header announces one function, and that alone decides where reading ends. Taking records
    // until the end of the file would add "Extra" in one row and report damage in the others.
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Abs"))).bytes() + trailing));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Abs")});
}

void LibraryLoadingTest::loadTruncatedFile_failsAndKeepsOldTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QList<FunctionRecord> records = threeRecords();
    const QByteArray whole = bytesOf(records);
    for (int length = 0; length < whole.size(); ++length) {
        QString problem;
        // A file shorter than the header cannot be judged further. After it, each record takes at
        // least twelve bytes, so lengths 4 to 39 leave room for fewer than three records and the
        // header is already impossible. From 40 on, the count is possible and the damage is found
        // while reading: lengths 40 to 50 end inside function 1, 51 to 69 inside function 2 and 70
        // to 99 inside function 3.
        if (length < 4)
            problem = QStringLiteral("too short");
        else if ((length - 4) / 12 < records.size())
            problem = QStringLiteral("is not a function library file: its header announces 3 functions");
        else
            problem = QStringLiteral("is damaged: it ends inside function %1 of 3")
                          .arg(recordHoldingByte(records, length));
        QTest::addRow("cut at %d of %d", length, int(whole.size())) << whole.first(length) << problem;
    }
    // Sixteen bytes: a zero header for one function, five empty fields, and a sixth count of 65535
    // with no text behind it. The room for one record's counts is there, (16 - 4) / 12 = 1, so the
    // header passes and the missing text must be caught at the field itself.
    QTest::newRow("largest count, no text")
        << QByteArray(14, '\0') + QByteArray("\xff\xff", 2) << QStringLiteral("ends inside function 1 of 1");
}

void LibraryLoadingTest::loadTruncatedFile_failsAndKeepsOldTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QVERIFY(load(LibraryBytes()
                     .add(named(QStringLiteral("Old"), QStringLiteral("Kept"), QStringLiteral("old one")))
                     .bytes()));
    // Taken as strings before the failing load, so the comparison at the end covers every text of
    // the old table and not just whether some table is still there.
    const QList<QStringList> oldRecords = recordsOf(*m_library.table());

    const QString fileName = writeFile(bytes);
    const LoadResult result = m_library.LoadLibraryFile(fileName);
    QVERIFY(!result.loaded());
    QVERIFY2(result.error.contains(fileName), qPrintable(result.error));
    QVERIFY2(result.error.contains(problem), qPrintable(result.error));
    QVERIFY(m_library.table());
    QCOMPARE(recordsOf(*m_library.table()), oldRecords);
    QCOMPARE(m_library.table()->categories(), QStringList{QStringLiteral("Kept")});
}

void LibraryLoadingTest::loadTruncatedFirstFile_leavesNoTable()
{
    const QByteArray whole = bytesOf(threeRecords());
    // One missing byte at the end is enough to refuse the file. With no earlier table to keep,
    // table() must stay null rather than show the two records that were complete.
    QVERIFY(!m_library.LoadLibraryFile(writeFile(whole.first(whole.size() - 1))).loaded());
    QCOMPARE(m_library.table(), nullptr);
}

void LibraryLoadingTest::loadImpossibleHeader_failsWithoutLargeAllocation_data()
{
    QTest::addColumn<qint32>("upperIndex");
    QTest::addColumn<QString>("problem");
    // The count is the header plus one, so -2 announces -1 functions. It is the first value below
    // the valid -1.
    QTest::newRow("-2") << qint32(-2) << QStringLiteral("negative number of functions (last index -2)");
    QTest::newRow("most negative") << std::numeric_limits<qint32>::min()
                                   << QStringLiteral("is not a function library file: its header announces "
                                                     "a negative number of functions");
    // The file is 4 + 12 + 3 = 19 bytes, and (19 - 4) / 12 leaves room for one record, while a
    // header of 1 announces two. This is the smallest excess there can be.
    QTest::newRow("one record too many")
        << qint32(1)
        << QStringLiteral("its header announces 2 functions, but the file can hold at most 1 function.");
    QTest::newRow("0x00FFFFFF") << qint32(0x00FFFFFF) << QStringLiteral("announces 16777216 functions");
    // One more than this header is 2147483648, which no longer fits in 32 bits. The message shows
    // that the count is formed in a wider type; in 32 bits it would overflow.
    QTest::newRow("0x7FFFFFFF") << qint32(0x7FFFFFFF) << QStringLiteral("announces 2147483648 functions");
    // Text picked by mistake is told as text.
    QTest::newRow("\"Hell\"") << qint32(0x6C6C6548)
                              << QStringLiteral("is not a function library file: it holds text (read as a "
                                                "library's header, its first bytes would announce 1819043145 "
                                                "functions).");
    // Low byte first, the header is EF BB BF 23: a UTF-8 byte order mark and a "#". The mark's
    // bytes are not ASCII, yet the file must still be told as text.
    QTest::newRow("byte order mark, \"#\"") << qint32(0x23BFBBEF) << QStringLiteral(": it holds text");
    // The bytes are 09 0D 0A 20, nothing but white space, so tabs and line breaks have to count as
    // text too.
    QTest::newRow("\"\\t\\r\\n \"") << qint32(0x200A0D09) << QStringLiteral(": it holds text");
}

void LibraryLoadingTest::loadImpossibleHeader_failsWithoutLargeAllocation()
{
    QFETCH(qint32, upperIndex);
    QFETCH(QString, problem);
    const QString fileName =
        writeFile(LibraryBytes().add(named(QStringLiteral("Abs"))).bytesWithUpperIndex(upperIndex));

    // Starts after the file is written, so the requests made to prepare the test are not counted.
    // Reserving room for the announced records before checking the header against the file's size
    // would pass the 64 KiB limit in the rows with millions of functions.
    const AllocationWatch allocations;
    const LoadResult result = m_library.LoadLibraryFile(fileName);
    QVERIFY(!result.loaded());
    QVERIFY2(allocations.largestBytes() < 64 * 1024, qPrintable(QString::number(allocations.largestBytes())));
    QVERIFY2(result.error.contains(fileName), qPrintable(result.error));
    QVERIFY2(result.error.contains(problem), qPrintable(result.error));
    QCOMPARE(m_library.table(), nullptr);
}

void LibraryLoadingTest::loadUnreadableFile_failsWithMessage_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing file") << QStringLiteral("missing.vfv") << QStringLiteral("cannot be opened");
    QTest::newRow("directory") << QStringLiteral("folder.vfv") << QStringLiteral("not an ordinary file");
}

void LibraryLoadingTest::loadUnreadableFile_failsWithMessage()
{
    QFETCH(QString, fileName);
    QFETCH(QString, problem);
    // Runs for each row; mkpath also succeeds when the directory is already there. The directory
    // carries the library ending, so its name gives no hint that it is not a file.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.vfv")));
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"))).bytes()));

    const QString path = QDir(m_dir.path()).filePath(fileName);
    const AllocationWatch allocations;
    const LoadResult result = m_library.LoadLibraryFile(path);
    QVERIFY(!result.loaded());
    QVERIFY2(allocations.largestBytes() < 64 * 1024, qPrintable(QString::number(allocations.largestBytes())));
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    QVERIFY2(result.error.contains(problem), qPrintable(result.error));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Old")});
}

void LibraryLoadingTest::loadFileThatShrinks_failsCleanly_data()
{
    QTest::addColumn<QByteArray>("whole");
    QTest::newRow("read here") << bytesOf(threeRecords());
    // Large enough that its pieces are read ahead on another thread.
    LibraryBytes large;
    // Two hundred descriptions of 60000 bytes, each within the 65535 that a count can hold, make a
    // file of about 12 MB.
    for (int index = 0; index < 200; ++index)
        large.addRaw({QByteArray(), "C", "f" + QByteArray::number(index), QByteArray(60000, 'd'), {}, {}});
    QTest::newRow("read ahead") << large.bytes();
}

void LibraryLoadingTest::loadFileThatShrinks_failsCleanly()
{
    QFETCH(QByteArray, whole);
    const QString fileName = writeFile(whole);
    // Opens the file directly instead of through m_library, because the shortening has to fall
    // between opening and reading, and LoadLibraryFile does both in one call.
    LibraryFile::Opened opened = LibraryFile::open(fileName);
    QVERIFY(opened.file);
    QVERIFY(QFile::resize(fileName, whole.size() / 2));

    const ReadResult read = readLibrary(*opened.file);

    QVERIFY(!read.table);
    // The cause must be told apart from a damaged library: the file was complete when it was
    // opened, so the failure is one of reading and not of its contents.
    QCOMPARE(read.failure, ReadResult::Failure::Unreadable);
    QCOMPARE(read.detail, QStringLiteral("it became shorter while it was being read"));
}

// Bytes after the last record are neither read nor kept, however many there are.
void LibraryLoadingTest::loadOneRecordBeforeHugeSparseTail_readsOnlyTheRecord()
{
    const QByteArray record =
        LibraryBytes().add(named(QStringLiteral("Abs"), QStringLiteral("Math"))).bytes();
    const QString fileName = writeSparseFile(record, qint64(30) << 30);
    LibraryFile::Opened opened = LibraryFile::open(fileName);
    QVERIFY(opened.file);

    // Read before the load, as the peak covers the whole life of the process; only the rise from
    // here on belongs to this read. It backs up the watch, which does not see memory outside the
    // heap.
    const std::optional<qint64> peakBefore = peakResidentKiB();
    const AllocationWatch allocations;
    const ReadResult read = readLibrary(*opened.file);
    QVERIFY(read.table);
    QVERIFY2(allocations.largestBytes() < 256 * 1024,
             qPrintable(QString::number(allocations.largestBytes())));
    const qint64 peakRise = peakRiseKiB(peakBefore);
    QVERIFY2(peakRise < 4 * 1024, qPrintable(QString::number(peakRise)));
    // The strictest check of the three: 23 bytes read from a file of 30 GiB, the header and the
    // one record, with nothing beyond.
    QCOMPARE(read.bytesRead, record.size());
    QCOMPARE(allTexts(read.table->names()), QStringList{QStringLiteral("Abs")});

    QVERIFY(m_library.LoadLibraryFile(fileName).loaded());
    QCOMPARE(m_library.table()->categories(), QStringList{QStringLiteral("Math")});
}

// The header and the file's size alone show that it is no library.
void LibraryLoadingTest::loadHugeNonLibrary_refusesWithoutReadingIt()
{
    // The first four bytes, "# Vo", are 0x6F562023 as a header and announce 1867915300 functions.
    // A file of 6 GiB has room for (6442450944 - 4) / 12 = 536870911, so the header is impossible
    // even at this size.
    const QString fileName = writeSparseFile(QByteArrayLiteral("# Vorlane notes\n"), qint64(6) << 30);
    LibraryFile::Opened opened = LibraryFile::open(fileName);
    QVERIFY(opened.file);

    const std::optional<qint64> peakBefore = peakResidentKiB();
    const AllocationWatch allocations;
    const ReadResult read = readLibrary(*opened.file);
    QVERIFY(!read.table);
    QVERIFY2(allocations.largestBytes() < 64 * 1024, qPrintable(QString::number(allocations.largestBytes())));
    const qint64 peakRise = peakRiseKiB(peakBefore);
    QVERIFY2(peakRise < 4 * 1024, qPrintable(QString::number(peakRise)));
    QCOMPARE(read.bytesRead, 4);
    QCOMPARE(read.detail, QStringLiteral("it holds text (read as a library's header, its first bytes would "
                                         "announce 1867915300 functions)"));

    const LoadResult result = m_library.LoadLibraryFile(fileName);
    // The full message puts the file's name and the verdict around the reader's detail and ends
    // with a full stop, so the detail itself must come without one.
    QCOMPARE(result.error, QStringLiteral("\"%1\" is not a function library file: %2.")
                               .arg(shownFileName(fileName), read.detail));
}

// Every large heap request of a load is refused in turn: each time the load says so and
// leaves the table it had, and no exception leaves it.
void LibraryLoadingTest::outOfMemoryAnywhere_failsWithMessageAndKeepsOldTable()
{
    if (!AllocationWatch::canRefuse())
        QSKIP("the sanitizers' allocator cannot be made to fail");
    LibraryBytes big;
    for (int index = 0; index < 5000; ++index)
        big.add(
            named(QStringLiteral("Function%1").arg(index), QStringLiteral("Category%1").arg(index % 300)));
    const QString fileName = writeFile(big.bytes());
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"), QStringLiteral("Kept"))).bytes()));

    int failedPoints = 0;
    // Has no upper limit because the number of requests is not known beforehand: round 1 refuses
    // the first request of 16 KiB or more, round 2 the second, until a load makes fewer than the
    // round's number.
    for (int request = 1;; ++request) {
        LoadResult result;
        bool refused = false;
        try {
            // Lives only inside the try block, so the refusal is over before the checks below
            // allocate anything. For the same reason refused() has to be read before the block
            // ends.
            const AllocationWatch allocations(request, 16 * 1024);
            result = m_library.LoadLibraryFile(fileName);
            refused = allocations.refused();
        } catch (const std::bad_alloc &) {
            QFAIL(qPrintable(QStringLiteral("request %1 refused: the load let bad_alloc out").arg(request)));
        }
        // Nothing was refused, so each large request has had its turn. This last load ran
        // undisturbed and leaves the big library in place, which the final check expects.
        if (!refused)
            break;
        if (result.loaded()) {
            // A request that Qt can do without, such as shrinking a buffer.
            QCOMPARE(m_library.table()->UpperIndex(), 4999);
            // The load succeeded in spite of the refusal and replaced the old table, so the old
            // one is put back; the next round compares against it.
            QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"), QStringLiteral("Kept"))).bytes()));
            continue;
        }
        ++failedPoints;
        QCOMPARE(result.error, notEnoughMemoryToLoad(fileName));
        QVERIFY(m_library.table());
        QCOMPARE(m_library.table()->UpperIndex(), 0);
        QCOMPARE(fieldsOf(recordOf(*m_library.table(), 0)),
                 fieldsOf(named(QStringLiteral("Old"), QStringLiteral("Kept"))));
    }
    qInfo("%d points of failure met", failedPoints);
    // Keeps the test from passing without having tested anything, as it would if the library
    // became too small to make large requests.
    QVERIFY(failedPoints >= 3);
    QCOMPARE(m_library.table()->UpperIndex(), 4999);
}

void LibraryLoadingTest::loadWhenSomethingThrows_failsAndKeepsOldTable_data()
{
    QTest::addColumn<int>("thrown");
    QTest::addColumn<QString>("problem");
    QTest::newRow("too large a request") << 0 << QStringLiteral("There is not enough memory to load");
    QTest::newRow("out of memory") << 1 << QStringLiteral("There is not enough memory to load");
    QTest::newRow("anything else") << 2 << QStringLiteral("cannot be loaded: the disk caught fire.");
}

// Whatever the standard library or Qt throws on the way, not only std::bad_alloc, the load
// fails with a message and leaves the old table. The source of the available memory is the
// one place a test can make the reader throw what it chooses.
void LibraryLoadingTest::loadWhenSomethingThrows_failsAndKeepsOldTable()
{
    QFETCH(int, thrown);
    QFETCH(QString, problem);
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"), QStringLiteral("Kept"))).bytes()));
    const QString fileName = writeFile(LibraryBytes().add(named(QStringLiteral("New"))).bytes());
    m_library.setAvailableMemory([thrown]() -> std::optional<qint64> {
        // Asking a vector for more than max_size() elements throws std::length_error before any
        // memory is requested. It must be told as a lack of memory, just like std::bad_alloc.
        if (thrown == 0)
            std::vector<int>().reserve(std::vector<int>().max_size() + 1);
        if (thrown == 1)
            throw std::bad_alloc();
        // What the exception says ends up in the message, as the third row expects. Each path of
        // the lambda throws, so it needs no return.
        throw std::runtime_error("the disk caught fire");
    });

    const LoadResult result = m_library.LoadLibraryFile(fileName);
    QVERIFY(!result.loaded());
    QVERIFY2(result.error.contains(fileName), qPrintable(result.error));
    QVERIFY2(result.error.contains(problem), qPrintable(result.error));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Old")});
    QCOMPARE(m_library.table()->categories(), QStringList{QStringLiteral("Kept")});
}

// The largest header a file of 24 GiB can hold: the counts are reckoned in 64 bits and
// the table it announces is measured against the memory there is before any of it is
// taken, so that the reserves that once overflowed or threw std::length_error never run.
void LibraryLoadingTest::loadLargestHeaderInHugeSparseFile_refusesAndKeepsOldTable()
{
    QVERIFY(load(LibraryBytes().add(named(QStringLiteral("Old"))).bytes()));
    const qint32 upperIndex = 0x7FFFFFFE;
    // The last index 2147483646 announces 2147483647 records; at twelve bytes each and with the
    // header the file is 25769803768 bytes, 8 short of 24 GiB, so the header is just possible. The
    // cast to 64 bits comes before the arithmetic, which would overflow in 32. At 24.25 bytes a
    // record the need is 52076.5 million bytes, shown rounded up as 52077 MB.
    const QString fileName = writeSparseFile(LibraryBytes().bytesWithUpperIndex(upperIndex).first(4),
                                             4 + 12 * (qint64(upperIndex) + 1));
    m_library.setAvailableMemory([] { return std::optional<qint64>(qint64(16) << 30); });

    const AllocationWatch allocations;
    const LoadResult result = m_library.LoadLibraryFile(fileName);
    QVERIFY2(allocations.largestBytes() < 64 * 1024, qPrintable(QString::number(allocations.largestBytes())));
    // In megabytes of a million bytes, as file managers count: 16 GiB are 17179 MB.
    QCOMPARE(result.error, QStringLiteral("There is not enough memory to load \"%1\" (needs 52077 MB, "
                                          "17179 MB available).")
                               .arg(shownFileName(fileName)));
    QCOMPARE(allTexts(m_library.table()->names()), QStringList{QStringLiteral("Old")});
}

// Twelve zero bytes are an empty record: a sparse file of zeros announces a table of
// empty functions that would cost far more memory than disk. Each costs its 12 bytes and
// the table's 12.25 of its own.
void LibraryLoadingTest::loadMoreThanMemoryHolds_refusesBeforeTakingAny()
{
    constexpr qint64 kFileSize = qint64(1) << 30;
    // The file has room for (1073741824 - 4) / 12 = 89478485 records with nothing left over. The
    // header written below is one less, being the last index.
    const qint64 records = (kFileSize - 4) / 12;
    const QString fileName = writeSparseFile(
        LibraryBytes().bytesWithUpperIndex(static_cast<qint32>(records - 1)).first(4), kFileSize);
    m_library.setAvailableMemory([] { return std::optional<qint64>(100'000'000); });

    const std::optional<qint64> peakBefore = peakResidentKiB();
    const AllocationWatch allocations;
    const LoadResult result = m_library.LoadLibraryFile(fileName);
    QVERIFY2(allocations.largestBytes() < 64 * 1024, qPrintable(QString::number(allocations.largestBytes())));
    const qint64 peakRise = peakRiseKiB(peakBefore);
    QVERIFY2(peakRise < 4 * 1024, qPrintable(QString::number(peakRise)));
    // Rounds the need up to whole megabytes by adding one byte less than a megabyte before
    // dividing, so the message never names less than is needed. Here that gives 2170 MB against
    // the 100 MB available.
    const qint64 neededMegabytes =
        (records * 12 + FunctionTable::memoryForRecords(records) + 999'999) / 1'000'000;
    QCOMPARE(result.error, QStringLiteral("There is not enough memory to load \"%1\" (needs %2 MB, 100 MB "
                                          "available).")
                               .arg(shownFileName(fileName))
                               .arg(neededMegabytes));
    QCOMPARE(m_library.table(), nullptr);
}

// What a table of records takes is at least its bytes, its names' keys and 12.25 bytes a
// record, and what the reader promised: that much loads, a byte less is refused once the
// names are read.
void LibraryLoadingTest::loadWithinAvailableMemory_loads()
{
    LibraryBytes library;
    for (int index = 0; index < 1000; ++index)
        library.add(named(QStringLiteral("Function%1").arg(index)));
    const QByteArray bytes = library.bytes();
    qint64 nameBytes = 0;
    for (int index = 0; index < 1000; ++index)
        nameBytes += QStringLiteral("Function%1").arg(index).size();
    const QString fileName = writeFile(bytes);
    LibraryFile::Opened opened = LibraryFile::open(fileName);
    QVERIFY(opened.file);
    // Lets the reader itself say what it needs, so the limit tested below is its own and not a
    // copy of its formula. The check after it only sets a floor.
    const qint64 enough = readLibrary(*opened.file).bytesNeeded;
    // The names are ASCII, so their characters count as bytes: 8 for "Function" and 2890 digits
    // over the thousand names, 10890 in all. The file takes 4 + 12000 + 10890 = 22894 bytes.
    QVERIFY(enough >= bytes.size() + nameBytes + FunctionTable::memoryForRecords(1000));

    // Tries both sides of the limit. One byte too few must refuse and leave no table, and exactly
    // enough must load, so a comparison that is off by one fails here.
    m_library.setAvailableMemory([enough] { return std::optional<qint64>(enough - 1); });
    QVERIFY(m_library.LoadLibraryFile(fileName).error.contains(QLatin1String("not enough memory")));
    QCOMPARE(m_library.table(), nullptr);
    m_library.setAvailableMemory([enough] { return std::optional<qint64>(enough); });
    QVERIFY(m_library.LoadLibraryFile(fileName).loaded());
    QCOMPARE(m_library.table()->size(), 1000);
}

// The file's bytes, the names' keys with their padding, and 12.25 bytes a record; of the
// room that grew while the file was read, only what whole pages round up stays. The keys
// (1.5 MiB) grew by doubling to 2 MiB.
void LibraryLoadingTest::loadedTable_holdsItsBytesItsKeysAndTwelveAndAQuarterBytesARecord()
{
    constexpr int kRecords = 128 * 1024;
    LibraryBytes library;
    // Padding the number to eleven digits makes every name twelve characters long, so the keys
    // take exactly 12 * 131072 = 1572864 bytes and the check below can ask for equality.
    for (int index = 0; index < kRecords; ++index)
        library.add(named(QStringLiteral("f%1").arg(index, 11, 10, QLatin1Char('0'))));
    const QByteArray bytes = library.bytes();
    QVERIFY(load(bytes));
    const FunctionTable &table = *m_library.table();
    QCOMPARE(table.nameKeys().bytes(), 12 * kRecords);

    const qint64 beyondBytesAndKeys = table.memoryBytes() - bytes.size() - table.nameKeys().bytes();
    // Multiplies before dividing: 49 / 4 on its own would be cut to 12 and lose the quarter byte.
    // The result is 131072 * 49 / 4 = 1605632 bytes.
    constexpr qint64 kPerRecords = kRecords * 49 / 4;
    // Allows 128 KiB for rounding up to pages. Key storage left at its doubled size would hold 512
    // KiB too much and fail the check, so the spare room has to be given back.
    constexpr qint64 kPagesRoundingUp = 2 * 64 * 1024;
    QVERIFY2(beyondBytesAndKeys >= kPerRecords, qPrintable(QString::number(beyondBytesAndKeys)));
    QVERIFY2(beyondBytesAndKeys <= kPerRecords + kPagesRoundingUp,
             qPrintable(QString::number(beyondBytesAndKeys)));
}

// The system's figure, and no more than the process's own limit leaves: here a limit on
// its data set a little above what it holds.
void LibraryLoadingTest::systemAvailableMemory_isTold()
{
#if !defined(__linux__)
    QSKIP("only Linux tells here what memory it can still give");
#else
    const std::optional<qint64> available = systemAvailableMemory();
    QVERIFY(available);
    QVERIFY(*available > 0);
    if (!AllocationWatch::canRefuse())
        QSKIP("the sanitizers' allocator holds more memory than a limit can be set near");

    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_DATA, &before), 0);
    // What the process holds now, in bytes, is the base for the limit: a fixed limit might lie
    // below it, and then nothing at all could be allocated.
    const qint64 held = processMemory()->dataKiB * 1024;
    rlimit tight = before;
    // Lowers just the soft limit and keeps the hard one, which is what allows the process to raise
    // it again afterwards.
    tight.rlim_cur = static_cast<rlim_t>(held + (64 << 20));
    QCOMPARE(::setrlimit(RLIMIT_DATA, &tight), 0);
    const std::optional<qint64> underLimit = systemAvailableMemory();
    // Restored before the figure is checked. A failing QVERIFY returns at once, and the limit
    // would then stay in force for the tests that follow.
    QCOMPARE(::setrlimit(RLIMIT_DATA, &before), 0);
    QVERIFY(underLimit);
    QVERIFY2(*underLimit <= 64 << 20, qPrintable(QString::number(*underLimit)));
    // The figure should be near 64 MiB, but memory taken since the measurement lowers it. Anything
    // above 32 MiB shows that the limit was reckoned against what is held and not just reported as
    // zero.
    QVERIFY2(*underLimit > 32 << 20, qPrintable(QString::number(*underLimit)));
#endif
}

// A large table replaced is freed on a worker thread, so that the window need not wait,
// and what the heap kept of it is handed back: the process holds what it held before.
void LibraryLoadingTest::loadSmallOverLarge_givesTheMemoryBack()
{
    if (!AllocationWatch::canRefuse())
        QSKIP("the sanitizers' allocator keeps freed memory on purpose");
    const QString large = writeFile(syntheticLibraryBytes({.records = 250'000}));
    const QString small = writeFile(LibraryBytes().add(named(QStringLiteral("Abs"))).bytes());
    // Loads the small library first, so that both measurements are made with the same small table
    // in place and differ by what the large one left behind.
    QVERIFY(m_library.LoadLibraryFile(small).loaded());
    const std::optional<qint64> before = residentKiB();
    if (!before)
        QSKIP("the system does not tell what the process holds");

    QVERIFY(m_library.LoadLibraryFile(large).loaded());
    const qint64 loaded = *residentKiB();
    QVERIFY(m_library.LoadLibraryFile(small).loaded());
    // The large table is freed on a worker thread, so without this wait the measurement below
    // could still count memory that is about to be returned.
    QThreadPool::globalInstance()->waitForDone();

    // The figures are in KiB, so this asks for more than 64 MiB. It shows that the large table was
    // really in memory; otherwise a small difference at the end would prove nothing.
    QVERIFY2(loaded - *before > 64 * 1024, qPrintable(QString::number(loaded - *before)));
    const qint64 after = *residentKiB();
    QVERIFY2(after - *before < 4 * 1024, qPrintable(QString::number(after - *before)));
}

void LibraryLoadingTest::findFunctionIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<int>>("index");
    // The indexes refer to the eight names listed in findFunctionIndex(): "Alpha" is 0, "alpha" 1,
    // "Beta" 2, "Dup" 3 and 7, and the empty name 5. An empty optional means that nothing is
    // found.
    QTest::newRow("only record of that name") << QStringLiteral("Beta") << std::optional<int>(2);
    QTest::newRow("first of two with the name") << QStringLiteral("Dup") << std::optional<int>(3);
    // "Alpha" stands before "alpha", so a search that ignored case would stop at 0 and not at 1.
    QTest::newRow("case differs from one record, equals another")
        << QStringLiteral("alpha") << std::optional<int>(1);
    QTest::newRow("case differs from every record") << QStringLiteral("ALPHA") << std::optional<int>();
    QTest::newRow("trailing space is not trimmed") << QStringLiteral("Beta ") << std::optional<int>();
    QTest::newRow("prefix of a name") << QStringLiteral("Bet") << std::optional<int>();
    // A null QString has to match the record whose name is empty; the empty name is searched like
    // any other and is not taken to mean that no name was given.
    QTest::newRow("empty name") << QString() << std::optional<int>(5);
    QTest::newRow("no such name") << QStringLiteral("Gamma") << std::optional<int>();
}

void LibraryLoadingTest::findFunctionIndex()
{
    QFETCH(QString, name);
    QFETCH(std::optional<int>, index);
    LibraryBytes library;
    for (const char *recordName : {"Alpha", "alpha", "Beta", "Dup", "Other", "", "More", "Dup"})
        library.add(named(QString::fromLatin1(recordName)));
    QVERIFY(load(library.bytes()));

    QCOMPARE(m_library.FindFunctionIndex(name), index);
}

void LibraryLoadingTest::findFunctionIndex_withoutTable_findsNothing()
{
    // The empty name finds a record when a library holds one, so it is tried here too: without a
    // table it must give nothing, not index 0.
    QCOMPARE(m_library.FindFunctionIndex(QString()), std::nullopt);
    QCOMPARE(m_library.FindFunctionIndex(QStringLiteral("Abs")), std::nullopt);
}

// Makes a main function without a QCoreApplication, so the tests run with no event loop, and the
// code they call must not depend on one. The moc file is included after it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(LibraryLoadingTest)
#include "library_loading_test.moc"
