// SPDX-License-Identifier: MIT
#include "browser/list_view/fixed_row_list_view.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Screen readers hear of the focused and selected row by its position, as from QListView.
void notifyAccessible(QAbstractItemView *view, const QModelIndex &index, QAccessible::Event type)
{
#if QT_CONFIG(accessibility)
    if (!QAccessible::isActive() || !index.isValid())
        return;
    QAccessibleEvent event(view, type);
    event.setChild(index.row());
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(view);
    Q_UNUSED(index);
    Q_UNUSED(type);
#endif
}

} // namespace

FixedRowListView::FixedRowListView(QWidget *parent, RowDelegate *delegate) : QListView(parent)
{
    if (!delegate)
        delegate = new RowDelegate;
    delegate->setParent(this);
    // Qt gives every view a default delegate, which it leaves in place when replaced.
    const std::unique_ptr<QAbstractItemDelegate> replaced(itemDelegate());
    setItemDelegate(delegate);
}

void FixedRowListView::setScrollsToWidestRow(bool on)
{
    m_scrollsToWidestRow = on;
    setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
    doItemsLayout();
}

VisibleRowText FixedRowListView::visibleText(int row, const QString &text, const QRect &rowRect) const
{
    if (!m_scrollsToWidestRow)
        return prefixFilling(text, fontMetrics(), rowRect.width());
    const int hidden = viewport()->rect().left() - rowRect.left() - textMargin();
    return rowWidths().visiblePart(row, text, hidden, hidden + viewport()->width());
}

void FixedRowListView::announceCurrentRow()
{
    notifyAccessible(this, currentIndex(), QAccessible::Focus);
}

int FixedRowListView::modelRowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex FixedRowListView::rowIndex(int row) const
{
    return model()->index(row, modelColumn(), rootIndex());
}

int FixedRowListView::rowAt(int y) const
{
    if (modelRowCount() == 0)
        return -1;
    const qint64 position = y + topOffset();
    if (position < 0)
        return -1;
    const qint64 row = position / rowHeight();
    return row < modelRowCount() ? int(row) : -1;
}

int FixedRowListView::rowHeight() const
{
    if (!m_rowHeight)
        m_rowHeight = measuredRowHeight();
    return qMax(1, *m_rowHeight);
}

// The height QListView gives every row when told they are all alike, that of a row of
// one line of text, and more where the font's letters reach beyond its ascent or descent
// (the accents on capitals of some fonts do): the text is centred in its row, so the row
// grows by the overshoot on both sides.
int FixedRowListView::measuredRowHeight() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("X");
    const int styled = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    const QFontMetricsF metrics(option.font);
    // The tallest letters of the code page the libraries are written in, and the deepest.
    const QRectF ink = metrics.tightBoundingRect(QStringLiteral("ÀÅÉÊÏÑÖÜÝŠŽŸÇgjpqyµ|_"));
    const qreal overshoot = std::max({0.0, -ink.top() - metrics.ascent(), ink.bottom() - metrics.descent()});
    return styled + 2 * qCeil(overshoot);
}

// What the style leaves on either side of a row's text.
int FixedRowListView::textMargin() const
{
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

int FixedRowListView::contentWidth() const
{
    if (!m_scrollsToWidestRow || modelRowCount() == 0)
        return viewport()->width();
    return qMax(viewport()->width(), rowWidths().widest() + 2 * textMargin());
}

const RowWidths &FixedRowListView::rowWidths() const
{
    if (!m_rowWidths) {
        QStringList rows;
        rows.reserve(modelRowCount());
        for (int row = 0; row < modelRowCount(); ++row)
            rows.append(rowIndex(row).data().toString());
        m_rowWidths.emplace(rows, fontMetrics());
    }
    return *m_rowWidths;
}

QRect FixedRowListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    // A row far off screen lies as far off as a rectangle can.
    constexpr qint64 farOff = std::numeric_limits<int>::max() / 2;
    const qint64 top = qint64(index.row()) * rowHeight() - topOffset();
    return {-horizontalOffset(), int(qBound(-farOff, top, farOff)), contentWidth(), rowHeight()};
}

QModelIndex FixedRowListView::indexAt(const QPoint &point) const
{
    const int row = rowAt(point.y());
    if (row < 0)
        return {};
    const QModelIndex index = rowIndex(row);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

// As QListView scrolls by rows: a row above the viewport comes to its top, one below it
// to its bottom.
void FixedRowListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    if (hint == EnsureVisible) {
        if (rect.top() < area.top())
            hint = PositionAtTop;
        else if (rect.bottom() > area.bottom())
            hint = PositionAtBottom;
        else
            return;
    }
    const int row = index.row();
    const int rowsShown = qBound(1, area.height() / rowHeight(), row + 1);
    switch (hint) {
    case PositionAtTop:
        verticalScrollBar()->setValue(row);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(row - rowsShown + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(row - rowsShown / 2);
        break;
    case EnsureVisible:
        break;
    }
}

// QListView would visit every row here; the scroll bars are all there is to lay out.
void FixedRowListView::doItemsLayout()
{
    m_rowWidths.reset();
    QAbstractItemView::doItemsLayout();
}

// Laid out at once rather than later: it costs nothing, and new rows are then painted in
// one go instead of once before and once after their layout. New rows show from their
// first row and their left edge, wherever the old ones were scrolled to.
void FixedRowListView::reset()
{
    QListView::reset();
    doItemsLayout();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

int FixedRowListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

// Qt keeps its own use of the offset (where a drag began) in int; the rows' positions here
// are reckoned from topOffset(), which does not overflow at hundreds of millions of rows.
int FixedRowListView::verticalOffset() const
{
    return int(qMin<qint64>(topOffset(), std::numeric_limits<int>::max()));
}

qint64 FixedRowListView::topOffset() const
{
    return qint64(verticalScrollBar()->value()) * rowHeight();
}

// QListView's steps: Page Down moves to the last row that showed whole below the current
// one, Page Up likewise, both at least one row; Left and Right stay. With no current row
// the keys start from the top, as if on the first row, where QListView would only make
// the first row current: End goes to the end at once.
QModelIndex FixedRowListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = modelRowCount();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    const bool leavesTheTop = cursorAction == MoveEnd || cursorAction == MovePageDown;
    if (!current.isValid() && !leavesTheTop)
        return rowIndex(0);
    const int row = current.isValid() ? current.row() : 0;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        return rowIndex(qMax(row - 1, 0));
    case MoveDown:
    case MoveNext:
        return rowIndex(qMin(row + 1, count - 1));
    case MovePageUp:
        return rowIndex(pageUpRow(row));
    case MovePageDown:
        return rowIndex(pageDownRow(row));
    case MoveHome:
        return rowIndex(0);
    case MoveEnd:
        return rowIndex(count - 1);
    case MoveLeft:
    case MoveRight:
        break;
    }
    return current;
}

int FixedRowListView::pageDownRow(int row) const
{
    const int step = qMax(viewport()->height() / rowHeight() - 1, 1);
    return qMin(row + step, modelRowCount() - 1);
}

int FixedRowListView::pageUpRow(int row) const
{
    const int step = qMax(viewport()->height() / rowHeight() - 1, 1);
    return qMax(row - step, 0);
}

// Every row the rectangle touches, when it touches rows at all.
void FixedRowListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    const qint64 top = qMax<qint64>(area.top() + topOffset(), 0);
    const qint64 bottom = qMin(area.bottom() + topOffset(), qint64(modelRowCount()) * rowHeight() - 1);
    const bool acrossRows =
        area.right() >= -horizontalOffset() && area.left() < contentWidth() - horizontalOffset();
    QItemSelection selection;
    if (acrossRows && top <= bottom)
        selection.select(rowIndex(int(top / rowHeight())), rowIndex(int(bottom / rowHeight())));
    selectionModel()->select(selection, command);
}

// The rows' height and widths follow the font and the style.
void FixedRowListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_rowHeight.reset();
        m_rowWidths.reset();
    }
    QListView::changeEvent(event);
}

void FixedRowListView::updateGeometries()
{
    m_rowHeight.reset();
    updateVerticalScrollBar();
    updateHorizontalScrollBar();
    // QListView's would set the bars from its layout of every row.
    QAbstractItemView::updateGeometries();
}

// The bar's value is the top row, its page the rows that show whole, as in QListView.
void FixedRowListView::updateVerticalScrollBar()
{
    const int count = modelRowCount();
    QScrollBar *bar = verticalScrollBar();
    if (count == 0 || static_cast<qint64>(count) * rowHeight() <= viewport()->height()) {
        bar->setRange(0, 0);
        return;
    }
    const int rowsShown = viewport()->height() / rowHeight();
    bar->setSingleStep(1);
    bar->setPageStep(rowsShown);
    bar->setRange(0, count - rowsShown);
}

// As QListView decides it: with both bars shown as needed, the horizontal one only when
// the rows are wider than the room left beside a needed vertical one.
void FixedRowListView::updateHorizontalScrollBar()
{
    QScrollBar *bar = horizontalScrollBar();
    const int width = contentWidth();
    const QSize room = contentsRect().marginsRemoved(viewportMargins()).size();
    const qint64 rows = modelRowCount();
    const bool verticalShown = rows > 0 && rows * rowHeight() > room.height();
    const int roomBeside = room.width() - (verticalShown ? verticalScrollBar()->sizeHint().width() : 0);
    const bool bothAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                              && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    bar->setPageStep(viewport()->width());
    if (!m_scrollsToWidestRow || (bothAsNeeded && width <= roomBeside)) {
        bar->setRange(0, 0);
        return;
    }
    // Only a bar that can move needs its step: an empty list never loads its font for it.
    bar->setSingleStep(3 * fontMetrics().averageCharWidth());
    bar->setRange(0, width - viewport()->width());
}

// The vertical bar counts rows; the viewport moves by pixels, but the focus frame stays. A
// jump further than the viewport is high leaves nothing on screen to move.
void FixedRowListView::scrollContentsBy(int dx, int dy)
{
    const qint64 pixels = qint64(dy) * rowHeight();
    const bool moves = qAbs(pixels) < viewport()->height();
    // QListView's would move by the rows' places in its layout.
    QAbstractItemView::scrollContentsBy(dx, moves ? int(pixels) : 0);
    if (!moves || hasFocus())
        viewport()->update();
}

void FixedRowListView::paintEvent(QPaintEvent *event)
{
    executeDelayedItemsLayout();
    QPainter painter(viewport());
    paintRows(painter, event->rect().intersected(viewport()->rect()));
    if (hasFocus())
        paintFocusFrame(painter);
}

// As QListView paints: each row in the area through its delegate, with the state the
// style draws it in.
void FixedRowListView::paintRows(QPainter &painter, const QRect &area) const
{
    const int first = rowAt(area.top());
    if (first < 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int last = int(qMin((area.bottom() + topOffset()) / rowHeight(), qint64(modelRowCount()) - 1));
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const int hovered = hoveredRow();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = rowIndex(row);
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (state & QStyle::State_Enabled) {
            const bool rowEnabled = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, rowEnabled);
            option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        option.state.setFlag(QStyle::State_MouseOver, row == hovered);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

// The style's focus frame around the rows' area, with rows or without: many styles show
// a list's focus only on its current row, and only once the keyboard has moved the focus,
// which leaves an empty list's focus, or the focus given at start, unseen.
void FixedRowListView::paintFocusFrame(QPainter &painter) const
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = viewport()->rect();
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Base);
    // Only its edge: some styles fill a focus rectangle too, which would tint the rows.
    const QRegion edge = QRegion(option.rect).subtracted(option.rect.adjusted(2, 2, -2, -2));
    painter.save();
    painter.setClipRegion(edge);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    painter.restore();
}

void FixedRowListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    viewport()->update();
}

void FixedRowListView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

int FixedRowListView::hoveredRow() const
{
    return m_hoverPosition ? rowAt(m_hoverPosition->y()) : -1;
}

// The row under the pointer follows the pointer and the scrolling, as Qt's hover does.
bool FixedRowListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hoverPosition = static_cast<QHoverEvent *>(event)->position().toPoint();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hoverPosition.reset();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void FixedRowListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        notifyAccessible(this, current, QAccessible::Focus);
    // QListView's would tell screen readers the row's place in its layout, never made here.
    QAbstractItemView::currentChanged(current, previous);
}

void FixedRowListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    notifyAccessible(this, selected.indexes().value(0), QAccessible::SelectionAdd);
    notifyAccessible(this, deselected.indexes().value(0), QAccessible::SelectionRemove);
    // As currentChanged(): QListView's would tell places in its layout.
    QAbstractItemView::selectionChanged(selected, deselected);
}
