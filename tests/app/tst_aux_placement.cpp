// Where the windows open, on a laptop screen: the main window whole inside
// the part of the screen that windows may use, its form scrolling inside,
// and its size on screens of several sizes;
// with the main window low and right on its screen, each monitoring window,
// the visualisation window and the reconnect dialog whole inside that part
// of the screen; two monitoring windows opened one after the other clear of
// each other, the first clear of the page the user watches; where a window
// goes beside the main window and those open on screens of two sizes; and
// the placing itself, which moves a frame as little as it takes; what a
// monitoring window leaves in reach besides: the visualisation window's
// menu bar, and the group of the control that opened it (the monitoring
// box, the transparency group with its save controls), and on laptop
// screens of two sizes the bar the main window's form scrolls by, every
// monitoring window's title bar whichever is on top and the maximised
// visualisation window's title bar; on the smaller screen the four windows
// opened from the monitoring box never over the operation panel, and the
// internal states' window dragged as small as it goes still showing every
// row whole, in every language. Which
// windows stay above the main window: the monitoring windows, opened from
// the Views menu, after a click into the main window, and not the
// visualisation window; the monitoring windows by one rule, left where
// they stand as the visualisation window opens and closes.

#include "app/shown_page.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "form_view.h"
#include "link/monitor/btn_lbl.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/reconnect_dialog.h"
#include "offscreen_screen.h"
#include "panel_in_reach.h"
#include "seams/aux_window_place.h"
#include "tests/support/group_box_click.h"
#include "tests/support/program_translation.h"
#include "tests/visual/light_bench.h"
#include "tests/visual/project_text.h"
#include "visual/window/zr_vgraph_class.h"
#include "widgets/my_time_edit.h"
#include "window_bench.h"
#include "window_loop_driver.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace {
// A library of one model and one fixture: enough for the design window.
const QString smallProject = QStringLiteral(
    "<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n   <model>M</model>\n"
    "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n"
    "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n     <function>dimmer</function>\n    </channel>\n"
    "   </dmx>\n  </item>\n </library>\n <devices>\n  <device nr=\"1\">\n   <geometry>\n    <x>10</x>\n"
    "    <y>10</y>\n   </geometry>\n   <dmx>1</dmx>\n   <library>1</library>\n  </device>\n </devices>\n</project>\n");

// The test's screen: offscreen Qt knows no task bar, so the screen is as
// large as the part of a 1366 x 768 laptop screen that a 28-pixel task bar
// leaves to windows; a second screen apart from it, as large as that part
// of a 1280 x 720 one.
const QSize laptop(1366, 740);
const QSize smallLaptop(1280, 692);

// `w`'s place on the screen, in global coordinates.
QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The monitoring window that `open` opened; null when none did.
QWidget* openedBy(const std::function<void()>& open)
{
    QList<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<pokaz*>(top) && top->isVisible())
            before << top;
    open();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<pokaz*>(top) && top->isVisible() && !before.contains(top))
            return top;
    return nullptr;
}

// The monitoring window of the View action `index` (in the order of
// WindowBench::viewActions), opened from the Views menu.
QWidget* openFromViews(WindowBench& b, int index)
{
    return openedBy([&] { b.viewActions()[index]->trigger(); });
}

// Opens the Views menu with a click on its title and chooses `action` in it
// with a click.
void chooseFromViews(gui_class* w, QAction* action)
{
    QMenuBar* bar = w->menubar;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->viewsMenu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(w->viewsMenu));
    QTest::mouseClick(w->viewsMenu, Qt::LeftButton, {}, w->viewsMenu->actionGeometry(action).center());
}

// What of `part` (global coordinates) the frame of `window` covers, named
// for a failure; empty when it leaves it whole.
QString coveredText(const QWidget* window, const QRect& part, const QString& name)
{
    const QRect frame = window->frameGeometry();
    if (!frame.intersects(part))
        return QString();
    return window->windowTitle() + QLatin1Char(' ') + rectText(frame) + QStringLiteral(" over ") + name
        + QLatin1Char(' ') + rectText(part.intersected(frame)) + QStringLiteral(" of ") + rectText(part);
}

// The strip of `window`'s frame above its contents: its title bar.
QRect titleBarOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return QRect(frame.topLeft(), QPoint(frame.right(), window->geometry().top() - 1));
}

// Clicks the tab `index` of `tabs`, as a person would.
void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// Shows the main window of `b` fitted to the screen whose left edge is at
// `screenLeft`, at its top left corner, as a laptop's window manager puts it.
void showFitted(WindowBench& b, int screenLeft)
{
    b.w->move(screenLeft, 0);
    fitMainWindow(b.w, b.w->scrollArea);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QCOMPARE(b.w->screen()->availableGeometry().size(), screenLeft ? smallLaptop : laptop);
}

// Counts the times a window is hidden and shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* window) { window->installEventFilter(this); }
    int hides = 0;
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        else if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

// Whether the window system keeps `window` above the main window `main`:
// a tool window (or a dialog) whose transient parent is the main window.
// Any other window goes behind the main window when that is clicked.
bool keptAbove(const QWidget* window, const QWidget* main)
{
    const Qt::WindowType type = window->windowType();
    const QWindow* handle = window->windowHandle();
    return (type == Qt::Tool || type == Qt::Dialog) && handle && main->windowHandle()
        && handle->transientParent() == main->windowHandle();
}

// Checks that each row of the internal states' window shows whole: in
// sight in the grid, its name above its "Descr." button, uncovered, not cut
// and clear of every other row's name, and a line of its value in its pane.
void checkStatesRows(const pokaz* states)
{
    const QTableWidget* table = states->table;
    QList<QRect> names;
    for (int r = 0; r < table->rowCount(); ++r) {
        const auto* header = qobject_cast<btn_lbl*>(table->cellWidget(r, 0));
        const auto* pane = qobject_cast<QTextEdit*>(table->cellWidget(r, 1));
        QVERIFY(header && pane);
        const QLabel* name = header->label;
        const QString where = name->text() + QLatin1Char(' ') + rectText(name->geometry()) + QStringLiteral(" in ")
            + rectText(header->geometry()) + QStringLiteral(" of ") + rectText(states->geometry());
        // The row in sight in the grid.
        for (const QWidget* cell : { static_cast<const QWidget*>(header), static_cast<const QWidget*>(pane) })
            QVERIFY2(table->viewport()->rect().contains(cell->geometry()), qPrintable(where));
        QVERIFY2(header->rect().contains(name->geometry()), qPrintable(where));
        QVERIFY2(name->height() >= name->heightForWidth(name->width()), qPrintable(where));
        QVERIFY2(!name->geometry().intersects(header->descrButton->geometry()), qPrintable(where));
        QVERIFY2(header->rect().contains(header->descrButton->geometry()), qPrintable(where));
        const QRect inWindow(name->mapTo(states, QPoint(0, 0)), name->size());
        for (const QRect& other : std::as_const(names))
            QVERIFY2(!inWindow.intersects(other), qPrintable(where + QStringLiteral(" over ") + rectText(other)));
        names << inWindow;
        // A one-line value, such as "none", whole in its pane.
        QCOMPARE(pane->document()->lineCount(), 1);
        QVERIFY2(pane->viewport()->height() >= pane->document()->size().height(),
            qPrintable(pane->toPlainText() + QStringLiteral(" in ") + rectText(pane->geometry())));
    }
}
} // namespace

class TestAuxPlacement : public QObject
{
    Q_OBJECT
public:
    static void initMain();

private slots:
    void insideArea_data();
    void insideArea();
    void opensOnScreen_data();
    void opensOnScreen();
    void besidePlace_data();
    void besidePlace();
    void fourInReach_data();
    void fourInReach();
    void roomForBars_data();
    void roomForBars();
    void openerInReach_data();
    void openerInReach();
    void monitorsLeaveWhatIsReached_data();
    void monitorsLeaveWhatIsReached();
    void monitorsLeaveVisualisationMenus_data();
    void monitorsLeaveVisualisationMenus();
    void monitorsLeaveTheBox_data();
    void monitorsLeaveTheBox();
    void monitorsLeaveBarsInReach_data();
    void monitorsLeaveBarsInReach();
    void monitorsLeaveScrolledTabs_data();
    void monitorsLeaveScrolledTabs();
    void shorterStatesShowWhole_data();
    void shorterStatesShowWhole();
    void boxWindowsLeaveThePanel_data();
    void boxWindowsLeaveThePanel();
    void smallestStatesShowWhole_data();
    void smallestStatesShowWhole();
    void transparencyLeavesItsGroup_data();
    void transparencyLeavesItsGroup();
    void mainWindowSize_data();
    void mainWindowSize();
    void mainWindowFitsTheScreen();
    void monitorsStayAboveMainWindow_data();
    void monitorsStayAboveMainWindow();
    void visualisationStandsAlone();
    void monitorsStayAboveVisualisation_data();
    void monitorsStayAboveVisualisation();
};

void TestAuxPlacement::insideArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("placed");
    const QRect area(100, 50, 800, 600); // right edge 899, bottom 649
    QTest::newRow("inside stays") << QRect(200, 100, 300, 200) << QRect(200, 100, 300, 200);
    QTest::newRow("below the edge") << QRect(200, 449, 300, 566) << QRect(200, 84, 300, 566);
    QTest::newRow("right and below") << QRect(850, 600, 300, 200) << QRect(600, 450, 300, 200);
    QTest::newRow("left and above") << QRect(-40, 0, 300, 200) << QRect(100, 50, 300, 200);
    QTest::newRow("taller than the area") << QRect(200, 300, 300, 700) << QRect(200, 50, 300, 700);
    QTest::newRow("touching the corner") << QRect(600, 450, 300, 200) << QRect(600, 450, 300, 200);
}

void TestAuxPlacement::insideArea()
{
    QFETCH(QRect, frame);
    QTEST(::insideArea(frame, QRect(100, 50, 800, 600)), "placed");
}

void TestAuxPlacement::opensOnScreen_data()
{
    QTest::addColumn<QString>("window");
    for (const char* w : { "inputs", "input DMX", "output DMX", "internal states", "visualisation", "reconnect" })
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAuxPlacement::opensOnScreen()
{
    QFETCH(QString, window);
    WindowBench b;
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QScreen* screen = b.w->screen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    // Low and right: most of the main window lies past the screen's edges.
    b.w->move(area.right() - 250, area.bottom() - 150);
    QCoreApplication::processEvents();

    QWidget* opened = nullptr;
    std::unique_ptr<reconnectDialog> dialog;
    const QStringList monitors { "inputs", "internal states", "output DMX", "input DMX" };
    if (monitors.contains(window)) {
        b.viewActions()[monitors.indexOf(window)]->trigger();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<pokaz*>(top) && top->isVisible())
                opened = top;
    } else if (window == QLatin1String("visualisation")) {
        loadProjectText(*vis_project, smallProject);
        vis_project->buildHierarchy();
        b.w->designModeAction->trigger();
        opened = qobject_cast<QWidget*>(vis_project->visWindow.data());
    } else {
        QList<QString> serials { QStringLiteral("ZR733-0001") };
        dialog = std::make_unique<reconnectDialog>(&serials, b.w);
        dialog->show();
        opened = dialog.get();
    }
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QVERIFY2(area.contains(opened->frameGeometry()),
        qPrintable(rectText(opened->frameGeometry()) + QStringLiteral(" outside ") + rectText(area)));
    QCOMPARE(opened->screen(), screen);
    b.w->vCloseAll();
}

void TestAuxPlacement::besidePlace_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("parent");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QList<QRect>>("inReach");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("placed");
    // Frames as a window manager draws them, a title bar of 20 pixels and
    // borders of 1: the main window's, a DMX window's, the inputs' window's.
    const QRect wide(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const QRect mainFrame(0, 0, 1030, 773);
    const QRect mainFitted(0, 0, 1030, 768);
    const QSize dmx(454, 588);
    const QSize inputs(244, 347);
    // What a person keeps reaching: the main window's title bar and its
    // operation panel (x 860 to 1020 of its form, whose top is 45 pixels
    // below the frame's), a monitoring window's title bar and stop button.
    const auto mainReach = [](const QRect& frame) {
        return QList<QRect> { QRect(frame.topLeft(), QSize(frame.width(), 20)),
            QRect(frame.left() + 861, frame.top() + 68, 161, 678) };
    };
    const auto monitorReach = [](const QRect& frame) { return QRect(frame.topLeft(), QSize(frame.width(), 44)); };
    const auto reach = [&](const QRect& parent, const QList<QRect>& others) {
        QList<QRect> all = mainReach(parent);
        for (const QRect& r : others)
            all << monitorReach(r);
        return all;
    };
    const auto row = [&](const char* name, const QRect& area, const QRect& parent, const QList<QRect>& others,
                         QSize size, QPoint placed) {
        QTest::newRow(name) << area << parent << others << reach(parent, others) << size << QRect(placed, size);
    };
    row("wide: beside the window, at the top", wide, mainFrame, {}, dmx, QPoint(1030, 0));
    // Two DMX windows beside the main window want 1938 pixels: the second
    // covers a corner of the first rather than the page.
    row("wide: the second beside the first", wide, mainFrame, { QRect(QPoint(1030, 0), dmx) }, dmx, QPoint(1466, 492));
    row("wide: beside a window low and right", wide, QRect(800, 400, 1030, 773), {}, dmx, QPoint(346, 0));
    // No room beside: over the page, the operation panel left whole.
    row("laptop: over the page, not the panel", laptop, mainFitted, {}, dmx, QPoint(407, 20));
    // Over a part of the first, below its title bar and stop button.
    row("laptop: the second beside the first", laptop, mainFitted, { QRect(QPoint(407, 20), dmx) }, dmx,
        QPoint(0, 180));
    row("laptop: a small window beside the window", laptop, mainFitted, {}, inputs, QPoint(1030, 0));
    // Rather a share of the main window than the whole of a small one.
    row("laptop: a DMX window beside a small one", laptop, mainFitted, { QRect(QPoint(1030, 0), inputs) }, dmx,
        QPoint(407, 20));
    // The window centred by the window manager above a task bar: too little
    // room on either side, the page is covered rather than the panel, as
    // little of it as can be.
    row("laptop: a centred window, a small one over the page", laptop, QRect(161, 0, 1044, 740), {}, inputs,
        QPoint(0, 421));
    row("laptop: a centred window, a DMX window over the page", laptop, QRect(161, 0, 1044, 740), {}, dmx,
        QPoint(0, 180));
    // A screen whose usable part starts below a panel.
    row("below a top panel, left of the window", QRect(0, 30, 1366, 738), QRect(500, 30, 800, 400), {}, dmx,
        QPoint(46, 30));
}

void TestAuxPlacement::besidePlace()
{
    QFETCH(QRect, area);
    QFETCH(QRect, parent);
    QFETCH(QList<QRect>, others);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, inReach);
    const QRect placed = ::besidePlace(size, parent, others, inReach, QRect(), area, size.height());
    QVERIFY2(area.contains(placed), qPrintable(rectText(placed)));
    // Every screen here has a place that leaves them all uncovered.
    for (const QRect& r : inReach)
        QVERIFY2(!placed.intersects(r), qPrintable(rectText(placed) + QStringLiteral(" over ") + rectText(r)));
    QTEST(placed, "placed");
}

void TestAuxPlacement::fourInReach_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("parent");
    // The main window as a window manager frames it (a title bar of 21
    // pixels), at the screen's corner or centred.
    QTest::newRow("wide, at the corner") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1030, 800);
    QTest::newRow("wide, centred") << QRect(0, 0, 1920, 1080) << QRect(445, 140, 1030, 800);
    QTest::newRow("laptop, at the corner") << QRect(0, 0, 1366, 740) << QRect(0, 0, 1044, 740);
    QTest::newRow("laptop, centred") << QRect(0, 0, 1366, 740) << QRect(161, 0, 1044, 740);
}

// The four monitoring windows opened one after the other from the Views
// menu: each leaves the operation panel and the title bars and stop buttons
// of those before it in sight.
void TestAuxPlacement::fourInReach()
{
    QFETCH(QRect, area);
    QFETCH(QRect, parent);
    QList<QRect> inReach { QRect(parent.topLeft(), QSize(parent.width(), 21)),
        QRect(parent.left() + 861, parent.top() + 68, 161, 678) };
    QList<QRect> open;
    for (const QSize size : { QSize(244, 347), QSize(336, 345), QSize(454, 588), QSize(454, 588) }) {
        const QRect placed = ::besidePlace(size, parent, open, inReach, QRect(), area, size.height());
        QVERIFY2(area.contains(placed), qPrintable(rectText(placed)));
        for (const QRect& r : inReach)
            QVERIFY2(!placed.intersects(r), qPrintable(rectText(placed) + QStringLiteral(" over ") + rectText(r)));
        open << placed;
        inReach << QRect(placed.topLeft(), QSize(placed.width(), 45));
    }
}

void TestAuxPlacement::roomForBars_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("parent");
    QTest::addColumn<int>("mainTitle");
    QTest::addColumn<int>("title");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QList<QRect>>("peers");
    QTest::addColumn<QSize>("size");
    // Frames as the window managers draw them on an Xvfb screen without a
    // panel: mutter and metacity a title bar of 37 pixels over the main
    // window and of 35 over a monitoring window, no borders; icewm a title
    // bar of 24 and borders of 5 (its task bar takes 26 pixels of the
    // screen's bottom); xfwm4 a title bar of 29 and borders of 5. The main
    // window fitted to the screen at its top left corner, the bar its form
    // scrolls by at its right edge.
    const QSize states(342, 359);
    const QSize inputs(242, 361);
    const QRect mutterMain(0, 0, 1042, 768);
    const QRect mutterBar(1027, 59, 14, 686);
    const auto row = [](const char* name, const QRect& area, const QRect& parent, int title, const QRect& bar,
                         const QList<QRect>& peers, QSize size) {
        // Only mutter and metacity draw the two kinds of window differently.
        const int mainTitle = title == 35 ? 37 : title;
        QTest::newRow(name) << area << parent << mainTitle << title << bar << peers << size;
    };
    row("mutter 1366: internal states", QRect(0, 0, 1366, 768), mutterMain, 35, mutterBar, {}, states);
    // Where it stood, and where the inputs' window went under it.
    row("mutter 1366: inputs beside internal states at the edge", QRect(0, 0, 1366, 768), mutterMain, 35, mutterBar,
        { QRect(QPoint(1024, 58), states) }, inputs);
    row("mutter 1366: inputs beside internal states over the page", QRect(0, 0, 1366, 768), mutterMain, 35, mutterBar,
        { QRect(QPoint(519, 86), states) }, inputs);
    row("icewm 1366: inputs", QRect(0, 0, 1366, 742), QRect(0, 0, 1052, 742), 24, QRect(1032, 46, 14, 668), {},
        QSize(252, 355));
    row("icewm 1280: inputs", QRect(0, 0, 1280, 694), QRect(0, 0, 1052, 694), 24, QRect(1032, 46, 14, 620), {},
        QSize(252, 355));
    row("xfwm4 1366: inputs", QRect(0, 0, 1366, 768), QRect(0, 0, 1052, 768), 29, QRect(1032, 51, 14, 689), {},
        QSize(252, 360));
    row("xfwm4 1280: internal states, then inputs", QRect(0, 0, 1280, 720), QRect(0, 0, 1052, 720), 29,
        QRect(1032, 51, 14, 641), { QRect(514, 78, 352, 358) }, QSize(252, 360));
}

// A monitoring window beside the main window, its frame as a window manager
// draws it, leaves the bar the form scrolls by and the top strip where a
// maximised window's title bar goes, keeps its own title bar clear of the
// other monitoring windows and stays clear of theirs: every screen here has
// room for all that besides the main window's title bar, menus, page tabs
// and operation panel.
void TestAuxPlacement::roomForBars()
{
    QFETCH(QRect, area);
    QFETCH(QRect, parent);
    QFETCH(int, mainTitle);
    QFETCH(int, title);
    QFETCH(QRect, bar);
    QFETCH(QList<QRect>, peers);
    QFETCH(QSize, size);
    QList<QRect> inReach { QRect(parent.topLeft(), QSize(parent.width(), mainTitle + 48)),
        QRect(parent.left() + 862, parent.top() + mainTitle + 48, 161, parent.height() - mainTitle - 70) };
    for (const QRect& r : peers)
        inReach << QRect(r.topLeft(), QSize(r.width(), title));
    const QRect strip(area.topLeft(), QSize(area.width(), mainTitle));
    const RoomFor roomFor { { bar, strip }, title, peers };
    const QRect placed = ::besidePlace(size, parent, peers, inReach, QRect(), area, size.height(), roomFor);
    QVERIFY2(area.contains(placed), qPrintable(rectText(placed)));
    for (const QRect& r : inReach + roomFor.parts)
        QVERIFY2(!placed.intersects(r), qPrintable(rectText(placed) + QStringLiteral(" over ") + rectText(r)));
    const QRect ownTitle(placed.topLeft(), QSize(placed.width(), title));
    for (const QRect& r : peers)
        QVERIFY2(!ownTitle.intersects(r),
            qPrintable(rectText(placed) + QStringLiteral(": its title bar under ") + rectText(r)));
}

void TestAuxPlacement::openerInReach_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("parent");
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("opener");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<QRect>("placed");
    const QRect wide(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const QSize dmx(454, 588);
    const QSize inputs(244, 347);
    const QSize states(336, 345);
    // The main window's frame as a window manager draws it at the corner of
    // a laptop screen and centred on a wide one; on its Other page the
    // monitoring box, on the Scenes editor's Copying page the transparency
    // group with its save controls.
    const QRect corner(0, 0, 1044, 768);
    const QRect centred(445, 140, 1044, 800);
    const auto box = [](const QRect& main) { return QRect(main.topLeft() + QPoint(37, 118), QSize(260, 220)); };
    const auto group = [](const QRect& main) { return QRect(main.topLeft() + QPoint(207, 398), QSize(631, 161)); };
    const auto row = [&](const char* name, const QRect& area, const QRect& parent, const QList<QRect>& others,
                         const QRect& opener, QSize size, int shortest, const QRect& placed) {
        QTest::newRow(name) << area << parent << others << opener << size << shortest << placed;
    };
    // Too little room beside the window: over a strip of it, the box left.
    row("wide: the box's output window", wide, centred, {}, box(centred), dmx, dmx.height(),
        QRect(QPoint(0, 492), dmx));
    row("wide: the transparency beside the inputs'", wide, centred, { QRect(QPoint(1489, 140), inputs) },
        group(centred), dmx, dmx.height() / 2, QRect(QPoint(0, 492), dmx));
    // Over the page, beside the box rather than over it.
    row("laptop: the box's output window", laptop, corner, {}, box(corner), dmx, dmx.height(),
        QRect(QPoint(409, 68), dmx));
    row("laptop: the box's states beside its output window", laptop, corner, { QRect(QPoint(409, 68), dmx) },
        box(corner), states, states.height(), QRect(QPoint(1030, 68), states));
    // No room of the window's height leaves the group: it is made shorter,
    // standing above the group.
    row("laptop: the transparency beside the inputs'", laptop, corner, { QRect(QPoint(1044, 0), inputs) },
        group(corner), dmx, dmx.height() / 2, QRect(409, 68, 454, 330));
    // Not that much shorter: the group yields to the operation panel.
    row("laptop: no room for the group", laptop, corner, { QRect(QPoint(1044, 0), inputs) }, group(corner), dmx,
        dmx.height() - 20, QRect(QPoint(0, 68), dmx));
}

// A window opened with a control leaves that control's group uncovered,
// where the screen has a place for it, as far as it may be made shorter;
// never at the cost of the operation panel, the menus and the page tabs, or
// the title bars and stop buttons of the windows open.
void TestAuxPlacement::openerInReach()
{
    QFETCH(QRect, area);
    QFETCH(QRect, parent);
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, opener);
    QFETCH(QSize, size);
    QFETCH(int, shortest);
    // The main window's title bar, its menus and page tabs, its operation
    // panel; the windows' title bars and stop buttons.
    QList<QRect> inReach { QRect(parent.topLeft(), QSize(parent.width(), 68)),
        QRect(parent.left() + 863, parent.top() + 68, 161, 678) };
    for (const QRect& r : others)
        inReach << QRect(r.topLeft(), QSize(r.width(), 44));
    const QRect placed = ::besidePlace(size, parent, others, inReach, opener, area, shortest);
    QVERIFY2(area.contains(placed), qPrintable(rectText(placed)));
    QCOMPARE(placed.width(), size.width());
    QVERIFY2(placed.height() >= shortest && placed.height() <= size.height(), qPrintable(rectText(placed)));
    for (const QRect& r : inReach)
        QVERIFY2(!placed.intersects(r), qPrintable(rectText(placed) + QStringLiteral(" over ") + rectText(r)));
    QTEST(placed, "placed");
}

void TestAuxPlacement::monitorsLeaveWhatIsReached_data()
{
    QTest::addColumn<int>("mainX");
    QTest::addColumn<QList<int>>("windows");
    QTest::addColumn<bool>("clear");
    // Indexes of WindowBench::viewActions. The main window at the screen's
    // left edge, or centred as a window manager puts it: too little room
    // on either side for any monitoring window but the inputs' one.
    QTest::newRow("output DMX, then input DMX") << 0 << QList<int> { 2, 3 } << false;
    QTest::newRow("input DMX, then output DMX") << 0 << QList<int> { 3, 2 } << false;
    QTest::newRow("inputs, then internal states") << 0 << QList<int> { 0, 1 } << true;
    QTest::newRow("inputs, then output DMX") << 0 << QList<int> { 0, 2 } << true;
    QTest::newRow("all four") << 0 << QList<int> { 0, 1, 2, 3 } << false;
    QTest::newRow("centred: inputs") << 161 << QList<int> { 0 } << true;
    QTest::newRow("centred: output DMX") << 161 << QList<int> { 2 } << true;
    QTest::newRow("centred: all four") << 161 << QList<int> { 0, 1, 2, 3 } << false;
}

// On a laptop screen a monitoring window must overlap the main window or
// another monitoring window: it covers the page, never the operation
// panel, the menus or the page tabs, and never the title bar or "Stop
// monitoring" of one open before.
void TestAuxPlacement::monitorsLeaveWhatIsReached()
{
    QFETCH(int, mainX);
    QFETCH(QList<int>, windows);
    QFETCH(bool, clear);
    WindowBench b;
    b.w->move(mainX, 0);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    const QRect area = b.w->screen()->availableGeometry();
    QCOMPARE(area.size(), laptop);
    // The operation panel, the menus and the page tabs.
    const QList<QRect> reached { globalRect(b.w->rightPanel), globalRect(b.w->menubar),
        globalRect(b.w->tabWidget_main->tabBar()) };

    QList<pokaz*> opened;
    for (const int index : windows) {
        auto* window = qobject_cast<pokaz*>(openFromViews(b, index));
        QVERIFY2(window, qPrintable(b.viewActions()[index]->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        opened << window;
    }
    for (int i = 0; i < opened.size(); ++i) {
        const QRect frame = opened[i]->frameGeometry();
        const QString name = opened[i]->windowTitle() + QLatin1Char(' ') + rectText(frame);
        QVERIFY2(area.contains(frame), qPrintable(name));
        for (const QRect& r : reached)
            QVERIFY2(!frame.intersects(r), qPrintable(name + QStringLiteral(" over ") + rectText(r)));
        for (int j = 0; j < i; ++j) {
            // The title bar and the stop button below it.
            const QRect earlier = opened[j]->frameGeometry();
            const QRect reached(earlier.topLeft(), QPoint(earlier.right(), globalRect(opened[j]->pbStop).bottom()));
            QVERIFY2(!frame.intersects(reached),
                qPrintable(name + QStringLiteral(" over the top of ") + opened[j]->windowTitle()));
            if (clear)
                QVERIFY2(!frame.intersects(earlier), qPrintable(name + QStringLiteral(" over ") + rectText(earlier)));
        }
    }
    b.w->vCloseAll();
}

void TestAuxPlacement::monitorsLeaveVisualisationMenus_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QRect>("main");
    // The main window at the screen's top, as on a laptop screen, and lower
    // down with room beside it, as a window manager centres it on a larger
    // screen: its menus then lie below the visualisation window's.
    const QRect top(0, 0, 1044, 700);
    const QRect lower(470, 90, 880, 600);
    for (const char* how : { "Views menu", "monitoring box", "live show" }) {
        QTest::addRow("%s, main window at the top", how) << QString::fromLatin1(how) << top;
        QTest::addRow("%s, main window lower", how) << QString::fromLatin1(how) << lower;
    }
}

// The visualisation window opens maximised, over the main window's menus:
// a monitoring window opened while it is open, from the Views menu, from
// the monitoring box or by the live show, leaves its menu bar in reach.
void TestAuxPlacement::monitorsLeaveVisualisationMenus()
{
    QFETCH(QString, how);
    QFETCH(QRect, main);
    WindowBench b;
    b.w->setGeometry(main);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    clickTab(b.w->tabWidget_main, mtSettings);
    clickTab(b.w->tabWidget_settings, stOther);
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());
    const bool live = how == QLatin1String("live show");
    chooseFromViews(b.w, live ? b.w->visModeAction : b.w->designModeAction);
    QPointer<zrVGraph_class> vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis));
    QVERIFY(vis->isMaximized());
    QPointer<pokaz> monitor;
    if (how == QLatin1String("Views menu")) {
        monitor = qobject_cast<pokaz*>(openedBy([&] { chooseFromViews(b.w, b.w->viewStatesAction); }));
    } else if (how == QLatin1String("monitoring box")) {
        monitor = qobject_cast<pokaz*>(openedBy([&] { QTest::mouseClick(b.box()->inputsButton, Qt::LeftButton); }));
    } else {
        vis->actLive->trigger();
        QCOMPARE(vis->lightMode, int(lmLiveShow));
        monitor = b.box()->dmxOutWindow.data();
    }
    QVERIFY(monitor);
    QVERIFY(QTest::qWaitForWindowExposed(monitor));
    const QRect area = b.w->screen()->availableGeometry();
    QVERIFY2(area.contains(monitor->frameGeometry()), qPrintable(rectText(monitor->frameGeometry())));
    const QString over = coveredText(monitor, globalRect(vis->menuBar()), QStringLiteral("the menus"));
    QVERIFY2(over.isEmpty(), qPrintable(over));
    vis->close();
    b.w->vCloseAll();
}

void TestAuxPlacement::monitorsLeaveTheBox_data()
{
    QTest::addColumn<int>("mainX");
    QTest::addColumn<QList<int>>("windows");
    // Indexes of WindowBench::viewActions; the box's buttons of the same
    // windows. The main window at the screen's left edge, or centred.
    for (const int x : { 0, 161 }) {
        const char* at = x ? "centred" : "at the left";
        QTest::addRow("%s: output DMX, then input DMX", at) << x << QList<int> { 2, 3 };
        QTest::addRow("%s: input DMX, then internal states", at) << x << QList<int> { 3, 1 };
        QTest::addRow("%s: inputs, then output DMX", at) << x << QList<int> { 0, 2 };
        // The last ones find no room of full height.
        QTest::addRow("%s: all four", at) << x << QList<int> { 0, 1, 2, 3 };
        QTest::addRow("%s: all four, the DMX windows first", at) << x << QList<int> { 2, 3, 0, 1 };
    }
}

// The monitoring windows opened one after the other with the monitoring
// box's buttons on the Other page: each leaves the box, whose buttons the
// person goes on with, uncovered, and still the operation panel, the
// menus, the page tabs and the tops of those before it.
void TestAuxPlacement::monitorsLeaveTheBox()
{
    QFETCH(int, mainX);
    QFETCH(QList<int>, windows);
    WindowBench b;
    b.w->move(mainX, 0);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    clickTab(b.w->tabWidget_main, mtSettings);
    clickTab(b.w->tabWidget_settings, stOther);
    ctrl_monitor* box = b.box();
    QPushButton* const buttons[] = { box->inputsButton, box->statesButton, box->dmxOutButton, box->dmxInButton };
    QList<std::pair<QRect, QString>> reached { { globalRect(box), QStringLiteral("the box") },
        { globalRect(b.w->rightPanel), QStringLiteral("the panel") },
        { globalRect(b.w->menubar), QStringLiteral("the menus") },
        { globalRect(b.w->tabWidget_main->tabBar()), QStringLiteral("the page tabs") } };
    for (const int index : windows) {
        auto* window = qobject_cast<pokaz*>(openedBy([&] { QTest::mouseClick(buttons[index], Qt::LeftButton); }));
        QVERIFY2(window, qPrintable(buttons[index]->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const auto& [part, name] : std::as_const(reached)) {
            const QString over = coveredText(window, part, name);
            QVERIFY2(over.isEmpty(), qPrintable(over));
        }
        const QRect frame = window->frameGeometry();
        reached << std::pair(QRect(frame.topLeft(), QPoint(frame.right(), globalRect(window->pbStop).bottom())),
            QStringLiteral("the top of ") + window->windowTitle());
    }
    b.w->vCloseAll();
}

void TestAuxPlacement::monitorsLeaveBarsInReach_data()
{
    QTest::addColumn<int>("screenLeft");
    QTest::addColumn<QList<int>>("windows");
    QTest::addColumn<int>("page");
    // Indexes of WindowBench::viewActions; the main window fitted to the
    // screen at its top left corner, as a laptop's window manager puts it:
    // beside it there is room for the inputs' window only (1366 pixels
    // wide) or for none (1280). On the Scenes page, whose own tabs are kept
    // in reach under the page tabs, the 1280 screen leaves no place of half
    // its height to a third window below the two top ones: there it opens
    // over the Visual Project page, which has none.
    for (const int left : { 0, secondLeft }) {
        const char* on = left ? "1280" : "1366";
        QTest::addRow("%s: internal states, then inputs", on) << left << QList<int> { 1, 0 } << int(mtScenes);
        QTest::addRow("%s: inputs, then internal states", on) << left << QList<int> { 0, 1 } << int(mtScenes);
        QTest::addRow("%s: inputs, internal states, input DMX", on)
            << left << QList<int> { 0, 1, 3 } << int(left ? mtVisual : mtScenes);
        QTest::addRow("%s: output DMX, then internal states", on) << left << QList<int> { 2, 1 } << int(mtScenes);
    }
}

// The monitoring windows opened one after the other from the Views menu,
// then the visualisation window maximised: none stands over the bar the
// main window's form scrolls by; no title bar lies under another
// monitoring window's frame, either way round (a click on one stacks it
// over the others); and none covers the visualisation window's title bar,
// with its buttons, which lies along the top of the screen.
void TestAuxPlacement::monitorsLeaveBarsInReach()
{
    QFETCH(int, screenLeft);
    QFETCH(QList<int>, windows);
    QFETCH(int, page);
    WindowBench b;
    showFitted(b, screenLeft);
    if (QTest::currentTestFailed())
        return;
    clickTab(b.w->tabWidget_main, page);
    const QScrollBar* bar = b.w->scrollArea->verticalScrollBar();
    QVERIFY(bar->isVisible());
    const QRect barPart = globalRect(bar);
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());

    QList<QPointer<QWidget>> opened;
    const auto check = [&] {
        for (const QPointer<QWidget>& window : std::as_const(opened)) {
            QVERIFY(window);
            const QString over = coveredText(window, barPart, QStringLiteral("the scroll bar"));
            QVERIFY2(over.isEmpty(), qPrintable(over));
            for (const QPointer<QWidget>& other : std::as_const(opened)) {
                if (other == window)
                    continue;
                const QString onTitle = coveredText(
                    other, titleBarOf(window), QStringLiteral("the title bar of ") + window->windowTitle());
                QVERIFY2(onTitle.isEmpty(), qPrintable(onTitle));
            }
        }
    };
    for (const int index : windows) {
        QWidget* window = openedBy([&] { chooseFromViews(b.w, b.viewActions()[index]); });
        QVERIFY2(window, qPrintable(b.viewActions()[index]->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        opened << window;
        check();
        if (QTest::currentTestFailed())
            return;
    }

    chooseFromViews(b.w, b.w->visModeAction);
    QPointer<zrVGraph_class> vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis));
    QVERIFY(vis->isMaximized());
    QCOMPARE(vis->screen(), b.w->screen());
    const QRect visTitle = titleBarOf(vis);
    QVERIFY(!visTitle.isEmpty());
    for (const QPointer<QWidget>& window : std::as_const(opened)) {
        QVERIFY(window);
        const QString over = coveredText(window, visTitle, QStringLiteral("the visualisation window's title bar"));
        QVERIFY2(over.isEmpty(), qPrintable(over));
    }
    b.w->vCloseAll();
}

void TestAuxPlacement::monitorsLeaveScrolledTabs_data()
{
    QTest::addColumn<int>("screenLeft");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("window");
    // Indexes of WindowBench::viewActions; the main window fitted to the
    // screen at its top left corner, its form scrolled as far down as it
    // goes before the Views entry is chosen.
    for (const int left : { 0, secondLeft }) {
        const char* on = left ? "1280" : "1366";
        QTest::addRow("%s: Scenes, output DMX", on) << left << int(mtScenes) << 2;
        QTest::addRow("%s: Scenes, internal states", on) << left << int(mtScenes) << 1;
        QTest::addRow("%s: Settings, input DMX", on) << left << int(mtSettings) << 3;
    }
}

// The form scrolled down, the page tabs out of sight, a field clicked, and
// then a monitoring window opened from the Views menu: once the form is
// scrolled back up, the window leaves the page tabs and the page's own tabs
// in reach, as it leaves the menus and the operation panel.
void TestAuxPlacement::monitorsLeaveScrolledTabs()
{
    QFETCH(int, screenLeft);
    QFETCH(int, page);
    QFETCH(int, window);
    WindowBench b;
    showFitted(b, screenLeft);
    if (QTest::currentTestFailed())
        return;
    clickTab(b.w->tabWidget_main, page);
    if (page == mtSettings)
        clickTab(b.w->tabWidget_settings, stOther);
    QTabBar* pages = b.w->tabWidget_main->tabBar();
    QTabBar* subPages = page == mtScenes ? b.w->sceneEditor->sceneTabs->tabBar() : b.w->tabWidget_settings->tabBar();
    QVERIFY(subPages->isVisible());

    QScrollBar* bar = b.w->scrollArea->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Out of sight, or on the shorter screen in part.
    QVERIFY(pages->visibleRegion().boundingRect().height() < pages->height());
    QWidget* field = page == mtScenes ? static_cast<QWidget*>(b.w->sceneEditor->descEdit)
                                      : static_cast<QWidget*>(b.w->startupTimeEdit.get());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QVERIFY(field->hasFocus());
    QCOMPARE(bar->value(), bar->maximum());
    QWidget* opened = openedBy([&] { chooseFromViews(b.w, b.viewActions()[window]); });
    QVERIFY2(opened, qPrintable(b.viewActions()[window]->text()));
    QVERIFY(QTest::qWaitForWindowExposed(opened));

    bar->setValue(0);
    const QList<std::pair<QRect, QString>> reached { { globalRect(pages), QStringLiteral("the page tabs") },
        { globalRect(subPages), QStringLiteral("the page's own tabs") },
        { globalRect(b.w->menubar), QStringLiteral("the menus") },
        { globalRect(b.w->rightPanel), QStringLiteral("the panel") } };
    for (const auto& [part, name] : reached) {
        const QString over = coveredText(opened, part, name);
        QVERIFY2(over.isEmpty(), qPrintable(over));
    }
    b.w->vCloseAll();
}

void TestAuxPlacement::shorterStatesShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("windows");
    // Indexes of WindowBench::viewActions, on the 1280 screen: the internal
    // states' window opened last, where no place of its whole height leaves
    // the tops of those before it, the panel, the page tabs and the bar the
    // form scrolls by.
    for (const char* language : { "en", "pl", "de", "fr", "it", "es", "ru" })
        QTest::addRow("%s: output DMX, inputs, internal states", language)
            << QString::fromLatin1(language) << QList<int> { 2, 0, 1 };
}

// The internal states' window made shorter to leave more in reach still
// shows each row whole: its name above its "Descr." button, uncovered and
// not cut, and its value's line in its pane.
void TestAuxPlacement::shorterStatesShowWhole()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, windows);
    std::unique_ptr<QTranslator> translation;
    QVERIFY2(installProgramTranslation(translation, QStringLiteral(ZR_QM_DIR), language), qPrintable(language));
    WindowBench b;
    showFitted(b, secondLeft);
    if (QTest::currentTestFailed())
        return;
    for (const int index : windows) {
        QWidget* window = openedBy([&] { chooseFromViews(b.w, b.viewActions()[index]); });
        QVERIFY2(window, qPrintable(b.viewActions()[index]->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    pokaz* states = b.box()->statesWindow;
    QVERIFY(states);
    checkStatesRows(states);
    if (QTest::currentTestFailed())
        return;
    b.w->vCloseAll();
}

namespace {
// The main window in the row's "language", on the 1280 screen: fitted to
// it at its top left corner (an empty "client"), or made as large as
// "client" and put there, as a window manager that restores an earlier size
// does; the Other settings page shown, with the monitoring box.
void openOtherPage(std::unique_ptr<QTranslator>& translation, std::optional<WindowBench>& bench)
{
    QFETCH(QString, language);
    QFETCH(QRect, client);
    QVERIFY2(installProgramTranslation(translation, QStringLiteral(ZR_QM_DIR), language), qPrintable(language));
    WindowBench& b = bench.emplace();
    showFitted(b, secondLeft);
    if (QTest::currentTestFailed())
        return;
    if (!client.isEmpty()) {
        b.w->setGeometry(client.translated(secondLeft, 0));
        QCoreApplication::processEvents();
        QCOMPARE(b.w->size(), client.size());
    }
    clickTab(b.w->tabWidget_main, mtSettings);
    clickTab(b.w->tabWidget_settings, stOther);
    QVERIFY(b.w->scrollArea->verticalScrollBar()->isVisible());
}

// The main windows of a 1280 x 720 screen: fitted, and as mutter restores
// it, shorter, at the corner or centred.
void addMainWindows(const char* language)
{
    const struct
    {
        const char* name;
        QRect client;
    } mains[] = { { "fitted", QRect() }, { "1042x503 at the corner", QRect(2, 2, 1042, 503) },
        { "1042x503 centred", QRect(119, 90, 1042, 503) }, { "1042x683 centred", QRect(119, 2, 1042, 683) } };
    for (const auto& m : mains)
        QTest::newRow((QByteArray(language) + ", " + m.name).constData()) << QString::fromLatin1(language) << m.client;
}
} // namespace

void TestAuxPlacement::boxWindowsLeaveThePanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QRect>("client");
    for (const char* language : { "en", "es", "pl" })
        addMainWindows(language);
}

// The four monitoring windows opened in turn with the monitoring box's
// buttons on a 1280 x 720 screen, where none has room beside the main
// window: each goes over the page or over the windows before it, never over
// the operation panel, wherever the form is scrolled to, nor over the bar
// the form scrolls by, and leaves a good part of the title bar and "Stop
// monitoring" of those before it in sight.
void TestAuxPlacement::boxWindowsLeaveThePanel()
{
    std::unique_ptr<QTranslator> translation;
    std::optional<WindowBench> bench;
    openOtherPage(translation, bench);
    if (QTest::currentTestFailed())
        return;
    WindowBench& b = *bench;
    const QRect area = b.w->screen()->availableGeometry();
    const QRect panel = panelShown(b.w);
    const QRect bar = globalRect(b.w->scrollArea->verticalScrollBar());
    ctrl_monitor* box = b.box();
    QList<QPointer<pokaz>> opened;
    for (QPushButton* button : { box->inputsButton, box->dmxInButton, box->dmxOutButton, box->statesButton }) {
        auto* window = qobject_cast<pokaz*>(openedBy([&] { QTest::mouseClick(button, Qt::LeftButton); }));
        QVERIFY2(window, qPrintable(button->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect frame = window->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(window->windowTitle() + QLatin1Char(' ') + rectText(frame)));
        for (const auto& [part, name] : { std::pair(panel, "the panel"), std::pair(bar, "the scroll bar") }) {
            const QString over = coveredText(window, part, QString::fromLatin1(name));
            QVERIFY2(over.isEmpty(), qPrintable(over));
        }
        opened << window;
        const QString tops = topsCovered(opened);
        QVERIFY2(tops.isEmpty(), qPrintable(tops));
    }
    b.w->vCloseAll();
}

void TestAuxPlacement::smallestStatesShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QRect>("client");
    for (const char* language : { "en", "pl", "de", "fr", "it", "es", "ru" }) {
        QTest::addRow("%s, fitted", language) << QString::fromLatin1(language) << QRect();
        QTest::addRow("%s, 1042x503", language) << QString::fromLatin1(language) << QRect(2, 2, 1042, 503);
    }
}

// "Internal states" opened with the monitoring box's button and then made
// as small as a person can drag it (a window manager stops at its minimum
// size): every row still shows whole, its name clear of the other rows',
// and the smallest window leaves a third of a 720-line screen beside it.
void TestAuxPlacement::smallestStatesShowWhole()
{
    std::unique_ptr<QTranslator> translation;
    std::optional<WindowBench> bench;
    openOtherPage(translation, bench);
    if (QTest::currentTestFailed())
        return;
    WindowBench& b = *bench;
    auto* states = qobject_cast<pokaz*>(openedBy([&] { QTest::mouseClick(b.box()->statesButton, Qt::LeftButton); }));
    QVERIFY(states);
    QCOMPARE(states, b.box()->statesWindow.data());
    QVERIFY(QTest::qWaitForWindowExposed(states));
    states->resize(states->minimumSize());
    QCoreApplication::processEvents();
    QCOMPARE(states->size(), states->minimumSize());
    checkStatesRows(states);
    if (QTest::currentTestFailed())
        return;
    const int screenHeight = b.w->screen()->availableGeometry().height();
    QVERIFY2(states->frameGeometry().height() <= screenHeight * 2 / 3, qPrintable(rectText(states->frameGeometry())));
    b.w->vCloseAll();
}

void TestAuxPlacement::transparencyLeavesItsGroup_data()
{
    QTest::addColumn<int>("mainX");
    QTest::newRow("main window at the left") << 0;
    QTest::newRow("main window centred") << 161;
}

// Scenes > Copying with "Inputs' states" open: a click on the check box of
// "Transparently from DMX input" opens the output DMX window, which leaves
// the group in reach (its check box, "Save as" "Scene"/"Mask", "Save as
// item", "Save"), as it leaves the panel and the inputs' window's top.
void TestAuxPlacement::transparencyLeavesItsGroup()
{
    QFETCH(int, mainX);
    WindowBench b(true, 3, 1, 0); // the transparency's firmware
    b.w->move(mainX, 0);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    clickTab(b.w->tabWidget_main, mtScenes);
    clickTab(b.w->sceneEditor->sceneTabs, ascene_mask_editor::tabCopying);
    QWidget* inputs = openedBy([&] { chooseFromViews(b.w, b.w->viewInputsAction); });
    QVERIFY(inputs);
    QVERIFY(QTest::qWaitForWindowExposed(inputs));
    QGroupBox* group = b.w->sceneEditor->dmxInputBox;
    QVERIFY(group->isVisible());
    QWidget* output = openedBy([&] { clickGroupBoxCheck(group); });
    QVERIFY(output);
    QVERIFY(group->isChecked());
    QCOMPARE(output, b.box()->dmxOutWindow.data());
    QVERIFY(QTest::qWaitForWindowExposed(output));
    const QRect inputsTop(inputs->frameGeometry().topLeft(),
        QPoint(inputs->frameGeometry().right(), globalRect(qobject_cast<pokaz*>(inputs)->pbStop).bottom()));
    const QList<std::pair<QRect, QString>> reached { { globalRect(group), QStringLiteral("the group") },
        { globalRect(b.w->rightPanel), QStringLiteral("the panel") },
        { globalRect(b.w->menubar), QStringLiteral("the menus") }, { inputsTop, QStringLiteral("the inputs' top") } };
    for (const auto& [part, name] : reached) {
        const QString over = coveredText(output, part, name);
        QVERIFY2(over.isEmpty(), qPrintable(over));
    }
    group->setChecked(false);
    b.w->vCloseAll();
}

void TestAuxPlacement::mainWindowSize_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("size");
    // The main window's form shows whole at 1028 x 752; its view's vertical
    // scroll bar is 14 pixels wide. Frames as openbox draws them: a title
    // bar of 20 pixels, a bottom border of 5 and side borders of 1.
    const QMargins frame(1, 20, 1, 5);
    QTest::newRow("room for the whole form") << QRect(0, 0, 1920, 1080) << frame << QSize(1028, 752);
    // Shorter: the form scrolls up and down, and the scroll bar takes no
    // width from it.
    QTest::newRow("laptop: wider by the bar") << QRect(0, 0, 1366, 768) << frame << QSize(1042, 743);
    QTest::newRow("laptop with a task bar") << QRect(0, 0, 1366, 740) << frame << QSize(1042, 715);
    QTest::newRow("below a top panel") << QRect(0, 30, 1366, 738) << frame << QSize(1042, 713);
    // Narrower screens: what width there is.
    QTest::newRow("room for part of the bar") << QRect(0, 0, 1036, 768) << frame << QSize(1034, 743);
    QTest::newRow("no room for the bar") << QRect(0, 0, 1024, 768) << frame << QSize(1022, 743);
    // Room in height but not in width: the form scrolls only sideways.
    QTest::newRow("narrow and tall") << QRect(0, 0, 1024, 1280) << frame << QSize(1022, 752);
    QTest::newRow("no frame, room to spare") << QRect(0, 0, 1366, 752) << QMargins() << QSize(1028, 752);
}

void TestAuxPlacement::mainWindowSize()
{
    QFETCH(QRect, area);
    QFETCH(QMargins, frame);
    const QSize size = ::mainWindowSize(QSize(1028, 752), QSize(200, 150), 14, frame, area);
    QVERIFY2(area.contains(QRect(area.topLeft(), size.grownBy(frame))), qPrintable(rectText(QRect(QPoint(), size))));
    QTEST(size, "size");
}

void TestAuxPlacement::mainWindowFitsTheScreen()
{
    const int passes = runEnglishWindow([&](gui_class* w) {
        const QRect area = w->screen()->availableGeometry();
        QCOMPARE(area.size(), laptop);
        const QRect frame = w->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(rectText(frame) + QStringLiteral(" outside ") + rectText(area)));
        // The status bar in sight; the height made smaller, the form
        // scrolling up and down inside.
        QVERIFY2(area.contains(globalRect(w->statusBar())), qPrintable(rectText(globalRect(w->statusBar()))));
        QVERIFY(w->height() < 752);
        const QScrollArea* view = w->scrollArea;
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(view->verticalScrollBar()->isVisible());
        // The screen has room in width: the window is wider by the scroll
        // bar, the form's whole width in view, and no bar to scroll sideways.
        QCOMPARE(w->width(), 1028 + view->verticalScrollBar()->width());
        QVERIFY2(view->viewport()->width() >= view->widget()->width(),
            qPrintable(QString::number(view->viewport()->width())));
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    });
    QCOMPARE(passes, 1);
}

void TestAuxPlacement::monitorsStayAboveMainWindow_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Indexes of WindowBench::viewActions.
    QTest::newRow("output DMX, then input DMX") << 2 << 3;
    QTest::newRow("input DMX, then internal states") << 3 << 1;
    QTest::newRow("inputs, then output DMX") << 0 << 2;
}

// On a laptop screen the monitoring windows overlap the main window; a
// click into it (a page) must not bury them behind it.
void TestAuxPlacement::monitorsStayAboveMainWindow()
{
    QFETCH(int, first);
    QFETCH(int, second);
    WindowBench b;
    b.w->move(0, 0);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QList<QPointer<QWidget>> opened;
    for (const int index : { first, second }) {
        QWidget* window = openedBy([&] { chooseFromViews(b.w, b.viewActions()[index]); });
        QVERIFY2(window, qPrintable(b.viewActions()[index]->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        opened << window;
    }
    QTabBar* pages = b.w->tabWidget_main->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(0).center());
    QCOMPARE(b.w->tabWidget_main->currentIndex(), 0);
    for (const QPointer<QWidget>& window : opened) {
        QVERIFY(window);
        QVERIFY2(window->isVisible(), qPrintable(window->windowTitle()));
        QVERIFY2(keptAbove(window, b.w), qPrintable(window->windowTitle()));
    }
    QCOMPARE(b.checkMarks().count(true), 2);
    b.w->vCloseAll();
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
}

// Opened maximised, the visualisation window would hide the main window
// whole if it stayed above it: it is a window of its own.
void TestAuxPlacement::visualisationStandsAlone()
{
    WindowBench b;
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    loadProjectText(*vis_project, smallProject);
    vis_project->buildHierarchy();
    chooseFromViews(b.w, b.w->designModeAction);
    QWidget* window = qobject_cast<QWidget*>(vis_project->visWindow.data());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isMaximized());
    QVERIFY(!keptAbove(window, b.w));
    b.w->vCloseAll();
}

void TestAuxPlacement::monitorsStayAboveVisualisation_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : { "open before it", "Views menu", "monitoring box", "scene editor's transparency",
             "live show", "live show, hidden" })
        QTest::newRow(how) << QString::fromLatin1(how);
}

// The visualisation window opens maximised over the main window: every
// monitoring window, open then or opened while it is, whichever way it was
// opened, stands above the program's windows by one rule, which the
// visualisation window's coming and going does not touch: it is not hidden
// and shown again for it (that would stack the windows anew in a fixed
// order), keeps its frame, and keeps the main window as its transient
// parent (offscreen Qt shows no stacking; on X11 the same windows are
// transient for the program's whole window group, which
// tst_monitor_stacking checks under a window manager).
void TestAuxPlacement::monitorsStayAboveVisualisation()
{
    QFETCH(QString, how);
    WindowBench b(true, 3, 1, 0); // the transparency's firmware
    b.w->move(0, 0);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());
    b.w->hideMonitorBox->setChecked(how == QLatin1String("live show, hidden"));
    QPointer<pokaz> monitor;
    QRect frame;
    std::unique_ptr<ShowCounter> shows;
    if (how == QLatin1String("open before it")) {
        monitor = qobject_cast<pokaz*>(openedBy([&] { chooseFromViews(b.w, b.w->viewDmxOutAction); }));
        QVERIFY(monitor);
        QVERIFY(QTest::qWaitForWindowExposed(monitor));
        frame = monitor->frameGeometry();
        shows = std::make_unique<ShowCounter>(monitor);
    }
    chooseFromViews(b.w, b.w->visModeAction);
    QPointer<zrVGraph_class> vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis));
    QVERIFY(vis->isMaximized());
    if (how == QLatin1String("Views menu"))
        monitor = qobject_cast<pokaz*>(openedBy([&] { chooseFromViews(b.w, b.w->viewStatesAction); }));
    else if (how == QLatin1String("monitoring box"))
        monitor = qobject_cast<pokaz*>(openedBy([&] { QTest::mouseClick(b.box()->inputsButton, Qt::LeftButton); }));
    else if (how == QLatin1String("scene editor's transparency"))
        monitor = qobject_cast<pokaz*>(openedBy([&] { b.w->sceneEditor->dmxInputBox->setChecked(true); }));
    else if (how.startsWith(QLatin1String("live show"))) {
        vis->actLive->trigger();
        QCOMPARE(vis->lightMode, int(lmLiveShow));
        monitor = b.box()->dmxOutWindow.data();
    }
    QVERIFY(monitor);
    const bool hidden = how == QLatin1String("live show, hidden");
    QCOMPARE(monitor->isVisible(), !hidden);
    if (!hidden)
        QVERIFY(QTest::qWaitForWindowExposed(monitor));
    if (!shows)
        shows = std::make_unique<ShowCounter>(monitor);
    QCoreApplication::processEvents();
    QVERIFY2(keptAbove(monitor, b.w), qPrintable(monitor->windowTitle()));
    QCOMPARE(monitor->isVisible(), !hidden);
    if (!frame.isNull())
        QCOMPARE(monitor->frameGeometry(), frame);
    frame = monitor->frameGeometry();

    // Closed by its title bar's button.
    vis->windowHandle()->close();
    WindowBench::settle();
    QVERIFY(!vis);
    if (hidden) {
        // The live show's hidden monitor goes with it.
        QVERIFY(!monitor);
        return;
    }
    QVERIFY(monitor);
    QVERIFY(monitor->isVisible());
    QVERIFY2(keptAbove(monitor, b.w), qPrintable(monitor->windowTitle()));
    QCOMPARE(monitor->frameGeometry(), frame);
    QCOMPARE(shows->hides, 0);
    QCOMPARE(shows->shows, 0);
    b.w->vCloseAll();
}

void TestAuxPlacement::initMain() { useOffscreenScreen(laptop, smallLaptop); }

QTEST_MAIN(TestAuxPlacement)
#include "tst_aux_placement.moc"
