#include "clearconf_dialog.h"

#include "app/gui_class.h"
#include "model/clear_flags.h"
#include "model/zr733_controller_class.h"

#include <QCheckBox>

clearConf_dialog::clearConf_dialog(QWidget* parent)
    : QDialog(parent)
{
    // The form connects "Yes!" to accept() first: the dialog is closed
    // before the flags go out.
    setupUi(this);
    connect(cbAll, &QCheckBox::stateChanged, this, &clearConf_dialog::chgAll);
    connect(cbScenes, &QCheckBox::stateChanged, this, &clearConf_dialog::chgScenes);
    connect(cbPrograms, &QCheckBox::stateChanged, this, &clearConf_dialog::chgProgs);
    connect(okButton, &QPushButton::clicked, this, &clearConf_dialog::clearExec);
    if (zr733_controller)
        connect(this, &clearConf_dialog::clearByFlags, zr733_controller,
            qOverload<u32>(&zr733_controller_class::ClearConfig));
}

u32 clearConf_dialog::flags() const
{
    // What each box clears; the remote-control settings (clrRcu) have no box
    // of their own and go only with "All".
    const struct
    {
        const QCheckBox* box;
        u32 flags;
    } table[] = {
        { cbAll, clrAll },
        { cbScenes, clrScenes | clrSceneDescs },
        { cbPrograms, clrPrograms | clrChains | clrProgramDescs },
        { cbChains, clrChains },
        { cbDescr, clrDescriptions | clrSceneDescs | clrProgramDescs | clrMaskDescs },
        { cbTimers, clrTimers },
        { cbInputs, clrInputs },
        { cbDMXin, clrDmxIn },
        { cbDMXout, clrDmxOut | clrDmxOutEvents },
        { cbVKeys, clrVKeys },
        { cbLimits, clrLimits },
        { cbDelays, clrDelays },
        { cbMasks, clrMasks | clrMaskDescs },
        { cbSunTimes, clrSunTimes },
        { cbVProject, clrVProject },
        { cbAScenes, clrAScenes },
    };
    u32 result = 0;
    for (const auto& row : table)
        if (row.box->isChecked())
            result |= row.flags;
    return result;
}

void clearConf_dialog::chgAll(int state)
{
    QCheckBox* const others[] = { cbScenes, cbPrograms, cbChains, cbDescr, cbTimers, cbInputs, cbDMXin, cbDMXout,
        cbVKeys, cbLimits, cbDelays, cbMasks, cbSunTimes, cbVProject, cbAScenes };
    for (QCheckBox* box : others) {
        if (state != Qt::Unchecked) {
            box->setChecked(true);
            box->setEnabled(false);
        } else if (box != cbPrograms && box != cbChains) {
            // "Scenes" is still ticked and keeps the two below it locked.
            box->setEnabled(true);
        }
    }
}

void clearConf_dialog::chgScenes(int state)
{
    if (state != Qt::Unchecked) {
        cbPrograms->setChecked(true);
        cbChains->setChecked(true);
        cbPrograms->setEnabled(false);
    } else {
        cbPrograms->setEnabled(true);
    }
}

void clearConf_dialog::chgProgs(int state)
{
    if (state != Qt::Unchecked) {
        cbChains->setChecked(true);
        cbChains->setEnabled(false);
    } else {
        cbChains->setEnabled(true);
    }
}

void clearConf_dialog::clearExec()
{
    const u32 f = flags();
    // The visualisation window holds fixtures that the clear deletes.
    if ((f & clrVProject) && mainWindow)
        mainWindow->closeVisualisation();
    emit clearByFlags(f);
    if (!mainWindow)
        return;
    // Everything cleared: no file stands behind the configuration any more.
    if (f == clrAll)
        mainWindow->controller->setFileTitle(QString());
    if (cbAScenes->isChecked())
        mainWindow->setActiveScenesOn(false);
}
