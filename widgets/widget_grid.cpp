/*
 * Draws a table's background and grid lines directly, and leaves cell painting to the standard
 * table only while the table has the focus. The constructor installs a delegate that paints
 * nothing but the focused cell and remembers where the style puts a widget in a cell of a given
 * size. Both halves rest on the cells having no content of their own.
 */
#include "widget_grid.h"

#include <QHash>
#include <QHeaderView>
#include <QMargins>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class widget_cells_delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // An empty cell shows nothing but the focus frame.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (option.state & QStyle::State_HasFocus)
            QStyledItemDelegate::paint(painter, option, index);
    }

    // Every cell is empty: a widget's place inside its cell depends on the
    // cell's size alone.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        // Width in the upper 32 bits, height in the lower: a 40 by 30 cell gives 40 * 2^32 + 30,
        // so 30 by 40 is a different key.
        const quint64 key = quint64(quint32(cell.width())) << 32 | quint32(cell.height());
        const auto it = inset.constFind(key);
        if (it != inset.constEnd()) {
            editor->setGeometry(cell.marginsRemoved(*it));
            return;
        }
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        // The margins are differences between like edges, so they fit a cell of this size anywhere
        // in the table. A cell at (100, 50) of 40 by 30 with its widget at (110, 55) of 20 by 20
        // gives 10, 5, 10, 5. The first widget measured decides for later ones of that cell size.
        const QRect placed = editor->geometry();
        inset.insert(key,
            QMargins(placed.left() - cell.left(), placed.top() - cell.top(), cell.right() - placed.right(),
                cell.bottom() - placed.bottom()));
    }

private:
    // Mutable because the const updateEditorGeometry() fills it.
    mutable QHash<quint64, QMargins> inset;
};

} // namespace

widget_grid::widget_grid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    viewport()->setAutoFillBackground(false);
    // The view does not take ownership of a delegate; having the table as parent frees it.
    setItemDelegate(new widget_cells_delegate(this));
}

void widget_grid::paintEvent(QPaintEvent* event)
{
    QWidget* port = viewport();
    QPainter painter(port);
    painter.fillRect(event->rect(), port->palette().brush(port->backgroundRole()));
    if (hasFocus()) {
        // The standard painting opens its own painter on the viewport, and a device takes only one
        // at a time.
        painter.end();
        QTableWidget::paintEvent(event);
        return;
    }
    if (!showGrid())
        return;
    // The lines as a table paints them over its whole viewport: each row's
    // and column's last pixel, as far as the cells reach.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    painter.setPen(QPen(colour, 1, gridStyle()));
    const QRect dirty = event->rect();
    const bool rightToLeft = isRightToLeft();
    const QHeaderView* across = horizontalHeader();
    const QHeaderView* down = verticalHeader();
    // Left to right this is the last cell's last pixel: three 50 pixel columns scrolled by 20 give
    // 150 - 20 - 1 = 129. Right to left it is a width, 130, so in a 200 pixel viewport the lines
    // start at 200 - 130 = 70.
    const int cellsWidth = across->length() - across->offset() - (rightToLeft ? 0 : 1);
    const int left = rightToLeft ? qMax(0, port->width() - cellsWidth) : 0;
    const int right = rightToLeft ? port->width() - 1 : qMin(port->width() - 1, cellsWidth);
    const int bottom = qMin(port->height() - 1, down->length() - down->offset() - 1);
    for (int r = 0; r < rowCount(); ++r) {
        if (isRowHidden(r))
            continue;
        const int y = rowViewportPosition(r) + rowHeight(r) - 1;
        if (y >= dirty.top() && y <= qMin(dirty.bottom(), bottom))
            painter.drawLine(left, y, right, y);
    }
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        // Right to left, a column's last pixel is its leftmost one.
        const int x = columnViewportPosition(c) + (rightToLeft ? 0 : columnWidth(c) - 1);
        if (x >= qMax(dirty.left(), left) && x <= qMin(dirty.right(), right))
            painter.drawLine(x, 0, x, bottom);
    }
}
