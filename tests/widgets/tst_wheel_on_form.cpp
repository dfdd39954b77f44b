// A form in a view shorter than itself, the keyboard on a button: the wheel
// turned over a slider, a dial, a spin or time box or a combo box that the
// person has not clicked or tabbed into scrolls the form (or the table that
// holds it) and changes nothing; one with the keyboard focus takes the
// wheel; lists and scroll bars take it. In a view tall enough for the whole
// form the same values take no wheel either.

#include "widgets/wheel_on_form.h"

#include "tests/support/double_click.h"
#include "tests/support/virtual_pacer.h"
#include "tests/support/wheel_notch.h"

#include <QComboBox>
#include <QDial>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {
enum class Kind { slider, dial, spinBox, timeEdit, combo, editableCombo, list, scrollBar, spinBoxInTable };

QSpinBox* spinBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(0, 100);
    box->setValue(50);
    return box;
}

QComboBox* combo(QWidget* parent, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") });
    box->setCurrentIndex(1);
    return box;
}

// The form: a button that has the keyboard, then one control of each kind
// down a column, each with room below to scroll on.
struct Form
{
    explicit Form(int height)
    {
        window.resize(420, height);
        view = new QScrollArea(&window);
        view->setGeometry(window.rect());
        auto* form = new QWidget;
        form->resize(380, 1600);
        elsewhere = new QPushButton(QStringLiteral("Elsewhere"), form);
        elsewhere->setGeometry(10, 10, 100, 24);
        auto* slider = new QSlider(Qt::Vertical, form);
        auto* dial = new QDial(form);
        for (QAbstractSlider* s : { static_cast<QAbstractSlider*>(slider), static_cast<QAbstractSlider*>(dial) }) {
            s->setRange(0, 100);
            s->setValue(50);
            // As a page's slider: a click or Tab gives it the keyboard.
            s->setFocusPolicy(Qt::StrongFocus);
        }
        auto* time = new QTimeEdit(QTime(12, 0), form);
        auto* list = new QListWidget(form);
        for (int i = 0; i < 50; ++i)
            list->addItem(QString::number(i));
        auto* bar = new QScrollBar(Qt::Horizontal, form);
        bar->setRange(0, 100);
        auto* table = new QTableWidget(30, 1, form);
        cellBox = spinBox(nullptr);
        table->setCellWidget(0, 0, cellBox);
        controls = { { Kind::slider, slider }, { Kind::dial, dial }, { Kind::spinBox, spinBox(form) },
            { Kind::timeEdit, time }, { Kind::combo, combo(form, false) }, { Kind::editableCombo, combo(form, true) },
            { Kind::list, list }, { Kind::scrollBar, bar }, { Kind::spinBoxInTable, table } };
        int y = 60;
        for (const auto& [kind, w] : controls) {
            const bool tall
                = kind == Kind::slider || kind == Kind::dial || kind == Kind::list || kind == Kind::spinBoxInTable;
            w->setGeometry(10, y, kind == Kind::spinBoxInTable ? 200 : 120, tall ? 100 : 24);
            y += 150;
        }
        view->setWidget(form);
        keepWheelOnForm(view);
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        elsewhere->setFocus(Qt::OtherFocusReason);
        return QApplication::focusWidget() == elsewhere;
    }

    // The form scrolled to show `w` near the view's top, with room to
    // scroll on.
    void bringIntoView(QWidget* w)
    {
        const int top = w->mapTo(view->widget(), QPoint(0, 0)).y();
        view->verticalScrollBar()->setValue(top - 20);
    }

    // The centre of `w`, as a point of the window.
    QPoint centreOf(const QWidget* w) const { return w->mapTo(&window, w->rect().center()); }

    QWidget* control(Kind k) const
    {
        for (const auto& [kind, w] : controls)
            if (kind == k)
                return w;
        return nullptr;
    }
    // Where the wheel is turned for a control: on the spin box inside the
    // table for that one.
    QWidget* under(Kind k) const { return k == Kind::spinBoxInTable ? cellBox : control(k); }

    QWidget window;
    QScrollArea* view = nullptr;
    QPushButton* elsewhere = nullptr;
    QSpinBox* cellBox = nullptr;
    QList<std::pair<Kind, QWidget*>> controls;
};

const std::pair<const char*, Kind> values[]
    = { { "slider", Kind::slider }, { "dial", Kind::dial }, { "spin box", Kind::spinBox },
          { "time box", Kind::timeEdit }, { "combo box", Kind::combo }, { "editable combo box", Kind::editableCombo } };

// What comes between the wheel's first notch, which scrolls the table and
// brings its open editor under the pointer, and the next two.
enum class Between { nothing, pause, pointerMoved, keyPressed, click };

// A form with a table of 30 numbers whose editor is open below the
// pointer's row, as many rows below as a notch scrolls.
struct TableForm
{
    TableForm()
    {
        window.resize(420, 300);
        view = new QScrollArea(&window);
        view->setGeometry(window.rect());
        auto* form = new QWidget;
        form->resize(380, 900);
        table = new QTableWidget(30, 1, form);
        for (int row = 0; row < table->rowCount(); ++row) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::EditRole, 50);
            table->setItem(row, 0, item);
        }
        table->verticalHeader()->setDefaultSectionSize(24);
        table->setGeometry(10, 10, 200, 250);
        view->setWidget(form);
        keepWheelOnForm(view);
    }

    QPoint cellCentre(int row) const
    {
        return table->viewport()->mapTo(&window, table->visualRect(table->model()->index(row, 0)).center());
    }

    QWidget window;
    QScrollArea* view = nullptr;
    QTableWidget* table = nullptr;
};
} // namespace
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Between)
Q_DECLARE_METATYPE(WheelPath)

class TestWheelOnForm : public QObject
{
    Q_OBJECT
private slots:
    void unfocusedValuePassesWheelOn_data();
    void unfocusedValuePassesWheelOn();
    void focusedValueTakesWheel_data();
    void focusedValueTakesWheel();
    void scrollersTakeWheel_data();
    void scrollersTakeWheel();
    void turnScrollsOnOverOpenEditor_data();
    void turnScrollsOnOverOpenEditor();
};

void TestWheelOnForm::unfocusedValuePassesWheelOn_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<WheelPath>("path");
    QTest::addColumn<bool>("tall");
    for (const auto& [name, kind] : values) {
        QTest::addRow("%s, through the window", name) << kind << WheelPath::window << false;
        QTest::addRow("%s, sent to the widget", name) << kind << WheelPath::widget << false;
    }
    QTest::newRow("slider, the whole form in view") << Kind::slider << WheelPath::window << true;
    QTest::newRow("spin box, the whole form in view") << Kind::spinBox << WheelPath::window << true;
}

void TestWheelOnForm::unfocusedValuePassesWheelOn()
{
    QFETCH(Kind, kind);
    QFETCH(WheelPath, path);
    QFETCH(bool, tall);
    Form f(tall ? 1700 : 300);
    QVERIFY(f.show());
    QWidget* value = f.control(kind);
    QScrollBar* formBar = f.view->verticalScrollBar();
    QCOMPARE(formBar->maximum() > 0, !tall);
    f.bringIntoView(value);
    const int before = formBar->value();
    QVERIFY(tall || before < formBar->maximum());
    const QString shown = shownValue(value);
    const QPoint at = f.centreOf(value);
    QCOMPARE(valueUnderWheel(f.window.childAt(at)), value);
    wheelNotch(&f.window, at, true, path);
    QCOMPARE(shownValue(value), shown);
    QCOMPARE(QApplication::focusWidget(), f.elsewhere);
    if (tall)
        QCOMPARE(formBar->value(), 0);
    else
        QVERIFY2(formBar->value() > before, qPrintable(QString::number(formBar->value())));
}

void TestWheelOnForm::focusedValueTakesWheel_data()
{
    QTest::addColumn<Kind>("kind");
    for (const auto& [name, kind] : values)
        QTest::addRow("%s", name) << kind;
}

void TestWheelOnForm::focusedValueTakesWheel()
{
    QFETCH(Kind, kind);
    Form f(300);
    QVERIFY(f.show());
    QWidget* value = f.control(kind);
    // The keyboard moved to it (the main window's test clicks and tabs).
    value->setFocus(Qt::TabFocusReason);
    QVERIFY(value->hasFocus());
    QScrollBar* formBar = f.view->verticalScrollBar();
    f.bringIntoView(value);
    const int before = formBar->value();
    const QString shown = shownValue(value);
    wheelNotch(&f.window, f.centreOf(value), true);
    QVERIFY(shownValue(value) != shown);
    QCOMPARE(formBar->value(), before);
}

void TestWheelOnForm::scrollersTakeWheel_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("list") << Kind::list;
    QTest::newRow("scroll bar") << Kind::scrollBar;
    QTest::newRow("spin box in a table") << Kind::spinBoxInTable;
}

// The list, the scroll bar, and the table under its spin box scroll; the
// form stays.
void TestWheelOnForm::scrollersTakeWheel()
{
    QFETCH(Kind, kind);
    Form f(300);
    QVERIFY(f.show());
    QWidget* scroller = f.control(kind);
    f.bringIntoView(scroller);
    auto* bar = qobject_cast<QScrollBar*>(scroller);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(scroller))
        bar = area->verticalScrollBar();
    QVERIFY(bar);
    QScrollBar* formBar = f.view->verticalScrollBar();
    const int before = formBar->value();
    QWidget* under = f.under(kind);
    const QString cell = shownValue(f.cellBox);
    wheelNotch(&f.window, f.centreOf(under), true);
    QVERIFY2(bar->value() > 0, qPrintable(QString::number(bar->value())));
    QCOMPARE(formBar->value(), before);
    QCOMPARE(shownValue(f.cellBox), cell);
    QCOMPARE(QApplication::focusWidget(), f.elsewhere);
}

void TestWheelOnForm::turnScrollsOnOverOpenEditor_data()
{
    QTest::addColumn<Between>("between");
    QTest::addColumn<bool>("editorTakes");
    QTest::newRow("one turn: scrolls on") << Between::nothing << false;
    QTest::newRow("a pause longer than a turn's: the editor takes it") << Between::pause << true;
    QTest::newRow("the pointer moved along the editor: the editor takes it") << Between::pointerMoved << true;
    QTest::newRow("a key pressed: the editor takes it") << Between::keyPressed << true;
    QTest::newRow("a click on the editor: the editor takes it") << Between::click << true;
}

// A notch down over a row of the table scrolls it and brings the editor
// open below that row under the pointer; two more notches of the same turn
// scroll the table on and leave the editor's number. After a pause, a move
// of the pointer, a key or a click the wheel begins a new turn over the
// editor, which has the keyboard: it takes the notches.
void TestWheelOnForm::turnScrollsOnOverOpenEditor()
{
    QFETCH(Between, between);
    QFETCH(bool, editorTakes);
    // The turn's time stands still unless the test moves it on.
    VirtualPacer clock;
    TableForm f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const int perNotch = QApplication::wheelScrollLines();
    const int pointerRow = 1;
    const int editorRow = pointerRow + perNotch;
    doubleClick(f.window.windowHandle(), f.cellCentre(editorRow));
    auto* editor = qobject_cast<QSpinBox*>(QApplication::focusWidget());
    QVERIFY(editor && editor->parentWidget() == f.table->viewport());
    QCOMPARE(editor->value(), 50);
    QScrollBar* rows = f.table->verticalScrollBar();
    QCOMPARE(rows->value(), 0);
    QPoint at = f.cellCentre(pointerRow);
    wheelNotch(&f.window, at, true);
    QCOMPARE(rows->value(), perNotch);
    // The fixture shows the fault: the editor, with the keyboard, is under
    // the pointer now.
    QWidget* under = f.window.childAt(at);
    QVERIFY(under == editor || editor->isAncestorOf(under));
    QVERIFY(editor->hasFocus());
    switch (between) {
    case Between::nothing:
        break;
    case Between::pause:
        clock.advance(600);
        break;
    case Between::pointerMoved:
        at += QPoint(editor->width() / 3, 0);
        QTest::mouseMove(f.window.windowHandle(), at);
        QCOMPARE(f.window.childAt(at)->parentWidget(), editor);
        break;
    case Between::keyPressed:
        QTest::keyClick(editor, Qt::Key_Shift);
        break;
    case Between::click:
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
    QCOMPARE(QApplication::focusWidget(), editor);
    clock.advance(80);
    wheelNotch(&f.window, at, true);
    clock.advance(80);
    wheelNotch(&f.window, at, true);
    if (editorTakes) {
        QCOMPARE(editor->value(), 50 - 2);
        QCOMPARE(rows->value(), perNotch);
    } else {
        QCOMPARE(editor->value(), 50);
        QCOMPARE(rows->value(), 3 * perNotch);
    }
}

QTEST_MAIN(TestWheelOnForm)
#include "tst_wheel_on_form.moc"
