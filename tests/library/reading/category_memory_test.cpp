// SPDX-License-Identifier: MIT
#include "library/function_library.h"
#include "library/reading/library_file.h"
#include "library/reading/library_reader.h"
#include "tests/support/process_memory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// What the reader promises before a load against what the load takes, where categories
// cost most: each one's text is kept in UTF-16, twice its bytes in the file, and the
// category list saves a key of it. Alone in its process, so that the peak it measures
// is this load's.
class CategoryMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void distinctLongCategories_peakWithinWhatWasPromised();
};

namespace {

constexpr int kCategories = 5000;
constexpr int kCategoryBytes = 60000;

void writeCount(QFile &file, quint16 count)
{
    const quint16 little = qToLittleEndian(count);
    file.write(reinterpret_cast<const char *>(&little), sizeof little);
}

// Written record by record, so that making the file costs no memory worth measuring.
void writeLongCategories(QFile &file)
{
    const qint32 upperIndex = qToLittleEndian<qint32>(kCategories - 1);
    file.write(reinterpret_cast<const char *>(&upperIndex), sizeof upperIndex);
    QByteArray category(kCategoryBytes, 'c');
    for (int record = 0; record < kCategories; ++record) {
        const QByteArray number = QByteArray::number(record);
        category.replace(0, number.size(), number);
        const QByteArray name = "function" + number;
        writeCount(file, 0);
        writeCount(file, kCategoryBytes);
        file.write(category);
        writeCount(file, static_cast<quint16>(name.size()));
        file.write(name);
        for (int field = 0; field < 3; ++field)
            writeCount(file, 0);
    }
}

qint64 peakResidentBytes()
{
    const std::optional<ProcessMemory> memory = processMemory();
    return memory ? memory->peakResidentKiB * 1024 : 0;
}

} // namespace

// The table read and the category names saved, as File > Load leaves them.
void CategoryMemoryTest::distinctLongCategories_peakWithinWhatWasPromised()
{
    if (!processMemory())
        QSKIP("the system does not tell the process's peak memory");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("categories.vfv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    writeLongCategories(file);
    file.close();
    LibraryFile::Opened opened = LibraryFile::open(file.fileName());
    QVERIFY(opened.file);
    const qint64 peakBefore = peakResidentBytes();

    const ReadResult read = readLibrary(*opened.file, [] { return std::optional<qint64>(qint64(1) << 40); });
    QVERIFY(read.table);
    const SavedCategoryNames saved(read.table->categories());

    QCOMPARE(saved.names().size(), kCategories);
    const qint64 peakRise = peakResidentBytes() - peakBefore;
    const qint64 promised = read.bytesNeeded;
    qInfo("file %lld MB, promised %lld MB, peak rose %lld MB", file.size() >> 20, promised >> 20,
          peakRise >> 20);
    QVERIFY2(qAbs(peakRise - promised) <= promised / 10,
             qPrintable(QStringLiteral("promised %1, used %2").arg(promised).arg(peakRise)));
}

QTEST_GUILESS_MAIN(CategoryMemoryTest)
#include "category_memory_test.moc"
