// The main window's menus and clock: every menu with its entries, texts,
// status tips, icons and check boxes; the Language menu built from the
// language list; the status-bar explanations of the menu titles; the
// one-second clock on the operation panel against a simulated controller.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "resources/init_resources.h"
#include "tests/app/main_window_test.h"
#include "visual/project/v_project.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {
// Builds the main window from a prepared language list and compares its menus with tables of
// expected texts, tips and icons. init() opens the bench and sets the language variables before
// each test and each data row, but leaves build() to the test, so that a test can first change the
// list or add a simulated controller. cleanup() closes the bench and resets the list. Triggered
// entries are judged by their effect: a recorded prompt, a closed window, a signal of the mapper.
// The clock tests call timerTimeUpdate() themselves and do not wait for the timer.
const QString dashes = QStringLiteral("------,  --.--.----  --:--:--");

language_rec language(const char* name, const char* code)
{
    // The record starts without an action; languageMenu checks that it points to its menu entry
    // once the window is built.
    return language_rec { QString::fromUtf8(name), QString::fromLatin1(code), nullptr, nullptr };
}

// What a menu shows: entry texts, a separator as "-".
QStringList entries(const QMenu* menu)
{
    QStringList texts;
    // The texts keep their "&" marks, so comparing the lists covers the shortcut letters and the
    // order of the entries as well as the wording.
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}
} // namespace

class TestMenus : public MainWindowTest
{
    Q_OBJECT
private slots:
    // Run once, before the first init(): the icons are looked up under ":/" paths, which exist
    // only once the resources are registered.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void menuBar_data();
    void menuBar();
    void actions_data();
    void actions();
    void languageMenu_data();
    void languageMenu();
    void commands();
    void hover_data();
    void hover();
    void clockTimer();
    void clockFollowsSimulator();
};

void TestMenus::init()
{
    openBench();
    // One language is enough for most tests, and installedLanguage is its index in this list. This
    // has to stand before build(), which makes the Language menu from the list.
    languageList = { language("English", "en") };
    installedLanguage = 0;
    requestedLanguage = -1;
}

// Qt Test calls this after a failed test too, so one failure does not leave its window or
// languages to the next test.
void TestMenus::cleanup()
{
    closeBench();
    // Emptied only after the bench is closed, since the records point to actions of the window.
    // The -1 below then fits a list without entries.
    languageList.clear();
    installedLanguage = -1;
}

void TestMenus::menuBar_data()
{
    // The index of the title in the menu bar, counted from 0; menuBar() also uses it to pick the
    // window's member for the same menu.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("statusTip");
    QTest::newRow("file") << 0 << "&File" << QStringList { "&Open file", "&Save file", "&Clear", "&Exit" }
                          << "Operations on files and exit";
    QTest::newRow("language") << 1 << "&Language" << QStringList { "English" } << "Change application language";
    QTest::newRow("views") << 2 << "&Views"
                           << QStringList { "View &Inputs", "View &States", "View &DMX output", "View DM&X input", "-",
                                  "Design mode", "Visualisation mode", "-", "Close aux. &windows" }
                           << "Auxiliary windows control";
    QTest::newRow("upgrade") << 3 << "&Upgrade"
                             << QStringList { "C&heck upgrades", "&Upgrade ZR733", "&Verify firmware" }
                             << "Firmware version management";
    QTest::newRow("help") << 4 << "&Help" << QStringList { "&Help", "&About" }
                          << "Short informations about application";
}

void TestMenus::menuBar()
{
    QFETCH(int, position);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    QFETCH(QString, statusTip);
    build();
    const QList<QAction*> bar = w->menubar->actions();
    // Has to pass before bar[position] is read. It also fails when a sixth menu is added, which no
    // row would look at.
    QCOMPARE(bar.size(), 5);
    QMenu* menu = bar[position]->menu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), title);
    QCOMPARE(entries(menu), shown);
    QCOMPARE(menu->statusTip(), statusTip);
    const QList<QMenu*> members { w->fileMenu, w->languageMenu, w->viewsMenu, w->upgradeMenu, w->helpMenu };
    // A right title does not yet prove that the window's own pointer leads to this menu, so the
    // two pointers are compared.
    QCOMPARE(members[position], menu);
}

void TestMenus::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusTip");
    // Empty for an entry that must have no icon; otherwise the path of a file that must exist in
    // the resources.
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("exit") << "&Exit"
                          << "Close application"
                          << ":/exit.png" << false;
    QTest::newRow("open") << "&Open file"
                          << "Open configuration file"
                          << ":/fileopen.png" << false;
    QTest::newRow("save") << "&Save file"
                          << "Save configuration file"
                          << ":/filesave.png" << false;
    QTest::newRow("clear") << "&Clear"
                           << "Clear current configuration"
                           << ":/filenew.png" << false;
    QTest::newRow("inputs") << "View &Inputs"
                            << "Show inputs' state in another window"
                            << "" << true;
    QTest::newRow("states") << "View &States"
                            << "Show internal states in another window"
                            << "" << true;
    QTest::newRow("dmx out") << "View &DMX output"
                             << "Show DMX output channels in another window"
                             << "" << true;
    QTest::newRow("dmx in") << "View DM&X input"
                            << "Show DMX input channels in another window"
                            << "" << true;
    QTest::newRow("design") << "Design mode"
                            << "Check or modify your visualisation project"
                            << "" << true;
    QTest::newRow("vis") << "Visualisation mode"
                         << "Visualise your show on the screen"
                         << "" << true;
    QTest::newRow("close aux") << "Close aux. &windows"
                               << "Close all auxiliary windows"
                               << "" << false;
    QTest::newRow("check") << "C&heck upgrades"
                           << "Search for updates at YVO website"
                           << ":/szukaj.png" << false;
    QTest::newRow("upgrade") << "&Upgrade ZR733"
                             << "Send upgrade to ZR733 controller"
                             << ":/wrench.png" << false;
    QTest::newRow("verify") << "&Verify firmware"
                            << "Verify firmware"
                            << ":/verify.png" << false;
    QTest::newRow("help") << "&Help"
                          << "How to get help"
                          << ":/message.png" << false;
    QTest::newRow("about") << "&About"
                           << "Information about application"
                           << ":/xl_sh.png" << false;
}

void TestMenus::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);
    build();
    const QList<QAction*> all { w->exitAction, w->openAction, w->saveAction, w->clearAction, w->viewInputsAction,
        w->viewStatesAction, w->viewDmxOutAction, w->viewDmxInAction, w->designModeAction, w->visModeAction,
        w->closeAuxAction, w->checkUpgradesAction, w->upgradeAction, w->verifyAction, w->helpAction, w->aboutAction };
    // Looks for the entry by text and status tip together, so a right text with a wrong tip is not
    // found either. An action that was not created is skipped as null, and the test then fails at
    // the check below with the text of the row instead of crashing.
    QAction* action = nullptr;
    for (QAction* a : all)
        if (a && a->text() == text && a->statusTip() == statusTip)
            action = a;
    QVERIFY2(action, qPrintable(text));
    // The cast gives both sides of the comparison the same pointer type.
    QCOMPARE(action->parent(), static_cast<QObject*>(w));
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->isChecked());
    // Only key sequences are meant here; the letters marked with "&" in the texts are not part of
    // shortcut().
    QVERIFY(action->shortcut().isEmpty());
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
    } else {
        // An icon made from a file name can be non-null though the file does not exist, so the
        // file is looked for separately.
        QVERIFY(QFile::exists(icon));
        QVERIFY(!action->icon().isNull());
    }
}

void TestMenus::languageMenu_data()
{
    QTest::addColumn<QList<language_rec>>("languages");
    // One value for each language of the row, in the same order: whether its entry must carry an
    // icon.
    QTest::addColumn<QList<bool>>("icons");
    QTest::newRow("English only") << QList<language_rec> { language("English", "en") } << QList<bool> { true };
    QTest::newRow("three, one without icon")
        << QList<language_rec> { language("English", "en"), language("Deutsch", "de"), language("unknown", "xx") }
        << QList<bool> { true, true, false };
    // A language the program has no name for is named as the parameters
    // file names it, as someone typed it there.
    QTest::newRow("a typed name with '&'") << QList<language_rec> { language("English", "en"),
        language("Kiswahili & Sheng", "sw"), language("&Tok Pisin", "tp") }
                                           << QList<bool> { true, false, false };
}

void TestMenus::languageMenu()
{
    QFETCH(QList<language_rec>, languages);
    QFETCH(QList<bool>, icons);
    // Replaces the list from init() before the window is built; a change after build() would come
    // too late for the menu.
    languageList = languages;
    build();
    // Only the mapping is looked at here: the switch itself would write the
    // parameters file into the working directory.
    QObject::disconnect(w->languageMapper, nullptr, w, nullptr);
    // The disconnect above removes only what ends at the window. The actions still reach the
    // mapper, and the spy records the number it sends.
    QSignalSpy sent(w->languageMapper, &QSignalMapper::mappedInt);
    const QList<QAction*> shown = w->languageMenu->actions();
    QCOMPARE(shown.size(), languages.size());
    QCOMPARE(w->languageMenu->toolTip(), QStringLiteral("Language"));
    for (int i = 0; i < languages.size(); ++i) {
        QAction* a = shown[i];
        // Checked on the program's list and not on the row's copy, since it is the program's
        // records that receive the actions.
        QCOMPARE(languageList[i].action, a);
        // Shown as named, no letter of it a shortcut.
        QCOMPARE(a->iconText(), languages[i].name);
        // A plain "&" would mark the next letter as a shortcut, and iconText() would drop it. Both
        // checks hold when the sign is doubled: "Kiswahili && Sheng" gives no mnemonic and is
        // stripped back to "Kiswahili & Sheng".
        QVERIFY2(QKeySequence::mnemonic(a->text()).isEmpty(), qPrintable(a->text()));
        QCOMPARE(a->statusTip(), QStringLiteral("Change language to: ") + languages[i].name);
        QCOMPARE(!a->icon().isNull(), icons[i]);
        QVERIFY(!a->isCheckable());
        QVERIFY(a->isEnabled());
        a->trigger();
        // One more signal for each trigger, so an entry that sends none or two is caught at once.
        // The number sent must be the language's index in the list.
        QCOMPARE(sent.size(), i + 1);
        QCOMPARE(sent.last().at(0).toInt(), i);
    }
}

// The commands whose work exists reach it: "&Clear" runs the clear dialog,
// "Close aux. &windows" closes the visualisation window.
void TestMenus::commands()
{
    build();
    w->clearAction->trigger();
    QCOMPARE(link->prompts.count(QStringLiteral("exec")), 1);
    QWidget aux;
    aux.show();
    vis_project->visWindow = &aux;
    w->closeAuxAction->trigger();
    QVERIFY(!aux.isVisible());
    // `aux` dies at the end of this function, while the window is closed only afterwards in
    // cleanup(); the pointer must not outlast the widget.
    vis_project->visWindow = nullptr;
}

void TestMenus::hover_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    QTest::newRow("file") << 0 << "Operations on files and exit";
    QTest::newRow("language") << 1 << "Change application language";
    // "before" is the message the test itself puts up. Hovering over this title is thus expected
    // to change nothing, although the menu has a status tip of its own.
    QTest::newRow("views") << 2 << "before";
    QTest::newRow("upgrade") << 3 << "Firmware version management";
    QTest::newRow("help") << 4 << "Short informations about application";
}

void TestMenus::hover()
{
    QFETCH(int, position);
    QFETCH(QString, message);
    build();
    // With a message already there, a title that leaves the status bar alone can be told from one
    // that clears it.
    w->statusBar()->showMessage(QStringLiteral("before"));
    // Emitting the signal by hand runs the connected slots without needing a mouse or an open
    // menu.
    emit w->menubar->hovered(w->menubar->actions().at(position));
    QCOMPARE(w->statusBar()->currentMessage(), message);
    // An entry of a menu is not a title: nothing changes.
    emit w->menubar->hovered(w->exitAction);
    QCOMPARE(w->statusBar()->currentMessage(), message);
}

void TestMenus::clockTimer()
{
    build();
    QVERIFY(w->clockTimer);
    QCOMPARE(w->clockTimer->parent(), static_cast<QObject*>(w));
    QCOMPARE(w->clockTimer->interval(), 1000);
    QVERIFY(!w->clockTimer->isSingleShot());
    QVERIFY(w->clockTimer->isActive());
    // Called directly, so the test does not wait a second for the first tick.
    w->timerTimeUpdate();
    QVERIFY(w->rightPanel->clockLabel);
    QCOMPARE(w->rightPanel->clockLabel->text(), dashes); // no controller: dashes
}

void TestMenus::clockFollowsSimulator()
{
    // Added before the window is built and connected, so that setConnection(true) finds a
    // controller.
    SimController* sim = link->add(serials::a);
    build();
    w->clockTimer->stop(); // the ticks are driven by hand on the virtual clock
    link->object()->setConnection(true);
    // Without a connection the panel would show dashes; checking here makes such a failure point
    // to the link and not to the clock.
    QVERIFY(link->object()->connected);
    QVERIFY(w->rightPanel->clockLabel);
    // The controller's clock goes its own way (a Saturday in 2024): the
    // panel shows the controller's time, running on second by second.
    QVERIFY(sim->clock().setRecord(QByteArray::fromHex("0000140215062400")));
    // The moment the controller's clock was just set to, written out as the starting point for the
    // expected texts.
    const QDateTime set(QDate(2024, 6, 15), QTime(14, 0, 0));
    // The day name is fixed at day 2, Tuesday, although 15 June 2024 is a Saturday: the panel must
    // not work the weekday out from the date. The first text is therefore "Tue, 15.06.2024
    // 14:00:00".
    const auto shownAt = [](const QDateTime& t) {
        return QLocale(QLocale::English).dayName(2, QLocale::ShortFormat)
            + t.toString(QStringLiteral(", dd.MM.yyyy  hh:mm:ss"));
    };
    w->timerTimeUpdate();
    QCOMPARE(w->rightPanel->clockLabel->text(), shownAt(set));
    // Each round moves the virtual clock by 1000 ms and makes one tick by hand. The expected time
    // is counted from `set`, so after the second round it is 14:00:02, and a second lost in an
    // earlier round would still show.
    for (int second = 1; second <= 3; ++second) {
        link->clock.advance(1000);
        w->timerTimeUpdate();
        QCOMPARE(w->rightPanel->clockLabel->text(), shownAt(set.addSecs(second)));
    }
    // The link gone: dashes again.
    link->object()->setConnection(false);
    w->timerTimeUpdate();
    QCOMPARE(w->rightPanel->clockLabel->text(), dashes);
}

// One TestMenus object serves the whole run, so whatever a test changes in it lasts until init()
// or cleanup() sets it anew.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
