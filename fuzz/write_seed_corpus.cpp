// Writes small library files, valid and damaged, into the folder given, as the
// fuzzer's starting points.
#include "library/writer/library_bytes.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>

#include <cstdio>
#include <utility>

namespace {

QByteArray oneRecord()
{
    return LibraryBytes().add({{}, QStringLiteral("Math"), QStringLiteral("Abs"), {}, {}, {}}).bytes();
}

LibraryBytes severalRecords()
{
    LibraryBytes library;
    library.add({QStringLiteral("1"), QStringLiteral("Sound"), QStringLiteral("PlayTune"),
                 QStringLiteral("Plays a tune.\r\nStops at the end."),
                 QStringLiteral("PlayTune(tune)\r\n  tune: a tune name\r"), QStringLiteral("x")});
    library.add({{}, {}, QStringLiteral("NoCategory"), {}, QStringLiteral("NoCategory()\r"), {}});
    library.add(
        {{}, QStringLiteral("Sound"), QStringLiteral("PlayTune"), {}, QStringLiteral("Again\r\r"), {}});
    library.add(
        {{}, QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("Pay"), QStringLiteral("\r"), {}, {}});
    return library;
}

QByteArray everyByteValue()
{
    QByteArray all;
    for (int value = 0; value < 256; ++value)
        all.append(static_cast<char>(value));
    return LibraryBytes().addRaw({all, all, all, all, all, all}).bytes();
}

QByteArray longField()
{
    return LibraryBytes().add({{}, {}, QStringLiteral("Long"), QString(40000, u'w'), {}, {}}).bytes();
}

// The costliest shape for the reader's memory: short records, each in a category of its own.
QByteArray distinctCategories()
{
    LibraryBytes library;
    for (int index = 0; index < 1000; ++index) {
        const char category[2] = {static_cast<char>(index & 0xFF), static_cast<char>(index >> 8)};
        library.addRaw({QByteArray(), QByteArray(category, 2), QByteArray(1, 'n'), QByteArray(), QByteArray(),
                        QByteArray()});
    }
    return library.bytes();
}

QList<std::pair<QString, QByteArray>> seeds()
{
    const LibraryBytes several = severalRecords();
    return {
        {QStringLiteral("one_record.vfv"), oneRecord()},
        {QStringLiteral("empty_record.vfv"), LibraryBytes().add({}).bytes()},
        {QStringLiteral("several_records.vfv"), several.bytes()},
        {QStringLiteral("trailing_bytes.vfv"), several.bytes() + QByteArray("\x01\x00\xff", 3)},
        {QStringLiteral("announces_more.vfv"), several.bytesWithUpperIndex(9)},
        {QStringLiteral("negative_header.vfv"), several.bytesWithUpperIndex(-1)},
        {QStringLiteral("cut_inside_field.vfv"), several.bytes().chopped(5)},
        {QStringLiteral("every_byte_value.vfv"), everyByteValue()},
        {QStringLiteral("long_field.vfv"), longField()},
        {QStringLiteral("distinct_categories.vfv"), distinctCategories()},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    for (const auto &[name, bytes] : seeds()) {
        if (!writeBytesToFile(folder.filePath(name), bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
