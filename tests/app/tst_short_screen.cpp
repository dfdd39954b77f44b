// The main window on a short screen: a laptop's 768 lines less a desktop's
// panel, its task bar and a window manager's title bar leave the window a
// good deal less than its form needs, and the lowest fields of the Scenes,
// Masks and Programs pages stand partly or wholly below the view. A field
// that takes the focus (clicked where a few lines of it show, reached with
// Tab, or chosen by the program) comes whole into sight, so that a person
// sees what they type.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "form_view.h"
#include "offscreen_screen.h"
#include "window_loop_driver.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

namespace {
// The room a 768-line laptop screen leaves windows under a desktop's top
// bar and task bar: with its frame the main window has to be shorter than
// its form by more than the height of a field. (Offscreen Qt has no panels:
// the screen is as short as the room.)
const QSize shortScreen(1366, 700);

// The lowest field of a page.
QWidget* lowestField(gui_class* w, int page)
{
    switch (page) {
    case mtScenes:
        return w->sceneEditor->descEdit;
    case mtMasks:
        return w->maskEditor->descEdit;
    case mtPrograms:
        return w->programEditor->programDescEdit;
    default:
        return nullptr;
    }
}

enum class Way { click, tab, program };
} // namespace
Q_DECLARE_METATYPE(Way)

class TestShortScreen : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useOffscreenScreen(shortScreen); }

private slots:
    void lowestFieldComesInSight_data();
    void lowestFieldComesInSight();
};

void TestShortScreen::lowestFieldComesInSight_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Way>("way");
    const std::pair<const char*, int> pages[]
        = { { "Scenes", mtScenes }, { "Masks", mtMasks }, { "Programs", mtPrograms } };
    const std::pair<const char*, Way> ways[]
        = { { "clicked", Way::click }, { "tabbed into", Way::tab }, { "focused by the program", Way::program } };
    for (const auto& [pageName, page] : pages)
        for (const auto& [wayName, way] : ways)
            QTest::addRow("%s page, %s", pageName, wayName) << page << way;
}

void TestShortScreen::lowestFieldComesInSight()
{
    QFETCH(int, page);
    QFETCH(Way, way);
    runEnglishWindow([&](gui_class* w) {
        // The window fits the screen's room with its frame.
        QVERIFY2(
            QRect(QPoint(0, 0), shortScreen).contains(w->frameGeometry()), qPrintable(rectText(w->frameGeometry())));
        QScrollArea* view = w->scrollArea;
        QScrollBar* bar = view->verticalScrollBar();
        QTabBar* pages = w->tabWidget_main->tabBar();
        if (w->tabWidget_main->currentIndex() != page)
            QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
        QCOMPARE(w->tabWidget_main->currentIndex(), page);
        QWidget* field = lowestField(w, page);
        QVERIFY(field);
        QTRY_VERIFY(field->isVisible());
        bar->setValue(0);
        // The fixture shows the fault: at the top of the form the field is
        // out of sight, wholly or in part.
        QVERIFY2(!wholeInView(field, view), qPrintable(rectText(shownPart(field, view))));
        switch (way) {
        case Way::click: {
            // Scrolled down as far as shows the top 6 lines of the field
            // and no more (a window manager's title bar takes the rest).
            const QRect shown = showTopLines(field, view, 6);
            QCOMPARE(shown.height(), 6);
            // Clicked where it shows, in the window as a person clicks.
            const QPoint at = view->viewport()->mapTo(w, shown.center());
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
            break;
        }
        case Way::tab: {
            QWidget* before = tabbedFrom(field);
            QVERIFY(before);
            before->setFocus(Qt::OtherFocusReason);
            bar->setValue(0);
            QTest::keyClick(before, Qt::Key_Tab);
            break;
        }
        case Way::program:
            field->setFocus(Qt::OtherFocusReason);
            break;
        }
        QCOMPARE(QApplication::focusWidget(), field);
        QTRY_VERIFY2(wholeInView(field, view),
            qPrintable(QStringLiteral("the field at ") + rectText(shownPart(field, view))
                + QStringLiteral(", the view ") + rectText(view->viewport()->rect())));
        QVERIFY(!view->horizontalScrollBar()->isVisible());
    });
}

QTEST_MAIN(TestShortScreen)
#include "tst_short_screen.moc"
