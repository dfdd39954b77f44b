// A busy wait as the transfers and the restart hold one: the pointer shows
// the program busy; at its waits the program's other events run (a timer,
// a paint) while a click or a key is dropped, and so is input queued during
// the wait once it ends: none is taken later by the window it was meant
// for. A box shown on the way (a loop of its own) takes its clicks under the
// usual pointer. Offscreen widgets, input given as Qt delivers it.

#include "seams/busy_wait.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// The pointer the program shows now.
QString pointer()
{
    const QCursor* over = QGuiApplication::overrideCursor();
    return !over                          ? QStringLiteral("usual")
        : over->shape() == Qt::WaitCursor ? QStringLiteral("busy")
                                          : QStringLiteral("other");
}

// A press and release at the middle of `w`, queued as the window system
// queues them.
void queueClick(QWidget* w)
{
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}
} // namespace

class TestBusyWait : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        button = new QPushButton(QStringLiteral("Clear config"), window.get());
        button->setGeometry(10, 10, 140, 25);
        field = new QLineEdit(window.get());
        field->setGeometry(10, 50, 140, 25);
        window->resize(200, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        clicks = 0;
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    void cleanup() { window.reset(); }

    void inputDroppedOtherEventsRun();
    void inputQueuedMeanwhileNotTakenLater();
    void boxOnTheWayTakesInput();

private:
    std::unique_ptr<QWidget> window;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    int clicks = 0;
};

void TestBusyWait::inputDroppedOtherEventsRun()
{
    QCOMPARE(pointer(), QStringLiteral("usual"));
    {
        BusyWait busy;
        QCOMPARE(pointer(), QStringLiteral("busy"));
        int fired = 0;
        QTimer::singleShot(0, this, [&] { ++fired; });
        queueClick(button);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("77"));
        BusyWait::letEventsThrough();
        QCOMPARE(fired, 1);
        QCOMPARE(clicks, 0);
        QCOMPARE(field->text(), QString());
        QVERIFY(!button->isDown());
        // Nested, as the restart after a send: still busy when the inner ends.
        {
            BusyWait inner;
            QCOMPARE(pointer(), QStringLiteral("busy"));
        }
        QCOMPARE(pointer(), QStringLiteral("busy"));
    }
    QCOMPARE(pointer(), QStringLiteral("usual"));
    // Afterwards the window takes input as always.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QTest::keyClicks(field, QStringLiteral("77"));
    QCOMPARE(field->text(), QStringLiteral("77"));
}

void TestBusyWait::inputQueuedMeanwhileNotTakenLater()
{
    {
        BusyWait busy;
        // Between two waits, while the operation itself runs.
        queueClick(button);
    }
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QCOMPARE(clicks, 0);
    QCOMPARE(pointer(), QStringLiteral("usual"));
}

void TestBusyWait::boxOnTheWayTakesInput()
{
    BusyWait busy;
    QString inBox;
    QEventLoop box;
    QTimer::singleShot(0, &box, [&] {
        inBox = pointer();
        QTest::mouseClick(button, Qt::LeftButton);
        box.quit();
    });
    box.exec();
    QCOMPARE(inBox, QStringLiteral("usual"));
    QCOMPARE(clicks, 1);
    BusyWait::letEventsThrough();
    QCOMPARE(pointer(), QStringLiteral("busy"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestBusyWait)
#include "tst_busy_wait.moc"
