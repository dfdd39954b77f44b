// A form in a view shorter than itself: the control that takes the focus
// comes whole into sight by the least scrolling, and one taken with the
// mouse only once the button is up, so that a drag begun on it goes on over
// what it began on.

#include "widgets/focus_in_view.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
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
} // namespace

class TestFocusInView : public QObject
{
    Q_OBJECT
private slots:
    void scrolledToShow_data();
    void scrolledToShow();
    void dragGoesOnOverWhatItBeganOn();
    void fieldsAboveAndBelow();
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
    // Then the slider came whole into sight.
    QTRY_VERIFY(wholeInView(slider, &view));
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

QTEST_MAIN(TestFocusInView)
#include "tst_focus_in_view.moc"
