#pragma once
// What a cell of an item view needs to show a text whole, and the room its
// column gives the text there: in the font the cell is drawn with, past its
// icon and check box, with the style's margins; what the view's edge cuts
// is cut too. Shared by the test of texts whole and the file dialog's check.

#include "widgets/text_room.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QModelIndex>
#include <QStyle>
#include <QStyleOptionViewItem>

struct CellRoom
{
    int needed = 0;
    int available = 0;
    bool fits() const { return needed <= available; }
};

inline CellRoom cellRoom(const QAbstractItemView* v, const QModelIndex& index, const QString& text)
{
    QStyle* style = v->style();
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.rect = v->visualRect(index);
    const QVariant f = index.data(Qt::FontRole);
    opt.font = f.isValid() ? f.value<QFont>() : v->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.text = text;
    opt.features = QStyleOptionViewItem::HasDisplay;
    if (!index.data(Qt::DecorationRole).isNull()) {
        opt.features |= QStyleOptionViewItem::HasDecoration;
        const int small = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
        opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(small, small);
    }
    if (index.data(Qt::CheckStateRole).isValid())
        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QVariant a = index.data(Qt::TextAlignmentRole);
    opt.displayAlignment = a.isValid() ? Qt::Alignment(a.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, v);
    textRect.setRight(qMin(textRect.right(), v->viewport()->rect().right()));
    const int margin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    return { widestLine(opt.fontMetrics, text) + margin, textRect.width() };
}
