// The compound scenes editor driven offscreen against the real
// configuration object: the strips tinted by the sectors they belong to
// (and disabled outside every sector) as the bank scrolls, the range table
// choosing the level set, edits written to the level sets and never sent to
// a live controller, the way to the visualisation, and the main window's
// page after a configuration read.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/clear_flags.h"
#include "tests/app/main_window_test.h"
#include "tests/support/file_bytes.h"
#include "visual/project/light_effect.h"
#include "visual/window/zr_vgraph_class.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

void setSpan(zr733_controller_class& c, int s, int a, int b)
{
    put16(c.confData, img::asSector(s), u16(a));
    put16(c.confData, img::asSector(s) + 2, u16(b));
}

// The tint strip j shows: its colour, or an empty name when it is disabled
// (and then on the Base role).
QString tint(const as_edit_widget& e, int j)
{
    const admx_slider_widget* strip = e.sliderBank->strips[size_t(j)];
    // The page itself may be disabled (its tab is, until the active scenes are set).
    const bool on = strip->slider->isEnabledTo(&e);
    if (on != strip->spinBox->isEnabledTo(&e))
        return QStringLiteral("slider and spin box disagree");
    if (!on)
        return strip->slider->backgroundRole() == QPalette::Base ? QString() : QStringLiteral("disabled, not Base");
    if (strip->slider->backgroundRole() != QPalette::AlternateBase || !strip->slider->autoFillBackground())
        return QStringLiteral("enabled, not AlternateBase");
    const QPalette& p = strip->slider->palette();
    const QColor c = p.color(QPalette::Active, QPalette::AlternateBase);
    if (p.color(QPalette::Inactive, QPalette::AlternateBase) != c
        || p.color(QPalette::Disabled, QPalette::AlternateBase) != c)
        return QStringLiteral("colour groups differ");
    return c.name(QColor::HexRgb).toUpper();
}

QStringList tints(const as_edit_widget& e)
{
    QStringList t;
    for (int j = 0; j < 10; ++j)
        t << tint(e, j);
    return t;
}

lightEffect* addFixture(v_project& p, bool complete)
{
    auto* fx = new lightEffect(int(p.fixtures.size()) + 1, 0, 0);
    fx->complete = complete;
    p.fixtures.append(fx);
    return fx;
}

} // namespace

class TestCompoundScenesEditor : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void construction();
    void noSectorDisablesEveryStrip();
    void sectorsTintTheirChannels();
    void rangeTableChoosesTheLevelSet();
    void editsGoToTheLevelSetsOnly();
    void noCurrentCellChangesNothing();
    void visualDesignButton();
    void mainWindowPage();

private:
    zr733_controller_class* obj() { return link->object(); }
    std::unique_ptr<QWidget> tab;
    as_edit_widget* edit = nullptr;
};

void TestCompoundScenesEditor::init()
{
    openBench();
    obj()->ClearConfig(clrAll);
    tab = std::make_unique<QWidget>();
    tab->resize(841, 641);
    edit = new as_edit_widget(tab.get());
    link->prompts.clear();
}

void TestCompoundScenesEditor::cleanup()
{
    tab.reset();
    edit = nullptr;
    closeBench();
}

void TestCompoundScenesEditor::construction()
{
    QTableWidget* t = edit->rangeTable;
    QCOMPARE(t->geometry(), QRect(10, 60, 195, 510));
    QCOMPARE(t->rowCount(), 16);
    QCOMPARE(t->columnCount(), 2);
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Static"));
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("In motion"));
    QCOMPARE(t->columnWidth(1), 80);
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(t->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(t->currentRow(), 0);
    QCOMPARE(t->currentColumn(), 0);
    QCOMPARE(edit->visualDesignButton->text(), QStringLiteral("Go to visual design mode"));
    QCOMPARE(edit->visualDesignButton->geometry(), QRect(520, 530, 301, 41));
    QCOMPARE(edit->sliderBank->currentItem, 0);
    QCOMPARE(edit->sliderBank->itemCount(), 32);
    QCOMPARE(edit->sliderBank->titleLabel->text(), QStringLiteral("Compound scene: "));
    QCOMPARE(edit->sliderBank->numberLabel->text(), QStringLiteral("1"));
    // The bank's widgets lie on this page, right of the table.
    QCOMPARE(edit->sliderBank->scrollBar->parentWidget(), edit);
    QCOMPARE(edit->sliderBank->scrollBar->geometry().x(), 230);
}

// With no sector set every strip is disabled, wherever the bank stands.
void TestCompoundScenesEditor::noSectorDisablesEveryStrip()
{
    edit->refresh();
    for (int first : { 0, 250, 502 }) {
        edit->sliderBank->scrollBar->setValue(first);
        QCOMPARE(edit->sliderBank->firstChannel, first);
        QCOMPARE(tints(*edit), QStringList(10, QString()));
    }
    for (bool set : edit->sectorSet)
        QVERIFY(!set);
}

// Sector 1 on channels 1..10 and sector 2 on 11..20: their strips take the
// sectors' colours as they scroll into view, channels 21 on are disabled;
// a channel in two sectors takes the first one's colour, and a span above
// the channels (a sector not set) tints nothing.
void TestCompoundScenesEditor::sectorsTintTheirChannels()
{
    setSpan(*obj(), 0, 0, 9);
    setSpan(*obj(), 1, 10, 19);
    setSpan(*obj(), 5, 0xFFFF, 0xFFFF);
    setSpan(*obj(), 7, 15, 40); // overlaps sector 2 on 16..20
    edit->refresh();
    QCOMPARE(tints(*edit), QStringList(10, QStringLiteral("#FFA799")));
    QVERIFY(edit->sectorSet[0] && edit->sectorSet[1] && edit->sectorSet[7]);
    QVERIFY(!edit->sectorSet[5] && !edit->sectorSet[2]);

    edit->sliderBank->scrollBar->setValue(10);
    QCOMPARE(tints(*edit), QStringList(10, QStringLiteral("#FFC099")));
    edit->sliderBank->scrollBar->setValue(17);
    QCOMPARE(tints(*edit),
        QStringList({ "#FFC099", "#FFC099", "#FFC099", "#A5FF99", "#A5FF99", "#A5FF99", "#A5FF99", "#A5FF99", "#A5FF99",
            "#A5FF99" }));
    edit->sliderBank->scrollBar->setValue(41);
    QCOMPARE(tints(*edit), QStringList(10, QString()));

    // Spans changed elsewhere reach the strips at the next refresh.
    setSpan(*obj(), 7, 0xFFFF, 0xFFFF);
    setSpan(*obj(), 20, 45, 47);
    edit->refresh();
    QCOMPARE(tints(*edit),
        QStringList({ QString(), QString(), QString(), QString(), "#FF99F1", "#FF99F1", "#FF99F1", QString(), QString(),
            QString() }));
}

// The fourth row's "In motion" cell is level set 7, named 8 on the bank,
// and the strips show its levels; rangeChanged(15, 1) goes to the last
// cell and level set 31; out-of-range calls are ignored.
void TestCompoundScenesEditor::rangeTableChoosesTheLevelSet()
{
    for (int ch = 0; ch < 512; ++ch)
        obj()->activeSceneLevels[3][1][ch] = u8(ch % 200 + 7);
    edit->sliderBank->scrollBar->setValue(100);
    const QRect cell = edit->rangeTable->visualRect(edit->rangeTable->model()->index(3, 1));
    QTest::mouseClick(edit->rangeTable->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(edit->sliderBank->currentItem, 7);
    QCOMPARE(edit->sliderBank->numberLabel->text(), QStringLiteral("8"));
    for (int j = 0; j < 10; ++j)
        QCOMPARE(edit->sliderBank->strips[size_t(j)]->slider->value(), (100 + j) % 200 + 7);

    edit->rangeChanged(15, 1);
    QCOMPARE(edit->rangeTable->currentRow(), 15);
    QCOMPARE(edit->rangeTable->currentColumn(), 1);
    QCOMPARE(edit->sliderBank->currentItem, 31);
    for (auto [range, set] : { std::pair { 16, 0 }, { -1, 0 }, { 3, 2 }, { 0, -1 } }) {
        edit->rangeChanged(range, set);
        QCOMPARE(edit->sliderBank->currentItem, 31);
        QCOMPARE(edit->rangeTable->currentRow(), 15);
    }
}

// A strip moved writes its channel of the level set shown, and nothing
// else; on a controller in live mode nothing is sent.
void TestCompoundScenesEditor::editsGoToTheLevelSetsOnly()
{
    SimController* sim = link->add(serials::a);
    obj()->setConnection(true);
    obj()->ch_mode(umLive);
    const int requests = int(sim->requests.size());
    setSpan(*obj(), 2, 30, 60);
    edit->rangeChanged(5, 0);
    edit->sliderBank->scrollBar->setValue(35);
    const QByteArray image = imageOf(*obj());
    edit->sliderBank->strips[2]->slider->setValue(201);
    edit->sliderBank->strips[4]->spinBox->setValue(17);
    QCOMPARE(int(obj()->activeSceneLevels[5][0][37]), 201);
    QCOMPARE(int(obj()->activeSceneLevels[5][0][39]), 17);
    QCOMPARE(int(obj()->activeSceneLevels[5][1][37]), 0);
    QCOMPARE(int(obj()->activeSceneLevels[4][0][37]), 0);
    QVERIFY(imageOf(*obj()) == image);
    QCOMPARE(int(sim->requests.size()), requests);
}

// With no current cell there is no level set: choosing and the way to the
// visualisation do nothing (no item -3).
void TestCompoundScenesEditor::noCurrentCellChangesNothing()
{
    edit->rangeChanged(2, 1);
    vis_project->scNo = 12;
    QSignalSpy vis(edit, &as_edit_widget::startVisMode);
    edit->rangeTable->setCurrentIndex(QModelIndex());
    QCOMPARE(edit->rangeTable->currentRow(), -1);
    edit->selectionChanged();
    edit->goToVisualDesign();
    QCOMPARE(edit->sliderBank->currentItem, 5);
    QCOMPARE(vis_project->scNo, 12);
    QCOMPARE(vis.count(), 0);
}

// The button is enabled exactly while the visual project is complete; a
// refresh (which comes with every scroll) shows no warning about it. It
// opens the visualisation (through the main window) and names the level
// set there: row 4, "In motion" is 3079.
void TestCompoundScenesEditor::visualDesignButton()
{
    QVERIFY(!edit->visualDesignButton->isEnabled());
    addFixture(*vis_project, true);
    lightEffect* second = addFixture(*vis_project, false);
    for (int k = 0; k < 3; ++k)
        edit->sliderBank->scrollBar->setValue(k);
    QVERIFY(!edit->visualDesignButton->isEnabled());
    QCOMPARE(link->prompts.shown.size(), 0);
    second->complete = true;
    edit->refresh();
    QVERIFY(edit->visualDesignButton->isEnabled());

    QSignalSpy vis(edit, &as_edit_widget::startVisMode);
    edit->rangeChanged(3, 1);
    QTest::mouseClick(edit->visualDesignButton, Qt::LeftButton);
    QCOMPARE(vis.count(), 1);
    QCOMPARE(vis_project->scNo, 3079);
}

// In the main window: the page is tab 1 of the active scenes, a file read
// redraws it through the settings page, and the button reaches the window's
// visualisation mode.
void TestCompoundScenesEditor::mainWindowPage()
{
    build();
    as_edit_widget* e = w->activeScenesEdit;
    QCOMPARE(e->parentWidget(), w->tabWidget_actives->widget(atCompound));
    QCOMPARE(tint(*e, 0), QString());

    zr733_controller_class other;
    setSpan(other, 0, 0, 511);
    QTemporaryDir dir;
    const QString path = dir.filePath("spans.cfg733");
    QVERIFY(other.write_confDataToFile(path, false));
    QCOMPARE(obj()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(tints(*e), QStringList(10, QStringLiteral("#FFA799")));

    addFixture(*vis_project, true);
    w->tabWidget_actives->setTabEnabled(atCompound, true);
    e->refresh();
    QVERIFY(!vis_project->visWindow);
    e->rangeChanged(1, 1);
    QTest::mouseClick(e->visualDesignButton, Qt::LeftButton);
    auto* window = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(window);
    QCOMPARE(vis_project->scNo, 3075);
    // The window shows the level set chosen.
    QCOMPARE(window->lightMode, int(lmCompound));
    QVERIFY(vis_project->dmxValues == obj()->activeSceneLevels[1][1]);
}

QTEST_MAIN(TestCompoundScenesEditor)
#include "tst_compound_scenes_editor.moc"
