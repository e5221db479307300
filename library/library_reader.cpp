/*
 * Turns the bytes of a library into a FunctionTable, or into a message saying why they hold none.
 * The header's record count is checked against the size first; then one pass walks the
 * length-prefixed fields, noting where each record starts, decoding names and collecting
 * categories. The bytes themselves move into the table at the end, so a Reader can be used for one
 * read only.
 */
#include "library_reader.h"

#include "category_index.h"
#include "windows1252.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kFieldsPerRecord = 6;
constexpr qsizetype kCountSize = 2;
// A record of six empty fields still has its six length prefixes: 6 * 2 = 12 bytes.
constexpr qsizetype kSmallestRecord = kFieldsPerRecord * kCountSize;
constexpr int kCategoryField = 1;
constexpr int kNameField = 2;

QString tr(const char *text)
{
    return QCoreApplication::translate("LibraryReader", text);
}

class Reader {
public:
    explicit Reader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    ReadResult read()
    {
        if (m_bytes.size() < kHeaderSize)
            return failure(tr("it is too short to hold the record count (%1 bytes)").arg(m_bytes.size()));
        const qint32 upperIndex = qFromLittleEndian<qint32>(m_bytes.constData());
        if (upperIndex < 0)
            return failure(tr("its header gives a negative last record index (%1)").arg(upperIndex));
        // The header holds the last index, so 0 means one record. Widened before adding, as
        // 2147483647 + 1 would overflow a qint32.
        const qint64 recordCount = qint64(upperIndex) + 1;
        // The table numbers its records with int, so the largest header is refused even when
        // a file of some 26 GB could hold that many records.
        const qint64 mostRecords = std::min<qint64>((m_bytes.size() - kHeaderSize) / kSmallestRecord,
                                                    std::numeric_limits<int>::max());
        // With 28 bytes, (28 - 4) / 12 = 2 records fit at most, so a header of 2, which announces
        // 3, is refused before anything is reserved for it.
        if (recordCount > mostRecords)
            return failure(tr("it announces %1 records, but its %2 bytes can hold at most %3")
                               .arg(recordCount)
                               .arg(m_bytes.size())
                               .arg(mostRecords));
        return readRecords(static_cast<int>(recordCount));
    }

private:
    ReadResult failure(const QString &error) { return {std::nullopt, error}; }

    ReadResult readRecords(int recordCount)
    {
        FunctionTable::Contents contents;
        contents.recordOffsets.reserve(recordCount);
        contents.names.reserve(recordCount);
        // Views into m_bytes, not copies: the buffer must stay unchanged until they have been
        // interned.
        std::vector<QByteArrayView> categories;
        categories.reserve(recordCount);

        qsizetype offset = kHeaderSize;
        for (int record = 0; record < recordCount; ++record) {
            contents.recordOffsets.push_back(offset);
            for (int field = 0; field < kFieldsPerRecord; ++field) {
                const std::optional<QByteArrayView> text = nextField(offset);
                if (!text)
                    return failure(tr("it ends inside record %1 of %2").arg(record + 1).arg(recordCount));
                if (field == kCategoryField)
                    categories.push_back(*text);
                else if (field == kNameField)
                    contents.names.append(decodeWindows1252(*text));
            }
        }
        // Done before the bytes are moved out below, while m_bytes still owns what the views point
        // to.
        contents.categoryIndexes = contents.categories.internAll(categories);
        contents.bytes = std::move(m_bytes);
        return {FunctionTable(std::move(contents)), {}};
    }

    // The field's text, moving offset past it; nothing when the bytes end inside it.
    std::optional<QByteArrayView> nextField(qsizetype &offset) const
    {
        // offset never passes the end, so the subtraction cannot go negative. The length gets its
        // own check below, once its two bytes are known to be there.
        if (m_bytes.size() - offset < kCountSize)
            return std::nullopt;
        const quint16 length = qFromLittleEndian<quint16>(m_bytes.constData() + offset);
        if (m_bytes.size() - offset - kCountSize < length)
            return std::nullopt;
        const QByteArrayView text(m_bytes.constData() + offset + kCountSize, length);
        // A field of length 3 moves offset by 5; an empty one moves it by 2 and gives an empty
        // view, which is not the same as nothing.
        offset += kCountSize + length;
        return text;
    }

    QByteArray m_bytes;
};

} // namespace

ReadResult readLibrary(QByteArray bytes)
{
    return Reader(std::move(bytes)).read();
}
