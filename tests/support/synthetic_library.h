// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstdint>

// The shape of a made-up library: how many records and categories, and how long its
// texts run. The same shape always gives the same bytes.
struct SyntheticLibraryShape {
    int records = 1000;
    // Distinct non-empty categories; every one of them occurs at least once when
    // there are at least as many records.
    int categories = 50;
    // Names run from half to one and a half times this many letters.
    int nameLength = 16;
    // Text lines run from half to one and a half times this many characters.
    int lineLength = 40;
    int functionTextLines = 4;
    // One record in four has no description.
    int descriptionLines = 2;
    std::uint32_t seed = 1252;
};

// A library file of the given shape: random names of mixed-case letters, multi-line
// texts ending each line with a carriage return and a line feed.
QByteArray syntheticLibraryBytes(const SyntheticLibraryShape &shape);
