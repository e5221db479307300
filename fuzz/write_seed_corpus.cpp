// SPDX-License-Identifier: MIT
// Writes small library files, valid and damaged, into the folder given, as the reader's
// fuzzer's starting points; given a second folder, also the window logic's fuzzer's: each
// file followed by a run of clicks, searches and loads.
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

// The window logic's script language: an action's byte, then its arguments.
QByteArray withActions(const QByteArray &library)
{
    const auto length = [](const QByteArray &bytes) {
        return QByteArray(1, static_cast<char>(bytes.size() & 0xFF)) + static_cast<char>(bytes.size() >> 8);
    };
    const QByteArray second = oneRecord();
    QByteArray script = length(library) + library;
    static constexpr char actions[] = "\x01\x00"  // click the first category
                                      "\x00\x00"  // click the first function
                                      "\x04\x01P" // type "P" in the function search
                                      "\x06\x01"  // InStr
                                      "\x04\x02"
                                      "ay"            // type "ay"
                                      "\x05\x01s"     // type "s" in the category search
                                      "\x01\x00"      // click the first category
                                      "\x03\x03"      // the filter off and on again
                                      "\x08\x09\x0b"; // a cancelled dialog, a failed one, a missing file
    script += QByteArray(actions, sizeof actions - 1);
    script += QByteArray("\x0a\x00", 2) + length(second) + second; // a load cancelled at once
    script += QByteArray("\x07", 1) + length(second) + second;     // a second library
    return script;
}

bool writeAll(const QDir &folder, const QList<std::pair<QString, QByteArray>> &files)
{
    if (!folder.mkpath(QStringLiteral(".")))
        return false;
    for (const auto &[name, bytes] : files) {
        if (!writeBytesToFile(folder.filePath(name), bytes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s READER_FOLDER [WINDOW_LOGIC_FOLDER]\n", argv[0]);
        return 2;
    }
    const QList<std::pair<QString, QByteArray>> libraries = seeds();
    if (!writeAll(QDir(QString::fromLocal8Bit(argv[1])), libraries))
        return 1;
    if (argc == 2)
        return 0;
    QList<std::pair<QString, QByteArray>> scripts;
    for (const auto &[name, bytes] : libraries)
        scripts.append({name, withActions(bytes)});
    return writeAll(QDir(QString::fromLocal8Bit(argv[2])), scripts) ? 0 : 1;
}
