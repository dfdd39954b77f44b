// The guarded spin box reports on the keypad's Enter and on every focus loss.

#include "widgets/guarded_spin_box.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Drives a spin box with synthetic keys and focus changes and counts its valueAccepted signals
// through a QSignalSpy. Typing alone must report nothing, the keypad's Enter must report the value
// typed, and a focus loss must report once. The key cases come from a data table, while the focus
// case needs an active window with a second field to move to.
class tst_guarded_spin_box : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void focusLossReportsOnce();
};

void tst_guarded_spin_box::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("reports");
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("digit") << int(Qt::Key_5) << 0;
}

void tst_guarded_spin_box::keys()
{
    QFETCH(int, key);
    QFETCH(int, reports);
    guardedSpinBox box(nullptr);
    box.setRange(0, 20);
    QSignalSpy spy(&box, &guardedSpinBox::valueAccepted);
    // Control+A selects the shown text, so the 7 replaces it instead of joining the initial 0.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("7"));
    QCOMPARE(box.value(), 7);
    QCOMPARE(spy.size(), 0);
    QTest::keyClick(&box, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(spy.size(), reports);
    // With no report expected the spy is empty, and at(0) would be out of range.
    if (reports)
        QCOMPARE(spy.at(0).at(0).toInt(), 7);
}

void tst_guarded_spin_box::focusLossReportsOnce()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new guardedSpinBox(&window);
    auto* other = new guardedSpinBox(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    box->setRange(0, 100);
    box->setValue(42);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());

    // The spy starts once the box has the focus, so whatever was emitted earlier is not counted.
    QSignalSpy spy(box, &guardedSpinBox::valueAccepted);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 42);

    // Any reason counts, also a focus-out event sent by the program.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(box, &out);
    QCOMPARE(spy.size(), 2);
}

QTEST_MAIN(tst_guarded_spin_box)
#include "tst_guarded_spin_box.moc"
