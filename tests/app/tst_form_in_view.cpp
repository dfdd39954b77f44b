// The main window at first look on a 1366 x 768 laptop screen under a
// window manager: the form is a little taller than the room in the window,
// so it scrolls up and down, and the window is wider by the scroll bar. The
// operation panel's clock, S/N and F/W lines and the Scenes and Masks pages'
// description fields stand whole in view, and no bar scrolls sideways.

#include "app/gui_class.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "form_view.h"
#include "link/panel/right_panel_widget.h"
#include "offscreen_screen.h"
#include "window_loop_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

namespace {
// openbox on a 1366 x 768 screen frames a window with a title bar of 20
// pixels and a bottom border of 5: the main window then has 743 pixels in
// height, a few less than its form needs. Offscreen Qt frames a window with
// 2 pixels on either side: a screen as much shorter leaves the window the
// same room.
const QSize laptop(1366, 768 - 20 - 5 + 2 + 2);
} // namespace

class TestFormInView : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useOffscreenScreen(laptop); }

private slots:
    void wholeAtFirstLook();
};

void TestFormInView::wholeAtFirstLook()
{
    const int passes = runEnglishWindow([&](gui_class* w) {
        const QScrollArea* view = w->scrollArea;
        // The form scrolls up and down, and only so.
        QVERIFY(view->verticalScrollBar()->isVisible());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        const QRect inView = view->viewport()->rect();
        const auto checkWhole = [&](const char* name, const QWidget* part) {
            QVERIFY(part);
            const QRect shown = shownPart(part, view);
            QVERIFY2(inView.contains(shown),
                qPrintable(QString::fromLatin1(name) + QStringLiteral(" at ") + rectText(shown)
                    + QStringLiteral(", the view ") + rectText(inView)));
        };
        const right_panel_widget* panel = w->rightPanel;
        checkWhole("the clock", panel->clockLabel);
        checkWhole("the S/N line", panel->serialLabel);
        checkWhole("the F/W line", panel->firmwareLabel);
        checkWhole("the scene's description", w->sceneEditor->descEdit);
        // The Masks page, reached by its tab.
        QTabBar* pages = w->tabWidget_main->tabBar();
        const int masks = w->tabWidget_main->indexOf(w->tab_masks);
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(masks).center());
        QCOMPARE(w->tabWidget_main->currentIndex(), masks);
        checkWhole("the mask's description", w->maskEditor->descEdit);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    });
    QCOMPARE(passes, 1);
}

QTEST_MAIN(TestFormInView)
#include "tst_form_in_view.moc"
