// A form in a view shorter than itself: the control that takes the focus
// from Tab or the program comes whole into sight by the least scrolling. A
// click leaves what it clicked under the pointer: only a field that takes
// typed text, clicked where a few lines of it show, comes whole into sight,
// and only once the button is up, so that a drag begun on it goes on over
// what it began on.

#include "widgets/focus_in_view.h"

#include "tests/support/double_click.h"
#include "tests/support/group_box_click.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

namespace {
// A slider that tells where its handle is.
class Slider : public QSlider
{
public:
    using QSlider::QSlider;
    QRect handle() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
};

// The part of `w` the view shows, in the viewport's coordinates.
QRect inView(const QWidget* w, const QScrollArea* view)
{
    return QRect(w->mapTo(view->viewport(), QPoint(0, 0)), w->size()) & view->viewport()->rect();
}

bool wholeInView(const QWidget* w, const QScrollArea* view) { return inView(w, view).size() == w->size(); }

// The controls a person clicks on a form.
enum class Control {
    lineEdit,
    spinBox,
    timeEdit,
    textEdit,
    plainTextEdit,
    editableCombo,
    readOnlyLineEdit,
    list,
    table,
    checkBox,
    button,
    slider,
    checkableGroup,
    tabs,
};

// A control of the kind on `form`.
QWidget* makeControl(Control kind, QWidget* form)
{
    switch (kind) {
    case Control::lineEdit:
        return new QLineEdit(form);
    case Control::spinBox:
        return new QSpinBox(form);
    case Control::timeEdit:
        return new QTimeEdit(form);
    case Control::textEdit:
        return new QTextEdit(form);
    case Control::plainTextEdit:
        return new QPlainTextEdit(form);
    case Control::editableCombo: {
        auto* combo = new QComboBox(form);
        combo->setEditable(true);
        return combo;
    }
    case Control::readOnlyLineEdit: {
        auto* field = new QLineEdit(QStringLiteral("shown, not typed"), form);
        field->setReadOnly(true);
        return field;
    }
    case Control::list: {
        auto* list = new QListWidget(form);
        for (int row = 0; row < 20; ++row)
            list->addItem(QStringLiteral("row %1").arg(row));
        return list;
    }
    case Control::table: {
        auto* table = new QTableWidget(20, 2, form);
        table->horizontalHeader()->hide();
        return table;
    }
    case Control::checkBox:
        return new QCheckBox(QStringLiteral("Enable"), form);
    case Control::button:
        return new QPushButton(QStringLiteral("Apply"), form);
    case Control::slider:
        return new QSlider(Qt::Horizontal, form);
    case Control::checkableGroup: {
        auto* group = new QGroupBox(QStringLiteral("Enable"), form);
        group->setCheckable(true);
        group->setChecked(false);
        return group;
    }
    case Control::tabs: {
        // The test puts the focus on the first page's field; the second
        // page's field is out of sight.
        auto* tabs = new QTabWidget(form);
        tabs->addTab(new QLineEdit, QStringLiteral("One"));
        tabs->addTab(new QLineEdit, QStringLiteral("Two"));
        return tabs;
    }
    }
    return nullptr;
}

// Where a click on `control` does what a person means by it, in its own
// coordinates, within the top `lines` pixels of it.
QPoint clickPoint(Control kind, QWidget* control, int lines)
{
    switch (kind) {
    case Control::checkBox:
        return QPoint(8, lines / 2); // on the check mark
    case Control::checkableGroup:
        return groupBoxCheckPoint(static_cast<QGroupBox*>(control));
    case Control::slider:
        return QPoint(control->width() - 20, control->height() / 2); // on the groove, beside the handle
    case Control::tabs: {
        const QTabBar* bar = static_cast<QTabWidget*>(control)->tabBar();
        return bar->mapTo(control, bar->tabRect(1).center());
    }
    case Control::list:
    case Control::table: {
        const auto* items = static_cast<QAbstractItemView*>(control);
        return items->viewport()->mapTo(
            control, QPoint(10, items->visualRect(items->model()->index(0, 0)).center().y()));
    }
    default:
        return QPoint(10, lines / 2);
    }
}

// Whether the click on `control` did what it is for.
bool clickTook(Control kind, QWidget* control)
{
    switch (kind) {
    case Control::checkBox:
        return static_cast<QCheckBox*>(control)->isChecked();
    case Control::checkableGroup:
        return static_cast<QGroupBox*>(control)->isChecked();
    case Control::tabs:
        return static_cast<QTabWidget*>(control)->currentIndex() == 1;
    case Control::list:
    case Control::table:
        return static_cast<QAbstractItemView*>(control)->currentIndex().row() == 0;
    case Control::slider:
        return static_cast<QSlider*>(control)->value() > 0;
    default:
        return true; // the focus, checked for every control
    }
}

// A form taller than its view, with a field first in the focus chain at its
// top, which the window gives the focus on showing.
struct FocusForm
{
    FocusForm()
    {
        form->resize(300, 700);
        first->setGeometry(20, 10, 100, 22);
    }
    ~FocusForm()
    {
        if (view.widget() != form)
            delete form;
    }
    FocusForm(const FocusForm&) = delete;
    FocusForm& operator=(const FocusForm&) = delete;

    // Shows the view, 200 pixels high, with its watch; whether the first
    // field has the focus then.
    bool show()
    {
        view.setWidget(form);
        view.resize(400, 200);
        keepFocusInView(&view);
        view.show();
        return QTest::qWaitForWindowExposed(&view) && QApplication::focusWidget() == first;
    }

    QScrollArea view;
    QWidget* form = new QWidget;
    QLineEdit* first = new QLineEdit(form);
};

// How a person opens a cell's editor, and what cuts the cell: the table's
// own edge, or the view's edge where the table runs below it.
enum class Opening { doubleClick, f2, typed };
enum class Cut { byTable, byView };

// The part of `w` that the table's viewport and the form's view leave to be
// seen, in the coordinates of the view's viewport.
QRect seenIn(const QWidget* w, const QAbstractItemView* table, const QScrollArea* view)
{
    const QRect room = inView(table->viewport(), view);
    return QRect(w->mapTo(view->viewport(), QPoint(0, 0)), w->size()) & room;
}
} // namespace
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Cut)

class TestFocusInView : public QObject
{
    Q_OBJECT
private slots:
    void scrolledToShow_data();
    void scrolledToShow();
    void dragGoesOnOverWhatItBeganOn();
    void clickedWhereAFewLinesShow_data();
    void clickedWhereAFewLinesShow();
    void fieldsAboveAndBelow();
    void cellEditorComesWhole_data();
    void cellEditorComesWhole();
};

void TestFocusInView::scrolledToShow_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("shownFirst");
    QTest::addColumn<int>("expected");
    // A view of 100 showing 50..149.
    QTest::newRow("shown whole: stays") << 60 << 80 << 50 << 50;
    QTest::newRow("edges on the view's: stays") << 50 << 149 << 50 << 50;
    QTest::newRow("partly below: its bottom on the view's") << 140 << 160 << 50 << 61;
    QTest::newRow("wholly below") << 300 << 320 << 50 << 221;
    QTest::newRow("partly above: its top on the view's") << 40 << 60 << 50 << 40;
    QTest::newRow("longer, starting in the view: its top on the view's") << 120 << 400 << 50 << 120;
    QTest::newRow("longer, ending in the view: its bottom on the view's") << -200 << 90 << 50 << -9;
    QTest::newRow("longer, filling the view: stays") << 0 << 400 << 50 << 50;
}

void TestFocusInView::scrolledToShow()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, shownFirst);
    QFETCH(int, expected);
    QCOMPARE(::scrolledToShow(first, last, shownFirst, 100), expected);
}

void TestFocusInView::dragGoesOnOverWhatItBeganOn()
{
    QScrollArea view;
    auto* form = new QWidget;
    form->resize(300, 400);
    // First in the focus chain: the window gives it the focus on showing.
    auto* field = new QLineEdit(form);
    field->setGeometry(20, 10, 100, 22);
    auto* slider = new Slider(Qt::Vertical, form);
    slider->setGeometry(20, 150, 30, 100);
    slider->setRange(0, 100);
    slider->setValue(100);
    view.setWidget(form);
    view.resize(400, 200);
    keepFocusInView(&view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The handle is at the slider's top, in the view; the rest of the
    // slider below it.
    QCOMPARE(QApplication::focusWidget(), field);
    QVERIFY(!wholeInView(slider, &view));
    const QRect handle = slider->handle();
    const QPoint grip = slider->mapTo(&view, handle.center());
    QVERIFY(view.viewport()->rect().contains(slider->mapTo(view.viewport(), handle.bottomRight())));
    // Dragged down by 20 with the mouse.
    QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, grip);
    QCOMPARE(QApplication::focusWidget(), slider);
    QTest::mouseMove(view.windowHandle(), grip + QPoint(0, 10));
    QTest::mouseMove(view.windowHandle(), grip + QPoint(0, 20));
    QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, grip + QPoint(0, 20));
    // The handle followed the pointer, no further (a step of the value
    // is less than a pixel).
    const int moved = slider->handle().top() - handle.top();
    QVERIFY2(qAbs(moved - 20) <= 1, qPrintable(QString::number(moved)));
    // Then the form stayed: the handle is still under the pointer.
    QCoreApplication::processEvents();
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QVERIFY(slider->handle().contains(slider->mapFrom(&view, grip + QPoint(0, 20))));
}

void TestFocusInView::clickedWhereAFewLinesShow_data()
{
    QTest::addColumn<Control>("kind");
    QTest::addColumn<bool>("comesWhole");
    QTest::newRow("line edit") << Control::lineEdit << true;
    QTest::newRow("spin box") << Control::spinBox << true;
    QTest::newRow("time box") << Control::timeEdit << true;
    QTest::newRow("text box") << Control::textEdit << true;
    QTest::newRow("plain text box") << Control::plainTextEdit << true;
    QTest::newRow("editable combo box") << Control::editableCombo << true;
    QTest::newRow("read-only line edit") << Control::readOnlyLineEdit << false;
    QTest::newRow("list row") << Control::list << false;
    QTest::newRow("table row") << Control::table << false;
    QTest::newRow("check box") << Control::checkBox << false;
    QTest::newRow("button") << Control::button << false;
    QTest::newRow("slider") << Control::slider << false;
    QTest::newRow("check box of a group") << Control::checkableGroup << false;
    QTest::newRow("tab") << Control::tabs << false;
}

void TestFocusInView::clickedWhereAFewLinesShow()
{
    QFETCH(Control, kind);
    QFETCH(bool, comesWhole);
    FocusForm f;
    QScrollArea& view = f.view;
    QWidget* form = f.form;
    QWidget* control = makeControl(kind, form);
    // Lists, text boxes, a group and pages a few rows high; the rest as
    // high as they ask.
    const int asked = control->sizeHint().height();
    const bool tall = asked > 40 || kind == Control::checkableGroup;
    control->setGeometry(20, 300, 200, tall ? 100 : asked);
    auto* last = new QLineEdit(form);
    last->setGeometry(20, 670, 100, 22);
    QVERIFY(f.show());
    if (kind == Control::tabs)
        static_cast<QTabWidget*>(control)->widget(0)->setFocus(Qt::OtherFocusReason);
    // Scrolled down as far as shows the top lines of the control: a
    // little more than its top half, at least 6 lines.
    const int lines = qMax(6, control->height() / 2 + 2);
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(control->y() + lines - view.viewport()->height());
    const int before = bar->value();
    QCOMPARE(inView(control, &view).height(), lines);
    // Clicked where it shows, in the window as a person clicks.
    const QPoint at = control->mapTo(&view, clickPoint(kind, control, lines));
    QVERIFY(view.viewport()->rect().contains(view.viewport()->mapFrom(&view, at)));
    QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, at);
    // A check that fails with the button down must not leave it down for
    // the next test.
    auto release = qScopeGuard([&] { QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, at); });
    // Clicked controls take the focus; a click on a tab gives it to the
    // view, as a click on the form beside the fields does.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(kind == Control::tabs ? focus == &view : control == focus || control->isAncestorOf(focus));
    // Nothing moves while the button is down.
    QCOMPARE(bar->value(), before);
    release.dismiss();
    QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(clickTook(kind, control));
    if (comesWhole) {
        QTRY_VERIFY(wholeInView(control, &view));
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), before);
        // The program's own choice of a field still brings it into sight.
        last->setFocus(Qt::OtherFocusReason);
        QVERIFY(wholeInView(last, &view));
    }
}

void TestFocusInView::fieldsAboveAndBelow()
{
    QScrollArea view;
    auto* form = new QWidget;
    form->resize(300, 600);
    auto* top = new QLineEdit(form);
    top->setGeometry(10, 5, 200, 22);
    auto* bottom = new QLineEdit(form);
    bottom->setGeometry(10, 570, 200, 22);
    view.setWidget(form);
    view.resize(400, 200);
    keepFocusInView(&view);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar* bar = view.verticalScrollBar();
    QVERIFY(!wholeInView(bottom, &view));
    // Tab from the top field to the bottom one: the bottom one shows at
    // the view's bottom edge.
    top->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(top, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bottom);
    QVERIFY(wholeInView(bottom, &view));
    QCOMPARE(bottom->mapTo(view.viewport(), QPoint(0, bottom->height())).y(), view.viewport()->height());
    // Back with Shift+Tab: the top one shows at the top edge.
    QTest::keyClick(bottom, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), top);
    QVERIFY(wholeInView(top, &view));
    QCOMPARE(top->mapTo(view.viewport(), QPoint(0, 0)).y(), 0);
    // A field outside the form takes the focus: the form stays.
    QLineEdit elsewhere;
    bar->setValue(100);
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    elsewhere.activateWindow();
    elsewhere.setFocus(Qt::OtherFocusReason);
    QCOMPARE(bar->value(), 100);
}

void TestFocusInView::cellEditorComesWhole_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<Cut>("cut");
    const std::pair<const char*, Opening> openings[]
        = { { "a double click", Opening::doubleClick }, { "F2", Opening::f2 }, { "a key typed", Opening::typed } };
    for (const auto& [name, opening] : openings) {
        QTest::addRow("%s, the row cut by the table", name) << opening << Cut::byTable;
        QTest::addRow("%s, the row cut by the view", name) << opening << Cut::byView;
    }
}

// A table on the form whose lowest row that shows is cut, by the table's
// own edge or by the view's: the editor opened on it, by a double click on
// what shows of it, F2 or a key typed, comes whole into sight with the
// row, once the button is up.
void TestFocusInView::cellEditorComesWhole()
{
    QFETCH(Opening, opening);
    QFETCH(Cut, cut);
    FocusForm f;
    QScrollArea& view = f.view;
    QWidget* form = f.form;
    auto* table = new QTableWidget(20, 2, form);
    table->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    // Rows of 30 pixels: the table's own edge, or the view's, cuts one
    // through its middle.
    table->verticalHeader()->setDefaultSectionSize(30);
    table->setGeometry(20, cut == Cut::byTable ? 40 : 150, 250, 400);
    QVERIFY(f.show());
    QScrollBar* bar = view.verticalScrollBar();
    const int row = cut == Cut::byTable ? 3 : 2;
    const int rowTop = row * 30;
    if (opening != Opening::doubleClick) {
        // The keyboard in the table, on the row where it will show cut, as
        // a wheel turned after choosing it leaves it.
        table->setFocus(Qt::OtherFocusReason);
        table->setAutoScroll(false);
        table->setCurrentCell(row, 0);
        table->setAutoScroll(true);
    }
    if (cut == Cut::byTable)
        table->resize(250, table->height() - table->viewport()->height() + rowTop + 15);
    else
        bar->setValue(table->viewport()->mapTo(form, QPoint(0, rowTop + 15)).y() - view.viewport()->height());
    // The fixture shows the fault: the row shows 15 pixels of its 30.
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    const QRect seenCell = QRect(table->viewport()->mapTo(view.viewport(), cell.topLeft()), cell.size())
        & inView(table->viewport(), &view);
    QCOMPARE(seenCell.height(), 15);
    const QPoint at = view.viewport()->mapTo(&view, seenCell.center());
    switch (opening) {
    case Opening::doubleClick:
        doubleClick(view.windowHandle(), at);
        break;
    case Opening::f2:
    case Opening::typed: {
        QTest::keyClick(table, opening == Opening::f2 ? Qt::Key_F2 : Qt::Key_7);
        break;
    }
    }
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor->parentWidget() == table->viewport());
    QCOMPARE(table->currentRow(), row);
    QTRY_VERIFY2(seenIn(editor, table, &view).size() == editor->size(),
        qPrintable(QStringLiteral("%1 of %2 x %3 shows")
                       .arg(seenIn(editor, table, &view).height())
                       .arg(editor->width())
                       .arg(editor->height())));
    QCOMPARE(QApplication::focusWidget(), editor);
    if (opening == Opening::typed)
        QCOMPARE(static_cast<QLineEdit*>(editor)->text(), QStringLiteral("7"));
}

QTEST_MAIN(TestFocusInView)
#include "tst_focus_in_view.moc"
