#include "aevents_tableview_delegate.h"

#include "model/image_layout.h"

aevents_tableview_delegate::aevents_tableview_delegate(int kind, QObject* parent)
    : QItemDelegate(parent)
    , paneKind(kind)
{
}

void aevents_tableview_delegate::setEvent(int e)
{
    if (unsigned(e) < unsigned(evCount))
        event = e;
}

// The cells show what the model holds; editing them in place is not offered.
QWidget* aevents_tableview_delegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}
