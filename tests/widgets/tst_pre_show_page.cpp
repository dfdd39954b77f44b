// A page given its first showing while the window idles: its widgets come
// out laid out (a long table's row header measured and placed), the page
// stays out of sight, the page on screen keeps its place and the keyboard
// focus, and the page then shows, when its tab is chosen, exactly what a
// page that never had it shows. Nothing happens to a page on screen or in a
// window not shown.

#include "widgets/page_fill.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {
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
    void nothingForPageOnScreenOrWindowHidden();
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
