// SPDX-License-Identifier: MIT
#include "library/table/category_index.h"

#include <QTextStream>

// Prints how many slots a category index of the program's own seed visits for each of
// a few sets of names: under one seed the figures are the same in every run, under
// seeds drawn afresh they differ.
int main()
{
    QTextStream out(stdout);
    for (int set = 0; set < 16; ++set) {
        CategoryIndex index;
        // Half the index's first table: it does not grow, so collisions show.
        for (int name = 0; name < 32; ++name)
            index.intern(QByteArray("Category") + QByteArray::number(set) + '_' + QByteArray::number(name));
        out << index.slotsVisited() << ' ';
    }
    out << '\n';
    return 0;
}
