#include "program_run.h"

#include "app/gui_class.h"
#include "app/language_list.h"
#include "app/parameters_file.h"
#include "app/qt_translation.h"
#include "link/monitor/ctrl_monitor.h"
#include "model/zr733_controller_class.h"
#include "seams/aux_window_place.h"
#include "visual/project/v_project.h"
#include "xml/text_decoding.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTranslator>

namespace {
// A configuration was read before the first window existed: that window
// must load it into its controls like any later read.
bool configReadAtStart = false;
} // namespace

void chooseStartLanguage()
{
    installedLanguage = -1;
    requestedLanguage = -1;
    const QDir workDir(QDir::currentPath());
    stored_language stored = readParametersFile(QStringLiteral("Zr733.zri"));
    if (stored.code.isEmpty())
        stored.code = QStringLiteral("pl");
    const language_list languages = language_list::build(workDir, stored.code, stored.name);
    languageList = languages.entries;
    requestedLanguage = languages.chosen;
    // Files opened from the command line are read in this language's code
    // page already.
    setTextLanguage(languageList[requestedLanguage].code);
    // The start language is in force before anything speaks: a file named
    // with -c reports its reading in it, not in English.
    installedLanguage = requestedLanguage;
    // Qt's own texts first: the program's translator, installed after it,
    // is asked first.
    installQtTranslation(languageList[installedLanguage].code);
    if (installedLanguage > 0)
        QCoreApplication::installTranslator(languageList[installedLanguage].translator);
}

void startModel()
{
    // The configuration object clears itself in its constructor; it must
    // find no window to update then.
    mainWindow = nullptr;
    vis_project = nullptr;
    configReadAtStart = false;
    zr733_controller = new zr733_controller_class;
    vis_project = new v_project;
}

void applyCommandLine(const QList<command_option>& options)
{
    // A file read now reports in the language the window will show: that
    // language's translator stands in while the options are applied.
    QTranslator* translator = requestedLanguage > 0 && requestedLanguage < languageList.size()
        ? languageList[requestedLanguage].translator
        : nullptr;
    if (translator)
        QCoreApplication::installTranslator(translator);
    const auto remove = qScopeGuard([translator] {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    });
    for (const command_option& option : options) {
        switch (option.letter) {
        case 'c':
            zr733_controller->read_confDataFromFile(option.value);
            configReadAtStart = true;
            break;
        case 'l':
            vis_project->libraryPath = option.value;
            break;
        case 'p':
            vis_project->projectPath = option.value;
            break;
        default:
            break;
        }
    }
}

int runWindowLoop()
{
    int result = 0;
    while (requestedLanguage >= 0) {
        const bool rebuild = mainWindow != nullptr;
        // The image does not hold whether the user switched the active
        // scenes on or off: the new window takes it from the old one.
        const bool activeScenesOn = rebuild && mainWindow->activeScenesOn();
        if (rebuild) {
            // A language switch: the old window goes while the loop is stopped,
            // out of sight before its monitor windows close, so that the pages
            // reloading then play nothing on a live controller.
            mainWindow->hide();
            mainWindow->ctrlMonitor->stopSh(shAll);
            delete mainWindow;
            mainWindow = nullptr;
        }
        if (installedLanguage > 0)
            QCoreApplication::removeTranslator(languageList[installedLanguage].translator);
        installedLanguage = requestedLanguage;
        setTextLanguage(languageList[installedLanguage].code);
        installQtTranslation(languageList[installedLanguage].code);
        if (installedLanguage > 0)
            QCoreApplication::installTranslator(languageList[installedLanguage].translator);

        mainWindow = new gui_class(zr733_controller, nullptr);
        // A window built over a configuration already read shows it as
        // after a read, not the defaults of its controls. A file named at
        // start was read before any page could hear of it: its pages now
        // hear of it as of a file opened from the window (the active scenes'
        // level sets are composed from it then). A rebuilt window only
        // reloads: what the old one composed or edited stays as it is.
        if (rebuild) {
            mainWindow->setActiveScenesOn(activeScenesOn);
            mainWindow->fileRead();
        } else if (configReadAtStart)
            emit zr733_controller->readFileFinished();
        // Built at its full size; a smaller screen gets it smaller, whole on
        // the screen, its form scrolling inside (and the window wider by the
        // scroll bar where the screen has room).
        fitMainWindow(mainWindow, mainWindow->scrollArea);
        // What the first window shows (a cleared configuration, or the file
        // named at start, with the Visual Project page's field as the window
        // shows it) has nothing to lose; a rebuilt window shows the same
        // configuration, changed or not, as the old one.
        if (!rebuild)
            zr733_controller->takeBaseline();
        mainWindow->show();
        requestedLanguage = -1;
        result = QApplication::exec();
    }
    return result;
}

void tearDownModel()
{
    // The last window goes first: its pages point into the model.
    delete mainWindow;
    mainWindow = nullptr;
    delete vis_project; // closes a visualisation window still open
    vis_project = nullptr;
    delete zr733_controller;
    zr733_controller = nullptr;
    for (language_rec& rec : languageList) {
        delete rec.translator;
        rec.translator = nullptr;
        rec.action = nullptr;
    }
    languageList.clear();
    removeQtTranslation();
    requestedLanguage = -1;
    installedLanguage = -1;
}
