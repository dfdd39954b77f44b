// The main window's menus: the file, language, views, upgrade and help menus,
// the explanation of each menu in the status bar, and the one-second timer
// that keeps the controller's clock on the operation panel.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "widgets/file_icon.h"
#include "widgets/typed_text.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalMapper>
#include <QStatusBar>
#include <QTimer>

namespace {
QAction* newAction(
    QObject* parent, const QString& text, const QString& statusTip, const char* icon = nullptr, bool checkable = false)
{
    auto* action = new QAction(text, parent);
    action->setStatusTip(statusTip);
    if (icon)
        action->setIcon(fileIcon(QString::fromLatin1(icon)));
    action->setCheckable(checkable);
    return action;
}
} // namespace

void gui_class::buildMenus()
{
    exitAction = newAction(this, tr("&Exit"), tr("Close application"), ":/exit.png");
    openAction = newAction(this, tr("&Open file"), tr("Open configuration file"), ":/fileopen.png");
    saveAction = newAction(this, tr("&Save file"), tr("Save configuration file"), ":/filesave.png");
    clearAction = newAction(this, tr("&Clear"), tr("Clear current configuration"), ":/filenew.png");
    viewInputsAction = newAction(this, tr("View &Inputs"), tr("Show inputs' state in another window"), nullptr, true);
    viewStatesAction = newAction(this, tr("View &States"), tr("Show internal states in another window"), nullptr, true);
    viewDmxOutAction
        = newAction(this, tr("View &DMX output"), tr("Show DMX output channels in another window"), nullptr, true);
    viewDmxInAction
        = newAction(this, tr("View DM&X input"), tr("Show DMX input channels in another window"), nullptr, true);
    designModeAction
        = newAction(this, tr("Design mode"), tr("Check or modify your visualisation project"), nullptr, true);
    visModeAction = newAction(this, tr("Visualisation mode"), tr("Visualise your show on the screen"), nullptr, true);
    closeAuxAction = newAction(this, tr("Close aux. &windows"), tr("Close all auxiliary windows"));
    checkUpgradesAction
        = newAction(this, tr("C&heck upgrades"), tr("Search for updates at YVO website"), ":/szukaj.png");
    upgradeAction = newAction(this, tr("&Upgrade ZR733"), tr("Send upgrade to ZR733 controller"), ":/wrench.png");
    verifyAction = newAction(this, tr("&Verify firmware"), tr("Verify firmware"), ":/verify.png");
    helpAction = newAction(this, tr("&Help"), tr("How to get help"), ":/message.png");
    aboutAction = newAction(this, tr("&About"), tr("Information about application"), ":/xl_sh.png");

    // Every activation reaches one slot; the View actions pass their new check state.
    connect(exitAction, &QAction::triggered, this, &gui_class::slotMenuFileQuit);
    connect(openAction, &QAction::triggered, this, &gui_class::slotMenuFileOpen);
    connect(saveAction, &QAction::triggered, this, &gui_class::slotMenuFileSave);
    connect(clearAction, &QAction::triggered, this, qOverload<>(&gui_class::ClearConfig));
    connect(viewInputsAction, &QAction::triggered, this, &gui_class::vInputs);
    connect(viewStatesAction, &QAction::triggered, this, &gui_class::vStates);
    connect(viewDmxOutAction, &QAction::triggered, this, &gui_class::vDmxOut);
    connect(viewDmxInAction, &QAction::triggered, this, &gui_class::vDmxIn);
    connect(designModeAction, &QAction::triggered, this, qOverload<bool>(&gui_class::startPrjMode));
    connect(visModeAction, &QAction::triggered, this, qOverload<bool>(&gui_class::startVisMode));
    connect(closeAuxAction, &QAction::triggered, this, &gui_class::vCloseAll);
    connect(checkUpgradesAction, &QAction::triggered, this, &gui_class::slotMenuUpgradeUpgradeSearch);
    connect(upgradeAction, &QAction::triggered, this, &gui_class::slotMenuUpgradeUpgradeZr733);
    connect(verifyAction, &QAction::triggered, this, &gui_class::slotMenuUpgradeVerify);
    connect(helpAction, &QAction::triggered, this, &gui_class::slotMenuHelpHelp);
    connect(aboutAction, &QAction::triggered, this, &gui_class::slotMenuHelpAbout);

    fileMenu = menubar->addMenu(tr("&File"));
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAction);
    fileMenu->addAction(clearAction);
    fileMenu->addAction(exitAction);
    fileMenu->setStatusTip(tr("Operations on files and exit"));

    languageMenu = menubar->addMenu(tr("&Language"));
    languageMenu->setToolTip(tr("Language"));
    buildLanguageMenu();
    languageMenu->setStatusTip(tr("Change application language"));

    viewsMenu = menubar->addMenu(tr("&Views"));
    viewsMenu->addAction(viewInputsAction);
    viewsMenu->addAction(viewStatesAction);
    viewsMenu->addAction(viewDmxOutAction);
    viewsMenu->addAction(viewDmxInAction);
    viewsMenu->addSeparator();
    viewsMenu->addAction(designModeAction);
    viewsMenu->addAction(visModeAction);
    viewsMenu->addSeparator();
    viewsMenu->addAction(closeAuxAction);
    viewsMenu->setStatusTip(tr("Auxiliary windows control"));
    // The window may have switched its mode since.
    connect(viewsMenu, &QMenu::aboutToShow, this, &gui_class::showVisTicks);

    upgradeMenu = menubar->addMenu(tr("&Upgrade"));
    upgradeMenu->addAction(checkUpgradesAction);
    upgradeMenu->addAction(upgradeAction);
    upgradeMenu->addAction(verifyAction);
    upgradeMenu->setStatusTip(tr("Firmware version management"));

    helpMenu = menubar->addMenu(tr("&Help"));
    helpMenu->addAction(helpAction);
    helpMenu->addAction(aboutAction);
    helpMenu->setStatusTip(tr("Short informations about application"));

    connect(menubar, &QMenuBar::hovered, this, &gui_class::slotMenuHovered);

    clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, &gui_class::timerTimeUpdate);
    clockTimer->start();
}

// One action per language, sending its index in `languageList`. The menu
// marks no language: choosing the one in use simply changes nothing.
void gui_class::buildLanguageMenu()
{
    languageMapper = new QSignalMapper(this);
    for (int i = 0; i < languageList.size(); ++i) {
        language_rec& language = languageList[i];
        // A language's name may come from the parameters file as typed.
        auto* action = new QAction(shownAsTyped(language.name), this);
        language.action = action;
        action->setStatusTip(tr("Change language to: ") + language.name);
        languageMenu->addAction(action);
        const QString icon = QStringLiteral(":/%1.png").arg(language.code);
        action->setIcon(fileIcon(icon));
        connect(action, &QAction::triggered, languageMapper, qOverload<>(&QSignalMapper::map));
        languageMapper->setMapping(action, i);
    }
    connect(languageMapper, &QSignalMapper::mappedInt, this, &gui_class::changeUiLanguage);
}

// A menu title hands over its menu's own action, whose tool tip is the title
// without the accelerator mark. The Views menu has no explanation here.
void gui_class::slotMenuHovered(QAction* action)
{
    if (!action)
        return;
    const QString tip = action->toolTip();
    QMenu* menu = nullptr;
    if (tip == tr("File"))
        menu = fileMenu;
    else if (tip == tr("Upgrade"))
        menu = upgradeMenu;
    else if (tip == tr("Help"))
        menu = helpMenu;
    else if (tip == tr("Language"))
        menu = languageMenu;
    if (menu)
        statusBar()->showMessage(menu->statusTip());
}

void gui_class::timerTimeUpdate()
{
    // A controller that went away shows as gone within the second.
    controller->checkLink();
    // Read every second, connected or not: the text runs on between the
    // controller's readings and shows dashes without a link.
    const QString text = controller->readClockText();
    if (rightPanel->clockLabel)
        rightPanel->clockLabel->setText(text);
}
