#include "list_copy.h"

#include "list_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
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

// The context menu of one list, built when it opens: "Copy" copies the row the menu was
// opened on (the row under the pointer, or from the keyboard the selected row) and
// leaves the selection where it is; an entry with nothing to copy is disabled.
class CopyMenu : public QObject {
public:
    CopyMenu(ListBox &list, CopyScope scope) : QObject(&list), m_list(list), m_scope(scope)
    {
        list.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A disabled list takes no input, its menu included.
        if (event->type() != QEvent::ContextMenu || !m_list.isEnabled())
            return QObject::eventFilter(watched, event);
        const auto *request = static_cast<QContextMenuEvent *>(event);
        show(rowOpenedOn(*request), request->globalPos());
        return true;
    }

private:
    int rowOpenedOn(const QContextMenuEvent &request) const
    {
        if (request.reason() == QContextMenuEvent::Keyboard)
            return m_list.selectedRow();
        const QModelIndex under = m_list.indexAt(request.pos());
        return under.isValid() ? under.row() : -1;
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
    QObject::connect(copy, &QAction::triggered, &list, [&list] { copyRow(list, list.selectedRow()); });

    new CopyMenu(list, scope);
}
