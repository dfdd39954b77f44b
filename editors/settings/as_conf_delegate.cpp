/*
 * Edits a sector's channel bounds directly in the configuration image: setEditorData reads a bound
 * into a spin box, setModelData writes it back, and forceRefresh makes the page redraw. Stored
 * bounds are 0-based with 0xFFFF for unset, while the box is 1-based with 0 for unset.
 */
#include "editors/settings/as_conf_delegate.h"

#include "editors/settings/as_conf_widget.h"
#include "model/zr733_controller_class.h"

#include <QSpinBox>

namespace {
constexpr u16 boundNotSet = 0xFFFF;
constexpr int fromColumn = as_conf_widget::fromColumn;
constexpr int toColumn = as_conf_widget::toColumn;
} // namespace

as_conf_delegate::as_conf_delegate(QObject* parent)
    : QItemDelegate(parent)
{
    auto* table = qobject_cast<QWidget*>(parent);
    // The table must already be a child of the page here; otherwise owner stays null and
    // createEditor skips the connection to changeRange.
    owner = table ? qobject_cast<as_conf_widget*>(table->parentWidget()) : nullptr;
}

QWidget* as_conf_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Sector numbers are fixed.
    if (index.column() != fromColumn && index.column() != toColumn)
        return nullptr;
    auto* box = new QSpinBox(parent);
    box->setRange(0, 512);
    box->setSpecialValueText(as_conf_widget::tr("not set"));
    if (owner)
        connect(box, &QSpinBox::editingFinished, owner, &as_conf_widget::changeRange);
    // QItemDelegate's event filter commits and closes the editor on Enter, Tab or loss of focus.
    box->installEventFilter(const_cast<as_conf_delegate*>(this));
    return box;
}

void as_conf_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QSpinBox*>(editor);
    if (!box || !zr733_controller)
        return;
    const u16 bound
        = get16(zr733_controller->confData, img::asSector(index.row()) + (index.column() == toColumn ? 2 : 0));
    box->setValue(bound <= 512 ? bound + 1 : 0);
}

void as_conf_delegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* box = qobject_cast<QSpinBox*>(editor);
    if (!box || !zr733_controller || index.row() < 0 || index.row() >= img::asSectorCount)
        return;
    u8* d = zr733_controller->confData;
    const u32 fromAt = img::asSector(index.row());
    const u32 toAt = fromAt + 2;
    const int v = box->value();
    if (v == 0) {
        put16(d, fromAt, boundNotSet);
        put16(d, toAt, boundNotSet);
    } else if (index.column() == fromColumn) {
        const u16 from = u16(v - 1);
        put16(d, fromAt, from);
        const u16 to = get16(d, toAt);
        // An unset last bound is 0xFFFF and would pass as a high channel, hence its own test. With
        // 5 to 10 stored, entering 20 as the first gives 20 to 20.
        if (to == boundNotSet || to < from)
            put16(d, toAt, from);
    } else {
        const u16 to = u16(v - 1);
        put16(d, toAt, to);
        const u16 from = get16(d, fromAt);
        if (from == boundNotSet || from > to)
            put16(d, fromAt, to);
    }
    // Sent after both words are written, because the page redraws the cells from the image; the
    // model is not touched here.
    emit forceRefresh();
}

void as_conf_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
