#pragma once
// The rows of Qt's own file dialog as the program shows them: Qt names the
// file types in the default locale, the interface language, but writes the
// sizes and dates in the system's; through this model they come in the
// interface language too. GUI thread only.

#include <QIdentityProxyModel>

class QFileDialog;

class file_dialog_model : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Makes `dialog` (just built over a caption, folder or file and filter) the
// dialog Qt's static getOpenFileName or getSaveFileName would run, showing
// its rows through a file_dialog_model, each whole in its column, and the
// entries of its side bar whole; it opens as wide as its file types and its
// columns need, as far as the screen has room;
// `selectedFilter` (may be null or empty) is the filter chosen first.
void prepareFileDialog(QFileDialog& dialog, bool save, const QString* selectedFilter);
