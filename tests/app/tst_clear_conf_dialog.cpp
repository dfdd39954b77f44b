// The clear-configuration dialog: its boxes, the flags each stands for, the
// coupling between them, what "Yes!" and "Cancel" send, and the main
// window's clear reaching the configuration.

#include "app/clearconf_dialog.h"
#include "app/gui_class.h"
#include "editors/settings/as_conf_widget.h"
#include "model/clear_flags.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {
// A prompt that works the dialog it is asked to run, as a user would.
QList<QCheckBox*> boxesTopDown(const QDialog& d)
{
    QList<QCheckBox*> boxes = d.findChildren<QCheckBox*>();
    // findChildren follows the object tree, not the layout, so the boxes are sorted by their y to
    // line up with the expected labels by row.
    std::sort(boxes.begin(), boxes.end(), [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
    return boxes;
}

// Clicks the boxes in the order given, through click() so that the dialog's coupling runs as for a
// user. A disabled box ignores click(), so a box locked by an earlier name keeps its state. Each
// name must be the object name of an existing box, since the result of findChild is used
// unchecked.
void tick(const QDialog& d, const QStringList& names)
{
    for (const QString& name : names)
        d.findChild<QCheckBox*>(name)->click();
}
} // namespace

class TestClearConfDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshDialog();
    void flags_data();
    void flags();
    void coupling();
    void yesSendsAfterAccept();
    void cancelAndCloseSendNothing();
    void windowClearReachesModel();
    void windowCancelKeepsModel();
    void clearAllResetsTitle();
    void activeScenesUnchecksSettings();
    void clearExecCarriesHighFlags();

private:
    // Both objects are owned here, made in init() and deleted in cleanup(), so no test or data row
    // sees the state left by another.
    FakePrompt* fake = nullptr;
    zr733_controller_class* controller = nullptr;
};

void TestClearConfDialog::init()
{
    fake = new FakePrompt;
    controller = new zr733_controller_class;
    // The global points at the same object the tests hand to the window, so code reaching the
    // configuration by either way sees one model.
    zr733_controller = controller;
}

void TestClearConfDialog::cleanup()
{
    // Nulled before the delete, so the global never points at a freed controller.
    zr733_controller = nullptr;
    delete controller;
    delete fake;
}

void TestClearConfDialog::freshDialog()
{
    clearConf_dialog d(nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Clear configuration"));
    QCOMPARE(d.okButton->text(), QStringLiteral("Yes!"));
    QCOMPARE(d.cancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(d.label_2->text(), QStringLiteral("Are you sure?"));
    QCOMPARE(d.label->text(), QStringLiteral("Clear settings:"));
    // A doubled ampersand is Qt's escape for a plain one, and text() returns it still doubled.
    const QStringList expected { "All", "Scenes", "Programs", "Chained Events", "Descriptions", "Timers", "Inputs",
        "DMX Inputs", "DMX Outputs", "Internal Events", "State && Daytime Limits", "Delays && Sequences", "Masks",
        "Sun Related Events", "Visual Project", "Active Scenes" };
    const QList<QCheckBox*> boxes = boxesTopDown(d);
    // Checked before the loop, which indexes the expected labels by box number; a failed QCOMPARE
    // leaves the function.
    QCOMPARE(boxes.size(), 16);
    for (int r = 0; r < boxes.size(); ++r) {
        QCOMPARE(boxes[r]->text(), expected[r]);
        // Rows are 30 pixels apart from 20 down, so the last of them, r = 15, sits at 470. The
        // next check holds the right edges in one column.
        QCOMPARE(boxes[r]->y(), 20 + 30 * r);
        QCOMPARE(boxes[r]->x() + boxes[r]->width(), 331);
        QVERIFY(!boxes[r]->isChecked());
        QVERIFY(boxes[r]->isEnabled());
    }
    QCOMPARE(d.flags(), 0u);
}

// Boxes clicked in turn, and the flag word "Yes!" then sends.
void TestClearConfDialog::flags_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<uint>("expected");
    QTest::newRow("nothing") << QStringList {} << 0u;
    QTest::newRow("All") << QStringList { "cbAll" } << 0xFFFFFu;
    // Unticking "All" leaves the other boxes ticked, but the remote control
    // settings have no box of their own: only "All" clears them.
    QTest::newRow("All then unticked") << QStringList { "cbAll", "cbAll" } << (0xFFFFFu & ~uint(clrRcu));
    // Scenes also ticks Programs, which ticks Chained Events: 0x1F is the 0x16 of the Programs row
    // plus 0x9 of its own.
    QTest::newRow("Scenes") << QStringList { "cbScenes" } << 0x1Fu;
    QTest::newRow("Programs") << QStringList { "cbPrograms" } << 0x16u;
    QTest::newRow("Chained Events") << QStringList { "cbChains" } << 0x4u;
    QTest::newRow("Descriptions") << QStringList { "cbDescr" } << 0x28018u;
    QTest::newRow("Timers") << QStringList { "cbTimers" } << 0x20u;
    QTest::newRow("Inputs") << QStringList { "cbInputs" } << 0x40u;
    QTest::newRow("DMX Inputs") << QStringList { "cbDMXin" } << 0x80u;
    QTest::newRow("DMX Outputs") << QStringList { "cbDMXout" } << 0x900u;
    QTest::newRow("Internal Events") << QStringList { "cbVKeys" } << 0x200u;
    QTest::newRow("Limits") << QStringList { "cbLimits" } << 0x1000u;
    QTest::newRow("Delays") << QStringList { "cbDelays" } << 0x2000u;
    QTest::newRow("Masks") << QStringList { "cbMasks" } << 0xC000u;
    QTest::newRow("Sun Related Events") << QStringList { "cbSunTimes" } << 0x10000u;
    QTest::newRow("Visual Project") << QStringList { "cbVProject" } << 0x40000u;
    QTest::newRow("Active Scenes") << QStringList { "cbAScenes" } << 0x80000u;
    // The words are joined by OR, not added: 0x16 and 0x28018 share the bit 0x10, and together
    // give 0x2801E.
    QTest::newRow("Programs and Descriptions") << QStringList { "cbPrograms", "cbDescr" } << 0x2801Eu;
    // Unticking Scenes takes back only its own 0x9; Programs and Chained Events stay ticked and
    // still send 0x16.
    QTest::newRow("Scenes ticked and unticked") << QStringList { "cbScenes", "cbScenes" } << 0x16u;
    // Programs and Chained Events are not clicked, because Scenes has already ticked and locked
    // them. The single rows join to 0xFFBFF, which leaves 0x400 as the one bit that needs "All".
    QTest::newRow("every box but All") << QStringList { "cbScenes", "cbDescr", "cbTimers", "cbInputs", "cbDMXin",
        "cbDMXout", "cbVKeys", "cbLimits", "cbDelays", "cbMasks", "cbSunTimes", "cbVProject", "cbAScenes" }
                                       << (0xFFFFFu & ~uint(clrRcu));
}

// The dialog is never shown or run: clicking the button is enough to emit the signal, and the spy
// has to be connected before that click.
void TestClearConfDialog::flags()
{
    QFETCH(QStringList, clicks);
    QFETCH(uint, expected);
    clearConf_dialog d(nullptr);
    QSignalSpy spy(&d, &clearConf_dialog::clearByFlags);
    tick(d, clicks);
    d.okButton->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<u32>(), u32(expected));
}

void TestClearConfDialog::coupling()
{
    clearConf_dialog d(nullptr);
    d.cbScenes->click();
    QVERIFY(d.cbPrograms->isChecked() && !d.cbPrograms->isEnabled());
    QVERIFY(d.cbChains->isChecked() && !d.cbChains->isEnabled());
    // The locks form a chain, each box holding only the next one down, so a box is freed when the
    // one directly above it is unticked.
    d.cbScenes->click(); // unlocks Programs only; Chains stays locked under it
    QVERIFY(d.cbPrograms->isChecked() && d.cbPrograms->isEnabled());
    QVERIFY(!d.cbChains->isEnabled());
    d.cbPrograms->click();
    QVERIFY(!d.cbPrograms->isChecked());
    QVERIFY(d.cbChains->isChecked() && d.cbChains->isEnabled());

    d.cbAll->click();
    for (QCheckBox* box : boxesTopDown(d)) {
        QVERIFY(box->isChecked());
        QCOMPARE(box->isEnabled(), box == d.cbAll);
    }
    d.cbAll->click();
    for (QCheckBox* box : boxesTopDown(d)) {
        // Unticking "All" clears no other box. Scenes is therefore still ticked and goes on
        // locking Programs, while Programs locks Chained Events; the rest are free again.
        QCOMPARE(box->isChecked(), box != d.cbAll);
        QCOMPARE(box->isEnabled(), box != d.cbPrograms && box != d.cbChains);
    }
}

void TestClearConfDialog::yesSendsAfterAccept()
{
    clearConf_dialog d(nullptr);
    QList<int> resultsAtEmission;
    // The lambda runs during the emission, so it records the result as a receiver would see it. A
    // new dialog's result is Rejected, so finding Accepted shows that the dialog was accepted
    // before it sent the flags.
    connect(&d, &clearConf_dialog::clearByFlags, this, [&] { resultsAtEmission << d.result(); });
    d.okButton->click();
    QCOMPARE(resultsAtEmission, QList<int> { QDialog::Accepted });
}

void TestClearConfDialog::cancelAndCloseSendNothing()
{
    for (int how = 0; how < 2; ++how) {
        clearConf_dialog d(nullptr);
        QSignalSpy spy(&d, &clearConf_dialog::clearByFlags);
        // With every box ticked there is a full flag word to send, so an empty spy shows that the
        // way out decides, not the lack of flags.
        d.cbAll->click();
        if (how == 0)
            d.cancelButton->click();
        else
            d.reject(); // what closing the window does
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(spy.size(), 0);
    }
}

void TestClearConfDialog::windowClearReachesModel()
{
    vis_project = new v_project;
    gui_class w(controller, nullptr);
    put8(controller->confData, img::sceneLevel(3, 0), 200);
    put8(controller->confData, img::maskLevel(2, 0), 70);
    controller->sceneDesc[3] = "sc";
    // The hook must be set before ClearConfig, which runs the dialog and returns only when it is
    // done. The cast relies on this being the only dialog run here.
    fake->onExec = [](QDialog* d) {
        tick(*d, { "cbScenes" });
        static_cast<clearConf_dialog*>(d)->okButton->click();
    };
    w.ClearConfig(true);
    QCOMPARE(fake->count("exec"), 1);
    QCOMPARE(fake->shown.first().title, QStringLiteral("Clear configuration"));
    QCOMPARE(controller->confData[img::sceneLevel(3, 0)], u8(0));
    // The description goes with the scene's levels although the Descriptions box was not clicked.
    QVERIFY(controller->sceneDesc[3].isEmpty());
    QCOMPARE(controller->confData[img::maskLevel(2, 0)], u8(70)); // masks were not ticked
    // The window is still alive here and is destroyed at the end of the function, with vis_project
    // already null.
    delete vis_project;
    vis_project = nullptr;
}

void TestClearConfDialog::windowCancelKeepsModel()
{
    vis_project = new v_project;
    gui_class w(controller, nullptr);
    put8(controller->confData, img::sceneLevel(3, 0), 200);
    fake->onExec = [](QDialog* d) {
        // Everything is ticked before Cancel, so both the level and the file name in the title
        // would be at stake if the clear went ahead.
        tick(*d, { "cbAll" });
        static_cast<clearConf_dialog*>(d)->cancelButton->click();
    };
    w.setWindowTitle("show.zr7 - Orvanta733");
    w.ClearConfig();
    QCOMPARE(fake->count("exec"), 1);
    QCOMPARE(controller->confData[img::sceneLevel(3, 0)], u8(200));
    QCOMPARE(w.windowTitle(), QStringLiteral("show.zr7 - Orvanta733"));
    delete vis_project;
    vis_project = nullptr;
}

void TestClearConfDialog::clearAllResetsTitle()
{
    vis_project = new v_project;
    gui_class w(controller, nullptr);
    w.setWindowTitle("show.zr7 - Orvanta733");
    put8(controller->confData, img::sceneLevel(3, 0), 200);
    fake->onExec = [](QDialog* d) {
        tick(*d, { "cbAll" });
        static_cast<clearConf_dialog*>(d)->okButton->click();
    };
    w.ClearConfig();
    // Clearing everything drops the file name from the title and leaves the bare program name.
    QCOMPARE(w.windowTitle(), QStringLiteral("Orvanta733"));
    QCOMPARE(controller->confData[img::sceneLevel(3, 0)], u8(0));
    delete vis_project;
    vis_project = nullptr;
}

void TestClearConfDialog::activeScenesUnchecksSettings()
{
    vis_project = new v_project;
    gui_class w(controller, nullptr);
    w.activeScenesConf->setCheckable(true);
    for (const bool ticked : { false, true }) {
        // Checked again on each pass, so the result comes from that pass's clear alone. The first
        // pass accepts with nothing ticked and must leave it checked; the second ticks Active
        // Scenes and must uncheck it.
        w.activeScenesConf->setChecked(true);
        fake->onExec = [ticked](QDialog* d) {
            if (ticked)
                tick(*d, { "cbAScenes" });
            static_cast<clearConf_dialog*>(d)->okButton->click();
        };
        w.ClearConfig();
        QCOMPARE(w.activeScenesConf->isChecked(), !ticked);
    }
    delete vis_project;
    vis_project = nullptr;
}

// Flags above 0xFFFF (here the sun table and place) get through.
void TestClearConfDialog::clearExecCarriesHighFlags()
{
    vis_project = new v_project;
    gui_class w(controller, nullptr);
    // Any start value other than the 50 expected after the clear would do; 40 makes the reset
    // visible.
    puti32(controller->confData, img::latitude, 40);
    // This flag is 0x10000, as the Sun Related Events row shows. Cut to 16 bits it would become 0
    // and the latitude would stay 40.
    w.ClearExec(clrSunTimes);
    QCOMPARE(geti32(controller->confData, img::latitude), 50);
    // ClearExec takes the flags directly and clears without running the dialog.
    QCOMPARE(fake->count("exec"), 0);
    delete vis_project;
    vis_project = nullptr;
}

QTEST_MAIN(TestClearConfDialog)
#include "tst_clear_conf_dialog.moc"
