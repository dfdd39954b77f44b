/*
 * Draws the steps of one program from the controller's program list and turns key presses and
 * button clicks into changes of that list. The operations that change steps first finish the open
 * cell editor, then alter the program model, then bring the rows back in line through setStepRows
 * or just redraw through refresh. In this widget only refresh writes cells, and it compares
 * shownState with the state last written, so it can be called freely. setProgram comes before
 * setRunMode and setStepRows, because those two redraw at once.
 */
#include "aprogram_conf_widget.h"

#include "aprogram_conf_delegate.h"
#include "aprogram_settings_widget.h"
#include "model/program_rec.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

#include <QCheckBox>
#include <QCursor>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimeEdit>

namespace {

// 24 * 60 * 60 * 10: refresh sums program times in tenths and splits the sum by this into whole
// days and a time of day.
constexpr int tenthsPerDay = 864000;
constexpr int highestFall = 65533; // 0xFFFE and 0xFFFF mark the last step in the image

program_list& programs() { return zr733_controller->programList; }

// An invalid time gives -1, which no valid time can give, so shownState tells "no time" from
// midnight, which is 0.
int msecs(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() : -1; }

} // namespace

aprogram_conf_widget::aprogram_conf_widget(aprogram_settings_widget* editor, QWidget* parent)
    : QTableView(parent)
    , editor(editor)
{
    stepModel = new QStandardItemModel(0, columnCount, this);
    stepModel->setHorizontalHeaderLabels({ tr("Scene No."), tr("Fade Up Time"), tr("Duration | inf."),
        tr("Fade Down Time"), tr("Prog. Time"), tr("Event") });
    setModel(stepModel);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    delegate = new aprogram_conf_delegate(this);
    setItemDelegate(delegate);
    // A closed editor may have altered a time on which the program times from its row down depend;
    // the overload taking the editor decides whether to redraw.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, qOverload<QWidget*>(&aprogram_conf_widget::refresh));
    // setModel creates the selection model, so this connection has to follow it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &aprogram_conf_widget::indexChanged);
    // Rows changed by anything but a refresh are written again by the next one.
    auto forget = [this] { written.clear(); };
    connect(stepModel, &QAbstractItemModel::dataChanged, this, forget);
    connect(stepModel, &QAbstractItemModel::rowsInserted, this, forget);
    connect(stepModel, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(stepModel, &QAbstractItemModel::modelReset, this, forget);
    connect(stepModel, &QAbstractItemModel::layoutChanged, this, forget);
    fitColumns();
    refresh();
}

void aprogram_conf_widget::fitColumns()
{
    QHeaderView* header = horizontalHeader();
    const int defaultWidth = header->defaultSectionSize();
    // The 0 only holds the place of the duration column, whose width is set after the loop, once
    // the program time column has its final width: 70 there gives 140.
    const int widths[columnCount] = { 60, defaultWidth, 0, defaultWidth, 70, defaultWidth };
    // No header is cut: a column is at least as wide as its header needs in
    // the font shown.
    for (int c = 0; c < columnCount; ++c)
        setColumnWidth(c, qMax(widths[c], header->sectionSizeHint(c)));
    setColumnWidth(colLast, 2 * columnWidth(colProgramTime));
}

aprogram_conf_widget::~aprogram_conf_widget() = default;

// Editing is finished while programNumber still names the old program, so a pending value is
// committed there and not into the program about to be shown. The new program is not drawn here;
// setRunMode or setStepRows does that.
void aprogram_conf_widget::setProgram(int program)
{
    finishEditing();
    programNumber = program;
    delegate->setProgramNumber(program);
}

void aprogram_conf_widget::setRunMode(int recurrences)
{
    // The delegate holds its own copy of this number, so both are set before the redraw. It
    // decides whether the last row shows a fade down time and adds it to the program time.
    programModeRepeat = recurrences;
    delegate->setProgramRunMode(recurrences);
    refresh();
}

void aprogram_conf_widget::finishEditing() { delegate->openEditor.finish(delegate, true); }

void aprogram_conf_widget::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, for example when the window is minimized;
    // the editor then stays open with what was typed so far.
    if (!event->spontaneous())
        finishEditing();
    QTableView::hideEvent(event);
}

void aprogram_conf_widget::setStepRows(int count)
{
    finishEditing();
    count = qMax(0, count);
    // Changing the row count emits signals that empty `written`, which makes the refresh below
    // write the cells. With the same count, refresh compares states and may have nothing to do.
    if (stepModel->rowCount() != count)
        stepModel->setRowCount(count);
    refresh();
}

// "hh:mm:ss.z", tenths only; written digit by digit, since a table of 999
// steps asks for thousands of these at each refresh.
QString aprogram_conf_widget::timeText(const QTime& t)
{
    if (!t.isValid())
        return QString();
    const int h = t.hour();
    const int m = t.minute();
    const int s = t.second();
    // A valid hour is at most 23, so two digits do for every field. Integer division cuts instead
    // of rounding: 01:02:03.987 gives "01:02:03.9". The array has no terminating zero, hence the
    // explicit length below.
    const char text[10] = { char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10), char('0' + m % 10), ':',
        char('0' + s / 10), char('0' + s % 10), '.', char('0' + t.msec() / 100) };
    return QString::fromLatin1(text, 10);
}

void aprogram_conf_widget::refresh(int) { refresh(); }

// The four leading numbers are there even when the program does not exist, so the result is never
// empty and an empty `written` can only mean "forgotten". Six numbers per step follow: 3 steps in
// 3 rows give 22.
std::vector<int> aprogram_conf_widget::shownState() const
{
    const int n = qMax(0, programs().stepCount(programNumber));
    const int rows = stepModel->rowCount();
    std::vector<int> state { programNumber, programModeRepeat, n, rows };
    state.reserve(size_t(4 + 6 * qMin(n, rows)));
    const program_rec* program = programs().find(programNumber);
    for (int i = 0; program && i < rows && i < n; ++i) {
        const program_step* s = program->step(i);
        if (!s)
            break;
        state.insert(state.end(),
            { s->scene, s->infinite, s->event, msecs(s->riseTime), msecs(s->lastTime), msecs(s->fallTime) });
    }
    return state;
}

// A program of 999 steps is 6000 cells: they are written again only when
// what they show changed since they were last written.
void aprogram_conf_widget::refresh()
{
    if (refreshing)
        return;
    if (!written.empty() && shownState() == written)
        return;
    refreshing = true;
    const int n = qMax(0, programs().stepCount(programNumber));
    const int rows = stepModel->rowCount();
    qint64 total = 0; // tenths
    bool undetermined = false;
    bool silenced = false;
    const QString notShown = QStringLiteral(" - ");
    {
        // One change notice for the whole table rather than one per cell.
        const QSignalBlocker blocker(stepModel);
        auto put = [this](int row, int column, const QString& text, const QVariant& user = QVariant()) {
            QStandardItem* item = stepModel->item(row, column);
            // Rows added by setRowCount hold no items yet; a cell gets its item on the first write
            // and keeps it for later ones.
            if (!item) {
                item = new QStandardItem;
                stepModel->setItem(row, column, item);
            }
            item->setText(text);
            // The time is stored beside its text because the text may be "undetermined" or carry a
            // day count, neither of which reads back as a QTime.
            if (column == colProgramTime)
                item->setData(user, Qt::UserRole);
        };
        const program_rec* program = programs().find(programNumber);
        for (int i = 0; program && i < rows && i < n; ++i) {
            const program_step* s = program->step(i);
            if (!s)
                break;
            put(i, colScene, QStringLiteral("   ") + QString::number(s->scene + 1));
            put(i, colRise, timeText(s->riseTime));
            const int up = timeToTenths(s->riseTime);
            if (!undetermined)
                total += up;
            // From an infinite step on, no program time can be given: the flag stays set for the
            // rest of this refresh and the sum is no longer shown.
            if (s->infinite) {
                put(i, colLast, tr("  infinite"));
                undetermined = true;
            } else {
                const int last = timeToTenths(s->lastTime);
                if (!undetermined)
                    total += last;
                if (up + last == 0) {
                    // No step may pass in no time: warn and give it a second.
                    if (!silenced) {
                        const int answer = prompt().choice(Prompt::Warning, this, tr("Rule broken!"),
                            tr("Both times cannot equal 0!\nDuration will be fixed."),
                            { tr("O.K."), tr("Fix all steps") }, 0, -1);
                        // "Fix all steps" corrects the remaining steps of this refresh without
                        // asking; the next refresh starts asking again.
                        silenced = answer == 1;
                    }
                    programs().setLastTime(programNumber, i, QTime(0, 0, 1));
                    if (!undetermined)
                        total += 10;
                }
                // Read again from the model, since the local value is still 0 for a step corrected
                // just above.
                put(i, colLast, timeText(programs().lastTime(programNumber, i)));
            }
            if (i == rows - 1 && programModeRepeat != 0) {
                int fall = timeToTenths(s->fallTime);
                // Anything higher would collide with the two markers or not fit in 16 bits, so the
                // model is set to 0 along with the cell.
                if (fall > highestFall) {
                    programs().setFallTime(programNumber, i, QTime(0, 0));
                    fall = 0;
                }
                put(i, colFall, timeText(tenthsToTime(unsigned(fall))));
                if (!undetermined)
                    total += fall;
            } else {
                put(i, colFall, notShown);
            }
            if (undetermined) {
                put(i, colProgramTime, tr("undetermined"), QTime());
            } else {
                // A sum of 864050 tenths is 1 day and 50 tenths, shown as "1+00:00:05.0"; the
                // stored time is 00:00:05 without the day.
                const int days = int(total / tenthsPerDay);
                const QTime t = tenthsToTime(unsigned(total % tenthsPerDay));
                const QString text = days > 0 ? QStringLiteral("%1+").arg(days) + timeText(t) : timeText(t);
                put(i, colProgramTime, text, t);
            }
            const int e = s->event;
            put(i, colEvent, e >= evVirtual && e < evTimer ? QString::number(e - 1023) : tr("not set"));
        }
    }
    // Sent after the blocker's scope has ended; inside it the view would not hear of the new
    // contents.
    if (rows > 0)
        emit stepModel->dataChanged(stepModel->index(0, 0), stepModel->index(rows - 1, columnCount - 1));
    // After the notice, which forgets: the times a step was given above count.
    written = shownState();
    refreshing = false;
}

void aprogram_conf_widget::refresh(QWidget* closedEditor)
{
    // Only times enter the running sum, so closing a scene or event editor needs no redraw. The
    // duration column is recognized by its position, whatever class its editor has.
    if (qobject_cast<QTimeEdit*>(closedEditor) || currentIndex().column() == colLast)
        refresh();
}

void aprogram_conf_widget::stopEditing(QWidget* ed)
{
    // With the pointer inside the editor the call is ignored and editing goes on. Otherwise the
    // value is committed before closing, because closing with NoHint writes nothing by itself.
    const QPoint at = ed->mapFromGlobal(QCursor::pos());
    if (at.x() > 0 && at.y() > 0 && at.x() < ed->width() && at.y() < ed->height())
        return;
    commitData(ed);
    closeEditor(ed, QAbstractItemDelegate::NoHint);
}

void aprogram_conf_widget::indexChanged(const QModelIndex&, const QModelIndex&) { refresh(); }

bool aprogram_conf_widget::rowSelected(int row) const
{
    return selectionModel()->isSelected(stepModel->index(row, colScene));
}

void aprogram_conf_widget::resyncRows()
{
    const int c = qMax(0, programs().stepCount(programNumber));
    emit changeStepNumber(c);
    setStepRows(c);
}

void aprogram_conf_widget::insertStep()
{
    finishEditing();
    const int row = currentIndex().row();
    // A program that never had steps gets its record first, as a paste does.
    if (!programs().find(programNumber))
        programs().setStepCount(unsigned(programNumber), 0);
    if (programs().stepCount(programNumber) > program_list::maxSteps - 1) {
        const int answer = prompt().choice(Prompt::Question, this, tr("Confirmation"),
            tr("This action will remove last step from program.\n\tReally want to do so?"), { tr("No"), tr("Yes!") }, 0,
            -1);
        if (answer != 1)
            return;
    }
    programs().insertStep(programNumber, row);
    const int c = qMax(0, programs().stepCount(programNumber));
    // In a full program the insertion pushes out the last step, so the count stays the same and
    // only the contents need drawing.
    if (c == stepModel->rowCount()) {
        refresh();
        return;
    }
    emit changeStepNumber(c);
    setStepRows(c);
}

void aprogram_conf_widget::deleteStep()
{
    finishEditing();
    bool all = false;
    // Bottom up: removing step 5 moves the later steps up but leaves the numbers of the rows still
    // to be visited. The table keeps its rows until the loop ends, so the selection still matches.
    for (int row = stepModel->rowCount() - 1; row >= 0; --row) {
        if (!rowSelected(row))
            continue;
        if (!all) {
            const int answer = prompt().choice(Prompt::Question, this, tr("Confirmation"),
                tr("About to remove a step from program.\n\tReally want to do so?"),
                { tr("No"), tr("Yes!"), tr("All") }, 0, -1);
            // "All" covers this row and the selected ones above it; "No" or closing the box spares
            // this row only.
            if (answer == 2)
                all = true;
            else if (answer != 1)
                continue;
        }
        programs().removeStep(programNumber, row);
    }
    const int c = qMax(0, programs().stepCount(programNumber));
    if (c != stepModel->rowCount()) {
        emit changeStepNumber(c);
        setStepRows(c);
    }
}

void aprogram_conf_widget::copyStep()
{
    stepClipboard.clear();
    const int rows = stepModel->rowCount();
    int first = 0;
    while (first < rows && !rowSelected(first))
        ++first;
    // Unselected rows since the previous copied step: rows 2, 3 and 6 are stored with gaps 0, 0
    // and 2. Rows above the first selected one do not count.
    int gap = 0;
    for (int row = first; row < rows; ++row) {
        if (!rowSelected(row)) {
            ++gap;
            continue;
        }
        program_step s;
        if (!programs().getStep(programNumber, row, s)) {
            prompt().warning(this, tr("Copying failed!"), tr("Invalid selection!"));
            // Emptied again so that a partial copy cannot be pasted.
            stepClipboard.clear();
            return;
        }
        stepClipboard.append(step_clip(gap, s));
        gap = 0;
    }
}

void aprogram_conf_widget::pasteStep()
{
    finishEditing();
    if (stepClipboard.isEmpty())
        return;
    const bool replace = editor && editor->replaceBox && editor->replaceBox->isChecked();
    if (!programs().find(programNumber))
        programs().append(new program_rec(programNumber));
    const int start = qMax(0, currentIndex().row());

    // Where the steps land and what the step limit takes: a paste never
    // drops steps without asking, and never pastes past the limit.
    const int limit = program_list::maxSteps;
    // Rehearses the paste loop below and must place steps exactly as it does. With a limit of 999,
    // three steps inserted at row 0 of a program of 998 all fit, but push the count over the limit
    // twice, so `lost` is 2.
    int count = programs().stepCount(programNumber);
    int p = start;
    int fit = 0;
    int lost = 0;
    for (const step_clip& clip : stepClipboard) {
        if (replace)
            p = qMin(p + clip.gap, count);
        if (!replace || p >= count) {
            if (p >= limit)
                break;
            if (++count > limit) {
                count = limit;
                ++lost;
            }
        }
        ++fit;
        ++p;
    }
    if (fit < stepClipboard.size() || lost > 0) {
        const int answer = prompt().choice(Prompt::Question, this, tr("Confirmation"),
            tr("A program holds at most %1 steps: this paste removes %2 step(s) from the end of the program\n"
               "and leaves out %3 of the copied steps.\n\tReally want to do so?")
                .arg(limit)
                .arg(lost)
                .arg(stepClipboard.size() - fit),
            { tr("No"), tr("Yes!") }, 0, -1);
        if (answer != 1)
            return;
    }

    p = start;
    for (int k = 0; k < fit; ++k) {
        step_clip& clip = stepClipboard[k];
        const int held = programs().stepCount(programNumber);
        // Replace keeps the copied spacing: gaps 0, 0 and 2 pasted at row 10 land on 10, 11 and
        // 14. A position past the end is pulled back to it, and the step is appended.
        if (replace)
            p = qMin(p + clip.gap, held);
        if (!replace || p >= held)
            programs().insertStep(programNumber, p);
        // A fade down time is not carried along with a copied step. It is cleared in the clipboard
        // itself, so later pastes lack it too.
        clip.step.fallTime = QTime(0, 0);
        if (!programs().putStep(programNumber, p, clip.step)) {
            prompt().warning(this, tr("Paste failed!"), tr("Algorithm error?"));
            break;
        }
        ++p;
    }
    // The rows follow the model whatever happened above.
    resyncRows();
}

void aprogram_conf_widget::fillSteps()
{
    finishEditing();
    const int rows = stepModel->rowCount();
    const int row = currentIndex().row();
    if (rows == 0 || row < 0)
        return;
    int s = programs().scene(programNumber, row);
    if (s < 0)
        return;
    // Scenes are 0-based here: a current step with scene 10 gives the next rows 11, 12 and so on.
    // At the last scene the loop stops and the remaining rows keep theirs.
    for (int r = row + 1; r < rows && s < img::sceneCount - 1; ++r)
        programs().setScene(programNumber, r, u16(++s));
    refresh();
}

void aprogram_conf_widget::keyPressEvent(QKeyEvent* event)
{
    // An exact comparison: Ctrl together with Shift does not count as Ctrl and goes on to the base
    // class.
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (event->key() == Qt::Key_Delete)
        deleteStep();
    else if (event->key() == Qt::Key_Insert)
        insertStep();
    else if (event->key() == Qt::Key_C && control)
        copyStep();
    else if (event->key() == Qt::Key_V && control)
        pasteStep();
    else
        QAbstractItemView::keyPressEvent(event);
}
