// Taking scenes and masks from the DMX input: the combination rules, the
// destination choice, the temporary transparency against the simulated
// controller and its output DMX values window, and saving what that window
// shows into the configuration.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/scenes/dmx_level_combination.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "sim/sim_live.h"
#include "tests/link/monitor_fixture.h"
#include "tests/support/group_box_click.h"
#include "visual/project/v_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QtTest>

namespace {
// The transparency requests a controller received, by value.
QList<int> transparencyRequestsTo(const SimController* sim)
{
    QList<int> values;
    for (const SimRequest& r : sim->requests)
        if (r.code == reqTransparency)
            values << r.value;
    return values;
}

const QString improperText
    = QStringLiteral("To use the temporary transparency feature\nfirmware version 3.01.000 or higher is required.\n"
                     "Please upgrade!\nOr set transparency manually for programming time.");

// A scene editor beside a monitoring box, both over a controller on the
// simulated bus with the given firmware.
struct DmxInputRig
{
    explicit DmxInputRig(qint8 major = 3, qint8 minor = 1, qint16 build = 0)
        : m(major, minor, build)
    {
        page.resize(860, 690);
        editor = std::make_unique<ascene_settings_widget>(m.o(), &page);
        editor->setMonitorBox(m.box.get());
        m.f.prompts.clear();
    }
    ~DmxInputRig()
    {
        editor.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The transparency requests the controller received, by value.
    QList<int> transparencyRequests() const { return transparencyRequestsTo(m.sim); }
    pokaz* window() const { return m.box->dmxOutWindow; }
    // Windows closed are gone, and their closing has been heard.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void check(bool on) { editor->dmxInputBox->setChecked(on); }
    u8* image() { return m.o()->confData; }

    MonitorFixture m;
    QWidget page;
    std::unique_ptr<ascene_settings_widget> editor;
};

// The shown main window over a controller with firmware 3.01, its scene
// editor's "Copying" tab in sight, the group ticked by a click as a person
// ticks it. `withWindow` false: the output window's first reading fails, so
// the group is on with no window.
struct ShownWindowRig
{
    explicit ShownWindowRig(bool withWindow)
        : m(3, 1, 0)
    {
        vis_project = new v_project;
        window = new gui_class(m.o(), nullptr);
        window->show();
        window->tabWidget_main->setCurrentIndex(mtScenes);
        editor()->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
        m.f.prompts.clear();
        if (!withWindow)
            m.mon->spoilValuesChecksum();
    }
    ~ShownWindowRig()
    {
        // The monitoring ticker may sleep on the test's clock: let it go first.
        m.clock.release();
        delete window;
        delete vis_project;
        vis_project = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ascene_settings_widget* editor() const { return window->sceneEditor; }
    right_panel_widget* panel() const { return window->rightPanel; }
    pokaz* output() const { return window->ctrlMonitor->dmxOutWindow; }
    bool transparent() { return m.sim->live().transparent(); }
    QList<int> transparencyRequests() const { return transparencyRequestsTo(m.sim); }
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MonitorFixture m;
    gui_class* window = nullptr;
};

QByteArray ramp(int mul, int add)
{
    QByteArray b(512, '\0');
    for (int c = 0; c < 512; ++c)
        b[c] = char((c * mul + add) % 256);
    return b;
}

QStringList comboItems(const QComboBox* c)
{
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << QStringLiteral("%1=%2").arg(c->itemText(i)).arg(c->itemData(i).toInt());
    return items;
}
} // namespace

class TestSceneDmxInput : public QObject
{
    Q_OBJECT
private slots:
    void combination_data();
    void combination();
    void destinationChoice();
    void switchingOn_data();
    void switchingOn();
    void switchingOff_data();
    void switchingOff();
    void saveCombines_data();
    void saveCombines();
    void closingTheWindowEnds();
    void saveWithoutWindow();
    void otherWindowsCloseQuietly();
    void connectionLost_data();
    void connectionLost();
    void mainWindowWiring();
    void refusedOffIsReported();
    void leavingSwitchesOff_data();
    void leavingSwitchesOff();
    void linkLostWhileTransparent_data();
    void linkLostWhileTransparent();
};

void TestSceneDmxInput::combination_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("incoming");
    QTest::addColumn<int>("result");
    QTest::newRow("overwrite") << 1 << 200 << 17 << 17;
    QTest::newRow("bigger win, incoming") << 2 << 10 << 200 << 200;
    QTest::newRow("bigger win, stored") << 2 << 201 << 200 << 201;
    QTest::newRow("linear rounds down") << 3 << 255 << 0 << 127;
    QTest::newRow("linear 254 255") << 3 << 254 << 255 << 254;
    QTest::newRow("multiply 255 x 128") << 4 << 255 << 128 << 128;
    QTest::newRow("multiply 128 x 255") << 4 << 128 << 255 << 128;
    QTest::newRow("multiply 128 x 128") << 4 << 128 << 128 << 65;
    QTest::newRow("multiply 255 x 255") << 4 << 255 << 255 << 255;
    QTest::newRow("multiply by 0") << 4 << 200 << 0 << 0;
    QTest::newRow("multiply 0 by") << 4 << 0 << 200 << 0;
    QTest::newRow("invert 0") << 5 << 9 << 0 << 255;
    QTest::newRow("invert 255") << 5 << 9 << 255 << 0;
    QTest::newRow("unknown keeps") << 6 << 9 << 100 << 9;
}

void TestSceneDmxInput::combination()
{
    QFETCH(int, code);
    QFETCH(int, stored);
    QFETCH(int, incoming);
    QFETCH(int, result);
    QCOMPARE(int(dmxCombineLevel(code, u8(stored), u8(incoming))), result);
    u8 levels[3] = { u8(stored), u8(stored), u8(stored) };
    const u8 in[3] = { u8(incoming), u8(incoming), u8(incoming) };
    QCOMPARE(dmxCombineLevels(code, levels, in, 3), dmxCombineKnown(code));
    QCOMPARE(int(levels[2]), result);
}

void TestSceneDmxInput::destinationChoice()
{
    DmxInputRig r;
    ascene_settings_widget* e = r.editor.get();
    const QStringList sceneItems { "Overwrite=1", "Mixed (bigger win)=2", "Mixed linear=3", "Multiplication=4" };
    QCOMPARE(comboItems(e->combineCombo), sceneItems);
    QCOMPARE(e->saveAsItem->maximum(), 3072);
    // The choices are usable while the group is on.
    QVERIFY(!e->saveMaskRadio->isEnabled());
    r.check(true);
    QVERIFY(e->saveMaskRadio->isEnabled());
    e->saveAsItem->setValue(3072);
    e->combineCombo->setCurrentIndex(2);

    e->saveMaskRadio->click();
    QVERIFY(e->saveMaskRadio->isChecked());
    QCOMPARE(comboItems(e->combineCombo), (QStringList { "Overwrite=1", "Multiplication=4", "Invert + overwrite=5" }));
    QCOMPARE(e->combineCombo->currentIndex(), 0);
    QCOMPARE(e->saveAsItem->maximum(), 256);
    QCOMPARE(e->saveAsItem->value(), 256);

    // The radio already chosen resets the combination too.
    e->combineCombo->setCurrentIndex(2);
    e->saveMaskRadio->click();
    QCOMPARE(e->combineCombo->currentIndex(), 0);
    QCOMPARE(e->combineCombo->count(), 3);

    e->saveSceneRadio->click();
    QCOMPARE(comboItems(e->combineCombo), sceneItems);
    QCOMPARE(e->saveAsItem->maximum(), 3072);
    QCOMPARE(e->saveAsItem->value(), 256);
}

void TestSceneDmxInput::switchingOn_data()
{
    QTest::addColumn<int>("minor"); // firmware 3.minor.0
    // The version cannot be read on a later link: the one read before is stale.
    QTest::addColumn<bool>("versionUnread");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("success") << 1 << false << true << 0 << QStringList() << QList<int> { 0x0100 } << true << true
                             << true;
    QTest::newRow("not connected") << 1 << false << false << 0 << QStringList { "Controller error|Not connected!" }
                                   << QList<int>() << false << false << false;
    QTest::newRow("firmware 3.00") << 0 << false << true << 0 << QStringList { "Improper firmware!|" + improperText }
                                   << QList<int>() << true << true << false;
    QTest::newRow("firmware unreadable") << 1 << true << true << 0
                                         << QStringList { "Improper firmware!|" + improperText } << QList<int>() << true
                                         << true << false;
    QTest::newRow("refused") << 1 << false << true << 10 << QStringList { "Controller error|Action failed!" }
                             << QList<int>(10, 0x0100) << false << false << false;
    // One refusal is taken by the retries.
    QTest::newRow("refused once") << 1 << false << true << 1 << QStringList() << QList<int> { 0x0100, 0x0100 } << true
                                  << true << true;
}

void TestSceneDmxInput::switchingOn()
{
    QFETCH(int, minor);
    QFETCH(bool, versionUnread);
    QFETCH(bool, connected);
    QFETCH(int, refusals);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, requests);
    QFETCH(bool, checked);
    QFETCH(bool, window);
    QFETCH(bool, transparent);

    DmxInputRig r(3, qint8(minor), minor ? 0 : 7);
    if (versionUnread) {
        r.m.o()->setConnection(false);
        r.m.sim->faults().refuse(reqFirmwareVersion, 10);
        r.m.o()->setConnection(true);
        QVERIFY(r.m.o()->isConnected());
        r.m.f.prompts.clear();
    }
    if (!connected) {
        r.m.o()->setConnection(false);
        r.m.f.prompts.clear();
    }
    if (refusals)
        r.m.sim->faults().refuse(reqTransparency, refusals);
    r.m.sim->requests.clear();
    r.check(true);

    QStringList shown;
    for (const FakePrompt::Shown& s : r.m.f.prompts.shown)
        shown << s.title + "|" + s.text;
    QCOMPARE(shown, messages);
    QCOMPARE(r.transparencyRequests(), requests);
    QCOMPARE(r.editor->dmxInputBox->isChecked(), checked);
    QCOMPARE(r.editor->transparencyActive(), checked);
    QCOMPARE(r.window() != nullptr, window);
    QCOMPARE(r.m.sim->live().transparent(), transparent);
    if (window)
        QVERIFY(r.window()->isVisible());
    // The box hides the window only while the group is on.
    QVERIFY(!r.editor->hideMonitorBox->isChecked());
    r.editor->hideMonitorBox->setChecked(true);
    if (window)
        QCOMPARE(r.window()->isHidden(), checked);
}

void TestSceneDmxInput::switchingOff_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("window hidden closes") << true;
    QTest::newRow("window in sight stays") << false;
}

void TestSceneDmxInput::switchingOff()
{
    QFETCH(bool, hidden);
    DmxInputRig r;
    r.check(true);
    QVERIFY(r.window());
    r.editor->hideMonitorBox->setChecked(hidden);
    QCOMPARE(r.window()->isHidden(), hidden);
    r.m.sim->requests.clear();

    r.check(false);
    r.settle();
    QCOMPARE(r.transparencyRequests(), QList<int> { 0 });
    QVERIFY(!r.m.sim->live().transparent());
    QCOMPARE(r.window() == nullptr, hidden);
    QVERIFY(!r.editor->dmxInputBox->isChecked());
    QVERIFY(!r.editor->hideMonitorBox->isChecked());
    QVERIFY(r.m.f.prompts.shown.isEmpty());
    // The box no longer drives the window.
    if (!hidden) {
        r.editor->hideMonitorBox->setChecked(true);
        QVERIFY(r.window()->isVisible());
    }
    // On again, the box is connected once more.
    r.check(true);
    QVERIFY(r.window());
    r.editor->hideMonitorBox->setChecked(true);
    QVERIFY(r.window()->isHidden());
    r.editor->hideMonitorBox->setChecked(false);
    QVERIFY(r.window()->isVisible());
}

void TestSceneDmxInput::saveCombines_data()
{
    QTest::addColumn<bool>("mask");
    QTest::addColumn<int>("item"); // 1-based
    QTest::addColumn<int>("choice"); // index in the combination box
    QTest::addColumn<int>("code");
    QTest::newRow("scene 3072, bigger win") << false << 3072 << 1 << 2;
    QTest::newRow("scene 1, overwrite") << false << 1 << 0 << 1;
    QTest::newRow("scene 17, linear") << false << 17 << 2 << 3;
    QTest::newRow("mask 256, invert") << true << 256 << 2 << 5;
    QTest::newRow("mask 1, multiplication") << true << 1 << 1 << 4;
}

void TestSceneDmxInput::saveCombines()
{
    QFETCH(bool, mask);
    QFETCH(int, item);
    QFETCH(int, choice);
    QFETCH(int, code);
    DmxInputRig r;
    const u32 base = mask ? img::maskLevel(item - 1, 0) : img::sceneLevel(item - 1, 0);
    const QByteArray incoming = ramp(7, 3);
    const QByteArray stored = ramp(13, 5);
    memcpy(r.image() + base, stored.constData(), 512);
    r.m.sim->live().setInput(incoming);
    const QByteArray before(reinterpret_cast<const char*>(r.image()), int(img::imageSize));

    r.check(true);
    ascene_settings_widget* e = r.editor.get();
    (mask ? e->saveMaskRadio : e->saveSceneRadio)->click();
    e->saveAsItem->setValue(item);
    e->combineCombo->setCurrentIndex(choice);
    QCOMPARE(e->combineCombo->currentData().toInt(), code);
    e->saveDmxButton->click();

    QByteArray expected = before;
    for (int c = 0; c < 512; ++c) {
        const int s = u8(stored[c]);
        const int m = u8(incoming[c]);
        const int levels[] = { 0, m, qMax(s, m), (s + m) / 2, (s * m + s + m) / 256, 255 - m };
        expected[int(base) + c] = char(levels[code]);
    }
    // All 512 channels of the one item, nothing else.
    QVERIFY(QByteArray(reinterpret_cast<const char*>(r.image()), int(img::imageSize)) == expected);
    QVERIFY(r.m.f.prompts.shown.isEmpty());
    QVERIFY(e->dmxInputBox->isChecked());
}

void TestSceneDmxInput::closingTheWindowEnds()
{
    DmxInputRig r;
    r.check(true);
    QVERIFY(r.window());
    r.m.sim->requests.clear();
    // Closed by its title bar, as the user does.
    r.window()->close();
    r.settle();
    QTRY_VERIFY(!r.editor->dmxInputBox->isChecked());
    QVERIFY(!r.window());
    QCOMPARE(r.transparencyRequests(), QList<int> { 0 });
    QVERIFY(r.m.f.prompts.shown.isEmpty());
    // Opened again from the monitoring box and closed: no second "off".
    r.m.box->shDmxOutClicked();
    r.m.box->stopSh(shDmxOut);
    r.settle();
    QCOMPARE(r.transparencyRequests(), QList<int> { 0 });
}

void TestSceneDmxInput::saveWithoutWindow()
{
    // The window's first reading failed and closed it: the group stays on
    // with no window.
    DmxInputRig r;
    r.m.mon->spoilValuesChecksum();
    r.check(true);
    r.settle();
    QVERIFY(!r.window());
    QVERIFY(r.editor->dmxInputBox->isChecked());
    r.m.f.prompts.clear();
    r.m.sim->requests.clear();
    const QByteArray before(reinterpret_cast<const char*>(r.image()), int(img::imageSize));

    r.editor->saveDmxButton->click();
    QVERIFY(QByteArray(reinterpret_cast<const char*>(r.image()), int(img::imageSize)) == before);
    QVERIFY(!r.editor->dmxInputBox->isChecked());
    QCOMPARE(r.transparencyRequests(), QList<int> { 0 });
    QCOMPARE(r.m.f.prompts.texts(), QStringList { "Data was not saved!" });

    // Hiding a window that is not there ends the transparency too.
    r.m.mon->spoilValuesChecksum();
    r.check(true);
    r.settle();
    QVERIFY(r.editor->dmxInputBox->isChecked());
    r.m.sim->requests.clear();
    r.editor->hideMonitorBox->setChecked(true);
    QVERIFY(!r.editor->dmxInputBox->isChecked());
    QVERIFY(!r.editor->hideMonitorBox->isChecked());
    QCOMPARE(r.transparencyRequests(), QList<int> { 0 });
}

void TestSceneDmxInput::otherWindowsCloseQuietly()
{
    // An output window opened for watching, with the group off: its closing
    // asks the controller nothing and tells nothing, also on a lost link.
    DmxInputRig r;
    r.m.box->shDmxOutClicked();
    QVERIFY(r.window());
    r.m.sim->requests.clear();
    r.m.o()->setConnection(false);
    r.settle();
    QVERIFY(!r.window());
    QVERIFY(r.transparencyRequests().isEmpty());
    QVERIFY(r.m.f.prompts.shown.isEmpty());
    QVERIFY(!r.editor->dmxInputBox->isChecked());
}

void TestSceneDmxInput::connectionLost_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("requests");
    QTest::newRow("link dropped") << true << QStringList { "Not connected!" } << QList<int>();
    QTest::newRow("spoilt levels") << false << QStringList { "Reading error!" } << QList<int> { 0 };
}

void TestSceneDmxInput::connectionLost()
{
    QFETCH(bool, unplugged);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, requests);
    DmxInputRig r;
    const QByteArray stored = ramp(3, 1);
    memcpy(r.image() + img::sceneLevel(3071, 0), stored.constData(), 512);
    r.m.sim->live().setInput(ramp(5, 2));
    r.check(true);
    QVERIFY(r.window());
    r.m.sim->requests.clear();

    if (unplugged) {
        r.m.o()->setConnection(false);
    } else {
        r.m.mon->spoilValuesChecksum(10);
        QVERIFY(r.m.clock.waitBlocked());
        r.m.clock.advance(100);
        QTRY_VERIFY(!r.window());
    }
    r.settle();
    QVERIFY(!r.window());
    QVERIFY(!r.editor->dmxInputBox->isChecked());
    QCOMPARE(r.m.f.prompts.texts(), messages);
    QCOMPARE(r.transparencyRequests(), requests);

    // Nothing half-written, and a late "Save" takes nothing.
    r.editor->saveAsItem->setValue(3072);
    r.editor->saveFromDmx();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.image() + img::sceneLevel(3071, 0)), 512), stored);
}

// The main window gives its scene editor its monitoring box: the output
// window opened from the group, or from the box, ends the transparency as
// it closes.
void TestSceneDmxInput::mainWindowWiring()
{
    MonitorFixture m(3, 1, 0);
    vis_project = new v_project;
    auto* window = new gui_class(m.o(), nullptr);
    m.f.prompts.clear();
    ascene_settings_widget* e = window->sceneEditor;
    e->dmxInputBox->setChecked(true);
    QVERIFY(m.sim->live().transparent());
    QVERIFY(window->ctrlMonitor->dmxOutWindow);
    window->ctrlMonitor->dmxOutWindow->close();
    QTRY_VERIFY(!e->dmxInputBox->isChecked());
    QVERIFY(!m.sim->live().transparent());
    QVERIFY(m.f.prompts.shown.isEmpty());

    // A window the monitoring box opened already serves the group.
    window->ctrlMonitor->shDmxOutClicked();
    pokaz* opened = window->ctrlMonitor->dmxOutWindow;
    QVERIFY(opened);
    e->dmxInputBox->setChecked(true);
    QCOMPARE(window->ctrlMonitor->dmxOutWindow.data(), opened);
    window->ctrlMonitor->stopSh(shDmxOut);
    QTRY_VERIFY(!e->dmxInputBox->isChecked());
    QVERIFY(!m.sim->live().transparent());

    // The monitoring ticker may sleep on the test's clock: let it go first.
    m.clock.release();
    delete window;
    delete vis_project;
    vis_project = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The controller refusing to end its transparency may still pass its input
// on: the user is told, and the group is off all the same.
void TestSceneDmxInput::refusedOffIsReported()
{
    DmxInputRig r;
    r.check(true);
    r.m.sim->faults().refuse(reqTransparency, 10);
    r.check(false);
    QCOMPARE(r.m.f.prompts.titles(), QStringList { "Controller error" });
    QCOMPARE(r.m.f.prompts.texts(), QStringList { "Action failed!" });
    QVERIFY(!r.editor->dmxInputBox->isChecked());
    QVERIFY(!r.editor->transparencyActive());
    QVERIFY(r.m.sim->live().transparent());
}

void TestSceneDmxInput::leavingSwitchesOff_data()
{
    QTest::addColumn<QString>("button"); // the panel's button pressed
    QTest::addColumn<QString>("window"); // the output window: "shown", "hidden" or "none"
    for (const char* button : { "disconnect", "restart", "send" })
        for (const char* window : { "shown", "hidden", "none" })
            QTest::addRow("%s, window %s", button, window) << QString(button) << QString(window);
}

// Leaving the controller by the panel (Disconnect, Restart, or the restart
// that ends a send) switches the temporary transparency off while the link
// is still open, whether or not its output window is there: the group goes
// off without a word, the window closes, and the controller no longer
// passes its input on when it is connected again.
void TestSceneDmxInput::leavingSwitchesOff()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    ShownWindowRig r(window != "none");
    QVERIFY(QTest::qWaitForWindowExposed(r.window));
    ascene_settings_widget* e = r.editor();
    clickGroupBoxCheck(e->dmxInputBox);
    r.settle();
    QVERIFY(e->dmxInputBox->isChecked());
    QVERIFY(r.transparent());
    QCOMPARE(r.output() != nullptr, window != "none");
    if (window == "hidden") {
        QStyleOptionButton box;
        box.initFrom(e->hideMonitorBox);
        const QRect mark
            = e->hideMonitorBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, e->hideMonitorBox);
        QTest::mouseClick(e->hideMonitorBox, Qt::LeftButton, {}, mark.center());
        QVERIFY(e->hideMonitorBox->isChecked());
        QVERIFY(r.output()->isHidden());
    }
    r.m.f.prompts.clear();
    r.m.sim->requests.clear();

    right_panel_widget* p = r.panel();
    QPushButton* pressed = button == "disconnect" ? p->disconnectButton
        : button == "restart"                     ? p->restartButton
                                                  : p->sendConfButton;
    QTest::mouseClick(pressed, Qt::LeftButton);
    r.settle();

    // A send tells of itself; nothing is said of the transparency.
    const QStringList told
        = button == "send" ? QStringList { "Config and data writing\n     successful!" } : QStringList();
    QCOMPARE(r.m.f.prompts.texts(), told);
    QCOMPARE(r.transparencyRequests().value(0, -1), 0); // "off", the first asked
    QVERIFY(!r.transparent());
    QVERIFY(!e->dmxInputBox->isChecked());
    QVERIFY(!e->transparencyActive());
    QVERIFY(!e->hideMonitorBox->isChecked());
    QVERIFY(!r.output());
    QCOMPARE(openMonitorWindows(), 0);
    if (button == "disconnect") {
        QCOMPARE(p->statusLabel->text(), QString("Disconnected"));
        QTest::mouseClick(p->connectButton, Qt::LeftButton);
    }
    QCOMPARE(p->statusLabel->text(), QString("Connected"));
    QVERIFY(!r.transparent());
    QVERIFY(!e->dmxInputBox->isChecked());
    QCOMPARE(r.m.f.prompts.texts(), told);
}

void TestSceneDmxInput::linkLostWhileTransparent_data()
{
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("output window open") << true;
    QTest::newRow("no output window") << false;
}

// A link lost while the controller passes its input on: the group goes off
// and the person is told once, with or without the output window.
void TestSceneDmxInput::linkLostWhileTransparent()
{
    QFETCH(bool, withWindow);
    ShownWindowRig r(withWindow);
    QVERIFY(QTest::qWaitForWindowExposed(r.window));
    ascene_settings_widget* e = r.editor();
    clickGroupBoxCheck(e->dmxInputBox);
    r.settle();
    QVERIFY(r.transparent());
    QCOMPARE(r.output() != nullptr, withWindow);
    r.m.f.prompts.clear();

    r.m.sim->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(r.panel()->statusLabel->text(), QString("Disconnected"), 3000);
    r.settle();
    QCOMPARE(r.m.f.prompts.titles(), QStringList { "Controller error" });
    QCOMPARE(r.m.f.prompts.texts(), QStringList { "Not connected!" });
    QVERIFY(!e->dmxInputBox->isChecked());
    QVERIFY(!e->transparencyActive());
    QVERIFY(!r.output());
    // A Disconnect afterwards has nothing more to tell.
    QTest::mouseClick(r.panel()->disconnectButton, Qt::LeftButton);
    r.settle();
    QCOMPARE(r.m.f.prompts.shown.size(), 1);
}

QTEST_MAIN(TestSceneDmxInput)
#include "tst_scene_dmx_input.moc"
