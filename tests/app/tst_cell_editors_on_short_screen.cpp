// The main window on a 768-line screen, where the Programs page's step
// table, the Inputs events page's action table and the Settings page's
// inputs table show their lowest row cut at the table's edge: a double
// click on what shows of that row opens its cell editor whole in sight,
// within the table and within the form's view. With an editor open below
// the pointer, the wheel turned to scroll the table goes on scrolling it
// when the table brings the editor under the pointer, and the editor's
// value stays as it was.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "form_view.h"
#include "model/zr733_controller_class.h"
#include "offscreen_screen.h"
#include "tests/support/double_click.h"
#include "tests/support/wheel_notch.h"
#include "window_loop_driver.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {
// A 768-line screen less a window manager's title bar. (Offscreen Qt has
// no panels: the screen is as short as the room.)
const QSize shortScreen(1366, 731);

enum class Table { steps, actions, inputs };

// The row of the Inputs events page whose event gets many actions: input
// 9's On event, as a show that does much when a door opens.
const int eventRow = 16;
const int actionCount = 21;
const int stepCount = 40;

struct TableCase
{
    const char* name;
    Table table;
    int column; // a column whose cells open an editor that the wheel turns
};

const TableCase tableCases[] = {
    { "Programs, Single Steps: the step's scene", Table::steps, aprogram_conf_widget::colScene },
    { "Events, Inputs: the action's operation", Table::actions, aevents_tableview_widget::colAction },
    { "Settings, Inputs: the input's contact type", Table::inputs, 1 },
};

void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    if (tabs->currentIndex() != index)
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// What the table's cells are made from: program 1 with 40 steps, each on
// scene 5; input 9's On event with 21 actions; every input a normally open
// contact. Each editor then holds a value the wheel can turn either way.
// Taken as the show opened, so that the window closes without asking.
void fillShow(zr733_controller_class* c)
{
    c->programList.setStepCount(0, stepCount);
    for (int step = 0; step < stepCount; ++step)
        c->programList.setScene(0, step, 4);
    const int event = evInput + eventRow;
    while (c->actionTable.count(event) < actionCount)
        c->actionTable.appendAction(event);
    for (int input = 0; input < img::inputCount; ++input)
        puti32(c->confData, img::inputTypes + 4u * u32(input), 0);
    c->takeBaseline();
}

// Brings the table's page up with clicks on its tabs, as a person does, and
// returns the table.
QAbstractItemView* showTable(gui_class* w, Table table)
{
    switch (table) {
    case Table::steps: {
        clickTab(w->tabWidget_main, mtPrograms);
        aprogram_settings_widget* editor = w->programEditor;
        clickTab(editor->editorTabs, 0);
        return editor->stepTable;
    }
    case Table::actions: {
        clickTab(w->tabWidget_main, mtEvents);
        clickTab(w->tabWidget_events, etInputs);
        aevents_inputs_widget* page = w->inputEventsPage;
        QTableWidget* events = page->eventList;
        events->scrollToItem(events->item(eventRow, 0));
        QTest::mouseClick(
            events->viewport(), Qt::LeftButton, {}, events->visualRect(events->model()->index(eventRow, 0)).center());
        if (page->currentEvent != evInput + eventRow)
            return nullptr;
        return page->actionPane->table;
    }
    case Table::inputs:
        clickTab(w->tabWidget_main, mtSettings);
        clickTab(w->tabWidget_settings, stInputs);
        return w->inputsSettings;
    }
    return nullptr;
}

int rowsOf(Table table)
{
    switch (table) {
    case Table::steps:
        return stepCount;
    case Table::actions:
        return actionCount;
    case Table::inputs:
        return img::inputCount;
    }
    return 0;
}

// What the show holds in `row`'s cell of the editor's column.
int storedValue(const zr733_controller_class* c, Table table, int row)
{
    switch (table) {
    case Table::steps:
        return c->programList.scene(0, row);
    case Table::actions:
        return c->actionTable.operation(evInput + eventRow, row);
    case Table::inputs:
        return geti32(c->confData, img::inputTypes + 4u * u32(row));
    }
    return -1;
}

// The part of the table's viewport that a person sees: what the form's view
// shows of it, in the viewport's coordinates.
QRect seenPart(const QAbstractItemView* table, const QScrollArea* view)
{
    const QRect shown = shownPart(table->viewport(), view) & view->viewport()->rect();
    return shown.translated(-table->viewport()->mapTo(view->viewport(), QPoint(0, 0)));
}

// The lowest row of which only a part shows, and that part, in the
// viewport's coordinates; -1 when every row that shows shows whole.
std::pair<int, QRect> cutRow(const QAbstractItemView* table, const QScrollArea* view, int column)
{
    const QRect seen = seenPart(table, view);
    const QAbstractItemModel* m = table->model();
    for (int row = table->indexAt(seen.topLeft()).row(); row >= 0 && row < m->rowCount(); ++row) {
        const QRect cell = table->visualRect(m->index(row, column));
        if (!seen.intersects(cell))
            break;
        if (!seen.contains(cell))
            return { row, seen & cell };
    }
    return { -1, QRect() };
}

// The cell editor that has the keyboard, as a child of the table's viewport.
QWidget* openEditor(const QAbstractItemView* table)
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == table->viewport())
            return w;
    return nullptr;
}

QPoint cellCentre(gui_class* w, const QAbstractItemView* table, int row, int column)
{
    return table->viewport()->mapTo(w, table->visualRect(table->model()->index(row, column)).center());
}
} // namespace
Q_DECLARE_METATYPE(Table)

class TestCellEditorsOnShortScreen : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useOffscreenScreen(shortScreen); }

private slots:
    void doubleClickedEditorInView_data();
    void doubleClickedEditorInView();
    void wheelScrollsOverOpenEditor_data();
    void wheelScrollsOverOpenEditor();
};

void TestCellEditorsOnShortScreen::doubleClickedEditorInView_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("column");
    for (const TableCase& c : tableCases)
        QTest::newRow(c.name) << c.table << c.column;
}

// The form at its top, a double click on what shows of the lowest row the
// table cuts: the row's editor opens with the keyboard, whole within the
// table and within the form's view.
void TestCellEditorsOnShortScreen::doubleClickedEditorInView()
{
    QFETCH(Table, table);
    QFETCH(int, column);
    runEnglishWindow([&](gui_class* w) {
        QVERIFY2(
            QRect(QPoint(0, 0), shortScreen).contains(w->frameGeometry()), qPrintable(rectText(w->frameGeometry())));
        fillShow(w->controller);
        QAbstractItemView* view = showTable(w, table);
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->model()->rowCount(), rowsOf(table));
        QScrollArea* form = w->scrollArea;
        form->verticalScrollBar()->setValue(0);
        // The fixture shows the fault: a row that shows only in part.
        const auto [row, shown] = cutRow(view, form, column);
        QVERIFY2(
            row >= 0, qPrintable(QStringLiteral("no row is cut; the table shows ") + rectText(seenPart(view, form))));
        QVERIFY2(shown.height() >= 3, qPrintable(rectText(shown)));
        doubleClick(w->windowHandle(), view->viewport()->mapTo(w, shown.center()));
        QWidget* editor = openEditor(view);
        QVERIFY2(editor, "no editor took the keyboard");
        QCOMPARE(view->currentIndex().row(), row);
        const auto seen = [&] { return QRect(editor->mapTo(view->viewport(), QPoint(0, 0)), editor->size()); };
        QTRY_VERIFY2(seenPart(view, form).contains(seen()),
            qPrintable(QStringLiteral("the editor at %1, the table shows %2")
                           .arg(rectText(seen()), rectText(seenPart(view, form)))));
        QCOMPARE(openEditor(view), editor);
        // Closed as it opened, so that the show stays as it was.
        const int before = storedValue(w->controller, table, row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(storedValue(w->controller, table, row), before);
    });
}

void TestCellEditorsOnShortScreen::wheelScrollsOverOpenEditor_data() { doubleClickedEditorInView_data(); }

// The table at its top, an editor opened by a double click on the row as
// many rows below the pointer's row as a notch scrolls: three notches down
// over the pointer's row. The first scrolls the table and brings the
// editor under the pointer; the next two scroll on (the table, or the
// form once the table is at its end), and the editor and the show keep
// the value.
void TestCellEditorsOnShortScreen::wheelScrollsOverOpenEditor()
{
    QFETCH(Table, table);
    QFETCH(int, column);
    runEnglishWindow([&](gui_class* w) {
        fillShow(w->controller);
        QAbstractItemView* view = showTable(w, table);
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QScrollArea* form = w->scrollArea;
        form->verticalScrollBar()->setValue(0);
        QScrollBar* rows = view->verticalScrollBar();
        rows->setValue(0);
        const int perNotch = QApplication::wheelScrollLines();
        const int pointerRow = 1;
        const int editorRow = pointerRow + perNotch;
        QVERIFY(seenPart(view, form).contains(view->visualRect(view->model()->index(editorRow, column))));
        doubleClick(w->windowHandle(), cellCentre(w, view, editorRow, column));
        QWidget* editor = openEditor(view);
        QVERIFY2(editor, "no editor took the keyboard");
        QCOMPARE(rows->value(), 0);
        const QString shown = shownValue(editor);
        QVERIFY(!shown.isEmpty());
        const int stored = storedValue(w->controller, table, editorRow);
        const QPoint at = cellCentre(w, view, pointerRow, column);
        wheelNotch(w, at, true);
        QCOMPARE(rows->value(), perNotch);
        // The fixture shows the fault: the editor, with the keyboard, is
        // under the pointer now.
        QVERIFY(editor->isAncestorOf(w->childAt(at)) || w->childAt(at) == editor);
        QVERIFY(editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
        const int formAt = form->verticalScrollBar()->value();
        wheelNotch(w, at, true);
        wheelNotch(w, at, true);
        QCOMPARE(shownValue(editor), shown);
        QCOMPARE(storedValue(w->controller, table, editorRow), stored);
        QVERIFY2(rows->value() > perNotch || form->verticalScrollBar()->value() > formAt,
            qPrintable(QStringLiteral("the table stood at row %1, the form at %2")
                           .arg(rows->value())
                           .arg(form->verticalScrollBar()->value())));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(storedValue(w->controller, table, editorRow), stored);
    });
}

QTEST_MAIN(TestCellEditorsOnShortScreen)
#include "tst_cell_editors_on_short_screen.moc"
