/*
 * Builds a table with one setStateClass per state and moves an action's packed limits into these
 * choices and back. loadLimits fills the choices; slotSave emits save while the saving flag is
 * set, so that a receiver can fetch them with limits(), and then emits abort, the signal that
 * "Cancel" and closing the window also send. The action record itself is not written here.
 */
#include "stl_widget.h"

#include "action_vocabulary.h"
#include "model/zr733_controller_class.h"
#include "set_state_class.h"
#include "state_limits.h"

#include "widgets/text_room.h"

#include <QHeaderView>
#include <QRadioButton>

namespace {
enum Column { colLabel, colChoice, colDescription };
}

StL_widget::StL_widget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    twStates->horizontalHeader()->hide();
    twStates->verticalHeader()->hide();
    twStates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twStates->setColumnWidth(colLabel, 60);
    twStates->setColumnWidth(colChoice, 312);
    twStates->setColumnWidth(colDescription, 480);
    // The rows must exist before the loop, as items and cell widgets set on a missing row are not
    // taken.
    twStates->setRowCount(img::stateCount);
    int labelWidth = 60;
    int choiceWidth = 312;
    const QFontMetrics metrics(twStates->font());
    for (int r = 0; r < img::stateCount; ++r) {
        twStates->setRowHeight(r, 28);
        const QString name = stateName(r);
        auto* label = new QTableWidgetItem(tr("State %1%2").arg(name.left(1), name.mid(1)));
        label->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        twStates->setItem(r, colLabel, label);
        labelWidth = qMax(labelWidth, metrics.horizontalAdvance(label->text()) + 8);
        auto* choice = new setStateClass(r, twStates);
        choiceWidth = qMax(choiceWidth, choice->neededWidth());
        twStates->setCellWidget(r, colChoice, choice);
        const QString& desc = zr733_controller->stateDesc[size_t(r)];
        auto* description = new QTableWidgetItem(desc.isEmpty() ? tr("no description...") : desc);
        description->setFlags(Qt::ItemIsEnabled);
        twStates->setItem(r, colDescription, description);
    }
    // Longer words take their room from the descriptions, which are cut
    // anyway when long; the window keeps its width.
    twStates->setColumnWidth(colLabel, labelWidth);
    twStates->setColumnWidth(colChoice, choiceWidth);
    // With labels at 70 and choices at 330 the descriptions get 480 - 10 - 18 = 452, and the sum
    // stays 852.
    twStates->setColumnWidth(colDescription, 480 - (labelWidth - 60) - (choiceWidth - 312));
    widenToText(pbClear);
    connect(pbCancel, &QPushButton::clicked, this, &StL_widget::slotAbort);
    connect(pbSet, &QPushButton::clicked, this, &StL_widget::slotSave);
    connect(pbClear, &QPushButton::clicked, this, &StL_widget::clearAll);
}

setStateClass* StL_widget::choice(int row) const
{
    // The constructor gave each row its widget, which is why the callers use the result without a
    // test.
    return qobject_cast<setStateClass*>(twStates->cellWidget(row, colChoice));
}

void StL_widget::loadLimits(u8 stateLimitsA, const u32 words[4])
{
    for (int r = 0; r < img::stateCount; ++r)
        choice(r)->setCode(stateLimitCode(stateLimitsA, words, r));
}

void StL_widget::limits(u8* stateLimitsA, u32 words[4]) const
{
    for (int r = 0; r < img::stateCount; ++r)
        setStateLimitCode(stateLimitsA, words, r, choice(r)->code());
}

void StL_widget::slotAbort() { emit abort(this); }

void StL_widget::slotSave()
{
    // Directly connected receivers run inside the emit and see isSaving() true; by the time abort
    // goes out it is false again.
    saving = true;
    emit save(this);
    saving = false;
    emit abort(this);
}

void StL_widget::clearAll()
{
    for (int r = 0; r < img::stateCount; ++r)
        choice(r)->rbIgnore->setChecked(true);
}

void StL_widget::closeEvent(QCloseEvent* event)
{
    emit abort(this);
    QWidget::closeEvent(event);
}
