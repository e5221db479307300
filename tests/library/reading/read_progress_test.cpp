// SPDX-License-Identifier: MIT
#include "library/function_library.h"
#include "library/reading/library_reader.h"
#include "library/writer/library_bytes.h"
#include "tests/support/table_texts.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// A read tells its progress before each piece it reads, and stops where it is told to,
// keeping nothing.
class ReadProgressTest : public QObject {
    Q_OBJECT

private slots:
    void read_reportsEveryPieceBeforeReadingIt_data();
    void read_reportsEveryPieceBeforeReadingIt();
    void readStopped_failsAsCancelledWithoutTable_data();
    void readStopped_failsAsCancelledWithoutTable();
    void loadStopped_keepsEarlierTable();
};

namespace {

// Notes every report; answers "stop" from the given report on, counting from 1.
class NotedProgress : public LoadProgress {
public:
    // With `stopAt` left at 0 the read is never stopped, so the same class serves tests that only
    // collect reports.
    explicit NotedProgress(int stopAt = 0) : m_stopAt(stopAt) {}
    bool carryOn(qint64 bytesRead, qint64 bytesTotal) override
    {
        reads.append(bytesRead);
        totals.append(bytesTotal);
        // The current report is already in `reads` here, so its size is this report's number. With
        // `stopAt` 3, sizes 1 and 2 answer true and size 3 answers false; the refused report is
        // noted too.
        return m_stopAt == 0 || reads.size() < m_stopAt;
    }

    QList<qint64> reads;
    QList<qint64> totals;

private:
    int m_stopAt;
};

// Records of 64 KiB: 40 are about 2.6 MB, which the reader takes in a few pieces on its
// own thread; 160, more than 10 MB, it reads ahead on another while it walks them.
constexpr int kReadHere = 40;
constexpr int kReadAhead = 160;

// Gives each record a distinct name, "f0", "f1" and so on, and 65535 bytes of filler, which makes
// up nearly all of its size.
QByteArray severalPieces(int records = kReadHere)
{
    LibraryBytes library;
    for (int index = 0; index < records; ++index)
        library.addRaw({QByteArray(), "C", "f" + QByteArray::number(index), QByteArray(65535, 'd'), {}, {}});
    return library.bytes();
}

} // namespace

void ReadProgressTest::read_reportsEveryPieceBeforeReadingIt_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("read here") << kReadHere;
    QTest::newRow("read ahead") << kReadAhead;
}

void ReadProgressTest::read_reportsEveryPieceBeforeReadingIt()
{
    QFETCH(int, records);
    const QByteArray bytes = severalPieces(records);
    MemorySource source(bytes);
    NotedProgress progress;

    const ReadResult result = readLibrary(source, {}, &progress);

    QVERIFY(result.table);
    QCOMPARE(result.table->size(), records);
    // The "halfway" row that stops a read of this size at report 3 relies on there being at least
    // that many.
    QVERIFY2(progress.reads.size() >= 3, qPrintable(QString::number(progress.reads.size())));
    QCOMPARE(progress.reads.first(), 0);
    QVERIFY(std::is_sorted(progress.reads.cbegin(), progress.reads.cend()));
    // Strictly less: a report comes before its piece, so some bytes must still be unread at the
    // last one.
    QVERIFY(progress.reads.last() < bytes.size());
    // The set folds equal totals together, so a single element equal to the file size means no
    // report gave another total.
    QCOMPARE(QSet<qint64>(progress.totals.cbegin(), progress.totals.cend()), QSet<qint64>{bytes.size()});
}

void ReadProgressTest::readStopped_failsAsCancelledWithoutTable_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("stopAt");
    QTest::newRow("before the header") << kReadHere << 1;
    QTest::newRow("before the first records") << kReadHere << 2;
    QTest::newRow("halfway") << kReadHere << 3;
    // The larger library must lead to at least six reports, or the count checked in the test would
    // fall short.
    QTest::newRow("halfway, a piece read ahead") << kReadAhead << 6;
}

void ReadProgressTest::readStopped_failsAsCancelledWithoutTable()
{
    QFETCH(int, records);
    QFETCH(int, stopAt);
    const QByteArray bytes = severalPieces(records);
    MemorySource source(bytes);
    NotedProgress progress(stopAt);

    const ReadResult result = readLibrary(source, {}, &progress);

    // Equality checks both ends: the read got as far as the chosen report, and asked no more after
    // being told to stop.
    QCOMPARE(progress.reads.size(), stopAt);
    QVERIFY(!result.table);
    QCOMPARE(result.failure, ReadResult::Failure::Cancelled);
    // The piece that was refused does not count as read.
    QCOMPARE(result.bytesRead, progress.reads.last());
}

void ReadProgressTest::loadStopped_keepsEarlierTable()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vfv"));
    const QString second = dir.filePath(QStringLiteral("second.vfv"));
    QVERIFY(
        writeBytesToFile(first, LibraryBytes().add({{}, {}, QStringLiteral("kept"), {}, {}, {}}).bytes()));
    QVERIFY(writeBytesToFile(second, severalPieces()));
    FunctionLibrary library;
    QVERIFY(library.LoadLibraryFile(first).loaded());
    const FunctionTable *before = library.table();
    // The first report is let through and the second refused, so the load breaks off after it has
    // begun reading.
    NotedProgress progress(2);

    const LoadResult result = library.LoadLibraryFile(second, &progress);

    QVERIFY(!result.loaded());
    // The same pointer shows the table was not replaced; the names below show that its contents
    // were left alone as well.
    QCOMPARE(library.table(), before);
    QCOMPARE(allTexts(library.table()->names()), QStringList{"kept"});
}

QTEST_APPLESS_MAIN(ReadProgressTest)
#include "read_progress_test.moc"
