// The program editor page: "Copying", a range of programs copied to the
// current program and the ones after it, from this configuration or from
// another configuration file read for the purpose.

#include "aprogram_settings_widget.h"

#include "model/temporary_config.h"
#include "model/zr733_controller_class.h"
#include "program_copy.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The copies run from the destination on and must end at program 511
// (1-based) at the latest.
bool beyondLastProgram(int destination, int count) { return destination + count > img::programCount - 1; }

} // namespace

int aprogram_settings_widget::copyDestination() const { return programTable ? programTable->currentRow() : -1; }

void aprogram_settings_widget::copyPgm()
{
    const int first = copyFromBox->value() - 1;
    const int last = copyToBox->value() - 1;
    const int count = last - first + 1;
    const int destination = copyDestination();
    if (destination < 0 || count < 1)
        return;
    if (destination == first) {
        prompt().information(runHooks().dialogParent(), tr("Useless action!"), tr("Choose another source!"));
        return;
    }
    if (beyondLastProgram(destination, count)) {
        prompt().information(
            runHooks().dialogParent(), tr("Unrealisable action!"), tr("Program number limit exceeded!"));
        return;
    }
    if ((first <= destination && destination <= last) || (first < destination + count && destination + count < last)) {
        const int answer = prompt().choice(Prompt::Question, runHooks().dialogParent(), tr("You are warned!"),
            tr("Ranges are overlapping!\nDo you really want to copy?"), { tr("Cancel"), tr("Yes, I do!") }, 0, -1);
        if (answer != 1)
            return;
    }
    program_copy copy(*zr733_controller, first, last);
    copy.renumberScenes = !noScenesBox->isChecked();
    runCopy(copy, destination);
}

void aprogram_settings_widget::copyAltPgm()
{
    if (!tmpDev)
        return;
    const int first = altFromBox->value() - 1;
    const int last = altToBox->value() - 1;
    const int count = last - first + 1;
    const int destination = copyDestination();
    if (destination < 0 || count < 1)
        return;
    if (beyondLastProgram(destination, count)) {
        prompt().information(
            runHooks().dialogParent(), tr("Unrealisable action!"), tr("Program number limit exceeded!"));
        return;
    }
    // The scenes of another configuration always come along.
    program_copy copy(*tmpDev, first, last);
    runCopy(copy, destination);
}

void aprogram_settings_widget::runCopy(program_copy& copy, int destination)
{
    // The image is the undo point; one that does not hold every program
    // (the model has warned) could not bring them back, so nothing is copied.
    if (!packUndoPoint())
        return;
    copy.reverse = reverseBox->isChecked();
    copy.poolStart = scenePoolBox->value() - 1;
    if (copy.copySteps(*zr733_controller, destination) == program_copy::Outcome::Aborted) {
        rollOver();
        refresh();
        return;
    }
    copy.finish(*zr733_controller);
    packUndoPoint();
    emit relabelScenes();
    relabel();
    refresh();
}

void aprogram_settings_widget::browseFile()
{
    const QString start = fileEdit->text().isEmpty() ? QStringLiteral("./") : fileEdit->text();
    const QString name = prompt().openFileName(nullptr, tr("Choose a project description file for Zr733 controller"),
        start, tr("Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)"));
    if (name.isEmpty())
        return;
    fileEdit->setText(name);
    readFile();
}

void aprogram_settings_widget::readFile()
{
    // A file that does not load leaves nothing to copy from, as Release does.
    if (!readTemporaryConfig(tmpDev, fileEdit->text())) {
        destTmpDev();
        return;
    }
    altCopyButton->setEnabled(true);
    lowLimit_2(altFromBox->value());
}
