// The main window on a 720-line screen, where its form scrolls: the wheel
// turned to scroll the form, the pointer resting over a channel's slider,
// its value box or a combo box that the person has not clicked or tabbed
// into (the keyboard in the page's list), scrolls the form and changes
// nothing in the configuration. A value box or slider clicked or tabbed
// into takes the wheel as before; the scene list and the slider bank's
// scroll bar scroll with it.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "form_view.h"
#include "model/zr733_controller_class.h"
#include "offscreen_screen.h"
#include "tests/support/wheel_notch.h"
#include "widgets/wheel_on_form.h"
#include "window_loop_driver.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

namespace {
// A 720-line screen less a window manager's title bar. (Offscreen Qt has
// no panels: the screen is as short as the room.)
const QSize shortScreen(1280, 683);

enum class Target { channelSlider, channelValueBox, chainedEventBox, sceneList, bankScrollBar };
enum class Focus { onList, clicked, tabbed };

int pageOf(Target target) { return target == Target::chainedEventBox ? mtPrograms : mtScenes; }

void showPage(gui_class* w, int page)
{
    QTabBar* pages = w->tabWidget_main->tabBar();
    if (w->tabWidget_main->currentIndex() != page)
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
    QCOMPARE(w->tabWidget_main->currentIndex(), page);
}

QWidget* widgetOf(gui_class* w, Target target)
{
    admx512_sliders_widget* bank = w->sceneEditor->sliderBank;
    switch (target) {
    case Target::channelSlider:
        return bank->strips[0]->slider;
    case Target::channelValueBox:
        return bank->strips[0]->spinBox;
    case Target::chainedEventBox:
        return w->programEditor->chainTypeBox;
    case Target::sceneList:
        return w->sceneEditor->sceneList;
    case Target::bankScrollBar:
        return bank->scrollBar;
    }
    return nullptr;
}

// The page's list, where the keyboard is while the person scrolls.
QTableWidget* listOf(gui_class* w, Target target)
{
    return target == Target::chainedEventBox ? w->programEditor->programTable.data() : w->sceneEditor->sceneList;
}

// The centre of what shows of `target` in the view, as a point of the window.
QPoint shownCentre(gui_class* w, const QWidget* target)
{
    const QScrollArea* view = w->scrollArea;
    const QRect shown = shownPart(target, view) & view->viewport()->rect();
    return shown.isEmpty() ? QPoint(-1, -1) : view->viewport()->mapTo(w, shown.center());
}

// A click on the current row of the page's list, as a person gives it the
// keyboard.
void clickList(gui_class* w, QTableWidget* list)
{
    const QRect cell = list->visualRect(list->model()->index(list->currentRow(), 0));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, list->viewport()->mapTo(w, cell.center()));
    QCOMPARE(QApplication::focusWidget(), list);
}

QByteArray image(const gui_class* w)
{
    return QByteArray(reinterpret_cast<const char*>(w->controller->confData), img::imageSize);
}
} // namespace
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(WheelPath)

class TestWheelOnShortScreen : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useOffscreenScreen(shortScreen); }

private slots:
    void wheelScrollsFormOverValues_data();
    void wheelScrollsFormOverValues();
    void focusedValueTakesWheel_data();
    void focusedValueTakesWheel();
    void scrollersTakeWheel_data();
    void scrollersTakeWheel();
};

void TestWheelOnShortScreen::wheelScrollsFormOverValues_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<WheelPath>("path");
    const std::pair<const char*, Target> targets[]
        = { { "channel 1's slider", Target::channelSlider }, { "channel 1's value box", Target::channelValueBox },
              { "the Programs page's chained event", Target::chainedEventBox } };
    for (const auto& [name, target] : targets) {
        QTest::addRow("%s, through the window", name) << target << WheelPath::window;
        QTest::addRow("%s, sent to the widget", name) << target << WheelPath::widget;
    }
}

// Three notches up, the form scrolled to its bottom and the keyboard in the
// page's list, each notch turned where the value shows then: the form
// scrolls up, the configuration stays, and the keyboard stays in the list.
void TestWheelOnShortScreen::wheelScrollsFormOverValues()
{
    QFETCH(Target, target);
    QFETCH(WheelPath, path);
    runEnglishWindow([&](gui_class* w) {
        QVERIFY2(
            QRect(QPoint(0, 0), shortScreen).contains(w->frameGeometry()), qPrintable(rectText(w->frameGeometry())));
        showPage(w, pageOf(target));
        if (QTest::currentTestFailed())
            return;
        QWidget* value = widgetOf(w, target);
        QTRY_VERIFY(value->isVisible());
        QScrollBar* bar = w->scrollArea->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the form does not scroll");
        bar->setValue(0);
        clickList(w, listOf(w, target));
        if (QTest::currentTestFailed())
            return;
        bar->setValue(bar->maximum());
        const QByteArray before = image(w);
        const QString shown = shownValue(value);
        for (int notch = 0; notch < 3; ++notch) {
            // The pointer rests; the value may scroll away from under it.
            const QPoint at = shownCentre(w, value);
            QWidget* under = w->childAt(at);
            if (notch > 0 && (!under || valueUnderWheel(under) != value))
                break;
            QVERIFY(under && valueUnderWheel(under) == value);
            const int from = bar->value();
            wheelNotch(w, at, false, path);
            QVERIFY2(image(w) == before,
                qPrintable(QStringLiteral("notch %1 changed the configuration: the value shows %2")
                               .arg(notch + 1)
                               .arg(shownValue(value))));
            QVERIFY2(bar->value() < from || from == 0,
                qPrintable(QStringLiteral("notch %1: the form stood at %2").arg(notch + 1).arg(bar->value())));
        }
        QVERIFY2(bar->value() < bar->maximum(), "the form did not scroll");
        QCOMPARE(shownValue(value), shown);
        QCOMPARE(QApplication::focusWidget(), listOf(w, target));
    });
}

void TestWheelOnShortScreen::focusedValueTakesWheel_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Focus>("focus");
    QTest::newRow("channel 1's value box, clicked") << Target::channelValueBox << Focus::clicked;
    QTest::newRow("channel 1's value box, tabbed into") << Target::channelValueBox << Focus::tabbed;
    QTest::newRow("channel 1's slider, tabbed into") << Target::channelSlider << Focus::tabbed;
}

// The form scrolled down, three notches up over the value that has the
// keyboard: channel 1 of scene 1 takes them, the form stays.
void TestWheelOnShortScreen::focusedValueTakesWheel()
{
    QFETCH(Target, target);
    QFETCH(Focus, focus);
    runEnglishWindow([&](gui_class* w) {
        QWidget* value = widgetOf(w, target);
        QTRY_VERIFY(value->isVisible());
        QScrollBar* bar = w->scrollArea->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the form does not scroll");
        bar->setValue(bar->maximum());
        if (focus == Focus::clicked) {
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, shownCentre(w, value));
        } else {
            QWidget* before = tabbedFrom(value);
            QVERIFY(before);
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
        }
        QVERIFY(value->hasFocus());
        // Tab may have brought it whole into sight: from there on the
        // form stays.
        const int formAt = bar->value();
        QVERIFY2(formAt > 0, "the form cannot scroll up");
        const u8& level = w->controller->confData[img::sceneLevel(0, 0)];
        QCOMPARE(int(level), 0);
        for (int notch = 0; notch < 3; ++notch)
            wheelNotch(w, shownCentre(w, value), false);
        const int taken = level;
        const int shown = w->sceneEditor->sliderBank->strips[0]->spinBox->value();
        // Back as opened, so that the window closes without asking.
        w->sceneEditor->sliderBank->sCh(0, 0);
        QVERIFY(taken > 0);
        QCOMPARE(taken, shown);
        QCOMPARE(bar->value(), formAt);
    });
}

void TestWheelOnShortScreen::scrollersTakeWheel_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("the scene list") << Target::sceneList;
    QTest::newRow("the slider bank's scroll bar") << Target::bankScrollBar;
}

// The form at its top, a notch down over the scene list (which has the
// keyboard) or the slider bank's scroll bar: the list scrolls, or the bank
// shows further channels; the form stays and no level changes.
void TestWheelOnShortScreen::scrollersTakeWheel()
{
    QFETCH(Target, target);
    runEnglishWindow([&](gui_class* w) {
        QWidget* scroller = widgetOf(w, target);
        QTRY_VERIFY(scroller->isVisible());
        QScrollBar* bar = w->scrollArea->verticalScrollBar();
        QVERIFY2(bar->maximum() > 0, "the form does not scroll");
        bar->setValue(0);
        clickList(w, w->sceneEditor->sceneList);
        if (QTest::currentTestFailed())
            return;
        auto* own = qobject_cast<QScrollBar*>(scroller);
        if (auto* list = qobject_cast<QAbstractScrollArea*>(scroller))
            own = list->verticalScrollBar();
        QCOMPARE(own->value(), 0);
        const QByteArray before = image(w);
        wheelNotch(w, shownCentre(w, scroller), true);
        QVERIFY(own->value() > 0);
        QCOMPARE(bar->value(), 0);
        QVERIFY(image(w) == before);
        if (target == Target::bankScrollBar)
            QCOMPARE(w->sceneEditor->sliderBank->firstChannel, own->value());
    });
}

QTEST_MAIN(TestWheelOnShortScreen)
#include "tst_wheel_on_short_screen.moc"
