// The time-rescale dialog: the rate the slider shows, the factor OK applies
// to the configuration, Cancel and "no change", the message when values
// were limited, and the main window's run of it.

#include "app/gui_class.h"
#include "app/timerescale_dlg.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {
// Clicks the real button, so the dialog's own accept or reject path runs before this returns. The
// button must exist in the box, since the pointer is not checked.
void press(timeRescaleDlg& d, QDialogButtonBox::StandardButton which) { d.buttonBox->button(which)->click(); }

// Reads the 16-bit rise time of scene s straight from the configuration image, so the checks see
// what OK wrote and not what a widget shows.
u16 sceneRise(const zr733_controller_class& c, int s) { return get16(c.confData, img::sceneRec(s) + img::recRise); }
} // namespace

// Each test drives a real dialog or main window against a fresh controller, then checks both the
// configuration bytes and what the fake prompt recorded.
class TestTimeRescaleDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void rateLabel_data();
    void rateLabel();
    void okScales_data();
    void okScales();
    void cancelChangesNothing();
    void limitedValuesWarn();
    void windowRunsIt();

private:
    // Both objects are rebuilt by init() for every test and every data row, so prompt counts start
    // from nothing and scaled times do not carry over.
    FakePrompt* fake = nullptr;
    zr733_controller_class* controller = nullptr;
};

void TestTimeRescaleDlg::init()
{
    fake = new FakePrompt;
    controller = new zr733_controller_class;
    // The dialog is constructed without a controller argument, so the global must point at this
    // one before a test presses OK.
    zr733_controller = controller;
}

void TestTimeRescaleDlg::cleanup()
{
    // Cleared before the delete so the global does not dangle between tests.
    zr733_controller = nullptr;
    delete controller;
    delete fake;
}

void TestTimeRescaleDlg::form()
{
    timeRescaleDlg d(nullptr);
    QCOMPARE(d.objectName(), QStringLiteral("dgTimeRescale"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Time scaling"));
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    QCOMPARE(d.hsScale->minimum(), -50);
    QCOMPARE(d.hsScale->maximum(), 50);
    QCOMPARE(d.hsScale->value(), 0);
    // With a range of -50 to 50, a tick every 25 steps gives five ticks, one for each of the five
    // marks checked below.
    QCOMPARE(d.hsScale->tickInterval(), 25);
    QCOMPARE(d.hsScale->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(d.lbRate->text(), QStringLiteral("No change"));
    const QStringList marks { d.lbFx100->text(), d.lbFx10->text(), d.lbNoRescale->text(), d.lbSx10->text(),
        d.lbSx100->text() };
    QCOMPARE(marks, (QStringList { "100x", "10x", "1x", "10x", "100x" }));
    QCOMPARE(d.lbFaster->text(), QStringLiteral("Faster"));
    QCOMPARE(d.lbSlower->text(), QStringLiteral("Slower"));
    QVERIFY(d.buttonBox->button(QDialogButtonBox::Ok) && d.buttonBox->button(QDialogButtonBox::Cancel));
}

void TestTimeRescaleDlg::rateLabel_data()
{
    // The expected rate is 10^(|v|/25) with two decimals: 1 gives 10^0.04 = 1.10, and 37 gives
    // 10^1.48 = 30.20. The sign only picks slower or faster.
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "No change";
    QTest::newRow("1") << 1 << "1.10x slower";
    QTest::newRow("25") << 25 << "10.00x slower";
    QTest::newRow("37") << 37 << "30.20x slower";
    QTest::newRow("50") << 50 << "100.00x slower";
    QTest::newRow("-1") << -1 << "1.10x faster";
    QTest::newRow("-50") << -50 << "100.00x faster";
}

void TestTimeRescaleDlg::rateLabel()
{
    QFETCH(int, v);
    QFETCH(QString, text);
    timeRescaleDlg d(nullptr);
    // QSlider emits valueChanged only on a real change, and a new dialog already stands at 0, so
    // the 0 row must move away first.
    d.hsScale->setValue(v == 0 ? 10 : 0); // start elsewhere so the label has to change
    d.hsScale->setValue(v);
    QCOMPARE(d.lbRate->text(), text);
}

// A scene's rise time before and after OK at a slider value.
void TestTimeRescaleDlg::okScales_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("limited"); // the fresh configuration's short times hit their minimum
    QTest::newRow("no change") << 0 << 40 << 40 << false;
    QTest::newRow("10x slower") << 25 << 40 << 400 << false;
    QTest::newRow("100x slower") << 50 << 40 << 4000 << false;
    QTest::newRow("10x faster") << -25 << 400 << 40 << false;
    // 4050 / 100 is 40.5 and 40 is expected, so the half is not rounded up.
    QTest::newRow("100x faster") << -50 << 4050 << 40 << true;
}

void TestTimeRescaleDlg::okScales()
{
    QFETCH(int, v);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, limited);
    // Only scene 7 is set, and the other times keep their defaults. These defaults decide whether
    // a row expects the warning.
    put16(controller->confData, img::sceneRec(7) + img::recRise, u16(before));
    timeRescaleDlg d(nullptr);
    d.hsScale->setValue(v);
    press(d, QDialogButtonBox::Ok);
    // The dialog is accepted even when values were limited; the warning does not keep it open.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(int(sceneRise(*controller, 7)), after);
    QCOMPARE(fake->count("warning"), limited ? 1 : 0);
    QCOMPARE(fake->shown.size(), limited ? 1 : 0);
}

void TestTimeRescaleDlg::cancelChangesNothing()
{
    put16(controller->confData, img::sceneRec(7) + img::recRise, 40);
    timeRescaleDlg d(nullptr);
    // 25 would turn 40 into 400 on OK, so an unchanged 40 shows that moving the slider alone
    // writes nothing.
    d.hsScale->setValue(25);
    press(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(sceneRise(*controller, 7), u16(40));
    QVERIFY(fake->shown.isEmpty());
}

void TestTimeRescaleDlg::limitedValuesWarn()
{
    // Ten times 10000 is 100000, too big for 16 bits, so this value must stop at the cap of 65534
    // instead of wrapping.
    put16(controller->confData, img::sceneRec(5) + img::recLast, 10000);
    put16(controller->confData, img::sceneRec(7) + img::recRise, 40);
    timeRescaleDlg d(nullptr);
    d.hsScale->setValue(25);
    press(d, QDialogButtonBox::Ok);
    QCOMPARE(get16(controller->confData, img::sceneRec(5) + img::recLast), u16(65534));
    QCOMPARE(sceneRise(*controller, 7), u16(400)); // the rest is still scaled
    QCOMPARE(fake->count("warning"), 1);
    QCOMPARE(fake->shown.last().title, QStringLiteral("Time scaling"));
    QCOMPARE(fake->shown.last().text, QStringLiteral("Some limits were reached!"));
}

void TestTimeRescaleDlg::windowRunsIt()
{
    // The project is set up before the window is built, and the inner block destroys the window
    // before the project is deleted.
    vis_project = new v_project;
    {
        gui_class w(controller, nullptr);
        w.timeScaleGroup->setChecked(true);
        put16(controller->confData, img::sceneRec(7) + img::recRise, 40);
        // Starts as a non-null pointer, so the null check below passes only if the hook ran and
        // the dialog had no parent.
        QWidget* parentSeen = &w;
        // Stands in for the user while the dialog is run: ten times faster, then OK, which takes
        // the rise time from 40 to 4.
        fake->onExec = [&parentSeen](QDialog* dlg) {
            parentSeen = dlg->parentWidget();
            auto* d = static_cast<timeRescaleDlg*>(dlg);
            d->hsScale->setValue(-25);
            press(*d, QDialogButtonBox::Ok);
        };
        w.prjTimeRescale();
        QCOMPARE(fake->count("exec"), 1);
        QCOMPARE(fake->shown.first().title, QStringLiteral("Time scaling"));
        QCOMPARE(parentSeen, nullptr);
        QCOMPARE(sceneRise(*controller, 7), u16(4));
        // The group was checked at the start, so this shows that the run unchecks it.
        QVERIFY(!w.timeScaleGroup->isChecked());
    }
    delete vis_project;
    vis_project = nullptr;
}

// Supplies a main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTimeRescaleDlg)
#include "tst_time_rescale_dlg.moc"
