// SPDX-License-Identifier: MIT
#include "library/reading/library_reader.h"

#include "library/reading/prefaulter.h"
#include "library/reading/read_ahead.h"

#include "library/table/category_index.h"
#include "library/words/counted_words.h"
#include "library/words/viewer_text.h"
#include "library/words/windows1252.h"

#include <QtEndian>

#include <algorithm>
#include <limits>
#include <new>

namespace {

constexpr qint64 kHeaderSize = 4;
constexpr int kFieldsPerRecord = 6;
constexpr qint64 kCountSize = 2;
constexpr qint64 kSmallestRecord = kFieldsPerRecord * kCountSize;
constexpr int kCategoryField = 1;
constexpr int kNameField = 2;
// Reads come in pieces of this size, so that each piece is walked while it is still in
// the processor's cache.
constexpr qint64 kReadPiece = 1 << 20;
// A smaller source is read on the reader's own thread: a thread would cost more than it
// saves, and a fuzzer reads a great many small ones.
constexpr qint64 kReadAheadFrom = 8 * kReadPiece;

// Printable ASCII and line ends, after a UTF-8 byte order mark if there is one: what a
// text file picked by mistake starts with. "# no" => text; "\x05\0\0\0" => not.
bool isText(QByteArrayView bytes)
{
    const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\r';
    });
}

class Reader {
public:
    Reader(ByteSource &source, const AvailableMemory &availableMemory, LoadProgress *progress)
        : m_source(source)
        , m_progress(progress)
        , m_size(source.size())
        , m_available(availableMemory ? availableMemory() : std::nullopt)
    {
    }

    ReadResult read()
    {
        if (m_size < kHeaderSize)
            return failure(
                ReadResult::Failure::NotALibrary,
                ViewerText::tr("it is %1 long, too short for the header of one").arg(byteCount(m_size)));
        if (!fill(kHeaderSize))
            return std::move(m_result);
        const qint32 upperIndex = qFromLittleEndian<qint32>(m_bytes.data());
        const qint64 recordCount = qint64(upperIndex) + 1;
        // The table numbers its records with int, so the largest header is refused even when
        // a file of some 26 GB could hold that many records.
        const qint64 mostRecords =
            std::min<qint64>((m_size - kHeaderSize) / kSmallestRecord, std::numeric_limits<int>::max());
        // A last index of -1 is a library of no functions.
        const bool impossible = upperIndex < -1 || recordCount > mostRecords;
        if (impossible && isText(QByteArrayView(m_bytes.data(), kHeaderSize)))
            return failure(
                ReadResult::Failure::NotALibrary,
                ViewerText::tr(
                    "it holds text (read as a library's header, its first bytes would announce %1)")
                    .arg(upperIndex < -1 ? ViewerText::tr("a negative number of functions")
                                         : functionCount(recordCount)));
        if (upperIndex < -1)
            return failure(
                ReadResult::Failure::NotALibrary,
                ViewerText::tr("its header announces a negative number of functions (last index %1)")
                    .arg(groupedNumber(upperIndex)));
        if (recordCount > mostRecords)
            return failure(ReadResult::Failure::NotALibrary,
                           ViewerText::tr("its header announces %1, but the file can hold at most %2")
                               .arg(functionCount(recordCount), functionCount(mostRecords)));
        m_recordCount = recordCount;
        if (!memoryAllows(recordCount * kSmallestRecord))
            return std::move(m_result);
        return readRecords();
    }

private:
    ReadResult failure(ReadResult::Failure failure, const QString &detail)
    {
        note(failure, detail);
        return std::move(m_result);
    }

    void note(ReadResult::Failure failure, const QString &detail)
    {
        m_result.failure = failure;
        m_result.detail = detail;
        m_result.bytesRead = m_bytes.size();
    }

    // What the table takes with this many bytes of records, against what the system could
    // give when the read began; false, with the failure noted, when it is more. Each
    // record costs its bytes, its name's key with the room the keys grew ahead, and the
    // table's own cost per record; each distinct category its text, and the key the
    // category list saves of it.
    //
    // What a load allocates, all of it checked here before it is taken: the room for the
    // records' bytes, which grows by doubling up to the file's size and is faulted in as
    // soon as it is taken (the read and the faulting in run ahead to its end), so that it
    // is resident up to its capacity until it is squeezed to what was read; the names'
    // keys, which grow by doubling as the names are read; the columns of
    // FunctionTable::memoryForRecords(), taken whole at the start; each new category's
    // name and saved key, checked as it is met. While the room is taken the old table is
    // still held.
    bool memoryAllows(qint64 recordBytes)
    {
        const qint64 needed = recordBytes + m_keyBytes + FunctionTable::memoryForRecords(m_recordCount)
                              + CategoryIndex::memoryFor(m_categories, m_categoryCharacters)
                              + KeyColumn::memoryFor(m_categories, m_categoryKeyBytes);
        m_result.bytesNeeded = needed;
        if (!m_available || needed <= *m_available)
            return true;
        note(ReadResult::Failure::NotEnoughMemory, {});
        m_result.bytesNeeded = needed;
        m_result.bytesAvailable = *m_available;
        return false;
    }

    ReadResult readRecords()
    {
        const qint64 recordCount = m_recordCount;
        FunctionTable::Contents contents;
        contents.recordOffsets.reserve(recordCount);
        contents.categoryIndexes.reserve(static_cast<std::size_t>(recordCount));
        contents.nameKeys.reserve(recordCount, 0);

        qint64 at = kHeaderSize;
        for (qint64 record = 0; record < recordCount; ++record) {
            contents.recordOffsets.push(at);
            // The fewest bytes the records after this one take.
            const qint64 laterRecords = kSmallestRecord * (recordCount - 1 - record);
            for (int field = 0; field < kFieldsPerRecord; ++field) {
                const qint64 laterFields = kCountSize * (kFieldsPerRecord - 1 - field) + laterRecords;
                if (!reach(at + kCountSize, laterFields, record, recordCount))
                    return std::move(m_result);
                const quint16 length = qFromLittleEndian<quint16>(m_bytes.data() + at);
                const qint64 end = at + kCountSize + length;
                if (!reach(end, laterFields, record, recordCount))
                    return std::move(m_result);
                const QByteArrayView text(m_bytes.data() + at + kCountSize, length);
                if (field == kCategoryField) {
                    if (!addCategory(contents, text))
                        return std::move(m_result);
                } else if (field == kNameField)
                    addName(contents, text);
                at = end;
            }
        }
        m_prefaulter.stop();
        if (!memoryAllows(m_bytes.size()))
            return std::move(m_result);
        contents.nameKeys.squeeze();
        m_bytes.squeeze();
        m_result.bytesRead = m_bytes.size();
        contents.bytes = std::move(m_bytes);
        m_result.table.emplace(std::move(contents));
        return std::move(m_result);
    }

    // False, with the failure noted, when a new category takes more memory than there is.
    bool addCategory(FunctionTable::Contents &contents, QByteArrayView bytes)
    {
        if (bytes.isEmpty()) {
            contents.categoryIndexes.push_back(-1);
            return true;
        }
        const qsizetype known = contents.categories.names().size();
        contents.categoryIndexes.push_back(contents.categories.intern(bytes));
        if (contents.categories.names().size() == known)
            return true;
        ++m_categories;
        m_categoryCharacters += bytes.size();
        // A key holds a byte a character, and two for ß.
        m_categoryKeyBytes += bytes.size() + std::count(bytes.begin(), bytes.end(), '\xDF');
        return memoryAllows(std::max(m_bytes.capacity(), m_recordCount * kSmallestRecord));
    }

    // The name's search key while its bytes are still in the cache.
    void addName(FunctionTable::Contents &contents, QByteArrayView bytes)
    {
        contents.nameKeys.addWindows1252(bytes);
        m_keyBytes = contents.nameKeys.keyCapacity();
    }

    // Makes the bytes up to end readable, and reads on ahead no further than the records
    // are certain to reach (laterBytes more). False, with the failure noted, when the
    // source cannot supply them.
    bool reach(qint64 end, qint64 laterBytes, qint64 record, qint64 recordCount)
    {
        if (end <= m_bytes.size())
            return true;
        if (end > m_size) {
            note(ReadResult::Failure::Damaged,
                 ViewerText::tr("it ends inside function %1 of %2")
                     .arg(groupedNumber(record + 1), groupedNumber(recordCount)));
            return false;
        }
        const qint64 certain = std::min(m_size, end + laterBytes);
        if (m_ahead.pending() && !took(m_bytes.size(), m_aheadEnd, m_ahead.wait()))
            return false;
        if (end > m_bytes.size() && !fill(std::max(end, std::min(certain, m_bytes.size() + kReadPiece))))
            return false;
        return readAhead(certain);
    }

    bool fill(qint64 end)
    {
        if (!mayRead(end))
            return false;
        const qint64 start = m_bytes.size();
        return took(start, end, m_source.readAt(start, m_bytes.data() + start, end - start));
    }

    // A large source's next piece is read on another thread while this one is walked.
    bool readAhead(qint64 certain)
    {
        const qint64 start = m_bytes.size();
        const qint64 end = std::min(certain, start + kReadPiece);
        if (m_size < kReadAheadFrom || end <= start)
            return true;
        if (!mayRead(end))
            return false;
        if (m_ahead.start(start, m_bytes.data() + start, end - start))
            m_aheadEnd = end;
        return true;
    }

    // Before each piece: the progress may stop the read, and the room must hold it.
    bool mayRead(qint64 end)
    {
        if (m_progress && !m_progress->carryOn(m_bytes.size(), m_size)) {
            note(ReadResult::Failure::Cancelled, ViewerText::tr("the load was cancelled"));
            return false;
        }
        return reserve(end);
    }

    // Whether a read of the bytes from start to end gave them all; the failure noted when not.
    bool took(qint64 start, qint64 end, qint64 read)
    {
        m_bytes.resize(start + std::clamp<qint64>(read, 0, end - start));
        if (read == end - start)
            return true;
        if (read < 0)
            note(ReadResult::Failure::Unreadable, m_source.errorString());
        else
            note(ReadResult::Failure::Unreadable,
                 ViewerText::tr("it became shorter while it was being read"));
        return false;
    }

    // Room grows by doubling, up to the size of the source and no further, and only as
    // far as memory allows. What lies past the piece about to be read is faulted in ahead
    // of the read: it is memory already promised, which a library's records fill.
    bool reserve(qint64 end)
    {
        if (end <= m_bytes.capacity())
            return true;
        const qint64 capacity = std::min(m_size, std::max(end, 2 * m_bytes.capacity()));
        if (!memoryAllows(std::max(capacity, m_recordCount * kSmallestRecord)))
            return false;
        m_prefaulter.stop();
        m_bytes.reserve(capacity);
        m_prefaulter.start(m_bytes.data() + end, static_cast<std::size_t>(m_bytes.capacity() - end));
        return true;
    }

    ByteSource &m_source;
    LoadProgress *const m_progress;
    const qint64 m_size;
    const std::optional<qint64> m_available;
    qint64 m_recordCount = 0;
    qint64 m_keyBytes = 0;
    qint64 m_categories = 0;
    qint64 m_categoryCharacters = 0;
    qint64 m_categoryKeyBytes = 0;
    RecordBytes m_bytes;
    // Both stopped before the bytes move or go; the room grows only while no piece is read
    // ahead.
    Prefaulter m_prefaulter;
    ReadAhead m_ahead{m_source};
    qint64 m_aheadEnd = 0;
    ReadResult m_result;
};

} // namespace

ReadResult readLibrary(ByteSource &source, const AvailableMemory &availableMemory, LoadProgress *progress)
{
    return Reader(source, availableMemory, progress).read();
}
