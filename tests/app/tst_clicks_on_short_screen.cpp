// The main window on a short screen, where the lists of the Scenes, Masks
// and clock events pages and the Active scenes page's box run below the
// view: a
// click on what shows of them leaves the form where it is, so that the next
// click at the same point (the second of a double click) lands on what the
// person saw there. A field typed into, clicked where a few lines of it
// show, still comes whole into sight.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "form_view.h"
#include "offscreen_screen.h"
#include "tests/support/double_click.h"
#include "tests/support/group_box_click.h"
#include "window_loop_driver.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

namespace {
// A 720-line screen less a window manager's title bar. (Offscreen Qt has
// no panels: the screen is as short as the room.)
const QSize shortScreen(1280, 683);

enum class Target { sceneList, maskList, clockEventsList, activeScenesBox, description };
enum class Click { once, twice };

// Brings the page of `target` up by clicking its tab, as a person does.
void showPage(gui_class* w, Target target)
{
    const int page = target == Target::maskList ? mtMasks
        : target == Target::clockEventsList     ? mtEvents
        : target == Target::activeScenesBox     ? mtActives
                                                : mtScenes;
    QTabBar* pages = w->tabWidget_main->tabBar();
    if (w->tabWidget_main->currentIndex() != page)
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
    QCOMPARE(w->tabWidget_main->currentIndex(), page);
    if (target == Target::clockEventsList) {
        QTabBar* events = w->tabWidget_events->tabBar();
        QTest::mouseClick(events, Qt::LeftButton, {}, events->tabRect(etClock).center());
        QCOMPARE(w->tabWidget_events->currentIndex(), int(etClock));
    }
    // The Active scenes page's settings are shown first.
    QCOMPARE(w->tabWidget_actives->currentIndex(), int(atSettings));
}

QTableWidget* listOf(gui_class* w, Target target)
{
    switch (target) {
    case Target::sceneList:
        return w->sceneEditor->sceneList;
    case Target::maskList:
        return w->maskEditor->sceneList;
    case Target::clockEventsList:
        return w->clockEventsPage->eventList;
    default:
        return nullptr;
    }
}

// The lowest row of `list` that shows whole in the view, and where it shows
// in the coordinates of the view's viewport; -1 if none does.
std::pair<int, QRect> lowestShownRow(const QTableWidget* list, const QScrollArea* view)
{
    const QRect room = shownPart(list->viewport(), view) & view->viewport()->rect();
    std::pair<int, QRect> lowest { -1, QRect() };
    for (int row = list->rowAt(0); row >= 0 && row < list->rowCount(); ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        const QRect at(list->viewport()->mapTo(view->viewport(), cell.topLeft()), cell.size());
        if (!room.contains(at))
            break;
        lowest = { row, at };
    }
    return lowest;
}

// Counts the double clicks that reach a widget.
class DoubleClicks : public QObject
{
public:
    explicit DoubleClicks(QWidget* w)
        : QObject(w)
    {
        w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};
} // namespace
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Click)

class TestClicksOnShortScreen : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useOffscreenScreen(shortScreen); }

private slots:
    void clickLeavesFormInPlace_data();
    void clickLeavesFormInPlace();

private:
    void clickRow(gui_class* w, Target target, Click click);
    void clickActiveScenesBox(gui_class* w);
    void clickDescription(gui_class* w);
};

void TestClicksOnShortScreen::clickLeavesFormInPlace_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Click>("click");
    const std::pair<const char*, Target> lists[] = { { "Scenes page's scene list", Target::sceneList },
        { "Masks page's mask list", Target::maskList }, { "Events page's clock list", Target::clockEventsList } };
    for (const auto& [name, list] : lists) {
        QTest::addRow("%s, a click", name) << list << Click::once;
        QTest::addRow("%s, a double click", name) << list << Click::twice;
    }
    QTest::newRow("Active scenes page's check box") << Target::activeScenesBox << Click::once;
    QTest::newRow("the scene's description, where 6 lines show") << Target::description << Click::once;
}

void TestClicksOnShortScreen::clickLeavesFormInPlace()
{
    QFETCH(Target, target);
    QFETCH(Click, click);
    runEnglishWindow([&](gui_class* w) {
        QVERIFY2(
            QRect(QPoint(0, 0), shortScreen).contains(w->frameGeometry()), qPrintable(rectText(w->frameGeometry())));
        showPage(w, target);
        if (QTest::currentTestFailed())
            return;
        w->scrollArea->verticalScrollBar()->setValue(0);
        switch (target) {
        case Target::activeScenesBox:
            clickActiveScenesBox(w);
            break;
        case Target::description:
            clickDescription(w);
            break;
        default:
            clickRow(w, target, click);
            break;
        }
    });
}

// The lowest row of a list that shows, clicked once or twice: the row is
// chosen and the form stays.
void TestClicksOnShortScreen::clickRow(gui_class* w, Target target, Click click)
{
    QScrollArea* view = w->scrollArea;
    QScrollBar* bar = view->verticalScrollBar();
    QTableWidget* list = listOf(w, target);
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    // The fixture shows the fault: the list runs below the view, so that
    // bringing it whole into sight would scroll the form.
    QVERIFY2(!wholeInView(list, view), qPrintable(rectText(shownPart(list, view))));
    QVERIFY(list != QApplication::focusWidget());
    const auto [row, shown] = lowestShownRow(list, view);
    QVERIFY2(row > 0, qPrintable(rectText(shownPart(list, view))));
    QVERIFY(list->currentRow() != row);
    const int before = bar->value();
    const DoubleClicks doubles(list->viewport());
    const QPoint at = view->viewport()->mapTo(w, shown.center());
    if (click == Click::once)
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    else
        doubleClick(w->windowHandle(), at);
    QCoreApplication::processEvents();
    QCOMPARE(doubles.count, click == Click::twice ? 1 : 0);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), row);
    QVERIFY(list->selectionModel()->isRowSelected(row, QModelIndex()));
    QCOMPARE(bar->value(), before);
    QCOMPARE(lowestShownRow(list, view).first, row);
}

// "Enable active scenes" clicked twice at the same point: each click
// toggles it, for the form stays.
void TestClicksOnShortScreen::clickActiveScenesBox(gui_class* w)
{
    QScrollArea* view = w->scrollArea;
    QScrollBar* bar = view->verticalScrollBar();
    as_conf_widget* box = w->activeScenesConf;
    QTRY_VERIFY(box->isVisible());
    QVERIFY2(!wholeInView(box, view), qPrintable(rectText(shownPart(box, view))));
    const bool wasOn = box->isChecked();
    const int before = bar->value();
    const QPoint at = box->mapTo(w, groupBoxCheckPoint(box));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(box->isChecked(), !wasOn);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(bar->value(), before);
    QCOMPARE(box->mapTo(w, groupBoxCheckPoint(box)), at);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(box->isChecked(), wasOn);
    QCOMPARE(bar->value(), before);
}

// The description, a field typed into, clicked where its top 6 lines show
// at the view's bottom edge: it comes whole into sight.
void TestClicksOnShortScreen::clickDescription(gui_class* w)
{
    QScrollArea* view = w->scrollArea;
    QLineEdit* field = w->sceneEditor->descEdit;
    QTRY_VERIFY(field->isVisible());
    const QRect shown = showTopLines(field, view, 6);
    QCOMPARE(shown.height(), 6);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, view->viewport()->mapTo(w, shown.center()));
    QCOMPARE(QApplication::focusWidget(), field);
    QTRY_VERIFY2(wholeInView(field, view),
        qPrintable(QStringLiteral("the field at ") + rectText(shownPart(field, view)) + QStringLiteral(", the view ")
            + rectText(view->viewport()->rect())));
}

QTEST_MAIN(TestClicksOnShortScreen)
#include "tst_clicks_on_short_screen.moc"
