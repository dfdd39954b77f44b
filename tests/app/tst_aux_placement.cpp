// Where the windows open, on a laptop screen: the main window whole inside
// the part of the screen that windows may use, its form scrolling inside,
// and its size on screens of several sizes;
// with the main window low and right on its screen, each monitoring window,
// the visualisation window and the reconnect dialog whole inside that part
// of the screen; two monitoring windows opened one after the other clear of
// each other, the first clear of the page the user watches; where a window
// goes beside the main window and those open on screens of two sizes; and
// the placing itself, which moves a frame as little as it takes. Which
// windows stay above the main window: the monitoring windows, opened from
// the Views menu, after a click into the main window, and not the
// visualisation window.

#include "app/language_rec.h"
#include "app/program_run.h"
#include "link/protocol/reconnect_dialog.h"
#include "offscreen_screen.h"
#include "seams/aux_window_place.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/window/zr_vgraph_class.h"
#include "window_bench.h"
#include "window_loop_driver.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QWindow>
#include <QtTest>
#include <functional>

namespace {
// A library of one model and one fixture: enough for the design window.
const QString smallProject = QStringLiteral(
    "<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n   <model>M</model>\n"
    "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n"
    "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n     <function>dimmer</function>\n    </channel>\n"
    "   </dmx>\n  </item>\n </library>\n <devices>\n  <device nr=\"1\">\n   <geometry>\n    <x>10</x>\n"
    "    <y>10</y>\n   </geometry>\n   <dmx>1</dmx>\n   <library>1</library>\n  </device>\n </devices>\n</project>\n");

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The test's screen: offscreen Qt knows no task bar, so the screen is as
// large as the part of a 1366 x 768 laptop screen that a 28-pixel task bar
// leaves to windows.
const QSize laptop(1366, 740);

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
    void monitorsClearOfEachOther_data();
    void monitorsClearOfEachOther();
    void mainWindowSize_data();
    void mainWindowSize();
    void mainWindowFitsTheScreen();
    void monitorsStayAboveMainWindow_data();
    void monitorsStayAboveMainWindow();
    void visualisationStandsAlone();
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
    QTest::newRow("wide: beside the window, level with its centre")
        << wide << mainFrame << QList<QRect> {} << dmx << QRect(QPoint(1030, 93), dmx);
    // Two DMX windows beside the main window want 1938 pixels: the second
    // covers a corner of the first rather than the page.
    QTest::newRow("wide: the second beside the first")
        << wide << mainFrame << QList<QRect> { QRect(QPoint(1030, 93), dmx) } << dmx << QRect(QPoint(1466, 492), dmx);
    QTest::newRow("wide: beside a window low and right")
        << wide << QRect(800, 400, 1030, 773) << QList<QRect> {} << dmx << QRect(QPoint(346, 492), dmx);
    // No room beside: as little of the window as it can, its right edge
    // (the operation panel).
    QTest::newRow("laptop: over the window's right edge")
        << laptop << mainFitted << QList<QRect> {} << dmx << QRect(QPoint(912, 90), dmx);
    QTest::newRow("laptop: the second beside the first")
        << laptop << mainFitted << QList<QRect> { QRect(QPoint(912, 90), dmx) } << dmx << QRect(QPoint(458, 90), dmx);
    QTest::newRow("laptop: the third beside the second")
        << laptop << mainFitted << QList<QRect> { QRect(QPoint(912, 90), dmx), QRect(QPoint(458, 90), dmx) } << inputs
        << QRect(QPoint(214, 210), inputs);
    QTest::newRow("laptop: a small window beside the window")
        << laptop << mainFitted << QList<QRect> {} << inputs << QRect(QPoint(1030, 210), inputs);
    // Rather a share of the main window than the whole of a small one.
    QTest::newRow("laptop: a DMX window beside a small one")
        << laptop << mainFitted << QList<QRect> { QRect(QPoint(1030, 210), inputs) } << dmx
        << QRect(QPoint(576, 90), dmx);
    // The window centred by the window manager: as much room on either
    // side, the first goes right, over the operation panel.
    QTest::newRow("laptop: a centred window, the first right")
        << laptop << QRect(168, 0, 1030, 768) << QList<QRect> {} << dmx << QRect(QPoint(912, 90), dmx);
    QTest::newRow("laptop: a centred window, the second left")
        << laptop << QRect(168, 0, 1030, 768) << QList<QRect> { QRect(QPoint(912, 90), dmx) } << dmx
        << QRect(QPoint(0, 90), dmx);
    // A screen whose usable part starts below a panel.
    QTest::newRow("below a top panel, left of the window")
        << QRect(0, 30, 1366, 738) << QRect(500, 30, 800, 400) << QList<QRect> {} << dmx << QRect(QPoint(46, 30), dmx);
}

void TestAuxPlacement::besidePlace()
{
    QFETCH(QRect, area);
    QFETCH(QRect, parent);
    QFETCH(QList<QRect>, others);
    QFETCH(QSize, size);
    const QRect placed = ::besidePlace(size, parent, others, area);
    QVERIFY2(area.contains(placed), qPrintable(rectText(placed)));
    QTEST(placed, "placed");
}

void TestAuxPlacement::monitorsClearOfEachOther_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Indexes of WindowBench::viewActions.
    QTest::newRow("output DMX, then input DMX") << 2 << 3;
    QTest::newRow("input DMX, then output DMX") << 3 << 2;
    QTest::newRow("inputs, then internal states") << 0 << 1;
    QTest::newRow("inputs, then output DMX") << 0 << 2;
}

void TestAuxPlacement::monitorsClearOfEachOther()
{
    QFETCH(int, first);
    QFETCH(int, second);
    WindowBench b;
    b.w->move(0, 0);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    const QRect area = b.w->screen()->availableGeometry();
    QCOMPARE(area.size(), laptop);

    QWidget* one = openFromViews(b, first);
    QVERIFY(one);
    QVERIFY(QTest::qWaitForWindowExposed(one));
    QWidget* two = openFromViews(b, second);
    QVERIFY(two);
    QVERIFY(QTest::qWaitForWindowExposed(two));
    const QRect oneFrame = one->frameGeometry();
    const QRect twoFrame = two->frameGeometry();
    for (const QRect& frame : { oneFrame, twoFrame })
        QVERIFY2(area.contains(frame), qPrintable(rectText(frame) + QStringLiteral(" outside ") + rectText(area)));
    QVERIFY2(
        !oneFrame.intersects(twoFrame), qPrintable(rectText(oneFrame) + QStringLiteral(" and ") + rectText(twoFrame)));
    // The page the user watches stays in view beside the first window.
    const QRect page = globalRect(b.w->tabWidget_main);
    QVERIFY2(!oneFrame.intersects(page), qPrintable(rectText(oneFrame) + QStringLiteral(" over ") + rectText(page)));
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
    FakePrompt fake;
    languageList = { language_rec { QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr } };
    requestedLanguage = 0;
    installedLanguage = -1;
    startModel();
    const auto tearDown = qScopeGuard([] { tearDownModel(); });
    int passes = 0;
    driveWindowLoop([&](int pass) {
        passes = pass;
        gui_class* w = mainWindow;
        const auto close = qScopeGuard([w] { w->close(); });
        QVERIFY(QTest::qWaitForWindowExposed(w));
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

void TestAuxPlacement::initMain() { useOffscreenScreen(laptop); }

QTEST_MAIN(TestAuxPlacement)
#include "tst_aux_placement.moc"
