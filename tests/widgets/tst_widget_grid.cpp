// The table of widgets looks and lays out as a standard table: beside a
// QTableWidget set up alike, shown in windows of the same size, it paints
// the same pixels (with and without the keyboard focus, scrolled or not)
// and places each cell's widget on the same spot.

#include "widgets/widget_grid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {
// A grid of rows x columns cells of `cell` pixels in a window of its own,
// each cell with a check box when `boxes`.
template <class Table> std::unique_ptr<QWidget> shownGrid(int rows, int columns, int cell, bool boxes, Table** table)
{
    auto window = std::make_unique<QWidget>();
    window->resize(420, 300);
    auto* t = new Table(rows, columns, window.get());
    t->setGeometry(10, 10, 400, 280);
    t->setGridStyle(Qt::DotLine);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setMinimumSectionSize(10);
    t->verticalHeader()->setMinimumSectionSize(10);
    for (int c = 0; c < columns; ++c)
        t->setColumnWidth(c, cell);
    for (int r = 0; r < rows; ++r)
        t->setRowHeight(r, cell);
    if (boxes)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                t->setCellWidget(r, c, new QCheckBox);
    window->show();
    *table = t;
    return window;
}

QImage shown(QWidget* window)
{
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}
} // namespace

class tst_widget_grid : public QObject
{
    Q_OBJECT
private slots:
    void looksAsATable_data();
    void looksAsATable();
};

void tst_widget_grid::looksAsATable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("cells within the view") << 8 << 12 << 24 << false << false;
    QTest::newRow("cells within the view, focused") << 8 << 12 << 24 << true << false;
    QTest::newRow("more cells than the view") << 40 << 30 << 22 << false << false;
    QTest::newRow("more cells than the view, scrolled") << 40 << 30 << 22 << false << true;
}

void tst_widget_grid::looksAsATable()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, cell);
    QFETCH(bool, focus);
    QFETCH(bool, scrolled);
    // Each in its window, shown alone and active: what it paints and where
    // its boxes are.
    struct Look
    {
        QImage image;
        QList<QRect> places;
        bool focused = false;
    };
    const auto look = [&](auto* table, bool boxes) {
        std::unique_ptr<QWidget> window = shownGrid(rows, columns, cell, boxes, &table);
        if (!QTest::qWaitForWindowActive(window.get()))
            return Look();
        table->setCurrentCell(2, 3);
        if (focus)
            table->setFocus();
        else
            table->clearFocus();
        if (scrolled) {
            table->verticalScrollBar()->setValue(7);
            table->horizontalScrollBar()->setValue(5);
        }
        QList<QRect> places;
        for (int r = 0; boxes && r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                places << table->cellWidget(r, c)->geometry();
        return Look { shown(window.get()), places, table->hasFocus() };
    };
    widget_grid* grid = nullptr;
    QTableWidget* table = nullptr;
    const Look empty = look(grid, false);
    QVERIFY(!empty.image.isNull());
    QCOMPARE(empty.focused, focus);
    QCOMPARE(empty.image, look(table, false).image);
    const Look withBoxes = look(grid, true);
    QCOMPARE(withBoxes.places.size(), rows * columns);
    QCOMPARE(withBoxes.places, look(table, true).places);
}

QTEST_MAIN(tst_widget_grid)
#include "tst_widget_grid.moc"
