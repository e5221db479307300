// SPDX-License-Identifier: MIT
#include "browser/list_view/list_copy.h"

#include "browser/list_view/list_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

QString lineBreak()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

// Every row a line, the last one ended too, as a text file is.
QString allLines(const ListBox &list)
{
    QString text;
    for (int row = 0; row < list.rowCount(); ++row)
        text += list.rowText(row) + lineBreak();
    return text;
}

void copyRow(const ListBox &list, int row)
{
    if (row >= 0)
        QGuiApplication::clipboard()->setText(list.rowText(row));
}

bool isShiftF10(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// The context menu of one list, built when it opens: "Copy" copies the row the menu was
// opened on (the row under the pointer, or from the keyboard the selected row) and
// leaves the selection where it is; an entry with nothing to copy is disabled. The
// pointer opens it on the list's viewport; the Menu key, which Qt hands to the focused
// widget, and Shift+F10, which Qt leaves alone, on the list itself.
class CopyMenu : public QObject {
public:
    CopyMenu(ListBox &list, CopyScope scope) : QObject(&list), m_list(list), m_scope(scope)
    {
        list.installEventFilter(this);
        list.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A disabled list takes no input, its menu included.
        if (!m_list.isEnabled())
            return QObject::eventFilter(watched, event);
        if (isShiftF10(*event)) {
            showForSelectedRow();
            return true;
        }
        if (event->type() != QEvent::ContextMenu)
            return QObject::eventFilter(watched, event);
        const auto *request = static_cast<QContextMenuEvent *>(event);
        if (request->reason() == QContextMenuEvent::Keyboard)
            showForSelectedRow();
        else
            show(rowUnder(m_list.viewport()->mapFromGlobal(request->globalPos())), request->globalPos());
        return true;
    }

private:
    int rowUnder(const QPoint &position) const
    {
        const QModelIndex under = m_list.indexAt(position);
        return under.isValid() ? under.row() : -1;
    }

    // Opened from the keyboard, the menu opens over the selected row, or the list's corner.
    void showForSelectedRow()
    {
        const int row = m_list.selectedIndex();
        const QRect rowRect = m_list.visualRect(m_list.model()->index(row, 0));
        const QPoint inViewport =
            row >= 0 && m_list.viewport()->rect().intersects(rowRect)
                ? rowRect.bottomLeft() + QPoint(m_list.fontMetrics().averageCharWidth(), 0)
                : QPoint();
        show(row, m_list.viewport()->mapToGlobal(inViewport));
    }

    void show(int row, const QPoint &where)
    {
        QMenu menu(&m_list);
        ListBox &list = m_list;
        QAction *copy = menu.addAction(ListBox::tr("Copy"), &list, [&list, row] { copyRow(list, row); });
        copy->setEnabled(row >= 0);
        if (m_scope == CopyScope::SelectedRowOrAll) {
            QAction *copyAll = menu.addAction(ListBox::tr("Copy All"), &list, [&list] {
                QGuiApplication::clipboard()->setText(allLines(list));
            });
            copyAll->setEnabled(list.rowCount() > 0);
        }
        menu.exec(where);
    }

    ListBox &m_list;
    CopyScope m_scope;
};

} // namespace

void addCopyActions(ListBox &list, CopyScope scope)
{
    auto *copy = new QAction(ListBox::tr("Copy"), &list);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    list.addAction(copy);
    QObject::connect(copy, &QAction::triggered, &list, [&list] { copyRow(list, list.selectedIndex()); });

    new CopyMenu(list, scope);
}
