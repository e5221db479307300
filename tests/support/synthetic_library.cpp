// SPDX-License-Identifier: MIT
#include "synthetic_library.h"

#include "library/writer/library_bytes.h"

namespace {

// A small generator of our own: its sequence, unlike the standard distributions',
// is the same with every compiler and library.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}

    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint32_t>(bound)); }
    int around(int mean) { return mean / 2 + below(mean + 1); }

private:
    std::uint32_t m_state;
};

class TextMaker {
public:
    explicit TextMaker(const SyntheticLibraryShape &shape) : m_shape(shape), m_random(shape.seed) {}

    QByteArray name() { return word(m_random.around(m_shape.nameLength)); }

    // A distinct word per index, so that categories never collide.
    QByteArray category(int index) { return word(8) + QByteArray::number(index); }

    int categoryOf(int record)
    {
        return record < m_shape.categories ? record : m_random.below(m_shape.categories);
    }

    // Each line ends with a carriage return and a line feed.
    QByteArray lines(int count)
    {
        QByteArray text;
        for (int line = 0; line < count; ++line)
            text += words(m_random.around(m_shape.lineLength)) + "\r\n";
        return text;
    }

    QByteArray description()
    {
        return m_random.below(4) == 0 ? QByteArray() : lines(m_shape.descriptionLines);
    }

private:
    QByteArray words(int length)
    {
        QByteArray text = word(1 + m_random.below(9));
        while (text.size() < length)
            text += ' ' + word(1 + m_random.below(9));
        return text;
    }

    // A capital letter and then small ones: upper-casing changes most of it.
    QByteArray word(int length)
    {
        QByteArray text(qMax(length, 1), Qt::Uninitialized);
        text[0] = static_cast<char>('A' + m_random.below(26));
        for (qsizetype at = 1; at < text.size(); ++at)
            text[at] = static_cast<char>('a' + m_random.below(26));
        return text;
    }

    const SyntheticLibraryShape &m_shape;
    Random m_random;
};

} // namespace

QByteArray syntheticLibraryBytes(const SyntheticLibraryShape &shape)
{
    TextMaker maker(shape);
    QList<QByteArray> categories;
    for (int index = 0; index < shape.categories; ++index)
        categories.append(maker.category(index));

    LibraryBytes library;
    for (int record = 0; record < shape.records; ++record) {
        const QByteArray category =
            shape.categories > 0 ? categories[maker.categoryOf(record)] : QByteArray();
        const QByteArray name = maker.name();
        library.addRaw({QByteArray::number(record), category, name, maker.description(),
                        name + "(value)\r\n" + maker.lines(shape.functionTextLines), QByteArray()});
    }
    return library.bytes();
}
