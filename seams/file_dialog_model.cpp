#include "file_dialog_model.h"

#include "aux_window_place.h"

#include <QComboBox>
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

// The width the detail view's columns take, each at the width of its
// header and rows, as the columns fitted to their contents get it.
int columnsWidth(const QTreeView& details)
{
    const QHeaderView* header = details.header();
    // The tree view keeps its hint protected; the item view offers it.
    const QAbstractItemView& view = details;
    int width = 0;
    for (int s = 0; s < header->count(); ++s)
        if (!header->isSectionHidden(s))
            width += qMax(header->sectionSizeHint(s), view.sizeHintForColumn(s));
    return width;
}

// Qt opens the dialog at a width made for English texts, which no setting
// keeps, and gives the side bar (the computer, the home folder, the user's
// places) the width kept in the settings every Qt program shares, which
// another program or this one in another language left there: "Ordinateur"
// or "Компьютер" is cut at it, a long file type in the closed box below it,
// and the detail view's last columns run under a bar to scroll sideways.
// Shown, the side bar takes the width of its widest entry (up to half the
// room it shares with the files), and the dialog the width its file types
// and its columns need, as far as the screen has room, again as the
// folder's rows come in, until the user resizes it. Closed, the side bar
// gives back the width it found, which the dialog then leaves in the
// settings, unless the user dragged its edge.
class OpeningFit : public QObject
{
public:
    OpeningFit(QFileDialog& dialog, QListView* sideBar, QSplitter* splitter, QComboBox* types, QTreeView* details)
        : QObject(&dialog)
        , dialog(&dialog)
        , sideBar(sideBar)
        , splitter(splitter)
        , types(types)
        , details(details)
    {
        dialog.installEventFilter(this);
        connect(splitter, &QSplitter::splitterMoved, this, [this] { dragged = true; });
        connect(&dialog, &QDialog::finished, this, [this] { giveBack(); });
        // The columns take the width of the rows as they come in.
        if (details)
            connect(
                details->header(), &QHeaderView::sectionResized, this, [this] { fitWidth(true); },
                Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The splitter has laid out its sides by the dialog's first show.
        if (event->type() == QEvent::Show && found < 0) {
            found = splitter->sizes().value(0);
            fitSideBar();
            given = dialog->width();
            // Not placed yet: the dialog centres itself after its show,
            // at the width it has then.
            fitWidth(false);
        } else if (event->type() == QEvent::Resize && given >= 0 && dialog->width() != given) {
            given = -1; // the user's width from now on
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fitSideBar()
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

    // Widens the dialog, by as much on either side when `placed`, staying
    // inside the screen's available area.
    void fitWidth(bool placed)
    {
        if (given < 0 || !dialog->isVisible())
            return;
        // A closed combo box asks for the width of its longest item.
        int wider = types ? types->sizeHint().width() - types->width() : 0;
        if (details && details->isVisible())
            wider = qMax(wider, columnsWidth(*details) - details->viewport()->width());
        const QRect area = availableArea(dialog);
        const QMargins margins = windowFrame(dialog);
        const int width = qMin(dialog->width() + wider, area.width() - margins.left() - margins.right());
        if (width <= dialog->width())
            return;
        QRect frame = dialog->frameGeometry();
        const int grown = width - dialog->width();
        frame.adjust(-grown / 2, 0, grown - grown / 2, 0);
        given = width;
        dialog->resize(width, dialog->height());
        if (placed)
            dialog->move(insideArea(frame, area).topLeft());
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

    QFileDialog* dialog;
    QListView* sideBar;
    QSplitter* splitter;
    QComboBox* types; // may be null
    QTreeView* details; // may be null
    int found = -1; // the side bar's width at the first show
    int given = -1; // the dialog's width as this fit gave it, until the user resizes it
    bool dragged = false;
};

void fitOpening(QFileDialog& dialog)
{
    auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (sideBar && splitter && splitter->indexOf(sideBar) == 0)
        new OpeningFit(dialog, sideBar, splitter, dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
            dialog.findChild<QTreeView*>());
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
    fitOpening(dialog);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
}
