#include "visual/dialogs/sc_no_dlg.h"

#include "model/zr733_controller_class.h"
#include "visual/project/v_project.h"
#include "visual/window/shown_item.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"

namespace {
int stepCount(int program)
{
    return zr733_controller && program >= 0 ? zr733_controller->programList.stepCount(program) : -1;
}
} // namespace

scNoDlg::scNoDlg(int scene, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    auto* window = vis_project ? qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()) : nullptr;
    activeScenes = window && window->lightMode == lmCompound;

    // Every value stands before the connections: no slot runs while the
    // dialog is built.
    if (!activeScenes) {
        cbIsStatic->hide();
        sbScNo->setRange(1, 3072);
        sbScNo->setValue(scene + 1);
        sbProgram->setRange(0, 512);
        sbProgram->setValue(vis_project ? vis_project->pgmNo + 1 : 0);
        // The step box starts at its minimum, not at the shown step.
        const int steps = stepCount(vis_project ? vis_project->pgmNo : -1);
        if (steps >= 1)
            sbStep->setRange(1, steps);
        else
            sbStep->setRange(0, 0);
    } else {
        sbScNo->setRange(1, 16);
        sbScNo->setValue((scene - shown_item::firstLevelSet) / 2 + 1);
        lbChoose->setText(tr("Choose active scenes control range"));
        setWindowTitle(tr("Choose range and mode"));
        cbIsStatic->setChecked(scene % 2 == 0);
        sbProgram->hide();
        sbProgram->setValue(0);
        sbStep->hide();
        lbSlash->hide();
        lbPgmStep->hide();
    }

    // Each box sets the others (a scene drops the program, a program limits
    // the steps and shows a step's scene): a typed number is taken when
    // finished (Enter, leaving the box) or stepped.
    for (QSpinBox* box : { sbScNo, sbProgram, sbStep })
        box->setKeyboardTracking(false);

    if (window)
        connect(this, &scNoDlg::setScene, window, &zrVGraph_class::changeScNo);
    connect(bBox, &QDialogButtonBox::accepted, this, &scNoDlg::koniec);
    connect(sbScNo, &QSpinBox::valueChanged, this, &scNoDlg::sceneChanged);
    if (!activeScenes) {
        connect(sbProgram, &QSpinBox::valueChanged, this, &scNoDlg::pgmChanged);
        connect(sbStep, &QSpinBox::valueChanged, this, &scNoDlg::stepChanged);
    } else {
        connect(this, &scNoDlg::setAScene, this, [](int range, int set) { visWindowHost().showLevelSet(range, set); });
    }
}

void scNoDlg::setStepRange(int steps)
{
    if (steps >= 1) {
        sbStep->setRange(1, steps);
        sbStep->setSpecialValueText(QString());
    } else {
        sbStep->setRange(0, 0);
        sbStep->setSpecialValueText(QStringLiteral("----"));
    }
}

void scNoDlg::koniec()
{
    const int step = sbStep->value();
    const int program = step != 0 ? sbProgram->value() : 0;
    const int value = sbScNo->value();
    if (!activeScenes) {
        emit setScene(value - 1, program - 1, step - 1);
        return;
    }
    const int set = cbIsStatic->isChecked() ? 0 : 1;
    emit setAScene(value - 1, set);
    emit setScene(shown_item::firstLevelSet + 2 * (value - 1) + set, -1, -1);
}

void scNoDlg::sceneChanged(int)
{
    sbProgram->setValue(0);
    sbStep->setRange(0, 0);
    sbStep->setSpecialValueText(QStringLiteral("----"));
}

void scNoDlg::pgmChanged(int program)
{
    setStepRange(stepCount(program - 1));
    // A program without steps leaves the step box at 0: there is no step
    // whose scene could be shown.
    if (program != 0 && sbStep->value() != 0)
        showStepScene(program - 1, sbStep->value() - 1);
}

void scNoDlg::stepChanged(int step)
{
    if (step != 0)
        showStepScene(sbProgram->value() - 1, step - 1);
}

void scNoDlg::showStepScene(int program, int step)
{
    if (!zr733_controller || program < 0 || step < 0)
        return;
    const int sc = zr733_controller->programList.scene(program, step);
    if (sc < 0)
        return;
    disconnect(sbScNo, nullptr, this, nullptr);
    sbScNo->setValue(sc + 1);
    connect(sbScNo, &QSpinBox::valueChanged, this, &scNoDlg::sceneChanged);
}
