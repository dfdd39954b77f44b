#include "file_dialog_model.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of Qt's file system model.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;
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
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
}
