#include "file_dialog_model.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace {
// The columns of Qt's file system model.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;

// Qt gives the detail view's columns the widths of English samples, which
// cut the type and date of most languages, and long names: each column
// takes the width of its contents. The dialog keeps its header in the
// settings every Qt program shares, so it leaves with plain widths that the
// user may drag again.
void fitColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    QObject::connect(
        &dialog, &QDialog::finished, header, [header] { header->setSectionResizeMode(QHeaderView::Interactive); });
}
} // namespace

QVariant file_dialog_model::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != sizeColumn && index.column() != dateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (index.column() == dateColumn)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    // A folder shows no size, as in Qt's own rows.
    if (files->isDir(source))
        return QIdentityProxyModel::data(index, role);
    return QLocale().formattedDataSize(files->size(source));
}

void prepareFileDialog(QFileDialog& dialog, bool save, const QString* selectedFilter)
{
    // A native dialog has no rows of Qt's: it takes no model and speaks
    // the system's language.
    dialog.setProxyModel(new file_dialog_model(&dialog));
    fitColumns(dialog);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
}
