// A page given its first showing while the window idles: its widgets come
// out laid out (a long table's row header measured and placed) at the size
// its tab gives it, the page stays out of sight, the page on screen keeps
// its place and the keyboard focus, and the page then shows, when its tab
// is chosen, exactly what a page that never had it shows. A page painted
// unseen is painted, stays hidden and leaves the screen as it was. Nothing
// happens to a page on screen or in a window not shown.

#include "widgets/page_fill.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {
// Counts the events of one type that reach the objects it watches.
struct EventCount : QObject
{
    explicit EventCount(QEvent::Type type)
        : type(type)
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == type;
        return false;
    }
    QEvent::Type type;
    int count = 0;
};

// A window of two tabs: an edit on the first, shown; on the second an
// inner tab widget whose second page holds a table of 999 numbered rows.
struct PagedWindow
{
    PagedWindow()
    {
        window.resize(600, 500);
        outer = new QTabWidget(&window);
        outer->setGeometry(0, 0, 600, 500);
        auto* first = new QWidget;
        edit = new QLineEdit(first);
        edit->setGeometry(10, 10, 200, 22);
        outer->addTab(first, QStringLiteral("first"));
        second = new QWidget;
        outer->addTab(second, QStringLiteral("second"));
        inner = new QTabWidget(second);
        inner->setGeometry(0, 0, 580, 460);
        inner->addTab(new QWidget, QStringLiteral("inner first"));
        innerSecond = new QWidget;
        inner->addTab(innerSecond, QStringLiteral("inner second"));
        table = new QTableWidget(999, 2, innerSecond);
        table->setGeometry(5, 5, 400, 400);
        for (int r = 0; r < 999; ++r)
            table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(r + 1)));
    }
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        edit->setFocus();
        QCoreApplication::processEvents();
        return true;
    }
    QWidget window;
    QTabWidget* outer = nullptr;
    QLineEdit* edit = nullptr;
    QWidget* second = nullptr;
    QTabWidget* inner = nullptr;
    QWidget* innerSecond = nullptr;
    QTableWidget* table = nullptr;
};
} // namespace

class TestPreShowPage : public QObject
{
    Q_OBJECT
private slots:
    void firstShowingOutOfSight();
    void showsAsNeverPreShown();
    void laidOutAtTheSizeShown();
    void nothingForPageOnScreenOrWindowHidden();
    void paintedUnseen();
};

void TestPreShowPage::firstShowingOutOfSight()
{
    PagedWindow w;
    QVERIFY(w.show());
    QHeaderView* rows = w.table->verticalHeader();
    // Not laid out yet: the row header is not as tall as the rows.
    QVERIFY(rows->height() != w.table->viewport()->height());

    QVERIFY(preShowPage(w.innerSecond));

    // Laid out: the row header beside the rows, as wide as its widest number.
    QCOMPARE(rows->height(), w.table->viewport()->height());
    QCOMPARE(rows->geometry().right() + 1, w.table->viewport()->geometry().left());
    QCOMPARE(rows->width(), rows->sizeHint().width());
    // Out of sight again, both pages it lay on; the page on screen as it was.
    QVERIFY(w.second->isHidden());
    QVERIFY(w.innerSecond->isHidden());
    QVERIFY(!w.table->isVisible());
    QCOMPARE(w.outer->currentIndex(), 0);
    QCOMPARE(w.inner->currentIndex(), 0);
    QVERIFY(w.edit->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.edit);
    for (QWidget* page : { w.second, w.innerSecond, static_cast<QWidget*>(w.table) })
        QVERIFY(page->updatesEnabled());
}

void TestPreShowPage::showsAsNeverPreShown()
{
    PagedWindow preShown;
    PagedWindow plain;
    QVERIFY(preShown.show());
    QVERIFY(plain.show());
    QVERIFY(preShowPage(preShown.innerSecond));
    QCoreApplication::processEvents();
    // Changed after the first showing, as a reload would.
    for (PagedWindow* w : { &preShown, &plain }) {
        w->table->item(500, 0)->setText(QStringLiteral("changed"));
        w->outer->setCurrentIndex(1);
        w->inner->setCurrentIndex(1);
        w->table->scrollToItem(w->table->item(500, 0));
        QCoreApplication::processEvents();
    }
    QVERIFY(preShown.table->isVisible());
    QCOMPARE(preShown.window.grab().toImage(), plain.window.grab().toImage());
}

void TestPreShowPage::laidOutAtTheSizeShown()
{
    PagedWindow w;
    QVERIFY(w.show());
    QVERIFY(preShowPage(w.innerSecond));
    // Each page where its tab puts it, as the pages shown.
    QCOMPARE(w.second->geometry(), w.outer->widget(0)->geometry());
    QCOMPARE(w.innerSecond->geometry(), w.inner->widget(0)->geometry());
    // So the switch to it resizes nothing: its layout stands.
    EventCount resizes(QEvent::Resize);
    for (QWidget* page : { w.second, w.innerSecond, static_cast<QWidget*>(w.table) })
        page->installEventFilter(&resizes);
    w.outer->setCurrentIndex(1);
    w.inner->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QVERIFY(w.table->isVisible());
    QCOMPARE(resizes.count, 0);
}

void TestPreShowPage::paintedUnseen()
{
    PagedWindow w;
    QVERIFY(!paintPageUnseen(w.innerSecond)); // the window not shown
    QVERIFY(w.show());
    QVERIFY(preShowPage(w.innerSecond));
    // Nothing else paints meanwhile: no cursor blinks, nothing pending.
    QApplication::setCursorFlashTime(0);
    QTest::qWait(20);
    EventCount pagePaints(QEvent::Paint);
    w.table->viewport()->installEventFilter(&pagePaints);
    EventCount screenPaints(QEvent::Paint);
    w.edit->installEventFilter(&screenPaints);
    w.window.installEventFilter(&screenPaints);

    QVERIFY(paintPageUnseen(w.innerSecond));
    QCoreApplication::processEvents();

    QVERIFY(pagePaints.count > 0);
    QVERIFY(w.innerSecond->isHidden());
    QVERIFY(w.second->isHidden());
    QCOMPARE(screenPaints.count, 0);
    QCOMPARE(QApplication::focusWidget(), w.edit);
    QVERIFY(!paintPageUnseen(w.edit->parentWidget())); // on screen
}

void TestPreShowPage::nothingForPageOnScreenOrWindowHidden()
{
    PagedWindow w;
    QVERIFY(!preShowPage(w.innerSecond)); // the window not shown
    QVERIFY(w.innerSecond->isHidden());
    QVERIFY(w.show());
    QVERIFY(!preShowPage(w.edit->parentWidget())); // on screen
    QVERIFY(w.edit->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.edit);
}

QTEST_MAIN(TestPreShowPage)
#include "tst_pre_show_page.moc"
