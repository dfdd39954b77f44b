// The operation panel driven through its buttons against simulated
// controllers: connection and its labels, the mode buttons, freeze, restart
// and reconnect, files, and the panel's messages.

#include "config_show.h"
#include "link/panel/config_file_choice.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"
#include "model/image_layout.h"
#include "seams/run_hooks.h"
#include "sim/sim_config_memory.h"
#include "tcp_link_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/save_dialog_keys.h"
#include "tests/support/save_question.h"
#include "widgets/text_room.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Exercises a right_panel_widget by clicking its buttons and compares what the user would see with
// what the simulated controller received. In most tests a PanelFixture builds the hooks, the link
// and the panel, a SimController is attached, and the results are read from labels, button states,
// signal spies, recorded prompts and the simulator's request counts. Order matters in the setup: a
// dialog's answers are queued before the click that opens it, and spies are created after the
// preparatory clicks that they must not count. Faults are armed before Connect when the connection
// itself should suffer, and after it when a later step should. linkDropReported sets up its own
// fixtures instead, because it runs the same steps over USB and TCP.
const QString title = QStringLiteral("Orvanta733");

// What the panel asks of the main window, in order.
class RecordingHooks : public RunHooks
{
public:
    // The object registers itself with setRunHooks and withdraws in its destructor, so one
    // instance at a time is the rule. If two overlapped, the second would replace the first, and
    // whichever died first would clear the hooks for both.
    RecordingHooks() { setRunHooks(this); }
    ~RecordingHooks() override { setRunHooks(nullptr); }
    // The hooks do nothing but append a word to the log. Tests compare the whole list, so both the
    // order of the calls and an unexpected extra call show up.
    void releaseController() override { log << QStringLiteral("release"); }
    void closeAuxWindows() override { log << QStringLiteral("aux"); }
    QStringList log;
};

// A panel on the fixture's configuration object.
struct PanelFixture
{
    // The panel is created in the constructor body, when all members already exist, so
    // link.object() is ready for it. It gets no parent widget, which leaves the unique_ptr as its
    // sole owner.
    PanelFixture() { panel = std::make_unique<right_panel_widget>(link.object(), nullptr); }
    // Destroys the panel first, while the spy, the link's object, the prompts and the hooks are
    // still alive. Without the reset, modeSpy, being declared last, would be destroyed ahead of
    // the panel.
    ~PanelFixture() { panel.reset(); }

    // Makes a controller available without opening the link. Tests that need a fault during the
    // connection arm it between this call and the click on Connect.
    SimController* attach() { return link.add(serials::a); }
    zr733_controller_class* object() { return link.object(); }
    // Connected and in normal mode, as the main window leaves it.
    SimController* connectNormal()
    {
        SimController* s = attach();
        panel->connectButton->click();
        // Normal has to come after Connect. While disconnected its check springs back, and Freeze
        // would stay disabled for the tests that need it.
        panel->normalButton->click();
        return s;
    }
    // Returns the argument of each setWorkingMode signal in the order emitted. The test must have
    // created modeSpy beforehand, since the pointer is null until then and is dereferenced here
    // without a check.
    QList<int> modes() const
    {
        QList<int> out;
        for (const QList<QVariant>& args : *modeSpy)
            out << args.at(0).toInt();
        return out;
    }
    QString statusText() const { return panel->statusLabel->text(); }
    // The text colour of a label is its palette's WindowText role, so this follows a colour set
    // through the palette.
    QColor statusColour() const { return panel->statusLabel->palette().color(QPalette::WindowText); }

    // Declared ahead of the link so that it is registered before anything else in the fixture is
    // built, and withdrawn after everything else is gone.
    RecordingHooks hooks;
    LinkFixture link;
    std::unique_ptr<right_panel_widget> panel;
    // Left empty by the constructor. Each test that uses it creates it after its own preparatory
    // clicks, so that modes() holds the requests under test and nothing from the setup.
    std::unique_ptr<QSignalSpy> modeSpy;
};

// QRect built from two points includes both corners, so the size is one more than the difference.
// For example corners(10, 30, 149, 54) is 140 wide and 25 high.
QRect corners(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }
} // namespace

// Qt Test runs the private slots as tests. A slot with the same name plus _data runs first and
// supplies rows, and the test body is then repeated for each row with a new fixture. The two names
// must therefore be changed together.
class TestRightPanel : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void startState();
    void captionsFit_data();
    void captionsFit();
    void modeButtons_data();
    void modeButtons();
    void connectFollowsLabels_data();
    void connectFollowsLabels();
    void panelStateLosesLink();
    void refusedConnection_data();
    void refusedConnection();
    void freezeFailures_data();
    void freezeFailures();
    void linkLostWhileFrozen();
    void freezeAfterDisconnection();
    void disconnectUnfreezes();
    void restartAndReconnect();
    void restartFailsStillReconnects();
    void restartWhileDisconnected();
    void sendRestartsAndReconnects();
    void sendLosingLinkOnModeSwitch();
    void sendOverflowWarnsOnce();
    void sendWhileDisconnectedPacks();
    void readFromController();
    void readWhileDisconnected();
    void linkDropReported_data();
    void linkDropReported();
    void saveName_data();
    void saveName();
    void saveAndOpenFile();
    void saveCancelled();
    void saveAsksUnderNameWritten_data();
    void saveAsksUnderNameWritten();
    void saveTypedIntoRealDialog_data();
    void saveTypedIntoRealDialog();
    void openClosesWindowsFirst();
};

// Geometry is relative to the widget's parent. The rows for the serial and firmware labels are
// thus measured from the corner of the info box, the others from the corner of the panel. The
// texts are those shown before any connection, which is why clock, serial and firmware hold
// dashes.
void TestRightPanel::layout_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("send") << "sendConfButton"
                          << "Send config to ZR733" << corners(10, 30, 149, 54);
    QTest::newRow("read") << "readConfButton"
                          << "Read config from ZR733" << corners(10, 70, 149, 94);
    QTest::newRow("save") << "saveConfButton"
                          << "Save config to file" << corners(10, 110, 149, 134);
    QTest::newRow("open") << "readFileButton"
                          << "Read config from file" << corners(10, 150, 149, 174);
    QTest::newRow("clear") << "clearConfButton"
                           << "Clear config" << corners(10, 190, 149, 214);
    QTest::newRow("connect") << "connectButton"
                             << "Connect with ZR733" << corners(20, 330, 139, 354);
    QTest::newRow("disconnect") << "disconnectButton"
                                << "Disconnect ZR733" << corners(20, 360, 139, 384);
    QTest::newRow("live") << "liveButton"
                          << "Live" << corners(20, 430, 139, 454);
    QTest::newRow("normal") << "normalButton"
                            << "Normal" << corners(20, 460, 139, 484);
    QTest::newRow("freeze") << "freezeButton"
                            << "Freeze" << corners(20, 490, 139, 514);
    QTest::newRow("restart") << "restartButton"
                             << "Restart ZR733" << corners(20, 590, 139, 614);
    QTest::newRow("configuration") << "configurationLabel"
                                   << "Configuration" << corners(50, 5, 169, 29);
    QTest::newRow("controller") << "controllerLabel"
                                << "ZR733 Controller" << corners(10, 260, 129, 279);
    QTest::newRow("clock") << "clockLabel"
                           << "------,  --.--.----  --:--:--" << corners(5, 280, 184, 299);
    QTest::newRow("status caption") << "statusCaptionLabel"
                                    << "Status: " << corners(10, 300, 129, 324);
    QTest::newRow("status") << "statusLabel"
                            << "Disconnected" << corners(60, 300, 159, 324);
    QTest::newRow("mode caption") << "modeCaptionLabel"
                                  << "ZR733 working mode:" << corners(10, 400, 139, 424);
    QTest::newRow("info box") << "infoBox"
                              << "" << corners(15, 625, 149, 674);
    QTest::newRow("serial") << "serialLabel"
                            << "S/N ----" << corners(5, 5, 134, 24);
    QTest::newRow("firmware") << "firmwareLabel"
                              << "F/W ver. ----" << corners(5, 25, 134, 44);
}

void TestRightPanel::layout()
{
    QFETCH(QString, member);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    PanelFixture f;
    right_panel_widget* p = f.panel.get();
    // Translates the table's member names into widgets of the panel built for this row. A name
    // that is missing here gives a null pointer, which the QVERIFY below turns into a failure
    // instead of a crash.
    const QHash<QString, QWidget*> members {
        { "sendConfButton", p->sendConfButton },
        { "readConfButton", p->readConfButton },
        { "saveConfButton", p->saveConfButton },
        { "readFileButton", p->readFileButton },
        { "clearConfButton", p->clearConfButton },
        { "connectButton", p->connectButton },
        { "disconnectButton", p->disconnectButton },
        { "liveButton", p->liveButton },
        { "normalButton", p->normalButton },
        { "freezeButton", p->freezeButton },
        { "restartButton", p->restartButton },
        { "configurationLabel", p->configurationLabel },
        { "controllerLabel", p->controllerLabel },
        { "clockLabel", p->clockLabel },
        { "statusCaptionLabel", p->statusCaptionLabel },
        { "statusLabel", p->statusLabel },
        { "modeCaptionLabel", p->modeCaptionLabel },
        { "infoBox", p->infoBox },
        { "serialLabel", p->serialLabel },
        { "firmwareLabel", p->firmwareLabel },
    };
    QWidget* w = members.value(member);
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
    // Each widget type keeps its text elsewhere. Whatever is neither a button nor a label is cast
    // to QGroupBox unchecked, which holds as long as infoBox is the one other widget in the table
    // above.
    if (auto* b = qobject_cast<QPushButton*>(w))
        QCOMPARE(b->text(), text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), text);
    else
        QCOMPARE(static_cast<QGroupBox*>(w)->title(), text);
    const bool inBox = member == "serialLabel" || member == "firmwareLabel";
    // The parent is checked along with the geometry because equal coordinates under another parent
    // would put the widget somewhere else on the screen. The casts give both branches of the
    // conditional the same type.
    QCOMPARE(w->parentWidget(), inBox ? static_cast<QWidget*>(p->infoBox) : static_cast<QWidget*>(p));
}

// Checks the panel before any click. Freeze starts disabled, because it becomes available with
// normal mode, while Live and Normal can be clicked at once and spring back if there is no link.
void TestRightPanel::startState()
{
    PanelFixture f;
    right_panel_widget* p = f.panel.get();
    QCOMPARE(p->geometry(), corners(860, 23, 1020, 700));
    QCOMPARE(p->frameShape(), QFrame::StyledPanel);
    QCOMPARE(p->frameShadow(), QFrame::Raised);
    QVERIFY(p->liveButton->isCheckable() && p->normalButton->isCheckable() && p->freezeButton->isCheckable());
    QVERIFY(!p->liveButton->isChecked() && !p->normalButton->isChecked() && !p->freezeButton->isChecked());
    QVERIFY(!p->freezeButton->isEnabled());
    QVERIFY(!p->sendConfButton->isCheckable());
    // This red belongs to the start alone. After a disconnection or a refused connection the same
    // text "Disconnected" is shown in QColor(180, 0, 0), as the later tests expect.
    QCOMPARE(f.statusColour(), QColor(220, 0, 0));
    const QFont font = p->statusLabel->font();
    QCOMPARE(font.pointSize(), 10);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic());
    // Before the first connection the box colour is looked up under the Base role. The connected
    // colours are checked under Window, and after a disconnection both roles must equal those of
    // the panel.
    QCOMPARE(p->infoBox->palette().color(QPalette::Base), QColor(110, 200, 15));
    QVERIFY(p->infoBox->autoFillBackground());
    // alignment() also carries vertical flags, so the mask leaves just the horizontal part for the
    // comparison.
    QCOMPARE(p->serialLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(p->firmwareLabel->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestRightPanel::captionsFit_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    // The window's font as the program maps it on Linux, and a larger one.
    QTest::newRow("window font") << "MS Shell Dlg" << 10;
    QTest::newRow("large font") << "DejaVu Sans" << 14;
    // At 72 points the captions have the farthest to shrink, and the test still accepts no button
    // font below smallestLegiblePoints.
    QTest::newRow("huge font") << "DejaVu Sans" << 72;
}

// Whatever font the window gives, no caption runs past its widget; one
// that fits keeps the inherited font.
void TestRightPanel::captionsFit()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    // The substitution lets the family named in the first row resolve to a font found on Linux. It
    // is set for the whole process, so it stays in force for the tests that run afterwards.
    QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"), { "Liberation Sans", "Arial" });
    LinkFixture link;
    QWidget window;
    window.setFont(QFont(family, points));
    // The window owns the panel and, being declared after the link, is destroyed before it. The
    // panel is thus gone before the object it works on. As a child without a font of its own it
    // inherits the window's font, which is what this test is about.
    auto* p = new right_panel_widget(link.object(), &window);
    // Asks the style how much of the button is left for its contents, without frame and margins.
    // The test therefore holds under whichever style the machine uses, with no margin written down
    // here.
    auto roomOf = [](QPushButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    };
    for (QPushButton* b : p->findChildren<QPushButton*>()) {
        QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= roomOf(b), qPrintable(b->text()));
        // Fitting may change the size and nothing else: the family must remain the one the window
        // gave.
        QCOMPARE(b->font().family(), window.font().family());
        QVERIFY(b->font().pointSizeF() >= smallestLegiblePoints);
    }
    // Each column of buttons in one size, made no smaller than it must:
    // half a point more would not fit one of them.
    const QList<QList<QPushButton*>> columns {
        { p->sendConfButton, p->readConfButton, p->saveConfButton, p->readFileButton, p->clearConfButton },
        { p->connectButton, p->disconnectButton, p->liveButton, p->normalButton, p->freezeButton, p->restartButton },
    };
    for (const QList<QPushButton*>& column : columns) {
        const QFont font = column.first()->font();
        // A column that still has the window's size was not shrunk, so there is nothing more to
        // prove and the flag starts as true. Otherwise the loop must find at least one caption
        // that has no room at half a point more.
        bool oneTight = font.pointSizeF() >= points;
        for (QPushButton* b : column) {
            // All buttons of a column must share the first one's size. The longest caption thus
            // decides for its neighbours, even for short ones such as "Live".
            QCOMPARE(b->font().pointSizeF(), font.pointSizeF());
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.5);
            // The 4 pixels are tolerance for the test. With a room of 120, a caption that would be
            // 117 wide at the larger size already counts as tight, although it would still just
            // fit.
            oneTight = oneTight || QFontMetrics(larger).horizontalAdvance(b->text()) > roomOf(b) - 4;
        }
        QVERIFY2(oneTight, qPrintable(column.first()->text()));
    }
    // Labels may reach past the frame: only the part inside counts.
    for (QLabel* l : p->findChildren<QLabel*>()) {
        // The visible room ends at the label's own edge or at the parent's inner edge, whichever
        // comes first. The clock label is 180 pixels wide and starts at 5 in a panel 161 wide, so
        // there the panel is the limit. The 1 is added because QRect::right() names the last
        // column inside.
        const int room = qMin(l->width(), l->parentWidget()->contentsRect().right() + 1 - l->x());
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= room, qPrintable(l->text()));
    }
    // The texts the main window will write fit as well.
    const int clockRoom = p->contentsRect().right() + 1 - p->clockLabel->x();
    // The clock, serial and status labels are filled in later with longer or bold text, so their
    // fonts have to leave room for more than the dashes they start with. A day name, a date and a
    // time with seconds is the longest form tried here.
    QVERIFY(QFontMetrics(p->clockLabel->font()).horizontalAdvance(QStringLiteral("Wed, 28.08.2028  23:58:58"))
        <= clockRoom);
    QVERIFY(QFontMetrics(p->serialLabel->font()).horizontalAdvance(QStringLiteral("S/N DD0733-0001"))
        <= p->serialLabel->width());
    QVERIFY(p->statusLabel->font().bold());

    // A font that reaches the panel later is fitted too.
    window.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    // The new font comes down from the window after the panel was built, so fitting once in the
    // constructor is not enough. The panel has to fit again whenever its inherited font changes.
    QVERIFY(QFontMetrics(p->readConfButton->font()).horizontalAdvance(p->readConfButton->text())
        <= p->readConfButton->width());
    QCOMPARE(p->liveButton->font().family(), QStringLiteral("DejaVu Sans"));
    // The column rule must hold after the second fitting too: one size for all buttons of the
    // column.
    QCOMPARE(p->liveButton->font().pointSizeF(), p->connectButton->font().pointSizeF());
}

// Clicks: N normal, L live, F freeze; then the buttons' states, the modes
// requested of the object, how often live editing was announced and whether
// the controller ends frozen.
void TestRightPanel::modeButtons_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("clicks");
    // The letters must be written in the order N, L, F whatever the order of the clicks, because
    // the test assembles its string in that order.
    QTest::addColumn<QString>("checked"); // of N, L, F
    QTest::addColumn<bool>("freezeEnabled");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("liveAnnounced");
    QTest::addColumn<bool>("frozen");
    // In every row this equals the last entry of the modes column, or 0 when that list is empty.
    // The object must remember the mode last requested, and a click that springs back must leave
    // it alone.
    QTest::addColumn<int>("userMode");

    // A click without a link has to leave no trace: the button is released, no mode is requested
    // and nothing is announced or prompted.
    QTest::newRow("normal while disconnected springs back") << false << "N"
                                                            << "" << false << QList<int> {} << 0 << false << 0;
    QTest::newRow("live while disconnected springs back") << false << "L"
                                                          << "" << false << QList<int> {} << 0 << false << 0;
    QTest::newRow("normal") << true << "N"
                            << "N" << true << QList<int> { 1 } << 0 << false << 1;
    // The second click on a checked Normal does not release it, yet the signal is emitted again.
    // Hence two entries in the list for one visible state.
    QTest::newRow("checked normal stays, asks again") << true << "NN"
                                                      << "N" << true << QList<int> { 1, 1 } << 0 << false << 1;
    QTest::newRow("live") << true << "L"
                          << "L" << false << QList<int> { 2 } << 1 << false << 2;
    QTest::newRow("normal to live") << true << "NL"
                                    << "L" << false << QList<int> { 1, 2 } << 1 << false << 2;
    QTest::newRow("checked live stays, announces again") << true << "NLL"
                                                         << "L" << false << QList<int> { 1, 2, 2 } << 2 << false << 2;
    QTest::newRow("live to normal") << true << "NLN"
                                    << "N" << true << QList<int> { 1, 2, 1 } << 1 << false << 1;
    // Freeze is not a working mode of its own. It is checked beside Normal, so the list still
    // holds just the 1 from the first click.
    QTest::newRow("freeze") << true << "NF"
                            << "NF" << true << QList<int> { 1 } << 0 << true << 1;
    QTest::newRow("unfreeze") << true << "NFF"
                              << "N" << true << QList<int> { 1 } << 0 << false << 1;
    // Going to live ends the freeze on the controller as well as on the button, and disables the
    // button. A frozen controller in live mode would otherwise be left with no way to release it
    // from the panel.
    QTest::newRow("live releases freeze") << true << "NFL"
                                          << "L" << false << QList<int> { 1, 2 } << 1 << false << 2;
    QTest::newRow("freeze stays with checked normal") << true << "NFN"
                                                      << "NF" << true << QList<int> { 1, 1 } << 0 << true << 1;
    // The F click falls on a disabled button, where QPushButton's click() does nothing. The row
    // shows that live mode really keeps the button disabled.
    QTest::newRow("freeze disabled in live") << true << "LF"
                                             << "L" << false << QList<int> { 2 } << 1 << false << 2;
}

void TestRightPanel::modeButtons()
{
    QFETCH(bool, connected);
    QFETCH(QString, clicks);
    QFETCH(QString, checked);
    QFETCH(bool, freezeEnabled);
    QFETCH(QList<int>, modes);
    QFETCH(int, liveAnnounced);
    QFETCH(bool, frozen);
    QFETCH(int, userMode);

    PanelFixture f;
    SimController* s = f.attach();
    right_panel_widget* p = f.panel.get();
    if (connected)
        p->connectButton->click();
    // Confirms the starting point before the clicks. A connection that failed here would make
    // every later difference misleading.
    QCOMPARE(f.object()->isConnected(), connected);
    // The spies are attached after Connect, so whatever the connection itself emits is not mixed
    // with the clicks of the row.
    f.modeSpy = std::make_unique<QSignalSpy>(p, &right_panel_widget::setWorkingMode);
    QSignalSpy live(p, &right_panel_widget::turnOnSceneLive);
    for (QChar c : clicks) {
        // Any letter other than N or L counts as Freeze, so a typing slip in the table would
        // silently become a click on Freeze.
        QPushButton* b = c == 'N' ? p->normalButton : c == 'L' ? p->liveButton : p->freezeButton;
        b->click();
    }
    QString state;
    if (p->normalButton->isChecked())
        state += 'N';
    if (p->liveButton->isChecked())
        state += 'L';
    if (p->freezeButton->isChecked())
        state += 'F';
    QCOMPARE(state, checked);
    QCOMPARE(p->freezeButton->isEnabled(), freezeEnabled);
    QCOMPARE(f.modes(), modes);
    QCOMPARE(live.count(), liveAnnounced);
    // Read from the simulator, not from the button: the two could disagree if the panel changed
    // its check without the request reaching the controller.
    QCOMPARE(s->frozen(), frozen);
    QCOMPARE(f.object()->userMode, userMode);
    QCOMPARE(f.object()->isConnected(), connected);
    QVERIFY(f.link.prompts.shown.isEmpty());
}

void TestRightPanel::connectFollowsLabels_data()
{
    QTest::addColumn<int>("panelByte");
    QTest::addColumn<QColor>("boxColour");
    QTest::newRow("panel on") << 1 << QColor(160, 200, 90);
    QTest::newRow("panel off") << 0 << QColor(230, 180, 115);
}

void TestRightPanel::connectFollowsLabels()
{
    QFETCH(int, panelByte);
    QFETCH(QColor, boxColour);
    PanelFixture f;
    SimController* s = f.attach();
    // Set before the click, because the panel asks for this state while it reports the connection
    // and picks the box colour from the answer.
    s->setPanelByte(panelByte);
    right_panel_widget* p = f.panel.get();

    p->connectButton->click();
    QVERIFY(f.object()->isConnected());
    QCOMPARE(f.statusText(), QStringLiteral("Connected"));
    QCOMPARE(f.statusColour(), QColor(0, 155, 0));
    QCOMPARE(p->infoBox->palette().color(QPalette::Window), boxColour);
    QVERIFY(!p->normalButton->isChecked() && !p->liveButton->isChecked());

    // Live is checked first so that the disconnection has a mode button to release. Without it the
    // checks after the disconnection would pass on buttons that were never down.
    p->liveButton->click();
    p->disconnectButton->click();
    QVERIFY(!f.object()->isConnected());
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
    QCOMPARE(f.statusColour(), QColor(180, 0, 0));
    // After the disconnection the box takes the panel's own colours again, which are compared with
    // the panel's palette because they depend on the style in use.
    QCOMPARE(p->infoBox->palette().color(QPalette::Window), p->palette().color(QPalette::Window));
    QCOMPARE(p->infoBox->palette().color(QPalette::Base), p->palette().color(QPalette::Base));
    QVERIFY(!p->normalButton->isChecked() && !p->liveButton->isChecked() && !p->freezeButton->isChecked());
    QVERIFY(!p->freezeButton->isEnabled());
    QVERIFY(f.link.prompts.shown.isEmpty());

    // And back again.
    p->connectButton->click();
    QCOMPARE(f.statusText(), QStringLiteral("Connected"));
    QCOMPARE(p->infoBox->palette().color(QPalette::Window), boxColour);
}

// Asking the panel state can lose the link in the middle of the connected
// report: the panel must end showing the disconnection, not the box colour.
void TestRightPanel::panelStateLosesLink()
{
    PanelFixture f;
    SimController* s = f.attach();
    // Armed before Connect. The link still opens, and the refusal then strikes at the question
    // about the panel state, after the object has counted itself as connected.
    s->faults().refuse(reqPanelState, 10);
    right_panel_widget* p = f.panel.get();
    p->connectButton->click();
    QVERIFY(!f.object()->isConnected());
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
    QCOMPARE(f.statusColour(), QColor(180, 0, 0));
    QCOMPARE(p->infoBox->palette().color(QPalette::Window), p->palette().color(QPalette::Window));
    // Comparing the whole list also shows that the loss is told once, not a second time by the
    // code that was in the middle of reporting a connection.
    QCOMPARE(f.link.prompts.texts(), QStringList { "Not connected!" });
}

void TestRightPanel::refusedConnection_data()
{
    // 0 none attached, 1 cannot configure, 2 normal mode not reached, 3 no
    // right to the device node
    QTest::addColumn<int>("kind");
    // Tells whether the message has to go beyond "Not connected!" and mention the udev rule. That
    // helps the user only when the device node exists but may not be opened.
    QTest::addColumn<bool>("namesPermission");
    QTest::newRow("no controller") << 0 << false;
    QTest::newRow("configuration refused") << 1 << false;
    QTest::newRow("normal mode refused") << 2 << false;
    QTest::newRow("access denied") << 3 << true;
}

void TestRightPanel::refusedConnection()
{
    QFETCH(int, kind);
    QFETCH(bool, namesPermission);
    PanelFixture f;
    // Each kind attaches its own controller together with its fault, and kind 0 matches none of
    // the three conditions, so no controller exists at all in that row.
    if (kind == 3)
        f.attach()->faults().denyAccess();
    if (kind == 1)
        f.attach()->faults().refuseConfiguration(-1);
    if (kind == 2)
        f.attach()->faults().refuse(reqSetMode, -1);
    right_panel_widget* p = f.panel.get();
    QSignalSpy status(f.object(), &zr733_controller_class::setConnectionStatus);
    p->connectButton->click();
    QVERIFY(!f.object()->isConnected());
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
    QCOMPARE(f.statusColour(), QColor(180, 0, 0));
    QCOMPARE(f.link.prompts.count("critical"), 1);
    QCOMPARE(f.link.prompts.shown.last().title, title);
    const QString text = f.link.prompts.shown.last().text;
    QVERIFY(text.startsWith(QStringLiteral("Not connected!")));
    // Together with the next line this pins the text down: rows without the permission hint must
    // read exactly "Not connected!", and the access row must start with it and say more.
    QCOMPARE(text.contains(QStringLiteral("udev rule")), namesPermission);
    QCOMPARE(text == QStringLiteral("Not connected!"), !namesPermission);
    QVERIFY(!status.isEmpty());
    // Just the last report is checked, so the object may emit others on the way, but listeners
    // must be left with false.
    QCOMPARE(status.last().at(0).toBool(), false);
    // Nothing to switch while disconnected.
    p->normalButton->click();
    QVERIFY(!p->normalButton->isChecked());
}

void TestRightPanel::freezeFailures_data()
{
    QTest::addColumn<bool>("unfreeze");
    QTest::addColumn<QString>("message");
    QTest::newRow("freeze refused") << false << "Controller not frozen!";
    QTest::newRow("unfreeze refused") << true << "Controller still frozen!";
}

// A refused freeze or unfreeze drops the link; the user hears of the
// failure once, and the panel shows the disconnection.
void TestRightPanel::freezeFailures()
{
    QFETCH(bool, unfreeze);
    QFETCH(QString, message);
    PanelFixture f;
    SimController* s = f.connectNormal();
    right_panel_widget* p = f.panel.get();
    // In the unfreeze row this first click freezes normally. The fault is armed afterwards, so it
    // is the second click that fails, this time as an unfreeze.
    if (unfreeze)
        p->freezeButton->click();
    s->faults().refuse(unfreeze ? reqUnfreeze : reqFreeze);
    p->freezeButton->click();
    QVERIFY(!f.object()->isConnected());
    // One text in the list means that the dropped link adds no message of its own to the one about
    // the freeze.
    QCOMPARE(f.link.prompts.texts(), QStringList { message });
    QCOMPARE(f.link.prompts.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(f.link.prompts.shown.first().title, title);
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
    QVERIFY(!p->freezeButton->isChecked());
    QVERIFY(!p->freezeButton->isEnabled());
    QVERIFY(!p->normalButton->isChecked());
}

// Losing the link with "Freeze" checked releases it without asking the gone
// controller to unfreeze, and says once that the controller is still frozen.
void TestRightPanel::linkLostWhileFrozen()
{
    PanelFixture f;
    SimController* s = f.connectNormal();
    right_panel_widget* p = f.panel.get();
    p->freezeButton->click();
    QVERIFY(s->frozen());
    s->unplug();
    // The count is taken after the unplugging and compared after the loss is noticed, which shows
    // that releasing the button did not try another unfreeze request.
    const int unfreezes = s->count(reqUnfreeze);
    // A poll finds the link gone.
    QCOMPARE(f.object()->waitStatusClear(stBusy, 1), int(stBusy));
    QVERIFY(!f.object()->isConnected());
    QCOMPARE(s->count(reqUnfreeze), unfreezes);
    QCOMPARE(f.link.prompts.texts(), QStringList { "Controller still frozen!" });
    QCOMPARE(f.link.prompts.shown.first().title, title);
    QVERIFY(!p->freezeButton->isChecked());
    QVERIFY(!p->freezeButton->isEnabled());
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
    // A later disconnection has nothing more to tell.
    p->disconnectButton->click();
    QCOMPARE(f.link.prompts.shown.size(), 1);
    // The simulator is still frozen because no request reached it, so the message shown to the
    // user was true.
    QVERIFY(s->frozen());
}

// After a disconnection from normal mode "Freeze" cannot start a freeze on
// the closed link; a forced check springs back without a message.
void TestRightPanel::freezeAfterDisconnection()
{
    PanelFixture f;
    SimController* s = f.connectNormal();
    right_panel_widget* p = f.panel.get();
    p->disconnectButton->click();
    QVERIFY(!p->freezeButton->isEnabled());
    p->freezeButton->click(); // disabled: nothing happens
    // setChecked works on a disabled button, unlike click(), and emits toggled. This reaches the
    // panel's handler in a way the user cannot, and the handler must undo the check without
    // sending a freeze or showing a message.
    p->freezeButton->setChecked(true);
    QVERIFY(!p->freezeButton->isChecked());
    QCOMPARE(s->count(reqFreeze), 0);
    QVERIFY(f.link.prompts.shown.isEmpty());
}

void TestRightPanel::disconnectUnfreezes()
{
    PanelFixture f;
    SimController* s = f.connectNormal();
    right_panel_widget* p = f.panel.get();
    p->freezeButton->click();
    QVERIFY(s->frozen());
    // Created after the connection, so the single entry expected below is the disconnection alone.
    QSignalSpy connection(p, &right_panel_widget::setConnection);
    p->disconnectButton->click();
    // The order inside the disconnection matters: the unfreeze request needs an open link. Closing
    // first would leave the controller frozen and bring up the message "Controller still frozen!"
    // instead of the empty list expected here.
    QVERIFY(!s->frozen()); // unfrozen while the link was open
    QCOMPARE(connection.count(), 1);
    QCOMPARE(connection.first().at(0).toBool(), false);
    QVERIFY(!f.object()->isConnected());
    QVERIFY(f.link.prompts.shown.isEmpty());
}

void TestRightPanel::restartAndReconnect()
{
    PanelFixture f;
    SimController* s = f.connectNormal();
    right_panel_widget* p = f.panel.get();
    p->freezeButton->click();
    QVERIFY(s->frozen());
    QSignalSpy connection(p, &right_panel_widget::setConnection);
    // Time is read from the fixture's clock, the same one that is compared after the click.
    const qint64 before = f.link.clock.nowMs();
    p->restartButton->click();
    // The main window is asked once to release the controller. The simulator must also be unfrozen
    // by the end, although it was frozen when Restart was clicked.
    QCOMPARE(f.hooks.log, QStringList { "release" });
    QVERIFY(!s->frozen());
    QCOMPARE(s->count(reqRestart), 1);
    QVERIFY(f.object()->isConnected());
    // The object is back in normal mode while no mode button is checked, as the end of this test
    // shows. The buttons tell what the user chose, and the reconnection does not choose for them.
    QCOMPARE(f.object()->workingMode, int(wmNormal));
    QCOMPARE(f.statusText(), QStringLiteral("Connected"));
    QVERIFY(f.link.prompts.shown.isEmpty());
    // Disconnect, then the first reconnection round finds it again.
    QCOMPARE(connection.count(), 2);
    QCOMPARE(connection.at(0).at(0).toBool(), false);
    QCOMPARE(connection.at(1).at(0).toBool(), true);
    // One reconnection round includes a pause of 100 ms, and the first round succeeds here, so at
    // least that much time must have passed.
    QVERIFY(f.link.clock.nowMs() - before >= 100);
    // The disconnection on the way released the mode buttons.
    QVERIFY(!p->normalButton->isChecked() && !p->freezeButton->isChecked());
}

// A restart after which the controller stays away reports the failure and
// still tries twenty times to reconnect, 100 ms apart.
void TestRightPanel::restartFailsStillReconnects()
{
    PanelFixture f;
    SimController* s = f.connectNormal();
    // With these times the controller does not come back while the test runs, so the restart as
    // well as all reconnection rounds fail.
    s->setRestartTimes(1000000, -1);
    right_panel_widget* p = f.panel.get();
    QSignalSpy connection(p, &right_panel_widget::setConnection);
    p->restartButton->click();
    QCOMPARE(f.link.prompts.texts(), QStringList { "Restart failed!" });
    QCOMPARE(f.link.prompts.shown.first().title, title);
    // One disconnection plus twenty attempts gives 21 signals. The attempts carry true as a
    // request to connect, which says nothing about success, since the object ends disconnected.
    QCOMPARE(connection.count(), 21);
    QCOMPARE(connection.first().at(0).toBool(), false);
    for (int i = 1; i < connection.count(); ++i)
        QCOMPARE(connection.at(i).at(0).toBool(), true);
    QVERIFY(!f.object()->isConnected());
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
}

void TestRightPanel::restartWhileDisconnected()
{
    PanelFixture f;
    SimController* s = f.attach();
    QSignalSpy connection(f.panel.get(), &right_panel_widget::setConnection);
    f.panel->restartButton->click();
    QCOMPARE(f.link.prompts.texts(), QStringList { "Not connected!" });
    QCOMPARE(f.link.prompts.shown.first().title, title);
    // The refusal comes before anything else happens: no disconnection, no restart request, and
    // the main window is not asked to release the controller.
    QCOMPARE(connection.count(), 0);
    QCOMPARE(s->count(reqRestart), 0);
    QVERIFY(f.hooks.log.isEmpty());
}

// A send switches to normal mode first; once the controller has the
// configuration it is restarted and the panel reconnects.
void TestRightPanel::sendRestartsAndReconnects()
{
    PanelFixture f;
    SimController* s = f.attach();
    right_panel_widget* p = f.panel.get();
    zr733_controller_class* o = f.object();
    p->connectButton->click();
    // The program gets a step before a scene is put into it, and setScene returns 0 when it
    // accepts the values. This change lives in the model and reaches the image through the packing
    // done by the send, whereas the level below is written into the image directly.
    o->programList.setStepCount(9, 1);
    QCOMPARE(o->programList.setScene(9, 0, 40), 0);
    put16(o->confData, img::sceneLevel(100, 3), 0xA55A);
    f.modeSpy = std::make_unique<QSignalSpy>(p, &right_panel_widget::setWorkingMode);
    QSignalSpy connection(p, &right_panel_widget::setConnection);

    p->sendConfButton->click();
    // Connect alone leaves no mode button checked, so the send itself asks for mode 1, and it does
    // so once.
    QCOMPARE(f.modes(), QList<int> { 1 });
    // Each of the 39 blocks has been written. The next check compares the whole memory with the
    // object's image, so a block at the wrong place or with stale contents fails as well.
    QCOMPARE(s->configMemory().written.size(), 39);
    QVERIFY(s->configMemory().bytes() == QByteArray(reinterpret_cast<const char*>(o->confData), int(img::imageSize)));
    QCOMPARE(f.link.prompts.texts(), QStringList { "Config and data writing\n     successful!" });
    // The restart the send asked for, and the reconnection.
    QCOMPARE(s->count(reqRestart), 1);
    QCOMPARE(f.hooks.log, QStringList { "release" });
    // The number of reconnection rounds is left open here. What counts is that the first signal
    // closes the link and the last one opens it.
    QVERIFY(connection.count() >= 2);
    QCOMPARE(connection.first().at(0).toBool(), false);
    QCOMPARE(connection.last().at(0).toBool(), true);
    QVERIFY(o->isConnected());
    QCOMPARE(f.statusText(), QStringLiteral("Connected"));
}

// Switching to normal mode before the send can lose the link: the send is
// then reported as not done, and nothing reaches the controller.
void TestRightPanel::sendLosingLinkOnModeSwitch()
{
    PanelFixture f;
    SimController* s = f.attach();
    right_panel_widget* p = f.panel.get();
    p->connectButton->click();
    f.object()->workingMode = wmLive; // a live scene switched it
    // Armed after Connect, because connecting needs the same request: a refusal from the start
    // gives "Not connected!", as in refusedConnection, and the send would never be reached.
    s->faults().refuse(reqSetMode, -1);
    p->sendConfButton->click();
    QVERIFY(!f.object()->isConnected());
    QCOMPARE(f.link.prompts.texts(), QStringList { "Configuration not sent!" });
    QVERIFY(s->configMemory().written.isEmpty());
    QCOMPARE(f.statusText(), QStringLiteral("Disconnected"));
}

// A model past the step limit: the send refuses with one warning, not one
// from the panel and another from the send, and nothing is written.
void TestRightPanel::sendOverflowWarnsOnce()
{
    PanelFixture f;
    SimController* s = f.attach();
    right_panel_widget* p = f.panel.get();
    zr733_controller_class* o = f.object();
    p->connectButton->click();
    // Nine programs of 999 steps make 8991, which is more than the model can pack. Setting the
    // counts is still accepted, and the limit is noticed when the send packs the programs.
    for (int program = 0; program < 9; ++program)
        o->programList.setStepCount(program, 999);
    f.link.prompts.clear();
    p->sendConfButton->click();
    // The inner parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma between the braces. The expected list holds the reason first and the
    // outcome second.
    QCOMPARE(f.link.prompts.texts(),
        (QStringList { "Program steps limit exceed!", "Config and data writing\n     failed!" }));
    QVERIFY(s->configMemory().written.isEmpty());
}

// Even with nothing to send to, the button brings the image up to date.
void TestRightPanel::sendWhileDisconnectedPacks()
{
    PanelFixture f;
    zr733_controller_class* o = f.object();
    // This QByteArray constructor copies the bytes, so the snapshot does not change when the
    // button packs the model into confData.
    const QByteArray before(reinterpret_cast<const char*>(o->confData), int(img::imageSize));
    o->programList.setStepCount(5, 1);
    QCOMPARE(o->programList.setScene(5, 0, 7), 0);
    QVERIFY(o->actionTable.appendAction(evVirtual) >= 0);
    // What packing the model gives, worked out on a copy of the image.
    QByteArray expected = before;
    // The pack functions write into the buffer they are given, so the expected image is produced
    // on the copy while the object's own image is left untouched until the click.
    QCOMPARE(o->programList.packPrograms(reinterpret_cast<u8*>(expected.data())), 0);
    QCOMPARE(o->actionTable.packActions(reinterpret_cast<u8*>(expected.data())), 0);
    // Makes sure that packing changes something at all. If it did not, the final comparison would
    // pass even with a button that does nothing.
    QVERIFY(expected != before);

    f.panel->sendConfButton->click();
    QCOMPARE(f.link.prompts.texts(), QStringList { "Configuration not sent!" });
    QCOMPARE(f.link.prompts.shown.first().kind, QStringLiteral("critical"));
    QCOMPARE(f.link.prompts.shown.first().title, title);
    const QByteArray after(reinterpret_cast<const char*>(o->confData), int(img::imageSize));
    QVERIFY(after == expected);
}

void TestRightPanel::readFromController()
{
    PanelFixture f;
    SimController* s = f.attach();
    zr733_controller_class* o = f.object();
    // A reference to the simulator's memory, so the two bytes are set in the controller itself.
    // They are found in the object's image after the click, at the positions given by the same
    // img::sceneLevel calls.
    QByteArray& memory = s->configMemory().bytes();
    memory[int(img::sceneLevel(7, 11))] = char(0x5C);
    memory[int(img::sceneLevel(3071, 511))] = char(0x77);
    f.panel->connectButton->click();
    QSignalSpy read(o, &zr733_controller_class::readZr733Finished);
    f.panel->readConfButton->click();
    QCOMPARE(read.count(), 1);
    QCOMPARE(o->confData[img::sceneLevel(7, 11)], u8(0x5C));
    QCOMPARE(o->confData[img::sceneLevel(3071, 511)], u8(0x77));
    QCOMPARE(f.link.prompts.texts(), QStringList { "Configuration reading\nsuccessful!" });
    QVERIFY(o->isConnected());
}

void TestRightPanel::readWhileDisconnected()
{
    PanelFixture f;
    f.panel->readConfButton->click();
    QCOMPARE(f.link.prompts.texts(), QStringList { "Configuration not read!" });
    QCOMPARE(f.link.prompts.shown.first().title, title);
}

// The controller's requests in a send up to its last block: transfer mode
// (the request and one status read), then four for each of the 39 blocks
// (busy check, announcement, readiness, completion).
constexpr int sendRequests = 2 + 4 * 39;
// In a read: transfer mode, the busy check and the first run's request, two
// status reads for each of its 3 blocks, the second run's request and two
// for each of its 31 blocks; the last block's packet comes after them.
constexpr int readRequests = 4 + 2 * 3 + 1 + 2 * 31;

// The two totals come to 2 + 4 * 39 = 158 requests for a send and 4 + 6 + 1 + 62 = 73 for a read.
// They follow the transfer's exact sequence, so a change in the number of requests there must be
// carried over to the constants above.
void TestRightPanel::linkDropReported_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<bool>("send");
    // The requests the controller answers before it is gone.
    QTest::addColumn<int>("answered");
    // Each transport gets 158 rows for the send and 74 for the read, so 464 rows in all: one for
    // every point at which the controller can vanish.
    for (const bool tcp : { false, true }) {
        const char* transport = tcp ? "TCP" : "USB";
        // Stops at 157 answers. With that many, the last block's final request is still
        // unanswered, so the send has to fail, whereas 158 answers would cover everything counted
        // above.
        for (int n = 0; n < sendRequests; ++n)
            QTest::addRow("%s, send, gone after %d answers", transport, n) << tcp << true << n;
        // Here the bound itself is included. After 73 answers the last block's packet has not
        // arrived yet, so the read must still fail at that point.
        for (int n = 0; n <= readRequests; ++n)
            QTest::addRow("%s, read, gone after %d answers", transport, n) << tcp << false << n;
    }
}

// However early or late in a send or read the controller goes away, the
// user is told once that it did not happen, the panel shows the link lost,
// and the configuration is as it was.
void TestRightPanel::linkDropReported()
{
    QFETCH(bool, tcp);
    QFETCH(bool, send);
    QFETCH(int, answered);
    // Declared ahead of the fixtures and the panel so that it outlives them. Its log must stay
    // empty, because a transfer that fails must not go on to the restart that asks for the
    // release.
    RecordingHooks hooks;
    // One of the two is created per row, and the plain pointers below refer into it. Both owners
    // stand before the panel, so the panel is destroyed while its object still exists.
    std::unique_ptr<LinkFixture> usb;
    std::unique_ptr<TcpLinkFixture> net;
    SimController* s = nullptr;
    zr733_controller_class* o = nullptr;
    FakePrompt* prompts = nullptr;
    if (tcp) {
        net = std::make_unique<TcpLinkFixture>(serials::a);
        QVERIFY(net->listening());
        s = net->sim.get();
        o = net->object();
        prompts = &net->prompts;
    } else {
        usb = std::make_unique<LinkFixture>();
        s = usb->add(serials::a);
        o = usb->object();
        prompts = &usb->prompts;
    }
    // The simulator, under the TCP server's lock where there is one.
    const auto onSim = [&](auto f) { return net ? net->locked(f) : f(); };
    // Gives the object a known model that checkShowModel can verify afterwards. The scene name set
    // next is a second mark, compared by hand at the end.
    buildShow(o, 9);
    o->sceneDesc[3] = QStringLiteral("kept");
    // Packed as the send packs it, so that "as before" covers every byte.
    QCOMPARE(o->actionTable.packActions(o->confData), 0);
    QCOMPARE(o->programList.packPrograms(o->confData), 0);
    o->packTimers();
    o->writeCouplingTables();
    right_panel_widget panel(o, nullptr);
    // QTest::mouseClick sends press and release events to a widget, so the window is brought up
    // and waited for first. The other tests call click() on a panel that was never shown.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseClick(panel.connectButton, Qt::LeftButton);
    QTest::mouseClick(panel.normalButton, Qt::LeftButton);
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Connected"));
    QVERIFY(panel.normalButton->isChecked());
    prompts->clear();
    // Taken after all the packing above, as the send packs again before it transfers. Without that
    // preparation the send would change the image on its own and the comparison would fail for a
    // harmless reason.
    const QByteArray before = imageOf(*o);
    onSim([&] {
        // Emptied here so that the size read after the click counts the requests of this one
        // transfer, without those of connecting and of the switch to normal mode.
        s->requests.clear();
        // What the controller holds differs from the program's image.
        s->configMemory().bytes().fill('\x5A');
        // Zero answers means that the controller is gone before the transfer begins, which is done
        // by unplugging it. From 1 upwards the simulator counts the requests and dies by itself.
        if (answered == 0)
            s->unplug();
        else
            s->faults().dieAfterRequests(answered);
    });
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);
    QSignalSpy finished(o, &zr733_controller_class::readZr733Finished);
    QSignalSpy reset(o, &zr733_controller_class::forceReset);

    QTest::mouseClick(send ? panel.sendConfButton : panel.readConfButton, Qt::LeftButton);

    // The operation went as far as the controller answered.
    QCOMPARE(onSim([&] { return int(s->requests.size()); }), answered);
    // Whichever step fails, the user gets one message. A second one from the lost link or from the
    // panel would make the size 2.
    QCOMPARE(prompts->shown.size(), 1);
    QCOMPARE(prompts->shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(prompts->shown[0].title, title);
    QCOMPARE(prompts->shown[0].text, send ? sendFailed : readFailed);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QVERIFY(!o->isConnected());
    QCOMPARE(panel.statusLabel->text(), QStringLiteral("Disconnected"));
    QVERIFY(!panel.normalButton->isChecked());
    // Neither the reset that follows a completed send nor the signal of a finished read may appear
    // after a failure.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(finished.count(), 0);
    // The simulator was filled with other bytes, so blocks that had already arrived would be
    // visible here if the read copied them into the image before it was complete.
    QVERIFY(imageOf(*o) == before);
    checkShowModel(o, false);
    QCOMPARE(o->sceneDesc[3], QStringLiteral("kept"));
    // The progress window has to be hidden on the failing path too, or it would stay up over the
    // panel after the message.
    QVERIFY(!FakeProgressWindow::last->visible);
    QVERIFY(hooks.log.isEmpty());
}

// The three known extensions are kept as typed, compared with case, and anything else gets
// ".cfg733" added: "/d/x.CFG" becomes "/d/x.CFG.cfg733". Old style follows from ".cfg" alone. In
// the last row ".cfg" belongs to the directory, so the name itself counts as having no extension.
void TestRightPanel::saveName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("oldstyle");
    QTest::newRow("no extension") << "/d/x"
                                  << "/d/x.cfg733" << false;
    QTest::newRow("old style") << "/d/x.cfg"
                               << "/d/x.cfg" << true;
    QTest::newRow("zrg") << "/d/x.zrg"
                         << "/d/x.zrg" << false;
    QTest::newRow("cfg733") << "/d/x.cfg733"
                            << "/d/x.cfg733" << false;
    QTest::newRow("upper-case CFG") << "/d/x.CFG"
                                    << "/d/x.CFG.cfg733" << false;
    QTest::newRow("upper-case ZRG") << "/d/x.ZRG"
                                    << "/d/x.ZRG.cfg733" << false;
    QTest::newRow("other extension") << "/d/x.txt"
                                     << "/d/x.txt.cfg733" << false;
    QTest::newRow("dotted directory") << "/d.cfg/x"
                                      << "/d.cfg/x.cfg733" << false;
}

void TestRightPanel::saveName()
{
    QFETCH(QString, answer);
    QFETCH(QString, fileName);
    QFETCH(bool, oldstyle);
    const config_file_choice c = config_file_choice::fromAnswer(answer);
    QCOMPARE(c.fileName, fileName);
    QCOMPARE(c.oldstyle, oldstyle);

    // The panel's save button hands the same on, and the next dialog opens
    // at the file.
    PanelFixture f;
    QSignalSpy saved(f.panel.get(), &right_panel_widget::saveConfToFileClicked);
    // Queued before the call, since the dialog takes its answer while it is being shown. An empty
    // queue would mean a cancelled dialog.
    f.link.prompts.answers << answer;
    f.panel->saveConfToFileClick();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().at(0).toString(), fileName);
    QCOMPARE(saved.first().at(1).toBool(), oldstyle);
    QCOMPARE(f.object()->lastFile, fileName);
}

void TestRightPanel::saveAndOpenFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PanelFixture f;
    zr733_controller_class* o = f.object();
    // Two marks in different places: a name kept in the model and a level kept in the binary
    // image. Both must survive the way to the file and back.
    o->sceneDesc[3] = QStringLiteral("Stage wash");
    put16(o->confData, img::sceneLevel(3, 10), 0x1234);

    f.link.prompts.answers << dir.filePath("show");
    f.panel->saveConfButton->click();
    const QString saved = dir.filePath("show.cfg733");
    QVERIFY(QFileInfo::exists(saved));
    QCOMPARE(o->lastFile, saved);
    QCOMPARE(f.link.prompts.shown.first().kind, QStringLiteral("save"));
    QCOMPARE(
        f.link.prompts.shown.first().title, QStringLiteral("Choose a project description file for Zr733 controller"));
    // With no last file yet, the dialog starts in the current directory.
    QCOMPARE(f.link.prompts.shown.first().text, QStringLiteral("./"));

    // Old style beside it.
    f.link.prompts.answers << dir.filePath("old.cfg") << int(QMessageBox::Yes);
    // Saving as "old.cfg" takes two answers, the name for the dialog and Yes for the question
    // about the old-style format.
    f.panel->saveConfButton->click();
    QFile old(dir.filePath("old.cfg"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readLine().startsWith("Zr733v2CFG"));
    // Other prompts stand between the dialogs in the record, so the save dialogs are picked out by
    // kind before they are counted.
    QList<FakePrompt::Shown> dialogs;
    for (const FakePrompt::Shown& s : f.link.prompts.shown)
        if (s.kind == QLatin1String("save"))
            dialogs << s;
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(dialogs.at(1).text, saved); // opened at the last file
    QVERIFY(f.link.prompts.titles().contains(QStringLiteral("Old-style file format!")));

    // Both marks are wiped, so finding them again after the read proves that they came from the
    // file and were not simply left over.
    o->sceneDesc[3].clear();
    put16(o->confData, img::sceneLevel(3, 10), 0);
    f.link.prompts.clear();
    QSignalSpy finished(o, &zr733_controller_class::readFileFinished);
    f.link.prompts.answers << saved;
    f.panel->readFileButton->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(o->lastReadResult, ConfigReadResult::Loaded);
    QCOMPARE(o->sceneDesc[3], QStringLiteral("Stage wash"));
    QCOMPARE(get16(o->confData, img::sceneLevel(3, 10)), 0x1234);
    QCOMPARE(o->lastFile, saved);
    QCOMPARE(f.link.prompts.shown.first().kind, QStringLiteral("open"));
    // The old-style file was the last one saved, so the open dialog starts there. Once the read
    // succeeds, lastFile moves on to the file that was read.
    QCOMPARE(f.link.prompts.shown.first().text, dir.filePath("old.cfg"));
}

void TestRightPanel::saveCancelled()
{
    PanelFixture f;
    f.object()->lastFile = QStringLiteral("/somewhere/show.cfg733");
    QSignalSpy saved(f.panel.get(), &right_panel_widget::saveConfToFileClicked);
    QSignalSpy read(f.panel.get(), &right_panel_widget::readConfFromFileClicked);
    f.panel->saveConfButton->click(); // no answer queued: cancelled
    f.panel->readFileButton->click();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(read.count(), 0);
    QCOMPARE(f.object()->lastFile, QStringLiteral("/somewhere/show.cfg733"));
    QCOMPARE(f.link.prompts.count("save"), 1);
    QCOMPARE(f.link.prompts.count("open"), 1);
    QCOMPARE(f.link.prompts.shown.first().text, QStringLiteral("/somewhere/show.cfg733"));
    // Cancelling the open dialog must not close the auxiliary windows, so that request may be made
    // after a file has been chosen and not before.
    QVERIFY(f.hooks.log.isEmpty());
}

namespace {
const QString saveCaption = QStringLiteral("Choose a project description file for Zr733 controller");
} // namespace

// A name the save extends, of a file that exists, is asked about under the
// name written, whatever the dialog answered: No keeps the file's bytes and
// brings the dialog back at that file, Yes writes it. The dialog is given
// ".cfg733" to add itself; a name it answered with it asked about itself.
void TestRightPanel::saveAsksUnderNameWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("asked"); // the file asked about; empty: none
    QTest::addColumn<bool>("replaced");
    const int no = QMessageBox::No;
    const int yes = QMessageBox::Yes;
    QTest::newRow("no extension, No") << "t1"
                                      << "t1.cfg733" << no << "t1.cfg733" << false;
    QTest::newRow("no extension, Yes") << "t1"
                                       << "t1.cfg733" << yes << "t1.cfg733" << true;
    QTest::newRow("other extension, No") << "t1.v2"
                                         << "t1.v2.cfg733" << no << "t1.v2.cfg733" << false;
    QTest::newRow("upper-case CFG, No") << "t1.CFG"
                                        << "t1.CFG.cfg733" << no << "t1.CFG.cfg733" << false;
    // The answer already ends in ".cfg733", so the panel does not ask again and the file is
    // replaced. The No in this row stays unused in the queue.
    QTest::newRow("the dialog's own answer") << "t1.cfg733"
                                             << "t1.cfg733" << no << "" << true;
    // Writing "t2.cfg733" replaces nothing, so no question comes up and the existing "t1.cfg733"
    // must keep its bytes.
    QTest::newRow("a new file beside") << "t2"
                                       << "t1.cfg733" << no << "" << false;
}

void TestRightPanel::saveAsksUnderNameWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, button);
    QFETCH(QString, asked);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray kept("an earlier show");
    writeAll(dir.filePath(existing), kept);
    PanelFixture f;
    f.object()->lastFile = QStringLiteral("/somewhere/show.cfg733");
    QSignalSpy saved(f.panel.get(), &right_panel_widget::saveConfToFileClicked);
    FakePrompt& prompts = f.link.prompts;
    // The second answer is meant for the question about replacing. After a No the dialog comes
    // back and finds the queue empty, which cancels it and ends the loop.
    prompts.answers << dir.filePath(typed) << button;
    f.panel->saveConfButton->click();

    // Every save dialog, also the one that comes back after a No, must have been given the suffix,
    // so there are as many suffix records as dialogs.
    QCOMPARE(prompts.suffixes.size(), prompts.count("save"));
    QCOMPARE(prompts.suffixes.first().suffix, QStringLiteral("cfg733"));
    QCOMPARE(prompts.suffixes.first().filter, QString()); // under every filter
    const QString written = config_file_choice::fromAnswer(dir.filePath(typed)).fileName;
    // A file is written either over the existing one or because there was nothing to ask. For "t2"
    // replaced is false but asked is empty, so the save still goes ahead; for "t1" with No both
    // are against it.
    const bool writes = replaced || asked.isEmpty();
    // No: the dialog again, at the file; cancelled there.
    QStringList expected = saveLines(
        saveCaption, QStringLiteral("/somewhere/show.cfg733"), asked.isEmpty() ? "" : dir.filePath(asked), replaced);
    if (writes)
        expected << "information|" + title + "|Data write to file " + written + "\nsuccessful!";
    QCOMPARE(shownLines(prompts), expected);
    if (!asked.isEmpty()) {
        // The question comes right after the first dialog, hence index 1. It belongs to the panel,
        // and No is its default, so a careless Enter keeps the file.
        QCOMPARE(prompts.shown.at(1).parent, f.panel.get());
        QCOMPARE(prompts.shown.at(1).standardButtons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(prompts.shown.at(1).standardDefault, QMessageBox::No);
    }
    QCOMPARE(saved.count(), writes ? 1 : 0);
    if (writes) {
        QCOMPARE(saved.first().at(0).toString(), written);
        QCOMPARE(f.object()->lastFile, written);
    } else {
        QCOMPARE(f.object()->lastFile, QStringLiteral("/somewhere/show.cfg733"));
    }
    // The old content is no configuration, so any write over it changes the bytes, and equality
    // means that the file was left alone.
    QCOMPARE(readAll(dir.filePath(existing)) == kept, !replaced);
}

// Qt's own save dialog, typed into as a person does: "t1" where
// "t1.cfg733" exists brings the dialog's question under that name; No
// leaves the file as it was and the dialog up, Yes writes the show there,
// asked once.
void TestRightPanel::saveTypedIntoRealDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("seen"); // the folder's path for "%1"
    QTest::addColumn<bool>("replaced");
    // The expected lines name the file without its folder in the question and with it in the final
    // message. The folder is temporary, so "%1" stands in its place until the test knows the path.
    const QString question = "dialog's box: " + replaceQuestion("t1.cfg733");
    QTest::newRow("No") << "No" << QStringList { "dialog", question, "dialog" } << false;
    QTest::newRow("Yes") << "Yes"
                         << QStringList { "dialog", question, "box: Data write to file %1/t1.cfg733\nsuccessful!" }
                         << true;
}

void TestRightPanel::saveTypedIntoRealDialog()
{
    QFETCH(QString, button);
    QFETCH(QStringList, seen);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString show = dir.filePath("t1.cfg733");
    const QByteArray kept("an earlier show");
    writeAll(show, kept);
    PanelFixture f;
    // The dialog opens at lastFile. Ending it with a slash names the folder, so "t1" is typed into
    // a dialog that already shows the temporary directory.
    f.object()->lastFile = dir.path() + u'/';
    {
        // Created before the click, because the click does not return until the dialog has been
        // closed and the typing has to happen meanwhile. The inner block ends its life before the
        // remaining checks.
        SaveDialogKeys person({ { QStringLiteral("t1") } }, { button, QStringLiteral("OK") });
        f.panel->saveConfButton->click();
        QCOMPARE(person.lines(), seen.replaceInStrings(QStringLiteral("%1"), dir.path()));
    }
    QCOMPARE(f.link.prompts.shown.size(), 0); // nothing asked through the program's own boxes
    // The listing shows that no file under the name as typed, "t1", appeared beside the real one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "t1.cfg733" });
    if (replaced) {
        // The first bytes are the format's header, so they tell a freshly written show from the
        // earlier content.
        QVERIFY(readAll(show).startsWith("Zr733v3CFG"));
        QCOMPARE(f.object()->lastFile, show);
    } else {
        QCOMPARE(readAll(show), kept);
    }
}

// The auxiliary windows close before the file is read, also when the read
// then fails.
void TestRightPanel::openClosesWindowsFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bad = dir.filePath("bad.cfg733");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first line is the header that a saved show starts with, and the rest is not a
    // configuration, so the file can be opened but its read has to fail.
    file.write("Zr733v3CFG\nnot a configuration\n");
    file.close();

    PanelFixture f;
    zr733_controller_class* o = f.object();
    // The handler writes into the same log as the hooks, which puts the signal and the closing of
    // the windows into one sequence. It is connected to the panel's signal, and the panel is
    // destroyed with the fixture, so the captured reference does not outlive what it refers to.
    connect(f.panel.get(), &right_panel_widget::readConfFromFileClicked, this,
        [&f] { f.hooks.log << QStringLiteral("read"); });
    f.link.prompts.answers << bad;
    f.panel->readFileButton->click();
    QCOMPARE(f.hooks.log, (QStringList { "aux", "read" }));
    QVERIFY(o->lastReadResult != ConfigReadResult::Loaded);
    // The chosen file is remembered even though its contents were refused, so the next dialog
    // opens there again.
    QCOMPARE(o->lastFile, bad);
    QCOMPARE(f.link.prompts.count("critical") + f.link.prompts.count("warning"), 1);
}

// Supplies main() with an application object fit for widgets. The moc output is included in this
// source because the test class with Q_OBJECT is declared here and not in a header.
QTEST_MAIN(TestRightPanel)
#include "tst_right_panel.moc"
