// The window loop: a language switch rebuilds the main window with the new
// translator installed and the model untouched; closing the window ends the
// loop; the tear-down takes the window before the model. A window rebuilt
// while connected to a simulated controller shows the link, the mode, the
// freeze and the file in its title as the window that connected it did.

#include "app/command_line.h"
#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/program_run.h"
#include "widgets/my_time_edit.h"
#include "editors/settings/active_scene_generator.h"
#include "editors/settings/as_conf_widget.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/zr733_controller_class.h"
#include "tests/app/window_loop_driver.h"
#include "tests/link/link_fixture.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestWindowLoop : public QObject
{
    Q_OBJECT
private slots:
    void switchesThenClose();
    void rebuildShowsTheLink_data();
    void rebuildShowsTheLink();
    void activeScenesOfAFileNamedAtStart();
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
        view << QStringLiteral("%1 checked %2 enabled %3").arg(b->text()).arg(b->isChecked()).arg(b->isEnabled());
    return view;
}

// The requests that would change the controller's state.
QList<int> changingRequests(const SimController* s)
{
    QList<int> counts;
    for (int code : { reqSetMode, reqFreeze, reqUnfreeze, reqLiveScene, reqLiveValue, reqRestart })
        counts << s->count(code);
    return counts;
}
} // namespace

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
        v.levelTabEnabled = mainWindow->tabWidget_actives->isTabEnabled(1);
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

QTEST_MAIN(TestWindowLoop)
#include "tst_window_loop.moc"
