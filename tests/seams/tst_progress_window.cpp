// The real progress window, as the transfers drive it: a transfer over
// before it has lasted a moment shows no window at all, however many blocks
// it counts, nor after its end; one that lasts shows the window with its
// label, range and value from the first block after the moment, moves its
// bar with every block, and hides it at its end. Time passes on the virtual
// clock, as the protocol's polls pass it.

#include "seams/progress_window.h"
#include "tests/support/virtual_pacer.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QtTest>
#include <memory>

namespace {
// The progress window's dialogs that are shown, with what they show.
QStringList shownDialogs()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QProgressDialog*>(w);
        if (!d || !d->isVisible())
            continue;
        const QProgressBar* bar = d->findChild<QProgressBar*>();
        shown << QStringLiteral("%1 %2 of %3..%4")
                     .arg(d->labelText())
                     .arg(bar ? bar->value() : -1)
                     .arg(bar ? bar->minimum() : -1)
                     .arg(bar ? bar->maximum() : -1);
    }
    return shown;
}

// As a transfer starts it: hidden, value 0, label and range, shown.
void start(ProgressWindow& p, const QString& label, int maximum)
{
    p.hide();
    p.setValue(0);
    p.setLabelText(label);
    p.setRange(0, maximum);
    p.show();
}
} // namespace

class TestProgressWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The real window, not a test's recording one.
        setProgressWindowMaker(nullptr);
        clock = std::make_unique<VirtualPacer>();
    }
    void cleanup() { clock.reset(); }

    void quickTransferShowsNothing_data();
    void quickTransferShowsNothing();
    void lastingTransferShowsItsProgress();

private:
    std::unique_ptr<VirtualPacer> clock;
};

void TestProgressWindow::quickTransferShowsNothing_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("lastedMs"); // before the last block
    QTest::newRow("a whole send at once") << 39 << 0;
    QTest::newRow("a read just short of the moment") << 34 << progressShowAfterMs - 1;
    QTest::newRow("a send failing at its first block") << 0 << 0;
}

void TestProgressWindow::quickTransferShowsNothing()
{
    QFETCH(int, blocks);
    QFETCH(int, lastedMs);
    std::unique_ptr<ProgressWindow> p(newProgressWindow());
    for (int transfer = 0; transfer < 2; ++transfer) {
        start(*p, QStringLiteral("Sending configuration and data..."), 38);
        QVERIFY2(shownDialogs().isEmpty(), qPrintable(shownDialogs().join(QStringLiteral(", "))));
        for (int block = 1; block <= blocks; ++block) {
            if (block == blocks)
                clock->advance(lastedMs);
            p->setValue(block);
            QVERIFY2(shownDialogs().isEmpty(), qPrintable(shownDialogs().join(QStringLiteral(", "))));
        }
        p->hide();
        QTest::qWait(20);
        QVERIFY2(shownDialogs().isEmpty(), qPrintable(shownDialogs().join(QStringLiteral(", "))));
        clock->advance(10000); // between transfers: none of it counts for the next
    }
}

void TestProgressWindow::lastingTransferShowsItsProgress()
{
    std::unique_ptr<ProgressWindow> p(newProgressWindow());
    start(*p, QStringLiteral("Reading configuration..."), 29);
    p->setValue(1);
    QVERIFY(shownDialogs().isEmpty());
    clock->advance(progressShowAfterMs);
    p->setValue(2);
    QCOMPARE(shownDialogs(), QStringList { QStringLiteral("Reading configuration... 2 of 0..29") });
    for (int block = 3; block <= 29; ++block) {
        clock->advance(100);
        p->setValue(block);
        QCOMPARE(shownDialogs(), QStringList { QStringLiteral("Reading configuration... %1 of 0..29").arg(block) });
    }
    QCOMPARE(p->value(), 29);
    p->hide();
    QVERIFY(shownDialogs().isEmpty());

    // The next transfer starts afresh: its own label and range, from 0,
    // and again only once it has lasted.
    start(*p, QStringLiteral("Sending configuration and data..."), 38);
    QVERIFY(shownDialogs().isEmpty());
    p->setValue(1);
    QVERIFY(shownDialogs().isEmpty());
    clock->advance(progressShowAfterMs + 100);
    p->setValue(2);
    QCOMPARE(shownDialogs(), QStringList { QStringLiteral("Sending configuration and data... 2 of 0..38") });
    p->hide();
    QVERIFY(shownDialogs().isEmpty());
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progress_window.moc"
