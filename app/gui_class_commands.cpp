// The main window's File, Upgrade and Help commands: files through the
// operation panel, the maker's update page, firmware upgrade and
// verification from a chosen upgrade file, and the Help and About boxes.

#include "app/gui_class.h"
#include "app/launcher.h"
#include "app/maker_info.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

namespace {
// Empty when the dialog was cancelled. Opens at the last upgrade file chosen.
QString chooseUpgradeFile(QWidget* parent, zr733_controller_class* controller)
{
    const QString start = controller->lastUpgradeFile.isEmpty() ? QStringLiteral("./") : controller->lastUpgradeFile;
    const QString name = prompt().openFileName(parent, gui_class::tr("Choose an upgrade file for YVO ZR733 controller"),
        start, QStringLiteral("Upgrade (*.upg)"));
    if (!name.isEmpty())
        controller->lastUpgradeFile = name;
    return name;
}
} // namespace

void gui_class::slotMenuFileOpen() { rightPanel->readConfFromFileClick(true); }

void gui_class::slotMenuFileSave() { rightPanel->saveConfToFileClick(true); }

void gui_class::slotMenuUpgradeUpgradeSearch()
{
    if (maker_info::updatePage[0] == '\0') {
        prompt().information(this, tr("YVO Orvanta733 - Check upgrades"), tr(maker_info::updateContact));
        return;
    }
    launcher().openPage(QString::fromLatin1(maker_info::updatePage));
}

void gui_class::slotMenuUpgradeUpgradeZr733()
{
    const QString fileName = chooseUpgradeFile(this, controller);
    if (fileName.isEmpty())
        return;
    // The controller restarts into its loader: no monitoring window may
    // keep asking it for values meanwhile.
    vCloseAll();
    controller->upgradeFirmware(fileName);
}

void gui_class::slotMenuUpgradeVerify()
{
    const QString fileName = chooseUpgradeFile(this, controller);
    if (fileName.isEmpty())
        return;
    controller->verifyFirmware(fileName);
}

void gui_class::slotMenuHelpHelp()
{
    prompt().information(this, tr("YVO Orvanta733 - Help"),
        tr("Please call or send an email.") + QStringLiteral("\n\n") + tr(maker_info::helpContact));
}

void gui_class::slotMenuHelpAbout()
{
    const QString text = tr("Software for ZR733 controller configuration.\nRelease:   ")
        + QString::fromLatin1(programRelease) + QStringLiteral("\n\n") + tr(maker_info::name) + QStringLiteral("\n")
        + tr(maker_info::aboutContact);
    prompt().about(this, tr("YVO Orvanta733 - About"), text);
}

void gui_class::slotMenuHelpAboutQT() { prompt().aboutQt(this, tr("About Qt libraries: ")); }
