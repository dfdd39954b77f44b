#include "file_dialog_model.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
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

// Qt gives the side bar (the computer, the home folder, the user's places)
// the width kept in the settings every Qt program shares, which another
// program or this one in another language left there: "Ordinateur" or
// "Компьютер" is cut at it. Shown, the side bar takes the width of its
// widest entry (up to half the room it shares with the files); closed, it
// gives back the width it found, which the dialog then leaves in the
// settings, unless the user dragged its edge.
class SideBarFit : public QObject
{
public:
    SideBarFit(QFileDialog& dialog, QListView* sideBar, QSplitter* splitter)
        : QObject(&dialog)
        , sideBar(sideBar)
        , splitter(splitter)
    {
        dialog.installEventFilter(this);
        connect(splitter, &QSplitter::splitterMoved, this, [this] { dragged = true; });
        connect(&dialog, &QDialog::finished, this, [this] { giveBack(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The splitter has laid out its sides by the dialog's first show.
        if (event->type() == QEvent::Show && found < 0) {
            found = splitter->sizes().value(0);
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        QList<int> sizes = splitter->sizes();
        if (sizes.size() < 2)
            return;
        int needed = sideBar->sizeHintForColumn(0) + 2 * sideBar->frameWidth();
        const QAbstractItemModel* entries = sideBar->model();
        const int rows = entries ? entries->rowCount(sideBar->rootIndex()) : 0;
        int height = 0;
        for (int r = 0; r < rows; ++r)
            height += sideBar->sizeHintForRow(r);
        if (height > sideBar->viewport()->height())
            needed += sideBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sideBar->verticalScrollBar());
        needed = qMin(needed, (sizes[0] + sizes[1]) / 2);
        if (needed <= sizes[0])
            return;
        sizes[1] -= needed - sizes[0];
        sizes[0] = needed;
        splitter->setSizes(sizes);
    }

    void giveBack()
    {
        QList<int> sizes = splitter->sizes();
        if (dragged || found < 0 || sizes.size() < 2)
            return;
        sizes[1] += sizes[0] - found;
        sizes[0] = found;
        splitter->setSizes(sizes);
    }

    QListView* sideBar;
    QSplitter* splitter;
    int found = -1; // the side bar's width at the first show
    bool dragged = false;
};

void fitSideBar(QFileDialog& dialog)
{
    auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (sideBar && splitter && splitter->indexOf(sideBar) == 0)
        new SideBarFit(dialog, sideBar, splitter);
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
    fitSideBar(dialog);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
}
