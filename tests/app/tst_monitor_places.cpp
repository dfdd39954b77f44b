// Where the monitoring windows open on a 1280 x 720 screen, framed as a
// window manager frames them (icewm with its task bar, mutter): the four
// windows opened in turn with the monitoring box's buttons on the Other
// page, the main window fitted to the screen or made 1042 x 503 as mutter
// restores it, in English, Spanish and Polish. There is no room beside the
// main window for any of them: each goes over the page or over the windows
// before it, leaving a good part of their title bars and "Stop monitoring"
// in sight, and never over the operation panel nor the bar the form scrolls
// by.
//
// Offscreen Qt draws no title bars and has no task bar, so the test starts
// an X server of that size and the window manager of its own and runs
// itself there as a child process on the xcb platform. A window manager
// that is not installed fails its test: the set-up installs them all.

#include "app/shown_page.h"
#include "form_view.h"
#include "link/monitor/ctrl_monitor.h"
#include "panel_in_reach.h"
#include "seams/aux_window_place.h"
#include "tests/support/program_translation.h"
#include "tests/support/window_manager_run.h"
#include "window_bench.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// Set in the child's environment: the test program runs as the child.
const char childVariable[] = "ZR_PLACES_CHILD";
// How long the window manager may take to answer a step, on a loaded
// machine; a step that stands waits only until it does.
const int answerMs = 20000;
// How long a frame must stand before it counts: some window managers move
// a window once more after framing it.
const int settleMs = 400;

const QSize smallScreen(1280, 720);

bool framed(const QWidget* w) { return w->frameGeometry().top() < w->geometry().top(); }

// Clicks the tab `index` of `tabs`, as a person would.
void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}
} // namespace

// Starts the X server and a window manager, and the child under them.
// Declared before the child's class: the build registers the functions of
// the first private slots it finds, each as a test of its own.
class TestMonitorPlaces : public QObject
{
    Q_OBJECT
private slots:
    void underIcewm() { runUnder(desktopManagers::icewm); }
    void underMutter() { runUnder(desktopManagers::mutter); }

private:
    static void runUnder(WindowManagerRun run)
    {
        run.screen = smallScreen;
        const QString failure = runChildUnderWindowManager(run, childVariable);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Runs under the X server and window manager the test started.
class PlacesChild : public QObject
{
    Q_OBJECT
private slots:
    void boxWindowsLeaveThePanel_data();
    void boxWindowsLeaveThePanel();
};

void PlacesChild::boxWindowsLeaveThePanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char* language : { "en", "es", "pl" }) {
        QTest::addRow("%s, fitted", language) << QString::fromLatin1(language) << QSize();
        QTest::addRow("%s, 1042x503", language) << QString::fromLatin1(language) << QSize(1042, 503);
    }
}

void PlacesChild::boxWindowsLeaveThePanel()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    std::unique_ptr<QTranslator> translation;
    QVERIFY2(installProgramTranslation(translation, QStringLiteral(ZR_QM_DIR), language), qPrintable(language));
    WindowBench b;
    fitMainWindow(b.w, b.w->scrollArea);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(framed(b.w), answerMs);
    QTest::qWait(settleMs);
    if (size.isValid()) {
        b.w->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(b.w->size(), size, answerMs);
        QTest::qWait(settleMs);
    }
    QCOMPARE(b.w->screen()->geometry().size(), smallScreen);
    clickTab(b.w->tabWidget_main, mtSettings);
    clickTab(b.w->tabWidget_settings, stOther);
    const QRect area = b.w->screen()->availableGeometry();
    const QRect panel = panelShown(b.w);
    QVERIFY(!panel.isEmpty());
    const QScrollBar* bar = b.w->scrollArea->verticalScrollBar();
    QVERIFY(bar->isVisible());
    const QRect barPart(bar->mapToGlobal(QPoint(0, 0)), bar->size());

    ctrl_monitor* box = b.box();
    const std::pair<QPushButton*, QPointer<pokaz>*> buttons[]
        = { { box->inputsButton, &box->inputsWindow }, { box->dmxInButton, &box->dmxInWindow },
              { box->dmxOutButton, &box->dmxOutWindow }, { box->statesButton, &box->statesWindow } };
    QList<QPointer<pokaz>> opened;
    for (const auto& [button, opens] : buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        pokaz* window = *opens;
        QVERIFY2(window, qPrintable(button->text()));
        QVERIFY(QTest::qWaitForWindowExposed(window, answerMs));
        QTRY_VERIFY_WITH_TIMEOUT(framed(window), answerMs);
        QTest::qWait(settleMs);
        opened << window;
        const QRect frame = window->frameGeometry();
        const QString name = window->windowTitle() + QLatin1Char(' ') + rectText(frame);
        QVERIFY2(area.contains(frame), qPrintable(name + QStringLiteral(" outside ") + rectText(area)));
        QVERIFY2(!frame.intersects(panel),
            qPrintable(name + QStringLiteral(" over the panel ") + rectText(panel.intersected(frame))
                + QStringLiteral(" of ") + rectText(panel)));
        QVERIFY2(
            !frame.intersects(barPart), qPrintable(name + QStringLiteral(" over the scroll bar ") + rectText(barPart)));
        const QString tops = topsCovered(opened);
        QVERIFY2(tops.isEmpty(), qPrintable(tops));
    }
    b.w->vCloseAll();
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable)) {
        PlacesChild child;
        return QTest::qExec(&child, argc, argv);
    }
    TestMonitorPlaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitor_places.moc"
