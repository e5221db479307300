#include "list_copy.h"

#include "list_box.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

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

void copySelectedRow(const ListBox &list)
{
    const int row = list.selectedRow();
    if (row >= 0)
        QGuiApplication::clipboard()->setText(list.rowText(row));
}

QAction *addAction(ListBox &list, const QString &text)
{
    auto *action = new QAction(text, &list);
    list.addAction(action);
    return action;
}

} // namespace

void addCopyActions(ListBox &list, CopyScope scope)
{
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    QAction *copy = addAction(list, ListBox::tr("Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, &list, [&list] { copySelectedRow(list); });

    if (scope == CopyScope::SelectedRowOrAll) {
        QAction *copyAll = addAction(list, ListBox::tr("Copy All"));
        QObject::connect(copyAll, &QAction::triggered, &list,
                         [&list] { QGuiApplication::clipboard()->setText(allLines(list)); });
    }
}
