// The window manager's close of the main window (Alt+F4, the title bar's
// close button) that comes while a send or a read holds the controller, as
// early as its first wait, before its progress window shows and makes the
// main window wait for it, is not taken: taken, it closed the main window
// and its tools under the transfer, and once the transfer ended the program
// lived on with no window at all. The transfer runs to its end, and
// afterwards the close is taken as always. Offscreen main window over a
// simulated controller, the button clicked as a person clicks it.

#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "window_bench.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

class TestCloseUnderTransfer : public QObject
{
    Q_OBJECT
private slots:
    void windowManagersCloseWaitsForTheEnd_data();
    void windowManagersCloseWaitsForTheEnd();
};

void TestCloseUnderTransfer::windowManagersCloseWaitsForTheEnd_data()
{
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("read") << true << QStringLiteral("Configuration reading\nsuccessful!");
    QTest::newRow("send") << false << QStringLiteral("Config and data writing\n     successful!");
}

void TestCloseUnderTransfer::windowManagersCloseWaitsForTheEnd()
{
    QFETCH(bool, reads);
    QFETCH(QString, outcome);
    WindowBench b;
    b.link.object()->takeBaseline(); // nothing to ask about on leaving
    b.w->show();
    b.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.w));
    b.link.prompts.clear();

    int closes = 0;
    // Queued now, taken at the transfer's first wait.
    QTimer::singleShot(0, b.w, [&] {
        ++closes;
        b.w->windowHandle()->close();
    });
    QPushButton* button = reads ? b.w->rightPanel->readConfButton : b.w->rightPanel->sendConfButton;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(closes, 1);
    QVERIFY(b.link.prompts.texts().contains(outcome));
    QVERIFY(b.w->isVisible());

    b.w->windowHandle()->close();
    QTRY_VERIFY(!b.w->isVisible());
}

QTEST_MAIN(TestCloseUnderTransfer)
#include "tst_close_under_transfer.moc"
