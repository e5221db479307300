// SPDX-License-Identifier: MIT
#include "plain_list_floor.h"

#include "goals.h"

#include <QApplication>
#include <QListView>
#include <QStringListModel>

double plainListRepaintSeconds(const QListView &shown)
{
    const int top = shown.indexAt(QPoint(1, 1)).row();
    QStringList rows;
    for (int row = qMax(top, 0); top >= 0; ++row) {
        const QModelIndex index = shown.model()->index(row, 0);
        if (!index.isValid() || shown.visualRect(index).top() > shown.viewport()->height())
            break;
        rows.append(index.data().toString());
    }
    QStringListModel model(rows);
    QListView plain;
    plain.setUniformItemSizes(true);
    plain.setFont(shown.font());
    plain.setStyle(shown.style());
    plain.setModel(&model);
    plain.resize(shown.size());
    const QModelIndex current = shown.currentIndex();
    if (current.isValid() && current.row() >= top)
        plain.setCurrentIndex(model.index(current.row() - top));
    plain.show();
    // A window paints only once the platform has shown it.
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    QWidget &viewport = *plain.viewport();
    return medianSeconds(kFloorRuns, [&] { viewport.repaint(); });
}
