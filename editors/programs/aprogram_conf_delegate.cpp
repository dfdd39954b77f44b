/*
 * Creates, fills and reads back the cell editors of a program's step table, chosen by column.
 * createEditor builds the widget and registers it in openEditor, setEditorData loads it from the
 * program list, and setModelData stores the result there, mostly in the cell too, before it
 * refreshes the table. The program number and run mode must be set for the program shown
 * beforehand: the list is accessed by that number, and the fall time's editor depends on the mode.
 * createEditor and setModelData both take the limits of a boundary from boundaryRange, so the
 * range offered and the range applied follow one rule.
 */
#include "aprogram_conf_delegate.h"

#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "aprogram_conf_widget.h"
#include "model/zr733_controller_class.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

constexpr int longestStep = 65534 * 100; // ms: 0xFFFF tenths would read as infinite
constexpr int dayMs = 86400000;

program_list& programs() { return zr733_controller->programList; }

int msOf(const QTime& t) { return t.isValid() ? t.msecsSinceStartOfDay() : 0; }

} // namespace

aprogram_conf_delegate::aprogram_conf_delegate(QObject* parent)
    : QItemDelegate(parent)
    , table(qobject_cast<aprogram_conf_widget*>(parent))
{
}

void aprogram_conf_delegate::setProgramRunMode(int repeat) { programModeRepeat = repeat; }

void aprogram_conf_delegate::setProgramNumber(int number) { programNumber = number; }

// Works out how far the end of step `row` can move. Upwards it is limited by what the next step
// can give, downwards by the step's own duration d. The result is false when there is no room
// either way, and also for an invalid end, in which case lower and upper are not written.
bool aprogram_conf_delegate::boundaryRange(int row, const QTime& end, QTime* lower, QTime* upper) const
{
    if (!end.isValid())
        return false;
    const int d = msOf(programs().lastTime(programNumber, row));
    const bool lastRow = row >= table->stepModel->rowCount() - 1;
    const int t = end.msecsSinceStartOfDay();
    int f = 0;
    bool nextFinite = false;
    if (!lastRow) {
        f = msOf(programs().lastTime(programNumber, row + 1));
        nextFinite = !programs().isInfinite(programNumber, row + 1);
    } else {
        // The last row has no next step to take time from and may grow to the end of the day: an
        // end of 23:59:50.0 gives f = 9900 + 99 = 9999 ms, which reaches 23:59:59.999.
        f = t <= msOf(QTime(23, 59, 59, 900)) ? end.msecsTo(QTime(23, 59, 59, 900)) + 99 : 0;
    }
    // Neither step may grow past the longest finite duration, and the
    // bounds stay inside the day: a time edit cannot cross midnight.
    int up = qBound(0, longestStep - d, f);
    // A step of 60 s before a finite one of 20 s gives up = 20000 and down = 60000, so an end at
    // 0:05:00 can move between 0:04:00 and 0:05:20. When the next step is infinite or missing, its
    // growth sets no limit and down starts as d.
    int down = nextFinite ? qBound(0, longestStep - f, d) : d;
    up = qMin(up, dayMs - 1 - t);
    down = qMin(down, t);
    *lower = end.addMSecs(-down);
    *upper = end.addMSecs(up);
    return *lower != *upper;
}

QWidget* aprogram_conf_delegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The delegate interface makes this method const, but the connections and openEditor need a
    // non-const object.
    auto* self = const_cast<aprogram_conf_delegate*>(this);
    QWidget* editor = nullptr;
    switch (index.column()) {
    case aprogram_conf_widget::colScene: {
        auto* box = new QSpinBox(parent);
        box->setRange(1, img::sceneCount);
        box->setPrefix(QStringLiteral("   "));
        connect(box, &QSpinBox::valueChanged, self, &aprogram_conf_delegate::changeDesc);
        editor = box;
        break;
    }
    case aprogram_conf_widget::colRise: {
        auto* edit = new MyTimeEdit(parent);
        edit->setTimeRange(QTime(0, 0), tenthsToTime(65535));
        editor = edit;
        break;
    }
    case aprogram_conf_widget::colLast: {
        auto* edit = new infTime_class(parent);
        connect(edit->infiniteBox, &QCheckBox::stateChanged, table, qOverload<int>(&aprogram_conf_widget::refresh));
        connect(edit, &infTime_class::leaved, table, &aprogram_conf_widget::stopEditing);
        // Keys typed as soon as the editor opens go into the time.
        edit->setFocusProxy(edit->timeEdit);
        editor = edit;
        break;
    }
    case aprogram_conf_widget::colFall:
        // Only the last step in a run mode other than 0 has an editable fall time. Elsewhere a
        // label is opened, and the casts to MyTimeEdit in setEditorData and setModelData then
        // fail, so no fall time is loaded or stored.
        if (index.row() == table->stepModel->rowCount() - 1 && programModeRepeat != 0) {
            auto* edit = new MyTimeEdit(parent);
            edit->setTimeRange(QTime(0, 0), tenthsToTime(65533));
            editor = edit;
        } else {
            editor = new QLabel(QStringLiteral(" - "), parent);
        }
        break;
    case aprogram_conf_widget::colProgramTime: {
        QTime lower, upper;
        // A boundary without room to move gets no editor at all.
        if (!boundaryRange(index.row(), index.data(Qt::UserRole).toTime(), &lower, &upper))
            return nullptr;
        auto* edit = new MyTimeEdit(parent);
        edit->setTimeRange(lower, upper);
        editor = edit;
        break;
    }
    case aprogram_conf_widget::colEvent: {
        auto* box = new QSpinBox(parent);
        box->setRange(0, 1024);
        box->setSpecialValueText(tr("not set"));
        connect(box, &QSpinBox::valueChanged, self, &aprogram_conf_delegate::changeEvent);
        editor = box;
        break;
    }
    default:
        return nullptr;
    }
    editor->installEventFilter(self);
    // The branches that return nullptr have left before this point, so openEditor remembers only
    // editors that were really created.
    self->openEditor.opened(editor);
    return editor;
}

void aprogram_conf_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int row = index.row();
    switch (index.column()) {
    case aprogram_conf_widget::colScene:
        // Scenes are stored from 0 and shown from 1; a negative answer is treated as scene 0 and
        // shown as 1.
        static_cast<QSpinBox*>(editor)->setValue(qMax(0, programs().scene(programNumber, row)) + 1);
        break;
    case aprogram_conf_widget::colRise:
        static_cast<MyTimeEdit*>(editor)->setTime(programs().riseTime(programNumber, row));
        break;
    case aprogram_conf_widget::colLast: {
        auto* edit = static_cast<infTime_class*>(editor);
        if (programs().isInfinite(programNumber, row))
            edit->infiniteBox->setCheckState(Qt::Checked);
        else
            edit->timeEdit->setTime(programs().lastTime(programNumber, row));
        break;
    }
    case aprogram_conf_widget::colFall:
        if (auto* edit = qobject_cast<MyTimeEdit*>(editor))
            edit->setTime(programs().fallTime(programNumber, row));
        break;
    case aprogram_conf_widget::colProgramTime:
        static_cast<MyTimeEdit*>(editor)->setTime(index.data(Qt::UserRole).toTime());
        break;
    case aprogram_conf_widget::colEvent: {
        const int e = programs().event(programNumber, row);
        // Events 1024..2047 appear as 1..1024, and 0xFFFF or a negative answer as 0, the box's
        // "not set". Event 1030 is shown as 7, which setModelData turns back into 7 + 1023 = 1030.
        static_cast<QSpinBox*>(editor)->setValue(e == 0xFFFF || e < 0 ? 0 : e - 1023);
        break;
    }
    default:
        break;
    }
}

void aprogram_conf_delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const int row = index.row();
    // Text typed but not yet taken is what the user sees: it counts.
    for (QAbstractSpinBox* box : editor->findChildren<QAbstractSpinBox*>())
        box->interpretText();
    // findChildren looks only below the editor, so an editor that is a spin box itself needs its
    // own call.
    if (auto* box = qobject_cast<QAbstractSpinBox*>(editor))
        box->interpretText();
    switch (index.column()) {
    case aprogram_conf_widget::colScene: {
        const int v = static_cast<QSpinBox*>(editor)->value();
        model->setData(index, QStringLiteral("   ") + QString::number(v));
        programs().setScene(programNumber, row, u16(v - 1));
        emit const_cast<aprogram_conf_delegate*>(this)->changeDesc(v);
        break;
    }
    case aprogram_conf_widget::colRise: {
        const QTime t = static_cast<MyTimeEdit*>(editor)->time();
        programs().setRiseTime(programNumber, row, t);
        model->setData(index, aprogram_conf_widget::timeText(t));
        break;
    }
    case aprogram_conf_widget::colLast: {
        auto* edit = static_cast<infTime_class*>(editor);
        if (edit->infiniteBox->checkState() != Qt::Unchecked) {
            programs().setInfinite(programNumber, row);
            model->setData(index, tr("infinite"));
        } else {
            const QTime t = edit->timeEdit->time();
            programs().setLastTime(programNumber, row, t);
            model->setData(index, aprogram_conf_widget::timeText(t));
        }
        break;
    }
    case aprogram_conf_widget::colFall:
        if (auto* edit = qobject_cast<MyTimeEdit*>(editor)) {
            programs().setFallTime(programNumber, row, edit->time());
            model->setData(index, aprogram_conf_widget::timeText(edit->time()));
        }
        break;
    case aprogram_conf_widget::colProgramTime: {
        // Only the boundary moves: what step `row` gains the next step loses.
        const QTime end = index.data(Qt::UserRole).toTime();
        QTime lower, upper;
        // The range is worked out again from the durations as they are now, so the shift stays
        // within it even if they changed while the editor was open.
        if (!boundaryRange(row, end, &lower, &upper))
            break;
        const QTime edited = static_cast<MyTimeEdit*>(editor)->time();
        // The shift in milliseconds, negative for an earlier end. Moving 0:05:00 to 0:05:10 gives
        // x = 10000: this step grows by 10 s and a finite next step shrinks by 10 s, so their sum
        // is unchanged.
        const int x = qBound(end.msecsTo(lower), end.msecsTo(edited), end.msecsTo(upper));
        programs().setLastTime(
            programNumber, row, QTime::fromMSecsSinceStartOfDay(msOf(programs().lastTime(programNumber, row)) + x));
        // The last step, or one before an infinite step, changes alone.
        const bool hasNext = row < table->stepModel->rowCount() - 1;
        if (hasNext && !programs().isInfinite(programNumber, row + 1))
            programs().setLastTime(programNumber, row + 1,
                QTime::fromMSecsSinceStartOfDay(msOf(programs().lastTime(programNumber, row + 1)) - x));
        break;
    }
    case aprogram_conf_widget::colEvent: {
        const int v = static_cast<QSpinBox*>(editor)->value();
        if (v == 0) {
            programs().setEvent(programNumber, row, 0xFFFF);
            model->setData(index, tr("not set"));
        } else if (v >= 1 && v <= 1024) {
            programs().setEvent(programNumber, row, u16(v + 1023));
            model->setData(index, QString::number(v));
        }
        break;
    }
    default:
        break;
    }
    // The program time case sets no cell text of its own, so a moved boundary reaches the table
    // through this call.
    table->refresh();
}

void aprogram_conf_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // A time editor is never narrower than its text: in the "Prog. Time"
    // column it reaches over the next one rather than hiding the tenths.
    QRect r = option.rect;
    // A cell 60 pixels wide and a size hint of 85 give an editor of 85; spin boxes for scene and
    // event keep the cell's width.
    if (qobject_cast<MyTimeEdit*>(editor))
        r.setWidth(qMax(r.width(), editor->sizeHint().width()));
    editor->setGeometry(r);
}
