/*
 * Builds the cell editors of the inputs table, fills them from the configuration and writes the
 * result back. The view calls createEditor first, then setEditorData, and setModelData on commit.
 * The configuration is what gets read and written, while the model only receives the text to show.
 * Without a controller, or with a row out of range, nothing is transferred.
 */
#include "editors/settings/asettings_inputs_delegate.h"

#include "editors/settings/asettings_inputs_widget.h"
#include "model/zr733_controller_class.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
constexpr int typeColumn = 1;
constexpr int descColumn = 2;

bool validRow(const QModelIndex& index) { return index.row() >= 0 && index.row() < img::inputCount; }
// Each type is a 4-byte word, so row 3 lies 12 bytes past the start. Check validRow first, as row
// -1 would wrap to a huge offset.
u32 typeAt(const QModelIndex& index) { return img::inputTypes + 4u * u32(index.row()); }
} // namespace

asettings_inputs_delegate::asettings_inputs_delegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* asettings_inputs_delegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QWidget* editor = nullptr;
    if (index.column() == typeColumn) {
        auto* combo = new QComboBox(parent);
        // The item order is shared with setEditorData and setModelData: items 0, 1 and 2 stand for
        // the words -1, 0 and 1.
        combo->addItems({ asettings_inputs_widget::tr("Unused"), asettings_inputs_widget::tr("Normal Open"),
            asettings_inputs_widget::tr("Normal Close") });
        editor = combo;
    } else if (index.column() == descColumn) {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(100);
        editor = edit;
    }
    if (editor)
        editor->installEventFilter(const_cast<asettings_inputs_delegate*>(this));
    // Null, as for column 0, leaves the cell without an editor.
    return editor;
}

void asettings_inputs_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (!zr733_controller || !validRow(index))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const i32 type = geti32(zr733_controller->confData, typeAt(index));
        combo->setCurrentIndex(type == 0 ? 1 : type == 1 ? 2 : 0);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(zr733_controller->inputDesc[size_t(index.row())].trimmed());
    }
}

void asettings_inputs_delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (!zr733_controller || !validRow(index))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        constexpr i32 types[3] = { -1, 0, 1 };
        const int i = combo->currentIndex();
        // A combo box without a selection reports -1, which must not index the array.
        if (i < 0 || i > 2)
            return;
        puti32(zr733_controller->confData, typeAt(index), types[i]);
        model->setData(index, combo->currentText());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        zr733_controller->inputDesc[size_t(index.row())] = edit->text().trimmed();
        model->setData(index, edit->text());
    }
}

void asettings_inputs_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
