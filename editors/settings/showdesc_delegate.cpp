/*
 * Lets the user edit the second column in a line edit and writes the result to both the table's
 * description array and the model. The array is the source when an editor opens; the model gets a
 * copy so that the cell shows it.
 */
#include "showdesc_delegate.h"

#include "showdesc_class.h"

#include <QLineEdit>
#include <limits>

namespace {
constexpr int shownDescColumn = 1;
}

showDesc_delegate::showDesc_delegate(showDesc_class* table)
    : QItemDelegate(table)
    , table(table)
{
}

QWidget* showDesc_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A null editor keeps a cell from being edited.
    if (index.column() != shownDescColumn || !table->descAt(index.row()))
        return nullptr;
    auto* editor = new QLineEdit(parent);
    // A line edit would otherwise stop at 32767 characters.
    editor->setMaxLength(std::numeric_limits<int>::max());
    // The filter handles keys such as Enter and Escape; it needs a non-const object in this const
    // method.
    editor->installEventFilter(const_cast<showDesc_delegate*>(this));
    return editor;
}

void showDesc_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString* desc = table->descAt(index.row());
    if (index.column() == shownDescColumn && line && desc)
        line->setText(*desc);
}

void showDesc_delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    QString* desc = table->descAt(index.row());
    if (index.column() != shownDescColumn || !line || !desc)
        return;
    *desc = line->text();
    // The edited cell, not the current one: a click on another row moves
    // the current cell before the edit is committed.
    model->setData(index, line->text(), Qt::DisplayRole);
}

void showDesc_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
