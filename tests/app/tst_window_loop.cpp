// The window loop: a language switch rebuilds the main window with the new
// translator installed and the model untouched; closing the window ends the
// loop; the tear-down takes the window before the model. A window rebuilt
// while connected to a simulated controller shows the link, the mode, the
// freeze and the file in its title as the window that connected it did.
// Started where the compiled translations lie, the loop offers every
// language and shows each page, menu and message in it, Qt's own file
// dialog too, and the operation panel of a rebuilt window shows the link in
// the new language.

#include "app/command_line.h"
#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/parameters_file.h"
#include "app/program_run.h"
#include "app/qt_translation.h"
#include "app/shown_page.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/active_scene_generator.h"
#include "editors/settings/as_conf_widget.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/zr733_controller_class.h"
#include "seams/file_dialog_model.h"
#include "seams/run_hooks.h"
#include "tests/app/cell_room.h"
#include "tests/app/window_loop_driver.h"
#include "tests/link/link_fixture.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/show_images.h"
#include "tests/visual/project_text.h"
#include "visual/project/v_project.h"
#include "widgets/my_time_edit.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

class TestWindowLoop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void switchesThenClose();
    void rebuildShowsTheLink_data();
    void rebuildShowsTheLink();
    void activeScenesOfAFileNamedAtStart();
    void everyLanguageShownTranslated();
    void qtTextsFollowTheLanguage();
    void localeFollowsTheLanguage();
    void panelFollowsTheLanguage_data();
    void panelFollowsTheLanguage();
    void startAsksNothing_data();
    void startAsksNothing();
    void languageChangeAsksNothing();
};

namespace {
// Translates one text, so that a test can tell which translator is installed.
class MarkerTranslator : public QTranslator
{
public:
    explicit MarkerTranslator(const QString& mark)
        : mark(mark)
    {
    }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "MainWindow" && QByteArray(source) == "Scenes")
            return mark;
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString mark;
};

// The first `count` of English, Deutsch and Polski, the last two marked by
// their "Scenes", the window loop to start in entry `start`.
void setLanguages(int count, int start)
{
    languageList.clear();
    languageList << language_rec { QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr };
    languageList << language_rec { QStringLiteral("Deutsch"), QStringLiteral("de"), new MarkerTranslator("Szenen"),
        nullptr };
    languageList << language_rec { QStringLiteral("Polski"), QStringLiteral("pl"), new MarkerTranslator("Sceny"),
        nullptr };
    while (languageList.size() > count)
        delete languageList.takeLast().translator;
    requestedLanguage = start;
    installedLanguage = -1;
}

// What the operation panel shows: every text but the running clock, the
// colours of the status and of the information box, and each button's
// checked and enabled state.
QStringList panelView(const right_panel_widget* p)
{
    QStringList view;
    for (const QLabel* l : p->findChildren<QLabel*>())
        if (l != p->clockLabel)
            view << l->text();
    view << p->statusLabel->palette().color(QPalette::WindowText).name()
         << p->infoBox->palette().color(QPalette::Window).name() << p->infoBox->palette().color(QPalette::Base).name();
    for (const QPushButton* b : p->findChildren<QPushButton*>())
        // A caption too long for its button is shown on two lines.
        view << QStringLiteral("%1 checked %2 enabled %3")
                    .arg(QString(b->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                    .arg(b->isChecked())
                    .arg(b->isEnabled());
    return view;
}

// The entries of a menu bar or menu that share an accelerator letter.
QStringList sharedAccelerators(const QList<QAction*>& actions)
{
    QHash<QChar, QString> taken;
    QStringList clashes;
    for (const QAction* a : actions) {
        const QString text = a->text();
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            const QChar key = text[i + 1].toLower();
            if (taken.contains(key))
                clashes << taken[key] + QStringLiteral(" / ") + text;
            taken[key] = text;
            break;
        }
    }
    return clashes;
}

// Copies the compiled translations of the program into `folder`, where the
// program started in it finds them.
int copyCompiledTranslations(const QString& folder)
{
    const QDir built(QStringLiteral(ZR_QM_DIR));
    const QStringList files = built.entryList({ QStringLiteral("Orvanta733_*.qm") }, QDir::Files);
    for (const QString& f : files)
        if (!QFile::copy(built.filePath(f), QDir(folder).filePath(f)))
            return -1;
    return int(files.size());
}

int languageIndex(const QString& code)
{
    for (int i = 0; i < languageList.size(); ++i)
        if (languageList[i].code == code)
            return i;
    return -1;
}

// What a file dialog of Qt's own, shown now, says otherwise than Qt's
// translation of `code` has it (English: Qt's source texts).
QStringList fileDialogFaults(const QString& code, QWidget* parent)
{
    const bool english = code == QLatin1String("en");
    QTranslator qt;
    if (!english && !qt.load(QStringLiteral("qtbase_") + code, qtTranslationsFolder()))
        return { QStringLiteral("%1: Qt's own translation qtbase_%1.qm is not in %2; scripts/setup.sh installs "
                                "it (Debian package qt6-translations-l10n)")
                     .arg(code, qtTranslationsFolder()) };
    QStringList faults;
    int translated = 0; // texts the language says otherwise than English
    auto check = [&](const QString& what, const QString& shown, const char* context, const char* source) {
        const QString wanted = english ? QString::fromUtf8(source) : qt.translate(context, source);
        translated += wanted != QLatin1String(source);
        if (!english && wanted.isEmpty())
            faults << QStringLiteral("%1: Qt's translation has no \"%2\"").arg(code, QLatin1String(source));
        else if (shown != wanted)
            faults << QStringLiteral("%1: %2 shows \"%3\", not \"%4\"").arg(code, what, shown, wanted);
    };
    QFileDialog dialog(parent, QStringLiteral("caption"), QDir::currentPath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const struct
    {
        const char* name;
        const char* source;
    } labels[]
        = { { "lookInLabel", "Look in:" }, { "fileNameLabel", "File &name:" }, { "fileTypeLabel", "Files of type:" } };
    for (const auto& l : labels) {
        const QLabel* label = dialog.findChild<QLabel*>(QLatin1String(l.name));
        if (!label)
            faults << QStringLiteral("no label ") + QLatin1String(l.name);
        else
            check(QLatin1String(l.name), label->text(), "QFileDialog", l.source);
    }
    const QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box || !box->button(QDialogButtonBox::Open) || !box->button(QDialogButtonBox::Cancel)) {
        faults << QStringLiteral("no Open and Cancel buttons");
    } else {
        check(QStringLiteral("Open"), box->button(QDialogButtonBox::Open)->text(), "QFileDialog", "&Open");
        check(QStringLiteral("Cancel"), box->button(QDialogButtonBox::Cancel)->text(), "QPlatformTheme", "Cancel");
    }
    const QTreeView* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details) {
        faults << QStringLiteral("no detail view");
    } else {
        const QAbstractItemModel* files = details->model();
        check(QStringLiteral("column 1"), files->headerData(0, Qt::Horizontal).toString(), "QFileSystemModel", "Name");
        check(QStringLiteral("column 2"), files->headerData(1, Qt::Horizontal).toString(), "QFileSystemModel", "Size");
        check(QStringLiteral("column 4"), files->headerData(3, Qt::Horizontal).toString(), "QFileSystemModel",
            "Date Modified");
    }
    if (!english && translated == 0)
        faults << code + QStringLiteral(": every text of the dialog is English");
    return faults;
}

// What the program's file dialog, shown now over `folder` (which holds
// "sizes.csv" of 5000 bytes and the folder "shows"), writes otherwise than the language `code`
// has it: the default locale, a size and a date formatted as the dialog's
// rows are, the file's row itself, and a text of its rows cut.
QStringList localeFaults(const QString& code, QWidget* parent, const QString& folder)
{
    QStringList faults;
    const QLocale language(code);
    if (QLocale().language() != language.language())
        faults << QStringLiteral("%1: the default locale is %2").arg(code, QLocale().name());
    if (QLocale().formattedDataSize(5000) != language.formattedDataSize(5000))
        faults << QStringLiteral("%1: a size is written \"%2\"").arg(code, QLocale().formattedDataSize(5000));
    const QString file = QDir(folder).filePath(QStringLiteral("sizes.csv"));
    const QDateTime modified = QFileInfo(file).lastModified();
    const QString date = language.toString(modified, QLocale::ShortFormat);
    if (QLocale().toString(modified, QLocale::ShortFormat) != date)
        faults << QStringLiteral("%1: a date is written \"%2\"")
                      .arg(code, QLocale().toString(modified, QLocale::ShortFormat));

    QFileDialog dialog(parent, QStringLiteral("caption"), folder, QStringLiteral("CSV (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareFileDialog(dialog, false, nullptr);
    dialog.show();
    const QTreeView* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return faults << QStringLiteral("no detail view");
    const QAbstractItemModel* rows = details->model();
    QModelIndex row;
    // The rows are read in a thread of Qt's; a bounded wait for the file's.
    for (int wait = 0; wait < 500 && !row.isValid(); ++wait) {
        QTest::qWait(10);
        for (int r = 0; r < rows->rowCount(details->rootIndex()); ++r)
            if (rows->index(r, 0, details->rootIndex()).data().toString() == QLatin1String("sizes.csv"))
                row = rows->index(r, 0, details->rootIndex());
    }
    if (!row.isValid())
        return faults << QStringLiteral("%1: the dialog lists no sizes.csv").arg(code);
    const struct
    {
        int column;
        QString wanted;
    } cells[] = { { 1, language.formattedDataSize(5000) }, { 3, date } };
    for (const auto& c : cells) {
        const QString shown = row.siblingAtColumn(c.column).data().toString();
        if (shown != c.wanted)
            faults << QStringLiteral("%1: column %2 shows \"%3\", not \"%4\"")
                          .arg(code)
                          .arg(c.column)
                          .arg(shown, c.wanted);
    }
    // The file type in the language, where it differs from the English name.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    const QString shownType = row.siblingAtColumn(2).data().toString();
    QString english;
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English));
        english = type.comment();
        QLocale::setDefault(before);
    }
    if (shownType != type.comment() || (code != QLatin1String("en") && shownType == english))
        faults << QStringLiteral("%1: column 2 shows \"%2\" (English \"%3\")").arg(code, shownType, english);
    // A folder's type, which Qt's own translations of most languages lack.
    QString folderType;
    for (int r = 0; r < rows->rowCount(details->rootIndex()); ++r)
        if (rows->index(r, 0, details->rootIndex()).data().toString() == QLatin1String("shows"))
            folderType = rows->index(r, 2, details->rootIndex()).data().toString();
    if (folderType.isEmpty() || (code != QLatin1String("en")) == (folderType == QLatin1String("Folder")))
        faults << QStringLiteral("%1: a folder's type is \"%2\"").arg(code, folderType);
    // Every cell of the file's and the folder's rows whole in its column, at
    // the dialog's own size (the columns settle once the rows are in).
    const auto cutCells = [&] {
        QStringList cut;
        for (int r = 0; r < rows->rowCount(details->rootIndex()); ++r)
            for (int c = 0; c < rows->columnCount(details->rootIndex()); ++c) {
                const QModelIndex cell = rows->index(r, c, details->rootIndex());
                const QString text = cell.data().toString();
                const CellRoom room = cellRoom(details, cell, text);
                if (!text.isEmpty() && !room.fits())
                    cut << QStringLiteral("%1: column %2 cuts \"%3\": needs %4 px, has %5 px")
                               .arg(code)
                               .arg(c)
                               .arg(text)
                               .arg(room.needed)
                               .arg(room.available);
            }
        return cut;
    };
    QStringList cut = cutCells();
    for (int wait = 0; wait < 100 && !cut.isEmpty(); ++wait) {
        QTest::qWait(10);
        cut = cutCells();
    }
    faults << cut;
    // Closed, it leaves plain widths in the settings other Qt programs read.
    dialog.reject();
    for (int c = 0; c < details->header()->count(); ++c)
        if (details->header()->sectionResizeMode(c) != QHeaderView::Interactive)
            faults << QStringLiteral("%1: column %2 keeps its fitting after the dialog").arg(code).arg(c);
    return faults;
}

// The question a changed configuration asks before the window closes, and
// how often it was asked.
int changeQuestions(const FakePrompt& prompts)
{
    int n = 0;
    for (const FakePrompt::Shown& s : prompts.shown)
        n += s.text == QLatin1String("The configuration has been changed.\nDo you want to save the changes?");
    return n;
}

// Gives the configuration file writer a Visual Project page's field while
// no window exists.
class FieldHooks : public RunHooks
{
public:
    FieldHooks() { setRunHooks(this); }
    ~FieldHooks() override { setRunHooks(nullptr); }
    project_field_values projectField() override
    {
        project_field_values f;
        f.image = QStringLiteral("stage.png");
        f.width = 3000;
        f.height = 2000;
        return f;
    }
};

// The widest a centred label inside the information box may write without
// touching the box's frame.
int roomInsideInfoBox(const right_panel_widget* p, const QLabel* l)
{
    QStyleOptionFrame frame;
    frame.initFrom(p->infoBox);
    const int edge = p->infoBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, p->infoBox) + 1;
    const int centre2 = 2 * l->x() + l->width();
    return qMin(centre2 - 2 * edge, 2 * (p->infoBox->width() - edge) - centre2);
}

// The requests that would change the controller's state.
QList<int> changingRequests(const SimController* s)
{
    QList<int> counts;
    for (int code : { reqSetMode, reqFreeze, reqUnfreeze, reqLiveScene, reqLiveValue, reqRestart })
        counts << s->count(code);
    return counts;
}
// Runs the window loop from the language chosen at start through each of
// `changes`, made from the Language menu, and closes the last window; each
// window's faults come from `faultsOf` its language. Gives the loop's
// result and the languages shown in turn.
int runThroughLanguages(const QStringList& changes, const std::function<QStringList(const QString&)>& faultsOf,
    QStringList& shown, QStringList& faults)
{
    return driveWindowLoop([&](int pass) {
        const QString code = languageList[installedLanguage].code;
        shown << code;
        faults << faultsOf(code);
        if (pass <= changes.size())
            languageList[languageIndex(changes[pass - 1])].action->trigger();
        else
            mainWindow->close();
    });
}
} // namespace

void TestWindowLoop::initTestCase()
{
    // Qt's file dialog keeps its state in the settings every Qt program
    // shares: the test's go to a place of their own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestWindowLoop::switchesThenClose()
{
    FakePrompt fake;
    setLanguages(3, 1);

    startModel();
    zr733_controller_class* model = zr733_controller;
    v_project* project = vis_project;
    QVERIFY(model);
    QVERIFY(project);
    QCOMPARE(mainWindow, nullptr);
    put16(model->confData, img::startupDelay, 1234);

    // Each pass: note what the window shows, then switch or close as a user would.
    QStringList titles;
    QList<int> installed;
    QPointer<gui_class> seen; // the window last handled (null once destroyed)
    QPointer<gui_class> firstWindow;
    int passes = 0;
    const int result = driveWindowLoop([&](int pass) {
        seen = mainWindow;
        if (pass == 1)
            firstWindow = mainWindow;
        titles << mainWindow->tabWidget_main->tabText(1);
        installed << installedLanguage;
        QCOMPARE(requestedLanguage, -1);
        QCOMPARE(mainWindow->controller, model);
        passes = pass;
        if (pass == 1) {
            requestedLanguage = 2;
            QCoreApplication::exit(0);
        } else if (pass == 2) {
            requestedLanguage = 0;
            QCoreApplication::exit(0);
        } else {
            mainWindow->close(); // the last window: the event loop ends
        }
    });

    QCOMPARE(result, 0);
    QCOMPARE(passes, 3);
    QCOMPARE(titles, (QStringList { "Szenen", "Sceny", "Scenes" }));
    QCOMPARE(installed, (QList<int> { 1, 2, 0 }));
    QCOMPARE(zr733_controller, model);
    QCOMPARE(vis_project, project);
    QCOMPARE(get16(model->confData, img::startupDelay), u16(1234));
    QVERIFY(!firstWindow); // a replaced window is destroyed, not just hidden
    QVERIFY(seen);
    QVERIFY(mainWindow); // the last one is closed and left for the tear-down
    QVERIFY(!mainWindow->isVisible());

    QStringList gone;
    QObject::connect(mainWindow, &QObject::destroyed, [&] { gone << "window"; });
    QObject::connect(project, &QObject::destroyed, [&] { gone << "visual project"; });
    QObject::connect(model, &QObject::destroyed, [&] { gone << "configuration"; });
    tearDownModel();
    QCOMPARE(gone, (QStringList { "window", "visual project", "configuration" }));
    QCOMPARE(vis_project, nullptr);
    QCOMPARE(mainWindow, nullptr);
    QCOMPARE(zr733_controller, nullptr);
    QVERIFY(languageList.isEmpty());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Scenes"), QStringLiteral("Scenes")); // none left installed
}

void TestWindowLoop::rebuildShowsTheLink_data()
{
    QTest::addColumn<QString>("mode"); // what the user chose after connecting
    QTest::addColumn<int>("panelByte"); // the controller's panel state
    QTest::newRow("normal, panel on") << "normal" << 1;
    QTest::newRow("normal, panel off") << "normal" << 0;
    QTest::newRow("live") << "live" << 1;
    QTest::newRow("frozen") << "frozen" << 0;
}

void TestWindowLoop::rebuildShowsTheLink()
{
    QFETCH(QString, mode);
    QFETCH(int, panelByte);
    // The language switch writes its parameters file into the working directory.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    LinkFixture link;
    SimController* sim = link.add(serials::a);
    sim->setFirmwareVersion(3, 1, 7);
    sim->setPanelByte(panelByte);
    setLanguages(2, 0);
    startModel();
    zr733_controller_class* model = zr733_controller;
    // The model before the simulated bus it talks over; the working directory back.
    const auto restore = qScopeGuard([&] {
        tearDownModel();
        QDir::setCurrent(oldDir);
    });

    QStringList connectedView, rebuiltView;
    QString connectedTitle, rebuiltTitle;
    QList<int> requestsBefore, requestsAfter;
    int userModeBefore = -1, userModeAfter = -1;
    QString rebuiltTab;
    QStringList switches; // what the buttons did in the rebuilt window
    // Nothing in here may stop a pass early: each pass ends by switching
    // the language or closing the window, and the checks come afterwards.
    int passes = 0;
    const int result = driveWindowLoop([&](int pass) {
        passes = pass;
        right_panel_widget* panel = mainWindow->rightPanel;
        if (pass == 1) {
            // Connected in this window, as a user does it.
            panel->connectButton->click();
            if (mode == "live")
                panel->liveButton->click();
            if (mode == "frozen")
                panel->freezeButton->click();
            model->write_confDataToFile(dir.filePath(QStringLiteral("show.cfg733")), false);
            connectedView = panelView(panel);
            connectedTitle = mainWindow->windowTitle();
            requestsBefore = changingRequests(sim);
            userModeBefore = model->userMode;
            languageList[1].action->trigger();
            return;
        }
        rebuiltView = panelView(panel);
        rebuiltTitle = mainWindow->windowTitle();
        requestsAfter = changingRequests(sim);
        userModeAfter = model->userMode;
        rebuiltTab = mainWindow->tabWidget_main->tabText(1);
        // The buttons still work: live, back to normal, then a freeze.
        const auto note = [&](const char* step) {
            switches << QStringLiteral("%1: user mode %2, normal %3, live %4, freeze %5/%6, frozen %7")
                            .arg(QLatin1String(step))
                            .arg(model->userMode)
                            .arg(panel->normalButton->isChecked())
                            .arg(panel->liveButton->isChecked())
                            .arg(panel->freezeButton->isChecked())
                            .arg(panel->freezeButton->isEnabled())
                            .arg(sim->frozen());
        };
        panel->liveButton->click();
        note("live");
        panel->normalButton->click();
        note("normal");
        panel->freezeButton->click();
        note("freeze");
        mainWindow->close();
    });

    QCOMPARE(result, 0);
    QCOMPARE(passes, 2);
    // The window that connected showed the link in the state chosen ...
    QVERIFY(connectedView.contains(QStringLiteral("Connected")));
    QVERIFY(connectedView.contains(QStringLiteral("S/N DD0733-0001")));
    QVERIFY(connectedView.contains(QStringLiteral("F/W ver. 3.01.0007")));
    QVERIFY(connectedView.contains(
        QStringLiteral("Freeze checked %1 enabled %2").arg(mode == "frozen").arg(mode != "live")));
    QCOMPARE(connectedTitle, QStringLiteral("Orvanta733 - show.cfg733"));
    // ... and the rebuilt one shows the same, without asking the controller
    // for anything that changes it.
    QCOMPARE(rebuiltView, connectedView);
    QCOMPARE(rebuiltTitle, connectedTitle);
    QCOMPARE(requestsAfter, requestsBefore);
    QCOMPARE(userModeAfter, userModeBefore);
    QCOMPARE(rebuiltTab, QStringLiteral("Szenen"));
    QCOMPARE(switches,
        (QStringList { "live: user mode 2, normal 0, live 1, freeze 0/0, frozen 0",
            "normal: user mode 1, normal 1, live 0, freeze 0/1, frozen 0",
            "freeze: user mode 1, normal 1, live 0, freeze 1/1, frozen 1" }));
    QVERIFY(model->isConnected());
}

// A file named on the command line is read before any window exists; its
// active scenes must still show as enabled, with their fade times and the
// level sets composed from its generated scenes, as after opening it from
// the window. A language switch then keeps all of that, and keeps a level
// edited but not applied yet.
void TestWindowLoop::activeScenesOfAFileNamedAtStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    FakePrompt fake;
    const QString path = dir.filePath(QStringLiteral("active.cfg733"));
    const int first = 100; // first generated scene, 0-based
    {
        zr733_controller_class source;
        u8* d = source.confData;
        put16(d, img::asFirstScene, u16(first));
        put16(d, img::asFirstEvent, 4);
        put16(d, img::asControlChannel, 8);
        put16(d, img::asFadeUp, 25);
        put16(d, img::asFadeDown, 40);
        put16(d, img::asSector(0), 0);
        put16(d, img::asSector(0) + 2, 9);
        d[img::sceneLevel(active_scenes::staticScene(first, 2, 0), 3)] = 77;
        QVERIFY(source.write_confDataToFile(path, false));
    }
    setLanguages(2, 0);
    startModel();
    const auto restore = qScopeGuard([&] {
        tearDownModel();
        QDir::setCurrent(oldDir);
    });
    applyCommandLine(scanCommandLine({ "prog", "-c", path }));

    struct View
    {
        bool checked = false;
        bool levelTabEnabled = false;
        QTime fadeUp, fadeDown;
        int level = -1;
    };
    View atStart, rebuilt;
    auto look = [](View& v) {
        const as_conf_widget* page = mainWindow->activeScenesConf;
        v.checked = page->isChecked();
        v.levelTabEnabled = mainWindow->tabWidget_actives->isTabEnabled(atCompound);
        v.fadeUp = page->fadeUpEdit->time();
        v.fadeDown = page->fadeDownEdit->time();
        v.level = zr733_controller->activeSceneLevels[2][0][3];
    };
    const int result = driveWindowLoop([&](int pass) {
        if (pass == 1) {
            look(atStart);
            zr733_controller->activeSceneLevels[2][0][3] = 55; // edited, not applied
            requestedLanguage = 1;
            QCoreApplication::exit(0);
        } else {
            look(rebuilt);
            mainWindow->close();
        }
    });
    QCOMPARE(result, 0);
    QVERIFY(atStart.checked);
    QVERIFY(atStart.levelTabEnabled);
    QCOMPARE(atStart.fadeUp, QTime(0, 0, 2, 500));
    QCOMPARE(atStart.fadeDown, QTime(0, 0, 4));
    QCOMPARE(atStart.level, 77);
    QVERIFY(rebuilt.checked);
    QVERIFY(rebuilt.levelTabEnabled);
    QCOMPARE(rebuilt.fadeUp, QTime(0, 0, 2, 500));
    QCOMPARE(rebuilt.fadeDown, QTime(0, 0, 4));
    QCOMPARE(rebuilt.level, 55);
    // Showing the file wrote nothing back into it.
    QCOMPARE(get16(zr733_controller->confData, img::asFadeUp), u16(25));
    QCOMPARE(get16(zr733_controller->confData, img::asControlChannel), u16(8));
}

// The program started in a folder with every compiled translation: each
// language the loop offers shows the Scenes and Masks pages' own texts, the
// rows' "no description" and a message box's title in that language (as a
// translator of the same file gives them), and no menu has two entries on
// one accelerator.
void TestWindowLoop::everyLanguageShownTranslated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const int files = copyCompiledTranslations(dir.path());
    QVERIFY(files >= 6);
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(startDir); });

    FakePrompt fake;
    chooseStartLanguage();
    QCOMPARE(languageList.size(), files + 1); // English besides
    startModel();
    QStringList shown;
    QStringList faults;
    const int result = driveWindowLoop([&](int pass) {
        const language_rec language = languageList[installedLanguage];
        // Move on first: a failed check below must not stall the loop.
        if (pass < languageList.size()) {
            requestedLanguage = (installedLanguage + 1) % int(languageList.size());
            QCoreApplication::exit(0);
        } else {
            mainWindow->close();
        }
        shown << language.code;
        QTranslator own;
        if (language.code != QLatin1String("en"))
            QVERIFY(own.load(dir.filePath(QStringLiteral("Orvanta733_%1.qm").arg(language.code))));
        auto expected = [&](const char* context, const char* source) {
            const QString t = own.translate(context, source);
            if (language.code == QLatin1String("en"))
                return QString::fromUtf8(source);
            if (t.isEmpty() || t == QLatin1String(source))
                faults << language.code + QStringLiteral(": no translation of ") + QLatin1String(source);
            return t;
        };
        const ascene_mask_editor* scenes = mainWindow->sceneEditor;
        const ascene_mask_editor* masks = mainWindow->maskEditor;
        QCOMPARE(scenes->riseLabel->text(), expected("ascene_settings_widget", "Fade Up Time:"));
        QCOMPARE(masks->riseLabel->text(), expected("amask_settings_widget", "Fade Up Time:"));
        QCOMPARE(scenes->sceneTabs->tabText(0), expected("ascene_settings_widget", "Single Channels"));
        // A page's list is filled when its tab is first shown.
        for (QWidget* tab : { mainWindow->tab_scenes, mainWindow->tab_masks })
            mainWindow->tabWidget_main->setCurrentWidget(tab);
        QVERIFY(scenes->sceneList->item(0, 0) && masks->sceneList->item(0, 0));
        QVERIFY(scenes->sceneList->item(0, 0)->text().contains(expected("ascene_settings_widget", "no description")));
        QVERIFY(masks->sceneList->item(0, 0)->text().contains(expected("amask_settings_widget", "no description")));
        fake.clear();
        mainWindow->helpAction->trigger();
        QCOMPARE(fake.titles(), QStringList { expected("gui_class", "YVO Orvanta733 - Help") });
        QMenuBar* bar = mainWindow->menuBar();
        faults << sharedAccelerators(bar->actions());
        for (const QAction* entry : bar->actions())
            if (entry->menu())
                faults << sharedAccelerators(entry->menu()->actions());
    });
    QCOMPARE(result, 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QStringList offered;
    for (const language_rec& l : std::as_const(languageList))
        offered << l.code;
    QCOMPARE(shown.size(), offered.size());
    shown.sort();
    offered.sort();
    QCOMPARE(shown, offered);
    tearDownModel();
}

// Qt draws texts of its own (the file dialogs the program opens, standard
// buttons): they follow the language at start (Polish, the first start)
// and at every change, to English and back.
void TestWindowLoop::qtTextsFollowTheLanguage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyCompiledTranslations(dir.path()) >= 6);
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(startDir); });

    FakePrompt fake;
    chooseStartLanguage(); // no parameters file: Polish
    startModel();
    const QStringList changes { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pl") };
    QStringList shown;
    QStringList faults;
    const int result = runThroughLanguages(
        changes, [](const QString& code) { return fileDialogFaults(code, mainWindow); }, shown, faults);
    tearDownModel();
    QCOMPARE(result, 0);
    QCOMPARE(shown, (QStringList { "pl", "en", "de", "pl" }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Nothing of Qt's translation stays installed after the end.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

// Qt writes file types, sizes and dates in the default locale or, in its
// file dialog's rows, in the system's: the program's file dialog writes
// them, and a folder's type, in the language chosen at start (German here) and at every change,
// to Polish and to English, each whole in its column; after the end the system's locale is back.
void TestWindowLoop::localeFollowsTheLanguage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyCompiledTranslations(dir.path()) >= 6);
    {
        QFile file(dir.filePath(QStringLiteral("sizes.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shows")));
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(startDir); });
    QVERIFY(writeParametersFile(QStringLiteral("Zr733.zri"), QStringLiteral("de"), QStringLiteral("Deutsch")));

    FakePrompt fake;
    chooseStartLanguage();
    // A file named at start is read in the start language's locale already.
    QCOMPARE(QLocale().language(), QLocale::German);
    startModel();
    const QStringList changes { QStringLiteral("pl"), QStringLiteral("en") };
    QStringList shown;
    QStringList faults;
    const int result = runThroughLanguages(
        changes, [&](const QString& code) { return localeFaults(code, mainWindow, dir.path()); }, shown, faults);
    tearDownModel();
    QCOMPARE(result, 0);
    QCOMPARE(shown, (QStringList { "de", "pl", "en" }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(QLocale(), QLocale::system());
}

void TestWindowLoop::panelFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Polish to English") << "pl"
                                       << "en";
    QTest::newRow("English to Polish") << "en"
                                       << "pl";
    QTest::newRow("German to Polish") << "de"
                                      << "pl";
    QTest::newRow("Polish to German") << "pl"
                                      << "de";
}

// Connected in one language, the user picks another: the rebuilt window's
// panel shows the serial number, the firmware version, its buttons and the
// clock's day in the new language, and the version text fits its box.
void TestWindowLoop::panelFollowsTheLanguage()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copyCompiledTranslations(dir.path()) >= 6);
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(writeParametersFile(QStringLiteral("Zr733.zri"), from, QStringLiteral("x")));
    LinkFixture link;
    SimController* sim = link.add(serials::a);
    sim->setFirmwareVersion(3, 1, 5);
    FakePrompt fake;
    chooseStartLanguage();
    QCOMPARE(languageList[requestedLanguage].code, from);
    startModel();
    const auto restore = qScopeGuard([&] {
        tearDownModel();
        QDir::setCurrent(startDir);
    });

    QTranslator own;
    if (to != QLatin1String("en"))
        QVERIFY(own.load(dir.filePath(QStringLiteral("Orvanta733_%1.qm").arg(to))));
    auto expected = [&](const char* context, const char* source) {
        return to == QLatin1String("en") ? QString::fromUtf8(source) : own.translate(context, source);
    };
    QStringList before, after;
    QStringList faults;
    QString clockText;
    int result = driveWindowLoop([&](int pass) {
        right_panel_widget* panel = mainWindow->rightPanel;
        if (pass == 1) {
            panel->connectButton->click();
            before = panelView(panel);
            languageList[languageIndex(to)].action->trigger();
            return;
        }
        after = panelView(panel);
        mainWindow->timerTimeUpdate();
        clockText = panel->clockLabel->text();
        const struct
        {
            const QLabel* label;
            int room;
        } fitted[] = { { panel->serialLabel, roomInsideInfoBox(panel, panel->serialLabel) },
            { panel->firmwareLabel, roomInsideInfoBox(panel, panel->firmwareLabel) },
            { panel->clockLabel, panel->clockLabel->contentsRect().width() } };
        for (const auto& f : fitted) {
            const int width = QFontMetrics(f.label->font()).horizontalAdvance(f.label->text());
            if (width > f.room)
                faults << QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(f.label->text()).arg(width).arg(f.room);
        }
        mainWindow->close();
    });
    QCOMPARE(result, 0);
    const QString serial = expected("zr733_controller_class", "S/N ") + QStringLiteral("DD0733-0001");
    const QString firmware = expected("zr733_controller_class", "F/W ver. ") + QStringLiteral("3.01.0005");
    QVERIFY2(after.contains(serial), qPrintable(after.join(QStringLiteral(" | "))));
    QVERIFY2(after.contains(firmware), qPrintable(after.join(QStringLiteral(" | "))));
    QVERIFY(after.contains(expected("right_panel_widget", "Connected")));
    QVERIFY(after.contains(
        QStringLiteral("%1 checked 0 enabled 1").arg(expected("right_panel_widget", "Connect with ZR733"))));
    // The window before spoke the other language.
    QVERIFY2(!before.contains(firmware), qPrintable(before.join(QStringLiteral(" | "))));
    const QString day = QLocale(to).dayName(sim->clock().dayOfWeek(), QLocale::ShortFormat);
    QVERIFY2(clockText.startsWith(day + QStringLiteral(", ")), qPrintable(clockText + QStringLiteral(" / ") + day));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWindowLoop::startAsksNothing_data()
{
    QTest::addColumn<bool>("fileNamed");
    QTest::newRow("fresh start") << false;
    QTest::newRow("file named at start") << true;
}

// What the first window shows (a cleared configuration, or a full show with
// its visual project, field and active scenes named with -c) has nothing to
// lose: once every page was made and shown, closing asks nothing.
void TestWindowLoop::startAsksNothing()
{
    QFETCH(bool, fileNamed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakePrompt fake;
    const QString path = dir.filePath(QStringLiteral("full.cfg733"));
    if (fileNamed) {
        // Written as the run's own configuration, so that the file carries a
        // visual project and a field.
        zr733_controller_class source;
        v_project project;
        zr733_controller = &source;
        vis_project = &project;
        const auto back = qScopeGuard([] {
            zr733_controller = nullptr;
            vis_project = nullptr;
        });
        fillConfiguration(source, ShowImage::FewLevels);
        // Active scenes on DMX input channel 4, which the DMX input page
        // allows to set phases when it is made.
        put16(source.confData, img::asControlChannel, 3);
        loadProjectText(project,
            QStringLiteral("<project>\n <library>\n  <item nr=\"1\">\n   <provider>Acme</provider>\n"
                           "   <model>Spot</model>\n  </item>\n </library>\n <devices>\n  <device nr=\"1\">\n"
                           "   <geometry>\n    <x>100</x>\n    <y>200</y>\n   </geometry>\n   <dmx>1</dmx>\n"
                           "   <library>1</library>\n  </device>\n </devices>\n <groups>\n </groups>\n</project>\n"));
        FieldHooks field;
        QVERIFY(source.write_confDataToFile(path, false));
    }
    setLanguages(1, 0);
    startModel();
    const auto restore = qScopeGuard([] { tearDownModel(); });
    if (fileNamed)
        applyCommandLine(scanCommandLine({ "prog", "-c", path }));
    fake.clear();

    int questions = -1;
    int width = 0;
    const int result = driveWindowLoop([&](int) {
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow->idleWorkDone(), 30000);
        for (QTabWidget* tabs : mainWindow->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i)) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                }
        width = mainWindow->fieldValues().width;
        // Let go if asked after all, so that the loop ends either way.
        fake.answers << int(QMessageBox::Discard);
        mainWindow->close();
        questions = changeQuestions(fake);
    });
    QCOMPARE(result, 0);
    QCOMPARE(width, fileNamed ? 3000 : 1000);
    QCOMPARE(questions, 0);
    QVERIFY(!mainWindow->isVisible());
}

// A language change rebuilds the window over the same configuration: it
// asks nothing, and the change made before it is still asked about when the
// rebuilt window closes.
void TestWindowLoop::languageChangeAsksNothing()
{
    // The language switch writes its parameters file into the working directory.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    FakePrompt fake;
    setLanguages(2, 0);
    startModel();
    const auto restore = qScopeGuard([&] {
        tearDownModel();
        QDir::setCurrent(oldDir);
    });

    int askedAtSwitch = -1;
    int levelAfterSwitch = -1;
    const int result = driveWindowLoop([&](int pass) {
        if (pass == 1) {
            QSpinBox* spin = mainWindow->sceneEditor->sliderBank->strips[0]->spinBox;
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QStringLiteral("200"));
            QTest::keyClick(spin, Qt::Key_Return);
            languageList[1].action->trigger();
            return;
        }
        askedAtSwitch = changeQuestions(fake);
        levelAfterSwitch = zr733_controller->confData[img::sceneLevel(0, 0)];
        fake.answers << int(QMessageBox::Discard);
        mainWindow->close();
    });
    QCOMPARE(result, 0);
    QCOMPARE(askedAtSwitch, 0);
    QCOMPARE(levelAfterSwitch, 200);
    QCOMPARE(changeQuestions(fake), 1);
    QVERIFY(!mainWindow->isVisible());
}

QTEST_MAIN(TestWindowLoop)
#include "tst_window_loop.moc"
