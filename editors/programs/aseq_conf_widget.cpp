/*
 * Shows one sequence's chain of delays as rows with running totals, and carries out the operations
 * that change the chain. Each operation first finishes an open cell editor, lets sequence_steps
 * alter the chain, then brings the row count, the action pane and the texts into line. The page
 * hears of a new length through changeStepNumber. A chain of n steps takes n + 1 rows, the last
 * being the finish row, while an empty chain has no rows at all.
 */
#include "aseq_conf_widget.h"

#include "aseq_conf_delegate.h"
#include "aseq_settings_widget.h"
#include "editors/events/aevents_conf_widget.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "sequence_steps.h"

#include <QDebug>
#include <QHeaderView>
#include <QHideEvent>
#include <QStandardItemModel>

namespace {
// 24 hours of 3600 seconds, in tenths.
constexpr unsigned dayTenths = 864000;

QList<u16>& chainOf(int s) { return zr733_controller->sequenceDelays[size_t(s)]; }
} // namespace

aseq_conf_widget::aseq_conf_widget(QWidget* parent, aevents_conf_widget* actionPane, aseq_settings_widget* editor)
    : QTableView(parent)
    , stepModel(new QStandardItemModel(0, columnCount, this))
    , delegate(new aseq_conf_delegate(this))
    , pane(actionPane)
    , page(editor)
{
    stepModel->setHorizontalHeaderLabels({ tr("Step No."), tr("Delay Time"), tr("Global Time") });
    // Hidden before the model comes: a hidden header measures none of its labels.
    verticalHeader()->hide();
    // Setting the model gives the view its selection model, which the page connects to once this
    // constructor is done, and the columns whose widths are set below.
    setModel(stepModel);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(delegate);
    // A changed delay shifts the global time of its own step and of those after it, so closing an
    // editor rewrites every row.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, qOverload<QWidget*>(&aseq_conf_widget::refresh));
    setColumnWidth(colStep, 100);
    setColumnWidth(colDelayTime, 170);
    setColumnWidth(colGlobalTime, 190);
    load(0);
}

QString aseq_conf_widget::stepTimeText(unsigned tenths)
{
    // The seconds and the milliseconds part with a colon, as the step
    // times have always been shown here.
    return tenthsToTime(tenths).toString(QStringLiteral("h:mm:ss:zzz"));
}

int aseq_conf_widget::stepCount() const { return int(chainOf(currentSequence).size()); }

void aseq_conf_widget::load(int s)
{
    // Must come before currentSequence moves, so the typed time still goes to the sequence it was
    // typed for.
    finishEditing();
    currentSequence = qBound(0, s, img::sequenceCount - 1);
    clearSelection();
    const int n = stepCount();
    // Set here also for an empty chain, because refresh returns early on one and would leave the
    // old rows standing.
    stepModel->setRowCount(n > 0 ? n + 1 : 0);
    refresh();
}

void aseq_conf_widget::setSequence(int s)
{
    finishEditing();
    currentSequence = qBound(0, s, img::sequenceCount - 1);
    // The delegate keeps a sequence of its own, which load does not move; it follows only here.
    delegate->setSequence(s);
    const int n = stepCount();
    emit changeStepNumber(n);
    // The target is the chain's present length, so this serves to recount the rows and refresh
    // them.
    setRows(n);
}

void aseq_conf_widget::refresh(QWidget*) { refresh(); }

void aseq_conf_widget::finishEditing() { delegate->openEditor.finish(delegate, true); }

void aseq_conf_widget::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, for example on minimising; the editor then
    // stays open.
    if (!event->spontaneous())
        finishEditing();
    QTableView::hideEvent(event);
}

void aseq_conf_widget::refresh()
{
    const QList<u16>& chain = chainOf(currentSequence);
    const int n = int(chain.size());
    if (n == 0)
        return;
    if (stepModel->rowCount() != n + 1) {
        qDebug() << "sequence steps" << n << "shown in rows" << stepModel->rowCount();
        stepModel->setRowCount(n + 1);
    }
    const u8* image = zr733_controller->confData;
    int sum = 0;
    // Writes only a text that differs, so unchanged cells cause no change signals and no
    // repainting.
    auto put = [this](int row, int column, const QString& text) {
        QStandardItem* cell = stepModel->item(row, column);
        if (!cell)
            stepModel->setItem(row, column, new QStandardItem(text));
        else if (cell->text() != text)
            cell->setText(text);
    };
    for (int r = 0; r < n; ++r) {
        put(r, colStep, QStringLiteral("   %1").arg(r + 1));
        const u16 d = chain[r];
        // A step without a valid delay adds nothing to the sum; the steps after it count on from
        // the last valid total.
        if (d >= img::delayCount) {
            put(r, colDelayTime, QString());
            put(r, colGlobalTime, QStringLiteral("undefined"));
            continue;
        }
        const unsigned t = delayTime(image, d);
        put(r, colDelayTime, stepTimeText(t));
        sum += int(t);
        const unsigned total = unsigned(sum);
        QString global;
        // Delays of 600000 and 300000 tenths add up to 900000: one day, and a remainder of 36000
        // shown as 1:00:00:000.
        if (total >= dayTenths)
            global = tr("%n day(s) ", nullptr, int(total / dayTenths));
        put(r, colGlobalTime, global + stepTimeText(total % dayTenths));
    }
    put(n, colStep, tr("finish"));
    put(n, colDelayTime, QString());
    put(n, colGlobalTime, QString());
}

void aseq_conf_widget::pointPane(int event) { pane->setEvent(event < 0 ? sequence_steps::noEvent : event); }

void aseq_conf_widget::tooManyDelays() { prompt().warning(this, tr("Action failed!"), tr("To many delays defined!")); }

void aseq_conf_widget::recountRows()
{
    const int n = stepCount();
    if (n > 0) {
        stepModel->setRowCount(n + 1);
        return;
    }
    // Emptied without the page hearing of each row's going.
    QItemSelectionModel* selection = selectionModel();
    // The result tells whether the page was connected at all. During seqNumberChange it has
    // already disconnected itself, and must not be connected again before it is ready.
    const bool listening
        = disconnect(selection, &QItemSelectionModel::currentRowChanged, page, &aseq_settings_widget::stepRowChange);
    stepModel->setRowCount(0);
    if (listening)
        connect(selection, &QItemSelectionModel::currentRowChanged, page, &aseq_settings_widget::stepRowChange,
            Qt::UniqueConnection);
}

void aseq_conf_widget::setRows(int target)
{
    finishEditing();
    // The pane lets go of its event before the chain changes under it.
    pointPane(-1);
    // If the chain could not reach the target, the rows still follow the length it did get, and
    // the warning comes after that.
    const bool complete = sequence_steps(*zr733_controller, currentSequence).setCount(target);
    recountRows();
    if (!complete)
        tooManyDelays();
    refresh();
}

int aseq_conf_widget::currentStepRow() const
{
    const QModelIndex current = currentIndex();
    if (stepCount() == 0 || !current.isValid() || current.row() >= stepCount())
        return -1;
    return current.row();
}

void aseq_conf_widget::insertStep()
{
    finishEditing();
    const int row = currentStepRow();
    if (row < 0)
        return;
    int start = -1;
    if (!sequence_steps(*zr733_controller, currentSequence).insertStep(row, &start)) {
        tooManyDelays();
        return;
    }
    // No step was inserted, so rows and pane stay as they are.
    if (start < 0)
        return;
    const int n = stepCount();
    if (stepModel->rowCount() != n + 1) {
        emit changeStepNumber(n);
        setRows(n);
    }
    // Has to follow setRows, which points the pane at no event.
    pointPane(start);
    refresh();
}

void aseq_conf_widget::deleteStep()
{
    finishEditing();
    const int row = currentStepRow();
    if (row < 0)
        return;
    const int start = sequence_steps(*zr733_controller, currentSequence).deleteStep(row);
    const int n = stepCount();
    // Emptying the chain takes the finish row away too, so the expected count drops from 2 to 0.
    if (stepModel->rowCount() != (n > 0 ? n + 1 : 0)) {
        emit changeStepNumber(n);
        setRows(n);
    }
    pointPane(start);
    refresh();
}

void aseq_conf_widget::cleanPrevStep()
{
    finishEditing();
    const QModelIndex current = currentIndex();
    // The finish row is allowed here, unlike for insert and delete: from there the previous step
    // is the last one. Row 0 has none before it.
    if (!current.isValid() || current.row() == 0)
        return;
    sequence_steps(*zr733_controller, currentSequence).finishPreviousStep(current.row());
    refresh();
    emit refreshEvents();
}
