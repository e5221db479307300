// SPDX-License-Identifier: MIT
#include "browser/list_view/list_box_accessible.h"

#include "browser/list_view/empty_list_notice.h"
#include "browser/list_view/list_box.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Presents a list box to screen readers as a list with one item per row. Qt asks the factory at
// the end for a widget's interface and gets a ListAccessible, which makes a RowAccessible when a
// row is first asked for. Neither keeps a copy of the rows: they read the list at each call, so a
// row's interface stands for a row number and reports whatever text is there after a refill.
class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(ListBox &list, int row) : m_list(&list), m_row(row) {}

    // An interface can outlast its row: when a list of 10 rows is refilled with 3, the one for row
    // 5 turns invalid, and valid again once the list has more than 5 rows.
    bool isValid() const override { return m_list && m_row < m_list->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? m_list->rowText(m_row) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() counts from the viewport's corner, while accessibility wants screen
        // coordinates.
        const QRect inViewport = m_list->visualRect(m_list->model()->index(m_row, 0));
        return {m_list->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = m_list->selectedIndex() == m_row;
        // The current row can have the focus without being selected, so this asks currentIndex()
        // and not selectedIndex().
        state.focused = m_list->hasFocus() && m_list->currentIndex().row() == m_row;
        const QRect inViewport = m_list->visualRect(m_list->model()->index(m_row, 0));
        state.invisible = !m_list->viewport()->rect().intersects(inViewport);
        state.offscreen = state.invisible;
        return state;
    }

    int row() const { return m_row; }

private:
    // Turns null when the list is destroyed, which the checks above rely on.
    QPointer<ListBox> m_list;
    const int m_row;
};

// The rows' interfaces are made as a screen reader asks for them, and kept, registered
// with Qt, for the list's life.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(ListBox &list) : QAccessibleWidget(&list, QAccessible::List) {}
    ~ListAccessible() override
    {
        // Registered rows belong to Qt's registry and have no QObject whose end would remove them,
        // so they are deleted by id here.
        for (const QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list().rowCount(); }

    // Plain text only: with no description of its own, Qt would describe the list by its
    // tool tip, which is rich text.
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        const QString &empty = list().emptyTextShown();
        return empty.isEmpty() ? list().accessibleDescription() : empty;
    }

    QAccessibleInterface *child(int index) const override
    {
        // Comes before the lookup, since m_rows may still hold rows that a shorter refill took
        // away.
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto known = m_rows.constFind(index);
        if (known != m_rows.cend())
            return QAccessible::accessibleInterface(*known);
        auto *row = new RowAccessible(list(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The role and the parent together show that the child is a RowAccessible, which the
        // unchecked cast below needs.
        if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
            return -1;
        return static_cast<const RowAccessible *>(child)->row();
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex under = list().indexAt(list().viewport()->mapFromGlobal(QPoint(x, y)));
        return under.isValid() ? child(under.row()) : nullptr;
    }

private:
    ListBox &list() const { return *static_cast<ListBox *>(widget()); }

    // Row number to registered id; mutable because child() is const and fills it on demand.
    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *listBoxInterface(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<EmptyListNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    auto *list = qobject_cast<ListBox *>(object);
    // Null leaves other objects to Qt's remaining factories.
    return list ? new ListAccessible(*list) : nullptr;
}

} // namespace

void describeListBoxesForScreenReaders()
{
    // Each ListBox constructor calls this; the static's initializer runs once, so the factory is
    // installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(listBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
