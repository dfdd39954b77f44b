/*
 * Lets the user edit a step's delay time in place. Each call turns the table row into a delay
 * number through the chain of currentSequence, so that field has to match the sequence the table
 * shows. The time travels from the controller image to the editor and back in tenths of a second.
 */
#include "aseq_conf_delegate.h"

#include "widgets/my_time_edit.h"
#include "aseq_conf_widget.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"

aseq_conf_delegate::aseq_conf_delegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void aseq_conf_delegate::setSequence(int s)
{
    if (s >= 0 && s < img::sequenceCount)
        currentSequence = s;
}

int aseq_conf_delegate::delayOfRow(int row) const
{
    // The finish row lies one past the chain's end and so yields -1, as does a step whose stored
    // number is no valid delay.
    const QList<u16>& chain = zr733_controller->sequenceDelays[size_t(currentSequence)];
    if (row < 0 || row >= chain.size() || chain[row] >= img::delayCount)
        return -1;
    return chain[row];
}

QWidget* aseq_conf_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() != aseq_conf_widget::colDelayTime || delayOfRow(index.row()) < 0)
        return nullptr;
    auto* edit = new MyTimeEdit(parent);
    // The lower limit of 100 ms is one tenth, the smallest time setModelData stores.
    edit->setTimeRange(QTime(0, 0, 0, 100), QTime(23, 59, 59, 999));
    auto* self = const_cast<aseq_conf_delegate*>(this);
    edit->installEventFilter(self);
    // Remembered so that the step table can finish this editor before its sequence or chain
    // changes.
    self->openEditor.opened(edit);
    return edit;
}

void aseq_conf_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<MyTimeEdit*>(editor);
    const int d = delayOfRow(index.row());
    if (edit && d >= 0)
        edit->setTime(tenthsToTime(delayTime(zr733_controller->confData, d)));
}

void aseq_conf_delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<MyTimeEdit*>(editor);
    const int d = delayOfRow(index.row());
    if (!edit || d < 0)
        return;
    // 863999 tenths is 23:59:59.9, the last tenth before a full day.
    const int t = qBound(1, timeToTenths(edit->time()), 863999);
    // The image is written first; the cell text is then made from the same bounded value, so both
    // agree.
    setDelayTime(zr733_controller->confData, d, u32(t));
    model->setData(index, aseq_conf_widget::stepTimeText(unsigned(t)));
}

void aseq_conf_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
