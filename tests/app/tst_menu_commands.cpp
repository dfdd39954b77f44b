// The File, Upgrade and Help commands of the main window: each action
// reaches its one slot; files go through the operation panel; firmware is
// upgraded and verified on a simulated controller from a chosen file, the
// upgrade closing the auxiliary windows first; the Help and About texts;
// "Check upgrades", which names where to look while the maker's update
// page is not known; the interpreter command that would start such a page.

#include "app/launcher.h"
#include "app/maker_info.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "sim/sim_firmware.h"
#include "tests/link/upgrade_file_writer.h"
#include "tests/support/fake_launcher.h"
#include "window_bench.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString upgradeCaption = QStringLiteral("Choose an upgrade file for YVO ZR733 controller");
// Expected of both the open and the save dialog, which the tests tell apart by the recorded kind.
const QString configCaption = QStringLiteral("Choose a project description file for Zr733 controller");
// Any page: the command line of the interpreter does not depend on it.
const QString page = QStringLiteral("https://update.example/");

// Turns the short name in a data row into an action. The rows are filled in before any window
// exists, so they can hold a name but no pointer.
QAction* actionNamed(const gui_class* w, const QString& name)
{
    const QMap<QString, QAction*> actions {
        { "open", w->openAction },
        { "save", w->saveAction },
        { "clear", w->clearAction },
        { "upgrade", w->upgradeAction },
        { "verify", w->verifyAction },
        { "help", w->helpAction },
        { "about", w->aboutAction },
        { "check", w->checkUpgradesAction },
    };
    // A name that is not in the map gives a null pointer, and the caller triggers the result as it
    // is: a new row needs its entry above.
    return actions.value(name);
}

// The request codes the simulator saw from `from` on.
QList<int> codesFrom(const SimController* sim, int from)
{
    QList<int> codes;
    // `from` is a size of the log taken earlier, and so the index of the first request after that
    // moment. With 5 requests logged then, 0 to 4 are skipped and 5 is the first one copied; if
    // none has come since, the list is empty.
    for (int i = from; i < sim->requests.size(); ++i)
        codes << sim->requests[i].code;
    return codes;
}
} // namespace

// There is no init() or cleanup(): each test that needs a window builds its own bench as a local
// variable. It is torn down even when a failing QCOMPARE returns early, and no window is passed on
// to the next test.
class TestMenuCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared. One whose name ends in _data is not a
    // test but fills the table for the slot of the same name.
    void eachCommandReachesOneSlot_data();
    void eachCommandReachesOneSlot();
    void openThroughPanel();
    void saveThroughPanel();
    void upgradeCancelledKeepsWindows();
    void upgradeClosesWindowsFirst();
    void verifyKeepsWindows();
    void helpBox();
    void aboutBox();
    void aboutQt();
    void updatePage();
    void interpreterArguments_data();
    void interpreterArguments();
};

void TestMenuCommands::eachCommandReachesOneSlot_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("kind"); // of the one prompt, "" for none
    QTest::addColumn<QString>("title"); // "" when not looked at
    // Compared for file dialogs only, so the other kinds leave it empty.
    QTest::addColumn<QString>("filter");
    QTest::newRow("open") << "open"
                          << "open" << configCaption
                          << "Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)";
    QTest::newRow("save") << "save"
                          << "save" << configCaption
                          << "Orvanta project description (*.cfg733;*.zrg);;Orvanta 733 old-style config "
                             "(*.cfg);;All files (*)";
    QTest::newRow("clear") << "clear"
                           << "exec"
                           << ""
                           << "";
    // This row and the next expect the same dialog. What tells the two commands apart is the
    // controller's side, checked in upgradeClosesWindowsFirst and verifyKeepsWindows.
    QTest::newRow("upgrade") << "upgrade"
                             << "open" << upgradeCaption << "Upgrade (*.upg)";
    QTest::newRow("verify") << "verify"
                            << "open" << upgradeCaption << "Upgrade (*.upg)";
    QTest::newRow("help") << "help"
                          << "information"
                          << "YVO Orvanta733 - Help"
                          << "";
    QTest::newRow("about") << "about"
                           << "about"
                           << "YVO Orvanta733 - About"
                           << "";
    QTest::newRow("check upgrades") << "check"
                                    << "information"
                                    << "YVO Orvanta733 - Check upgrades"
                                    << "";
}

// One activation, one slot: exactly one prompt (file dialogs cancelled),
// and no page opened by any of them.
void TestMenuCommands::eachCommandReachesOneSlot()
{
    QFETCH(QString, action);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    WindowBench b(false);
    FakeLauncher launched;
    // This constructor copies the bytes, so the image keeps the state before the trigger. An array
    // that only pointed at confData would change along with it, and the comparison at the end
    // could not fail.
    const QByteArray image(reinterpret_cast<const char*>(b.link.object()->confData), int(img::imageSize));
    actionNamed(b.w, action)->trigger();
    const QList<FakePrompt::Shown>& shown = b.link.prompts.shown;
    // Checked before shown[0] is touched: a mismatch leaves the test here, so the index below is
    // not used on an empty list.
    QCOMPARE(shown.size(), kind.isEmpty() ? 0 : 1);
    if (!kind.isEmpty())
        QCOMPARE(shown[0].kind, kind);
    if (!title.isEmpty())
        QCOMPARE(shown[0].title, title);
    if (kind == QLatin1String("open") || kind == QLatin1String("save")) {
        QCOMPARE(shown[0].text, QStringLiteral("./")); // the dialog's start
        // Comparing with a list of one element also checks that only one file dialog was asked
        // for. The ";;" inside the element separates the choices of that one dialog.
        QCOMPARE(b.link.prompts.filters, QStringList { filter });
    }
    QVERIFY(launched.opened.isEmpty());
    // The log is not cleared beforehand, so this covers the building of the bench as well: nothing
    // up to here may have asked the controller anything.
    QCOMPARE(b.sim->requests.size(), 0);
    if (action != QLatin1String("clear")) // the clear dialog reloads, the others leave all as it was
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.link.object()->confData), int(img::imageSize)), image);
}

// "&Open file" is the panel's read button: its dialog, the auxiliary
// windows closed, then the file read.
void TestMenuCommands::openThroughPanel()
{
    WindowBench b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.cfg733"));
    {
        // A separate controller object writes the file, so the 77 can reach the bench's controller
        // only by being read from there.
        zr733_controller_class source;
        put16(source.confData, img::dmxOutCount, 77);
        QVERIFY(source.write_confDataToFile(path, false));
    }
    // Opens a monitoring window first, so that the empty flags and the cleared check mark below
    // show a change.
    b.w->viewInputsAction->trigger();
    QWidget visualisation;
    visualisation.show();
    vis_project->visWindow = &visualisation;
    b.link.prompts.clear();
    b.link.prompts.answers << path;
    b.w->openAction->trigger();
    // value(0) gives an empty record when there was no prompt, so a missing dialog fails the
    // comparison instead of indexing past the end.
    QCOMPARE(b.link.prompts.shown.value(0).kind, QStringLiteral("open"));
    QCOMPARE(b.link.prompts.shown.value(0).title, configCaption);
    // Entry 0 is the file dialog, entry 1 the message that follows it.
    QCOMPARE(b.link.prompts.texts().value(1), QStringLiteral("Data read from file\n    successful!"));
    QCOMPARE(get16(b.link.object()->confData, img::dmxOutCount), u16(77));
    QCOMPARE(b.link.object()->lastFile, path);
    QVERIFY(!visualisation.isVisible());
    QCOMPARE(b.box()->shownWindows, u16(0));
    QVERIFY(!b.w->viewInputsAction->isChecked());
    // `visualisation` was declared after the bench and is destroyed before it. The pointer is
    // taken back here so that vis_project does not keep the address of a dead widget while the
    // bench is torn down.
    vis_project->visWindow = nullptr;
}

void TestMenuCommands::saveThroughPanel()
{
    WindowBench b(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.cfg733"));
    put16(b.link.object()->confData, img::dmxOutCount, 99);
    b.link.prompts.answers << path;
    b.w->saveAction->trigger();
    QCOMPARE(b.link.prompts.shown.value(0).kind, QStringLiteral("save"));
    QCOMPARE(b.link.prompts.texts().value(1), "Data write to file " + path + "\nsuccessful!");
    // A fresh object reads the file, so the 99 must have gone through it and cannot be left over
    // from the controller that saved it.
    zr733_controller_class back;
    QCOMPARE(back.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(get16(back.confData, img::dmxOutCount), u16(99));
}

void TestMenuCommands::upgradeCancelledKeepsWindows()
{
    WindowBench b;
    b.w->viewInputsAction->trigger();
    b.w->viewDmxOutAction->trigger();
    b.sim->requests.clear();
    // No answer is queued, so the file dialog counts as cancelled and the command has to end
    // there.
    b.w->upgradeAction->trigger();
    QCOMPARE(b.link.prompts.count(QStringLiteral("open")), 1);
    // Together with the count above: the file dialog was the only prompt, and no message about a
    // result followed it.
    QCOMPARE(b.link.prompts.shown.size(), 1);
    QCOMPARE(b.box()->shownWindows, u16(shInputs | shDmxOut));
    QVERIFY(b.w->viewInputsAction->isChecked());
    QVERIFY(b.w->viewDmxOutAction->isChecked());
    QCOMPARE(b.sim->count(reqUpgrade), 0);
    QCOMPARE(b.sim->count(reqRestart), 0);
}

// Every window is gone before the upgrade asks the controller anything.
void TestMenuCommands::upgradeClosesWindowsFirst()
{
    WindowBench b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fw.upg"));
    const UpgradeFileWriter file = UpgradeFileWriter::everyBlock();
    file.save(path);
    b.w->viewInputsAction->trigger();
    b.w->viewStatesAction->trigger();
    b.w->viewDmxInAction->trigger();
    QCOMPARE(b.box()->shownWindows, u16(shInputs | shStates | shDmxIn));
    b.sim->requests.clear();
    // -1 means that the signal has not come yet. 0 could not serve for that, being a valid result:
    // closed before any request.
    qsizetype closedAt = -1;
    // Notes how long the request log is at the first clrMenu with all 16 bits set; a signal with
    // fewer bits is passed over. If 3 requests are logged by then, closedAt becomes 3 and stays
    // so, as it is no longer negative.
    connect(b.box(), &ctrl_monitor::clrMenu, this, [&](u16 flags) {
        if (closedAt < 0 && flags == 0xFFFF)
            closedAt = b.sim->requests.size();
    });
    b.link.prompts.answers << path;
    b.w->upgradeAction->trigger();
    QVERIFY(closedAt >= 0);
    // Splits the log at the mark. With closedAt at 3, this part holds requests 0 to 2, and the
    // part taken further down begins with request 3, so none falls between the two.
    const QList<int> before = codesFrom(b.sim, 0).mid(0, closedAt);
    for (int code : { reqFirmwareVersion, reqRestart, reqUpgrade })
        QVERIFY2(!before.contains(code), qPrintable(QString::number(code)));
    QVERIFY(codesFrom(b.sim, int(closedAt)).contains(reqUpgrade));
    QVERIFY(b.link.prompts.texts().contains(QStringLiteral("Upgrade successful!")));
    // Compares the order too: each block written once, from 0 to 4. The parentheses keep the macro
    // from taking the commas within the braces for its own separators.
    QCOMPARE(b.sim->firmware().written, (QList<int> { 0, 1, 2, 3, 4 }));
    QCOMPARE(b.checkMarks(), (QList<bool> { false, false, false, false }));
    // The flags and check marks only say what is recorded about the windows; this counts the
    // windows themselves.
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
}

// Verification asks for the same file but closes no window itself.
void TestMenuCommands::verifyKeepsWindows()
{
    WindowBench b;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fw.upg"));
    const UpgradeFileWriter file = UpgradeFileWriter::everyBlock();
    file.save(path);
    // Install the firmware first, through the menu; the windows opened right
    // after the upgrade find the controller running it.
    b.link.prompts.answers << path;
    b.w->upgradeAction->trigger();
    QVERIFY(b.link.prompts.texts().contains(QStringLiteral("Upgrade successful!")));
    b.link.prompts.clear();
    b.w->viewInputsAction->trigger();
    b.w->viewDmxOutAction->trigger();
    QCOMPARE(b.box()->shownWindows, u16(shInputs | shDmxOut));
    QCOMPARE(b.checkMarks(), (QList<bool> { true, false, true, false }));
    QVERIFY(b.link.prompts.shown.isEmpty());
    b.link.prompts.clear();
    b.sim->requests.clear();
    qsizetype closedAt = -1;
    // Here any clrMenu sets the mark, whatever its flags, so the closing of a single window would
    // be noticed too.
    connect(b.box(), &ctrl_monitor::clrMenu, this, [&](u16) {
        if (closedAt < 0)
            closedAt = b.sim->requests.size();
    });
    b.link.prompts.answers << path;
    b.w->verifyAction->trigger();
    QCOMPARE(b.link.prompts.shown.value(0).title, upgradeCaption);
    QCOMPARE(b.link.prompts.filters, QStringList { "Upgrade (*.upg)" });
    QVERIFY(b.link.prompts.texts().contains(QStringLiteral("Verification successful!")));
    QCOMPARE(b.sim->firmware().readBack, (QList<int> { 0, 1, 2, 3, 4 }));
    // The windows stood through the whole check; only the controller's
    // restart into its firmware afterwards takes the link and them along.
    QVERIFY(closedAt > 0);
    const QList<int> before = codesFrom(b.sim, 0).mid(0, closedAt);
    QVERIFY(before.contains(reqRestart));
    // All the reads must lie before the mark. Had a window closed after the third of them, the
    // count would be 3 and not fw::blockCount.
    QCOMPARE(before.count(reqVerifyRead), fw::blockCount);
}

void TestMenuCommands::helpBox()
{
    WindowBench b(false);
    b.w->helpAction->trigger();
    QCOMPARE(b.link.prompts.shown.size(), 1);
    QCOMPARE(b.link.prompts.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(b.link.prompts.shown[0].title, QStringLiteral("YVO Orvanta733 - Help"));
    QCOMPARE(b.link.prompts.shown[0].text,
        QStringLiteral("Please call or send an email.\n\n"
                       "Telephone, fax and e-mail of the maker are given\n"
                       "in the documentation of your ZR733 controller."));
}

void TestMenuCommands::aboutBox()
{
    WindowBench b(false);
    b.w->aboutAction->trigger();
    QCOMPARE(b.link.prompts.shown.size(), 1);
    QCOMPARE(b.link.prompts.shown[0].kind, QStringLiteral("about"));
    QCOMPARE(b.link.prompts.shown[0].title, QStringLiteral("YVO Orvanta733 - About"));
    // The whole text is compared, release number included, so a new release number has to be
    // entered here as well.
    QCOMPARE(b.link.prompts.shown[0].text,
        QStringLiteral("Software for ZR733 controller configuration.\n"
                       "Release:   3.4.1.1\n"
                       "\n"
                       "YVO\n"
                       "The maker's full name, postal address, telephone, fax,\n"
                       "tax number and e-mail are given in the documentation\n"
                       "of your ZR733 controller."));
}

// Reached by no menu entry, only through the meta-object.
void TestMenuCommands::aboutQt()
{
    WindowBench b(false);
    // The slot is looked up by name at run time, so renaming it still compiles and shows up here,
    // where invokeMethod returns false. The window lives in this thread, so the slot has finished
    // when the call returns.
    QVERIFY(QMetaObject::invokeMethod(b.w, "slotMenuHelpAboutQT"));
    QCOMPARE(b.link.prompts.shown.size(), 1);
    QCOMPARE(b.link.prompts.shown[0].kind, QStringLiteral("aboutQt"));
    QCOMPARE(b.link.prompts.shown[0].title, QStringLiteral("About Qt libraries: "));
}

// The maker's page is not known: no page that is not the maker's opens,
// and the box says where new releases are named instead.
void TestMenuCommands::updatePage()
{
    WindowBench b(false);
    FakeLauncher launched;
    b.w->checkUpgradesAction->trigger();
    QVERIFY(launched.opened.isEmpty());
    QCOMPARE(b.link.prompts.shown.size(), 1);
    QCOMPARE(b.link.prompts.shown[0].kind, QStringLiteral("information"));
    QVERIFY(b.link.prompts.shown[0].text.contains(QStringLiteral("documentation of your ZR733 controller")));
}

void TestMenuCommands::interpreterArguments_data()
{
    QTest::addColumn<QByteArray>("comSpec");
    // An unset variable and an empty one are separate cases. The byte array alone cannot tell them
    // apart, since its constData() is not null even when it is empty; this flag makes the test
    // pass a null pointer instead.
    QTest::addColumn<bool>("comSpecSet");
    QTest::addColumn<bool>("osSet");
    QTest::addColumn<QString>("program"); // "" for nothing started
    QTest::addColumn<QStringList>("arguments");
    const QByteArray cmd("C:\\WINDOWS\\system32\\cmd.exe");
    // An interpreter path of `length` characters.
    const auto path = [](int length) { return "C:\\" + QByteArray(length - 11, 'd') + "\\cmd.exe"; };
    // The fixed parts of such a path take 11 characters, 3 for the drive and 8 for "\cmd.exe". So
    // path(115) fills in 104 letters: 3 + 104 + 8 = 115. This is the longest path still accepted;
    // the row with 116 expects nothing to be started.
    const QByteArray longest = path(115);
    QTest::newRow("OS set") << cmd << true << true << QString::fromLatin1(cmd) << QStringList { "/c", "start", page };
    // Without the OS value the arguments lack "/c" and begin with "start".
    QTest::newRow("OS unset") << QByteArray("C:\\COMMAND.COM") << true << false << "C:\\COMMAND.COM"
                              << QStringList { "start", page };
    QTest::newRow("ComSpec missing") << QByteArray() << false << true << "" << QStringList {};
    QTest::newRow("ComSpec empty") << QByteArray() << true << true << "" << QStringList {};
    QTest::newRow("115 characters") << longest << true << true << QString::fromLatin1(longest)
                                    << QStringList { "/c", "start", page };
    QTest::newRow("116 characters") << path(116) << true << true << "" << QStringList {};
    QTest::newRow("far too long") << QByteArray(4000, 'x') << true << false << "" << QStringList {};
}

void TestMenuCommands::interpreterArguments()
{
    QFETCH(QByteArray, comSpec);
    QFETCH(bool, comSpecSet);
    QFETCH(bool, osSet);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const interpreter_command c
        = interpreterCommand(comSpecSet ? comSpec.constData() : nullptr, osSet ? "Windows_NT" : nullptr, page);
    // A null QString equals an empty one, so the "" in the rows fits either form of no program.
    QCOMPARE(c.program, program);
    QCOMPARE(c.arguments, arguments);
}

// Supplies main() with the application object that the windows need. The include after it brings
// in the meta-object code, needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestMenuCommands)
#include "tst_menu_commands.moc"
