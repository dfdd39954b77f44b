// The program editor page: reloading its tabs and the program list, the
// current program, its step count and recurrences, descriptions, the live
// scene of the current step and the undo point.

#include "aprogram_settings_widget.h"
#include "widgets/lazy_rows.h"

#include "aprogram_conf_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/clear_flags.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "widgets/guarded_spin_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {
const QColor inUse(230, 255, 230);
} // namespace

void aprogram_settings_widget::refresh()
{
    // What the user typed into the description and did not yet leave is
    // theirs: stored before the reload writes the field over.
    disableDescEdition();
    switch (editorTabs->currentIndex()) {
    case tabSingleSteps:
        refreshSingleSteps();
        break;
    case tabGroupSteps:
        refreshGroupSteps();
        break;
    case tabCopying:
        copyProgramLabel->setText(programHeading());
        showCopySource();
        break;
    case tabEntries:
        refreshEntries();
        break;
    default:
        break;
    }
    refreshProgramTable();
}

void aprogram_settings_widget::refreshSingleSteps()
{
    program_list& programs = zr733_controller->programList;
    stepTable->setProgram(currentProgram);
    programNumberLabel->setText(QStringLiteral("%1").arg(currentProgram + 1));
    const int n = qMax(0, programs.stepCount(currentProgram));
    shownStepCount = n;
    stepTable->setStepRows(n);
    // Both boxes stay connected: a box that showed another value stores
    // this one, which gives a program without steps its record.
    stepCountBox->setValue(n);
    recurrencesBox->setValue(programs.recurrences(currentProgram));
    stepTable->refresh();
    loadChain();
    programDescEdit->setText(zr733_controller->programDesc[size_t(currentProgram)]);
    loadBreakFade();
    const int row = stepTable->currentIndex().row();
    if (row >= 0)
        sceneDescEdit->setText(zr733_controller->sceneDesc[size_t(qMax(0, programs.scene(currentProgram, row)))]);
}

void aprogram_settings_widget::refreshGroupSteps()
{
    groupProgramLabel->setText(programHeading());
    const int n = qMax(0, zr733_controller->programList.stepCount(currentProgram));
    followStepCount(n);
    shownStepCount = n;
    setRangeMaxima(n);
    programDescEdit->setText(currentRowDescription());
}

void aprogram_settings_widget::refreshProgramTable()
{
    programCount = 512 - int(zr733_controller->extraEntries.size());
    QTableWidget* table = programTable;
    if (!table)
        return;
    table->setRowCount(qMax(0, programCount));
    // Every row's whole text and background; the rows work them out when
    // they are painted or read.
    programRows->showTexts(false, tr("no description"));
    programRows->showBackgrounds();
}

QString aprogram_settings_widget::programDescription(int p)
{
    // The list may be painted while no configuration is in use.
    if (!zr733_controller || p < 0 || p >= img::programCount)
        return QString();
    return zr733_controller->programDesc[size_t(p)];
}

QBrush aprogram_settings_widget::programBrush(int p)
{
    if (zr733_controller && p >= 0 && p < img::programCount && zr733_controller->programList.stepCount(p) > 0)
        return QBrush(inUse);
    return QApplication::palette().base();
}

QString aprogram_settings_widget::elided(const QString& text) const
{
    return programTable->fontMetrics().elidedText(text, Qt::ElideRight, programTable->columnWidth(0));
}

QString aprogram_settings_widget::currentRowDescription() const
{
    const int row = programTable ? programTable->currentRow() : -1;
    return row >= 0 && row < 512 ? zr733_controller->programDesc[size_t(row)] : QString();
}

QString aprogram_settings_widget::programHeading() const { return tr("Program: %1").arg(currentProgram + 1); }

void aprogram_settings_widget::relabel()
{
    // Eliding shapes the text: only the rows painted or read are elided.
    if (programTable)
        programRows->showTexts(true, tr("no description"));
}

void aprogram_settings_widget::sceneCountChange(int count) { sceneCountChange(count, false); }

void aprogram_settings_widget::sceneCountChange(int count, bool force)
{
    count = qMax(0, count);
    if (force) {
        // A change of program: the ticks stay for the program after it.
        for (int i = 0; i < int(stepBoxes.size()); ++i)
            stepBoxes[size_t(i)]->setEnabled(i < count);
    } else {
        followStepCount(count);
    }
    shownStepCount = count;
    setRangeMaxima(count);
    zr733_controller->programList.setStepCount(unsigned(currentProgram), count);
    stepTable->setStepRows(count);
}

void aprogram_settings_widget::followStepCount(int count)
{
    const int limit = int(stepBoxes.size());
    for (int i = shownStepCount; i < qMin(count, limit); ++i)
        stepBoxes[size_t(i)]->setEnabled(true);
    for (int i = count; i < qMin(shownStepCount, limit); ++i) {
        stepBoxes[size_t(i)]->setChecked(false);
        stepBoxes[size_t(i)]->setEnabled(false);
    }
}

void aprogram_settings_widget::setRangeMaxima(int count)
{
    rangeFromBox->setMaximum(count > 0 ? count : 1);
    rangeToBox->setMaximum(count > 0 ? count : 1);
}

void aprogram_settings_widget::programNumberChange(const QModelIndex& current, const QModelIndex&)
{
    // Typing still pending belongs to the program it was typed for.
    disableDescEdition();
    if (current.row() >= 0)
        currentProgram = current.row();
    stepTable->clearSelection();
    sceneCountChange(qMax(0, zr733_controller->programList.stepCount(currentProgram)), true);
    refresh();
}

void aprogram_settings_widget::programRunModeChange(int n)
{
    stepTable->setRunMode(n);
    zr733_controller->programList.setRecurrences(currentProgram, n);
}

// Stores what the user typed into the description, into the program it
// was typed for: on its Enter or focus-out, and first thing wherever the
// field is about to be written over (a tab, a program or a reload chosen by
// a click that takes no focus, so the field never finishes by itself).
// On "Copying" and on the extra-entries page the field is read-only and
// shows another program's description, which is never stored into the
// current one; editingFinished also comes with a mere change of focus, so
// only text the user changed is stored, and an untouched field keeps a
// description longer than the field takes.
void aprogram_settings_widget::disableDescEdition()
{
    if (programDescEdit->isReadOnly() || !programDescEdit->isModified())
        return;
    programDescEdit->setModified(false);
    const QString text = programDescEdit->text();
    zr733_controller->programDesc[size_t(currentProgram)] = text;
    if (!programTable)
        return;
    // The program's own row: the list's current row may already be the
    // next program's.
    if (QTableWidgetItem* item = programTable->item(currentProgram, 0))
        item->setText(elided(text.isEmpty() ? tr("no description") : text));
}

void aprogram_settings_widget::currentSceneChanged(int scene)
{
    if (scene >= 1 && scene <= img::sceneCount)
        sceneDescEdit->setText(zr733_controller->sceneDesc[size_t(scene - 1)]);
}

void aprogram_settings_widget::sceneRowChange(const QModelIndex& current, const QModelIndex&)
{
    const int row = current.row();
    if (row < 0) {
        sceneDescEdit->clear();
        return;
    }
    const int scene = qMax(0, zr733_controller->programList.scene(currentProgram, row));
    sceneDescEdit->setText(zr733_controller->sceneDesc[size_t(scene)]);
    // In live mode moving through the steps shows each step's scene on the lights.
    if (zr733_controller->userMode == umLive && scene < img::sceneCount)
        zr733_controller->send_sc_prep(scene);
}

void aprogram_settings_widget::stepCountChanged(int n)
{
    // The step table has already changed the model.
    disconnect(stepCountConnection);
    stepCountBox->setValue(n);
    connectStepCountBox();
}

void aprogram_settings_widget::tabChanged(int index)
{
    // A tab bar takes no focus: typing in the description is still pending
    // and is stored while the field still holds it, before the new tab
    // shows another text.
    disableDescEdition();
    if (index == tabGroupSteps)
        stepBoxesPart.make();
    refresh();
    // On the other tabs the field shows some other program's description:
    // it is read-only there, looks so and takes no focus.
    const bool readOnly = index != tabSingleSteps && index != tabGroupSteps;
    programDescEdit->setReadOnly(readOnly);
    programDescEdit->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    QPalette looks = QApplication::palette(programDescEdit);
    if (readOnly)
        looks.setBrush(QPalette::Base, looks.brush(QPalette::Window));
    programDescEdit->setPalette(looks);
    if (readOnly && programDescEdit->hasFocus())
        programDescEdit->clearFocus();
    if (index == tabSingleSteps || index == tabGroupSteps)
        programDescEdit->setText(currentRowDescription());
    else if (index == tabCopying)
        programDescEdit->setText(zr733_controller->programDesc[size_t(copyFromBox->value() - 1)]);
}

void aprogram_settings_widget::lowLimit_1(int v)
{
    programDescEdit->setText(zr733_controller->programDesc[size_t(qBound(1, v, 512) - 1)]);
    copyToBox->setMinimum(v);
}

void aprogram_settings_widget::lowLimit_2(int v)
{
    altToBox->setMinimum(v);
    if (tmpDev)
        programDescEdit->setText(tmpDev->programDesc[size_t(qBound(1, v, 512) - 1)]);
}

bool aprogram_settings_widget::packUndoPoint()
{
    undoPointSound = zr733_controller->programList.packPrograms(zr733_controller->confData) == 0;
    return undoPointSound;
}

// After a pack that could not hold every step the image has programs stored
// empty: unpacking it would silently throw away the user's programs.
void aprogram_settings_widget::rollOver()
{
    if (!undoPointSound) {
        prompt().warning(runHooks().dialogParent(), tr("Warning!"),
            tr("The programs did not all fit into the controller's memory when they were last stored,\n"
               "so their earlier state cannot be restored. The programs stay as they are."));
        return;
    }
    zr733_controller->programList.unpackPrograms(zr733_controller->confData);
}

void aprogram_settings_widget::clrCfg()
{
    if (!tmpDev)
        return;
    tmpDev->ClearConfig(clrAll);
    altCopyButton->setEnabled(false);
    programDescEdit->clear();
}

void aprogram_settings_widget::destTmpDev()
{
    delete tmpDev;
    tmpDev = nullptr;
    if (altCopyButton)
        altCopyButton->setEnabled(false);
    // Nothing of a file gone stays on the source line: it names this
    // configuration's source program again, as before any file was read.
    showCopySource();
}

void aprogram_settings_widget::showCopySource()
{
    if (programDescEdit && editorTabs->currentIndex() == tabCopying)
        programDescEdit->setText(zr733_controller->programDesc[size_t(copyFromBox->value() - 1)]);
}
