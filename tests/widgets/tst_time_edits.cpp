// The time edits: corrections to whole tenths, stepping, what listeners end
// up storing, and the infinite-time widget.

#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "model/image_layout.h"

#include <QCheckBox>
#include <QList>
#include <QSignalSpy>
#include <QTest>

namespace {

// Checks how a time edit snaps to whole tenths of a second and what its listeners are told, then
// how a widget pairs such an edit with a box for infinite time. Two signals named timeChanged are
// watched: the edit's own, recorded by OwnCount, and the one inherited from QDateTimeEdit,
// recorded by Store. The tests set times through the edit's setter or its base class, or send
// keys, and compare the shown time with what arrived. Where reports are counted, the recorders are
// connected after the starting time is set, so that it leaves no entry.
QTime ms(int s, int m) { return QTime(0, 0, s, m); }

// Stores every time the toolkit reports, as an owner storing tenths would.
struct Store : QObject
{
    QList<QTime> seen;
    // Stays -1 until a first report, which no stored time can be confused with; after that the
    // latest report wins, so a raw time followed by its correction ends as the corrected one.
    int tenths = -1;
    void take(QTime t)
    {
        seen << t;
        tenths = timeToTenths(t);
    }
};

// Records the edit's own signal. The argument is a reference, but appending copies the time, so
// later changes to the caller's variable leave the list alone.
struct OwnCount : QObject
{
    QList<QTime> seen;
    void take(QTime& t) { seen << t; }
};

} // namespace

class tst_time_edits : public QObject
{
    Q_OBJECT
private slots:
    void correction_data();
    void correction();
    void unchangedTimeEmitsNothing();
    void settingTheShownTime();
    void stepping_data();
    void stepping();
    void listenersStoreTheShownTime_data();
    void listenersStoreTheShownTime();
    void typedMillisecondsAreCorrected();
    void infiniteRange();
    void infiniteBoxDisablesEdit();
    void leaveReportsOnlyLeavingTheWhole_data();
    void leaveReportsOnlyLeavingTheWhole();
};

void tst_time_edits::correction_data()
{
    QTest::addColumn<QTime>("given");
    QTest::addColumn<QTime>("shown");
    QTest::addColumn<bool>("throughBase");
    // The milliseconds beyond a whole tenth decide the direction: 1 to 50 go up, 51 to 99 go down.
    // So 1.250 becomes 1.300 and 1.251 becomes 1.200. Going up never leaves the second: 1.950
    // would reach 2.000 and is held at 1.900.
    const struct
    {
        const char* name;
        QTime given, shown;
    } rows[] = {
        { "1.234 up", ms(1, 234), ms(1, 300) },
        { "1.250 up", ms(1, 250), ms(1, 300) },
        { "1.251 down", ms(1, 251), ms(1, 200) },
        { "1.950 stays in second", ms(1, 950), ms(1, 900) },
        { "1.901 stays in second", ms(1, 901), ms(1, 900) },
        { "1.051 down", ms(1, 51), ms(1, 0) },
        { "1.200 unchanged", ms(1, 200), ms(1, 200) },
    };
    for (const auto& r : rows) {
        QTest::addRow("%s", r.name) << r.given << r.shown << false;
        // A caller holding a QTimeEdit* bypasses the snapping setter; the
        // correction slot must still get the same result.
        QTest::addRow("%s, base setter", r.name) << r.given << r.shown << true;
    }
}

void tst_time_edits::correction()
{
    QFETCH(QTime, given);
    QFETCH(QTime, shown);
    QFETCH(bool, throughBase);
    MyTimeEdit edit(nullptr);
    QCOMPARE(edit.displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
    OwnCount own;
    connect(&edit, &MyTimeEdit::timeChanged, &own, &OwnCount::take);
    // setTime is not virtual in Qt, so the cast really calls the base version and the edit has to
    // correct the time afterwards.
    if (throughBase)
        static_cast<QTimeEdit&>(edit).setTime(given);
    else
        edit.setTime(given);
    QCOMPARE(edit.time(), shown);
    // Exactly one report, already snapped: for 1.234 the list holds 1.300 alone, without the raw
    // time before it.
    QCOMPARE(own.seen, QList<QTime> { shown });
}

void tst_time_edits::unchangedTimeEmitsNothing()
{
    MyTimeEdit edit(nullptr);
    edit.setTime(ms(1, 200));
    OwnCount own;
    connect(&edit, &MyTimeEdit::timeChanged, &own, &OwnCount::take);
    QSignalSpy toolkit(&edit, &QDateTimeEdit::timeChanged);
    edit.setTime(ms(1, 200));
    edit.setTime(ms(1, 251)); // corrects to the time already shown
    QCOMPARE(own.seen.size(), 0);
    QCOMPARE(toolkit.size(), 0);
}

// Setting the time an edit on screen shows already leaves it as it is (no
// paint); while the user has a section half typed, it shows the time again.
void tst_time_edits::settingTheShownTime()
{
    MyTimeEdit edit(nullptr);
    edit.setTime(ms(1, 200));
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    // Paints caused by showing the window are handled here, before the filter is installed, so
    // that the count starts from a settled edit.
    QCoreApplication::processEvents();
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    edit.installEventFilter(&paints);
    // The text is drawn by a child line edit, whose paint events do not pass through the outer
    // widget's filter.
    for (QWidget* child : edit.findChildren<QWidget*>())
        child->installEventFilter(&paints);
    const QString shown = edit.text();
    edit.setTime(ms(1, 200));
    edit.setTime(ms(1, 251));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    QCOMPARE(edit.text(), shown);

    edit.setFocus();
    edit.setSelectedSection(QDateTimeEdit::SecondSection);
    // Backspace leaves the seconds section incomplete: the text changes while time() still gives
    // 1.200. Setting 1.200 must therefore restore the text although the value is equal; a setter
    // that returned early on an equal time would fail here.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.time(), ms(1, 200));
    QVERIFY(edit.text() != shown);
    edit.setTime(ms(1, 200));
    QCOMPARE(edit.text(), shown);
    edit.setTime(ms(2, 0));
    QCOMPARE(edit.text(), QStringLiteral("00:00:02.000"));
}

void tst_time_edits::stepping_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<QTime>>("after");
    QTest::newRow("up twice") << ms(0, 300) << int(Qt::Key_Up) << QList<QTime> { ms(0, 400), ms(0, 500) };
    QTest::newRow("down") << ms(0, 300) << int(Qt::Key_Down) << QList<QTime> { ms(0, 200), ms(0, 100) };
    // QAbstractSpinBox makes Page Up ten steps; the edit is expected to move by a single tenth all
    // the same.
    QTest::newRow("page up is one tenth") << ms(0, 300) << int(Qt::Key_PageUp) << QList<QTime> { ms(0, 400) };
    QTest::newRow("no carry past .900") << ms(5, 800) << int(Qt::Key_Up) << QList<QTime> { ms(5, 900), ms(5, 900) };
    QTest::newRow("no borrow below .000") << ms(5, 100) << int(Qt::Key_Down) << QList<QTime> { ms(5, 0), ms(5, 0) };
}

void tst_time_edits::stepping()
{
    QFETCH(QTime, start);
    QFETCH(int, key);
    QFETCH(QList<QTime>, after);
    MyTimeEdit edit(nullptr);
    edit.setTime(start);
    // The arrow keys step the current section, so without this they could change the hours instead
    // of the milliseconds.
    edit.setCurrentSection(QDateTimeEdit::MSecSection);
    OwnCount own;
    connect(&edit, &MyTimeEdit::timeChanged, &own, &OwnCount::take);
    Store store;
    connect(&edit, &QDateTimeEdit::timeChanged, &store, &Store::take);
    QList<QTime> expectedOwn;
    for (const QTime& t : after) {
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.time(), t);
        // A key press that changes nothing must not be reported. From 5.800, Up gives 5.900 and is
        // expected once; the second Up stays at 5.900, equals the last entry and adds nothing.
        if (expectedOwn.isEmpty() ? t != start : t != expectedOwn.last())
            expectedOwn << t;
    }
    // Stepping is snapped before the toolkit reports: no stray millisecond.
    QCOMPARE(own.seen, expectedOwn);
    QCOMPARE(store.seen, expectedOwn);
}

void tst_time_edits::listenersStoreTheShownTime_data()
{
    QTest::addColumn<bool>("throughBase");
    QTest::newRow("snapping setter") << false;
    QTest::newRow("base setter") << true;
}

void tst_time_edits::listenersStoreTheShownTime()
{
    QFETCH(bool, throughBase);
    MyTimeEdit edit(nullptr);
    auto set = [&](const QTime& t) {
        if (throughBase)
            static_cast<QTimeEdit&>(edit).setTime(t);
        else
            edit.setTime(t);
    };
    Store early;
    connect(&edit, &QDateTimeEdit::timeChanged, &early, &Store::take);
    set(ms(1, 234));
    QCOMPARE(early.tenths, 13);
    // Slots run in the order they were connected, so a listener that joins late might be told of a
    // raw time after its correction. Both listeners must end on the same value: 3.450 shows as
    // 3.500, hence 35 tenths.
    Store late; // connected after a correction has already happened
    connect(&edit, &QDateTimeEdit::timeChanged, &late, &Store::take);
    set(ms(2, 1));
    set(ms(3, 450));
    QCOMPARE(edit.time(), ms(3, 500));
    QCOMPARE(early.tenths, 35);
    QCOMPARE(late.tenths, 35);
    QCOMPARE(late.seen.last(), edit.time());
}

void tst_time_edits::typedMillisecondsAreCorrected()
{
    MyTimeEdit edit(nullptr);
    edit.setTime(ms(1, 0));
    Store store;
    connect(&edit, &QDateTimeEdit::timeChanged, &store, &Store::take);
    OwnCount own;
    connect(&edit, &MyTimeEdit::timeChanged, &own, &OwnCount::take);
    edit.show();
    edit.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    edit.setSelectedSection(QDateTimeEdit::MSecSection);
    // The edit may correct itself between the digits, so the test does not name the final time,
    // just that it is a whole tenth.
    QTest::keyClicks(&edit, QStringLiteral("734"));
    QVERIFY(!store.seen.isEmpty());
    QCOMPARE(edit.time().msec() % 100, 0);
    // The inherited signal may pass on raw times while typing, so its last report is what counts;
    // the edit's own signal must carry whole tenths throughout.
    QCOMPARE(store.seen.last(), edit.time());
    QCOMPARE(store.tenths, timeToTenths(edit.time()));
    QVERIFY(!own.seen.isEmpty());
    for (const QTime& t : own.seen)
        QCOMPARE(t.msec() % 100, 0);
    QCOMPARE(own.seen.last(), edit.time());
}

void tst_time_edits::infiniteRange()
{
    infTime_class w(nullptr);
    QCOMPARE(w.timeEdit->minimumTime(), QTime(0, 0));
    QCOMPARE(w.timeEdit->maximumTime(), QTime(1, 49, 13, 400));
    // Two hours is past the maximum and is clamped to it. 1:49:13.400 is 6553.4 seconds, or 65534
    // tenths, which is 0xFFFE, one below the largest 16-bit value.
    w.timeEdit->setTime(QTime(2, 0));
    QCOMPARE(w.timeEdit->time(), QTime(1, 49, 13, 400));
    QCOMPARE(timeToTenths(w.timeEdit->time()), 0xFFFE);
    QVERIFY(w.infiniteBox->text().isEmpty());
    QCOMPARE(w.timeEdit->parentWidget(), &w);
    QCOMPARE(w.infiniteBox->parentWidget(), &w);
}

void tst_time_edits::infiniteBoxDisablesEdit()
{
    infTime_class w(nullptr);
    QVERIFY(w.timeEdit->isEnabled());
    w.infiniteBox->setChecked(true);
    QVERIFY(!w.timeEdit->isEnabled());
    w.infiniteBox->setChecked(false);
    QVERIFY(w.timeEdit->isEnabled());
    // setChecked emits toggled but not clicked, whereas click emits both; the edit has to follow
    // the box either way.
    w.infiniteBox->click();
    QVERIFY(!w.timeEdit->isEnabled());
}

void tst_time_edits::leaveReportsOnlyLeavingTheWhole_data()
{
    QTest::addColumn<int>("underMouse"); // 0 nothing, 1 the box, 2 the time edit
    QTest::addColumn<bool>("reported");
    QTest::newRow("left the widget") << 0 << true;
    QTest::newRow("onto the box") << 1 << false;
    QTest::newRow("onto the time") << 2 << false;
}

void tst_time_edits::leaveReportsOnlyLeavingTheWhole()
{
    QFETCH(int, underMouse);
    QFETCH(bool, reported);
    infTime_class w(nullptr);
    QSignalSpy spy(&w, &infTime_class::leaved);
    // underMouse() reads this attribute, so setting it by hand stands in for a real pointer, and
    // the Leave event sent below is handled before sendEvent returns.
    w.infiniteBox->setAttribute(Qt::WA_UnderMouse, underMouse == 1);
    w.timeEdit->setAttribute(Qt::WA_UnderMouse, underMouse == 2);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QCOMPARE(spy.size(), reported ? 1 : 0);
    // The signal names the whole widget as the one left, not the box or the edit inside it.
    if (reported)
        QCOMPARE(spy.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(&w));
}

QTEST_MAIN(tst_time_edits)
#include "tst_time_edits.moc"
