// The scene and mask editors' list, times and descriptions over the real
// model: choosing an item, row colours, the duration rule, descriptions,
// tab changes, and the scene editor's live preview on a simulated controller.

#include "widgets/my_time_edit.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_groups_widget.h"
#include "link/protocol/controller_protocol.h"
#include "scene_page_fixture.h"
#include "tests/link/link_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {
// Field numbers passed to setField() and field(). The "edit" column of durationRule_data() uses
// the same order, so renumbering these means changing that table too.
enum { rise = 0, last = 1, fall = 2 };
const QColor setColour(230, 255, 230);
// A function and not a constant like setColour: the palette belongs to the QApplication, which
// QTEST_MAIN creates after namespace-scope constants are initialised.
QColor base() { return QApplication::palette().brush(QPalette::Base).color(); }
QColor rowColour(const ascene_mask_editor* e, int row) { return e->sceneList->item(row, 0)->background().color(); }
int toTenths(const QTime& t) { return timeToTenths(t); }
} // namespace

// Cases drive the editor through its widgets and then check both sides, the widgets and the
// model's records. They build their own ScenePage, with true for scenes and false for masks, so no
// edit carries over from one case to the next. A slot ending in _data fills the table for the slot
// of the same name, and Qt Test runs that slot once per row.
class TestSceneEditorLists : public QObject
{
    Q_OBJECT
private slots:
    void choosingShowsTheItem_data();
    void choosingShowsTheItem();
    void rowColours_data();
    void rowColours();
    void noValidRowIsEverUsed();
    void durationRule_data();
    void durationRule();
    void infinite();
    void refreshOfAnAllZeroRecordFixesIt();
    void correctedTimeIsStored();
    void descriptions();
    void descriptionTypedThenAnotherRow();
    void longDescriptionSurvives();
    void typedDescriptionOutlivesAReload_data();
    void typedDescriptionOutlivesAReload();
    void relabelElides();
    void tabChanges();
    void livePreview();
};

void TestSceneEditorLists::choosingShowsTheItem_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("item");
    // Items count from 0 and labels from 1, so item 5 is "Scene 6" and item 3071 is "Scene 3072".
    QTest::addColumn<QString>("label");
    QTest::newRow("scene 6") << true << 5 << "Scene 6";
    QTest::newRow("last scene") << true << 3071 << "Scene 3072";
    QTest::newRow("mask 6") << false << 5 << "Mask 6";
    QTest::newRow("last mask") << false << 255 << "Mask 256";
}

void TestSceneEditorLists::choosingShowsTheItem()
{
    QFETCH(bool, scenes);
    QFETCH(int, item);
    QFETCH(QString, label);
    ScenePage p(scenes);
    // Levels run from 3 to 252 and neighbouring channels differ, so a strip showing the wrong
    // channel is noticed. Channel 30 gets 33, channel 39 gets 42, and channel 250 starts again at
    // 3.
    for (int c = 0; c < 512; ++c)
        p.level(item, c) = u8(c % 250 + 3);
    // Times are stored in tenths of a second: 15 is 1.5 s, 600 is one minute, 7 is 0.7 s.
    p.setField(item, rise, 15);
    p.setField(item, last, 600);
    p.setField(item, fall, 7);
    p.kind().description(p.model, item) = QStringLiteral("Blue wash");
    ascene_mask_editor* e = p.editor.get();
    // Scrolled to 30 before the choice, so strip n must show channel 30 + n of the new item: strip
    // 0 shows 33 and strip 9 shows 42.
    e->sliderBank->scrollBar->setValue(30);
    QSignalSpy changed(e, &ascene_mask_editor::sceneChanged);
    // Taken after the setup and before the choice, so any byte written by merely showing the item
    // makes the later comparison fail.
    const QByteArray before = p.image();

    p.choose(item);
    // Exactly one announcement per choice; a second one would make listeners do their work twice.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toInt(), item);
    QCOMPARE(e->currentScene, item);
    QCOMPARE(e->gridItemLabel->text(), label);
    QCOMPARE(e->sliderBank->numberLabel->text(), QString::number(item + 1));
    QCOMPARE(e->sliderBank->strips[0]->slider->value(), 33);
    QCOMPARE(e->sliderBank->strips[9]->spinBox->value(), 42);
    QCOMPARE(e->riseTimeEdit->time(), QTime(0, 0, 1, 500));
    QCOMPARE(e->lastTimeEdit->time(), QTime(0, 1, 0));
    QCOMPARE(e->fallTimeEdit->time(), QTime(0, 0, 0, 700));
    QVERIFY(!e->infiniteBox->isChecked());
    QVERIFY(e->lastTimeEdit->isEnabled());
    QCOMPARE(e->descEdit->text(), QStringLiteral("Blue wash"));
    QCOMPARE(e->sceneList->item(item, 0)->text(), QStringLiteral("Blue wash"));
    QCOMPARE(rowColour(e, item), setColour);
    // Showing stores nothing new.
    QVERIFY(p.image() == before);

    // Editing each writes the image.
    e->sliderBank->strips[2]->slider->setValue(200);
    // Strip 2 with the bar at 30 is channel 32.
    QCOMPARE(int(p.level(item, 32)), 200);
    e->riseTimeEdit->setTime(QTime(0, 0, 3));
    QCOMPARE(p.field(item, rise), u16(30));
    // 1:49:13.4 is 6553.4 s, or 65534 tenths. That is 0xFFFE, the longest finite duration, because
    // 0xFFFF means infinite.
    e->lastTimeEdit->setTime(QTime(1, 49, 13, 400));
    QCOMPARE(p.field(item, last), u16(0xFFFE));
    e->fallTimeEdit->setTime(QTime(1, 0, 0));
    QCOMPARE(p.field(item, fall), u16(36000));
    QCOMPARE(p.prompts.shown.size(), 0);
}

// A row gets the set colour once one channel differs from the item's blank level, and that level
// depends on the mask number: 0xFF for mask 6 and mask 151, 0 for mask 201. Blank rows of masks
// 151 and 201 have tints of their own, while mask 6 and the scenes use the palette's Base.
void TestSceneEditorLists::rowColours_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("fill"); // every channel, -1 for as cleared
    QTest::addColumn<int>("channel"); // one channel changed, or -1
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour"); // invalid: the palette's Base
    QTest::newRow("scene all 0") << true << 7 << 0 << -1 << 0 << QColor();
    // A single step on the very last channel is enough, so a scan that stops early fails here.
    QTest::newRow("scene 1 on channel 512") << true << 7 << 0 << 511 << 1 << setColour;
    QTest::newRow("mask 6 all 0xFF") << false << 5 << 0xFF << -1 << 0 << QColor();
    QTest::newRow("mask 6 one 0xFE") << false << 5 << 0xFF << 0 << 0xFE << setColour;
    QTest::newRow("mask 151 all 0xFF") << false << 150 << 0xFF << -1 << 0 << QColor(255, 255, 180);
    QTest::newRow("mask 151 one 0") << false << 150 << 0xFF << 300 << 0 << setColour;
    QTest::newRow("mask 201 all 0") << false << 200 << 0 << -1 << 0 << QColor(200, 255, 255);
    QTest::newRow("mask 201 0xFF on 512") << false << 200 << 0 << 511 << 0xFF << setColour;
    // All 0 is blank for mask 201 but not for mask 128, where it counts as set.
    QTest::newRow("mask 128 all 0") << false << 127 << 0 << -1 << 0 << setColour;
}

void TestSceneEditorLists::rowColours()
{
    QFETCH(bool, scenes);
    QFETCH(int, item);
    QFETCH(int, fill);
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(QColor, colour);
    ScenePage p(scenes);
    // A page that uses 24 channels still looks at all 512.
    p.editor->limitChnls(24);
    for (int c = 0; c < 512; ++c)
        p.level(item, c) = u8(fill);
    // Applied after the fill, so exactly one channel departs from it.
    if (channel >= 0)
        p.level(item, channel) = u8(value);
    // The levels were written straight into the model, so the list needs a refresh before its
    // colours can follow.
    p.editor->refresh();
    // Base is looked up here and not in the table, so the row follows whatever palette the
    // application runs with.
    QCOMPARE(rowColour(p.editor.get(), item), colour.isValid() ? colour : base());
    // Colour and text are independent: a row with levels set but no description still shows the
    // placeholder.
    QCOMPARE(p.editor->sceneList->item(item, 0)->text(), QStringLiteral("no description"));
}

// With no current cell the table reports row -1, which must never be taken as an item index. The
// last item is used because an index one too high would also leave the list there.
void TestSceneEditorLists::noValidRowIsEverUsed()
{
    ScenePage p(true);
    ascene_mask_editor* e = p.editor.get();
    p.choose(3071);
    QSignalSpy changed(e, &ascene_mask_editor::sceneChanged);
    const QByteArray before = p.image();
    // Clears the current cell. The editor has to keep item 3071 and put the list's selection back
    // on it.
    e->sceneList->setCurrentCell(-1, -1);
    QCOMPARE(e->currentScene, 3071);
    QCOMPARE(e->sceneList->currentRow(), 3071);
    QVERIFY(p.image() == before);
    // Announcing the same item again is allowed, so the number of signals is left open; only the
    // index they carry is checked.
    for (const QVariantList& args : changed)
        QCOMPARE(args.first().toInt(), 3071);

    // Coupling the last scene leaves it current.
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCoupledScenes);
    ascene_groups_widget* groups = p.scenes()->groupsWidget;
    QTest::mouseClick(groups->addButton, Qt::LeftButton);
    // The group stores the index counted from 0, so "Scene 3072" goes in as 3071.
    QCOMPARE(p.model->sceneGroups[0], (QList<u16> { 3071 }));
    QCOMPARE(e->currentScene, 3071);
    QCOMPARE(e->sceneList->currentRow(), 3071);
}

// A scene may not have all three times at 0: whichever edit causes it, the duration becomes 10
// tenths. A mask is corrected only when the duration itself is set to 0 while both fades are 0.
void TestSceneEditorLists::durationRule_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<QList<int>>("start"); // rise, last, fall in tenths
    QTest::addColumn<int>("edit"); // the time edit set: 0 rise, 1 last, 2 fall
    QTest::addColumn<int>("to"); // tenths
    QTest::addColumn<bool>("rule");
    QTest::addColumn<QList<int>>("end");
    QTest::newRow("scene: duration to 0")
        << true << QList<int> { 0, 20, 0 } << 1 << 0 << true << QList<int> { 0, 10, 0 };
    QTest::newRow("scene: fade up to 0") << true << QList<int> { 10, 0, 0 } << 0 << 0 << true
                                         << QList<int> { 0, 10, 0 };
    QTest::newRow("scene: fade down to 0")
        << true << QList<int> { 0, 0, 5 } << 2 << 0 << true << QList<int> { 0, 10, 0 };
    // The fade up of 3 keeps the record from being all 0, so a duration of 0 stands and nothing is
    // prompted.
    QTest::newRow("scene: duration 0, fade up kept")
        << true << QList<int> { 3, 20, 0 } << 1 << 0 << false << QList<int> { 3, 0, 0 };
    QTest::newRow("mask: duration 0, fade up kept")
        << false << QList<int> { 10, 20, 0 } << 1 << 0 << false << QList<int> { 10, 0, 0 };
    // The same edit on a scene with these times raises the warning; on a mask the record stays 0,
    // 0, 0.
    QTest::newRow("mask: fade up to 0, all 0 kept")
        << false << QList<int> { 10, 0, 0 } << 0 << 0 << false << QList<int> { 0, 0, 0 };
    QTest::newRow("mask: duration to 0") << false << QList<int> { 0, 20, 0 } << 1 << 0 << true
                                         << QList<int> { 0, 10, 0 };
}

void TestSceneEditorLists::durationRule()
{
    QFETCH(bool, scenes);
    QFETCH(QList<int>, start);
    QFETCH(int, edit);
    QFETCH(int, to);
    QFETCH(bool, rule);
    QFETCH(QList<int>, end);
    ScenePage p(scenes);
    for (int f = 0; f < 3; ++f)
        p.setField(9, f, u16(start[f]));
    p.choose(9);
    // Drops whatever the choice may have prompted, so the titles below come from the edit alone.
    p.prompts.clear();
    // In the order rise, last, fall, so the "edit" column can index it directly.
    MyTimeEdit* edits[] = { p.editor->riseTimeEdit, p.editor->lastTimeEdit, p.editor->fallTimeEdit };
    edits[edit]->setTime(tenthsToTime(unsigned(to)));
    QCOMPARE(p.prompts.titles(), rule ? QStringList { "Rule broken!" } : QStringList());
    if (rule) {
        QCOMPARE(p.prompts.texts().first(), QStringLiteral("All times cannot equal 0!\nDuration will be fixed."));
        QCOMPARE(p.prompts.shown.first().kind, QStringLiteral("warning"));
    }
    // Checks all three fields, because the correction may change the duration but must leave the
    // fades as they were.
    for (int f = 0; f < 3; ++f)
        QCOMPARE(int(p.field(9, f)), end[f]);
    // The edit has to show the corrected duration too; otherwise the page and the record would
    // disagree.
    QCOMPARE(toTenths(p.editor->lastTimeEdit->time()), end[1]);
}

void TestSceneEditorLists::infinite()
{
    for (bool scenes : { true, false }) {
        ScenePage p(scenes);
        p.setField(4, rise, 0);
        p.setField(4, last, 50);
        p.setField(4, fall, 0);
        p.choose(4);
        ascene_mask_editor* e = p.editor.get();
        // Checking the box stores 0xFFFF and leaves the disabled edit at 1 s, which is the value
        // that counts when the box is cleared again.
        e->infiniteBox->setChecked(true);
        QCOMPARE(p.field(4, last), u16(0xFFFF));
        QCOMPARE(e->lastTimeEdit->time(), QTime(0, 0, 1));
        QVERIFY(!e->lastTimeEdit->isEnabled());
        // The earlier 50 does not come back: the duration becomes the 1 s on show, 10 tenths.
        e->infiniteBox->setChecked(false);
        QCOMPARE(p.field(4, last), u16(10));
        QVERIFY(e->lastTimeEdit->isEnabled());
        // Both fades are 0 here, so a duration passing through 0 on the way would have raised the
        // rule's warning.
        QCOMPARE(p.prompts.shown.size(), 0);

        // An infinite duration read back shows checked and disabled.
        p.setField(5, last, 0xFFFF);
        p.choose(5);
        QVERIFY(e->infiniteBox->isChecked());
        QVERIFY(!e->lastTimeEdit->isEnabled());
        // Loading the record must not store the disabled edit's time over 0xFFFF.
        QCOMPARE(p.field(5, last), u16(0xFFFF));
    }
}

void TestSceneEditorLists::refreshOfAnAllZeroRecordFixesIt()
{
    ScenePage p(true);
    // Scene 8 gets a duration so that choosing it prompts nothing, which leaves the single warning
    // below to scene 9.
    p.setField(8, last, 30);
    p.setField(9, last, 0);
    p.choose(8);
    p.choose(9);
    // A list of exactly one title: the correction must not set off a second warning when the fixed
    // duration is shown.
    QCOMPARE(p.prompts.titles(), QStringList { "Rule broken!" });
    QCOMPARE(p.field(9, last), u16(10));
}

void TestSceneEditorLists::correctedTimeIsStored()
{
    ScenePage p(false);
    p.choose(3);
    // As typing does: the toolkit takes 1.234 s; the edit shows 1.300 s.
    MyTimeEdit* e = p.editor->riseTimeEdit;
    // The qualified call goes past MyTimeEdit's own setTime(), so the rounding has to happen when
    // the toolkit changes the value. It rounds up to the next tenth: 1.234 s becomes 1.300 s and
    // is stored as 13.
    e->QTimeEdit::setTime(QTime(0, 0, 1, 234));
    QCOMPARE(e->time(), QTime(0, 0, 1, 300));
    QCOMPARE(p.field(3, rise), u16(13));
    // 0.040 s shows 0.100 s and never reaches the record as 0.
    p.setField(4, rise, 20);
    p.setField(4, last, 0);
    p.setField(4, fall, 0);
    // The fade up of 20 keeps this record from being all 0, so the duration is still 0 when the
    // edit changes and the 1 below can only come from the rounding.
    p.choose(4);
    p.editor->lastTimeEdit->QTimeEdit::setTime(QTime(0, 0, 0, 40));
    QCOMPARE(p.field(4, last), u16(1));
    QCOMPARE(p.prompts.shown.size(), 0);
}

void TestSceneEditorLists::descriptions()
{
    for (bool scenes : { true, false }) {
        ScenePage p(scenes);
        ascene_mask_editor* e = p.editor.get();
        p.choose(2);
        QCOMPARE(e->descEdit->text(), QString());
        QTest::keyClicks(e->descEdit, QStringLiteral("Front wash"));
        // Return commits the text; the keypad's Enter, a different key code, is tried further
        // down.
        QTest::keyClick(e->descEdit, Qt::Key_Return);
        QCOMPARE(p.kind().description(p.model, 2), QStringLiteral("Front wash"));
        QCOMPARE(e->sceneList->item(2, 0)->text(), QStringLiteral("Front wash"));

        e->descEdit->selectAll();
        QTest::keyClick(e->descEdit, Qt::Key_Backspace);
        QTest::keyClick(e->descEdit, Qt::Key_Enter);
        // "no description" is only the list's placeholder; the model keeps an empty string.
        QVERIFY(p.kind().description(p.model, 2).isEmpty());
        QCOMPARE(e->sceneList->item(2, 0)->text(), QStringLiteral("no description"));
        // Nothing else was described.
        QVERIFY(p.kind().description(p.model, 0).isEmpty());
        QVERIFY(p.kind().description(p.model, 3).isEmpty());
    }
}

void TestSceneEditorLists::descriptionTypedThenAnotherRow()
{
    ScenePage p(true);
    ascene_mask_editor* e = p.editor.get();
    p.page.show();
    // Focus changes are delivered only to an active window, and this case depends on the field
    // losing the focus.
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    p.choose(1);
    e->descEdit->setFocus();
    // No Return follows, so the text is still pending when the other row is clicked.
    QTest::keyClicks(e->descEdit, QStringLiteral("Stage left"));
    const QRect row4 = e->sceneList->visualRect(e->sceneModel->index(4, 0));
    // A real click on the viewport moves the focus and the current row together, as a user's
    // would. The pending text must go to scene 1, which it was typed for, and not to scene 4.
    QTest::mouseClick(e->sceneList->viewport(), Qt::LeftButton, {}, row4.center());
    QCOMPARE(e->currentScene, 4);
    QCOMPARE(p.model->sceneDesc[1], QStringLiteral("Stage left"));
    QVERIFY(p.model->sceneDesc[4].isEmpty());
    QCOMPARE(e->descEdit->text(), QString());
}

void TestSceneEditorLists::longDescriptionSurvives()
{
    ScenePage p(false);
    ascene_mask_editor* e = p.editor.get();
    // 153 characters, beyond the field's usual limit of 100, so a field that cut the text on
    // loading would show it shortened.
    const QString longText = QString(150, QLatin1Char('x')) + QStringLiteral("end");
    p.model->maskDesc[6] = longText;
    p.page.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    p.choose(6);
    QCOMPARE(e->descEdit->text(), longText);
    // Focus in and out without typing stores nothing.
    e->descEdit->setFocus();
    // Losing the focus is when a shortened text could be written back over the stored one.
    e->sceneList->setFocus();
    QCOMPARE(p.model->maskDesc[6], longText);
    QCOMPARE(e->sceneList->item(6, 0)->text(), longText);
    // A new item brings the field back to its usual limit.
    p.choose(7);
    // The wider limit belongs to the long text only and must not stay for the next item.
    QCOMPARE(e->descEdit->maxLength(), 100);
}

// Text typed into the description and not yet left is stored for the item
// it was typed for before the field shows another text: when the page is
// reloaded while the focus stays in the field (a reload by the main
// window), and when a tab is clicked and the field's page goes out of
// sight. A field nobody typed into stores nothing.
void TestSceneEditorLists::typedDescriptionOutlivesAReload_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<QString>("typed"); // empty: the field is only given the focus
    QTest::addColumn<int>("tab"); // clicked, then "Single Channels"; -1: a reload instead
    QTest::addColumn<QString>("stored"); // empty: as it was

    const QString typed = QStringLiteral("Typed");
    for (const bool scenes : { true, false }) {
        const char* kind = scenes ? "scene" : "mask";
        QTest::addRow("%s, reload", kind) << scenes << typed << -1 << typed;
        QTest::addRow("%s, Groupped Channels and back", kind) << scenes << typed << int(ascene_mask_editor::tabGroupChannels) << typed;
        QTest::addRow("%s, Copying and back", kind) << scenes << typed << int(ascene_mask_editor::tabCopying) << typed;
        // An empty "stored" makes the test expect the description the item had before, "Third".
        QTest::addRow("%s, untouched, then reload", kind) << scenes << QString() << -1 << QString();
    }
}

void TestSceneEditorLists::typedDescriptionOutlivesAReload()
{
    QFETCH(bool, scenes);
    QFETCH(QString, typed);
    QFETCH(int, tab);
    QFETCH(QString, stored);
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    const QString before = QStringLiteral("Third");
    p.kind().description(p.model, 2) = before;
    // Gives the source field a text of its own, so a mix-up between the two description fields
    // shows in either record.
    p.kind().description(p.model, 0) = QStringLiteral("First"); // the "Copying" tab's source
    p.page.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    p.choose(2);
    e->descEdit->setFocus();
    QVERIFY(e->descEdit->hasFocus());
    if (!typed.isEmpty()) {
        // The field already holds "Third"; selecting it makes the typed text replace it rather
        // than add to it.
        e->descEdit->selectAll();
        QTest::keyClicks(e->descEdit, typed);
    }
    if (tab < 0) {
        e->refresh(); // the main window's, with the focus left where it is
    } else {
        QTabBar* tabs = e->sceneTabs->tabBar();
        // Clicks the tab bar instead of calling setCurrentIndex(), so the focus and the hiding of
        // the page happen in the order a user causes.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        // Confirms that the click really changed the tab; without this the case could pass with
        // the field never having left sight.
        QCOMPARE(e->sceneTabs->currentIndex(), tab);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(ascene_mask_editor::tabSingleChannels).center());
    }
    const QString expected = stored.isEmpty() ? before : stored;
    QCOMPARE(p.kind().description(p.model, 2), expected);
    QCOMPARE(e->sceneList->item(2, 0)->text(), expected);
    QCOMPARE(e->descEdit->text(), expected);
    // The pending text must not land in item 0, the source shown on the "Copying" tab.
    QCOMPARE(p.kind().description(p.model, 0), QStringLiteral("First"));
}

void TestSceneEditorLists::relabelElides()
{
    ScenePage p(true);
    ascene_mask_editor* e = p.editor.get();
    const QString longText = QStringLiteral("A description far wider than the list column can show");
    p.model->sceneDesc[10] = longText;
    p.model->sceneDesc[11] = QStringLiteral("Short");
    // relabel() shortens texts to the column's width, while refresh() writes them whole, so which
    // of the two ran last decides what the list shows.
    e->relabel();
    const QString shown = e->sceneList->item(10, 0)->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // Without its ellipsis the shown text must be a plain beginning of the stored one.
    QVERIFY(longText.startsWith(shown.chopped(1)));
    QCOMPARE(e->sceneList->item(11, 0)->text(), QStringLiteral("Short"));
    QCOMPARE(e->sceneList->item(12, 0)->text(), QStringLiteral("no description"));
    // The refresh writes whole texts.
    e->refresh();
    QCOMPARE(e->sceneList->item(10, 0)->text(), longText);
}

void TestSceneEditorLists::tabChanges()
{
    ScenePage p(true);
    ascene_mask_editor* e = p.editor.get();
    p.model->sceneDesc[0] = QStringLiteral("First");
    p.model->sceneDesc[4] = QStringLiteral("Fifth");
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("First"));
    // The box counts from 1, so 5 selects item 4, "Fifth".
    e->copyFrom->setValue(5);
    // Leaves the tab and returns, so the source description is checked as the tab change sets it.
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabGroupChannels);
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("Fifth"));

    // Written straight into the model, so the member table can only learn of it from the tab
    // change.
    p.model->sceneGroups[0] = { 4 };
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCoupledScenes);
    QCOMPARE(p.scenes()->groupsWidget->memberTable->item(0, 1)->text(), QStringLiteral("Fifth"));

    // Back on the first tab, the page shows what the model holds now.
    p.level(0, 0) = 77;
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabSingleChannels);
    QCOMPARE(e->sliderBank->strips[0]->slider->value(), 77);
    // The tab change recolours the list as well: channel 0 at 77 makes scene 1 a set one.
    QCOMPARE(rowColour(e, 0), setColour);
}

void TestSceneEditorLists::livePreview()
{
    LinkFixture f;
    SimController* sim = f.add(serials::a);
    zr733_controller_class* o = f.object();
    for (int c = 0; c < 512; ++c) {
        // Opposite ramps: channel 0 is 1 in scene index 6 and 255 in index 7, so the output of one
        // cannot pass for the other.
        o->confData[img::sceneLevel(6, c)] = u8(c / 2 + 1);
        o->confData[img::sceneLevel(7, c)] = u8(255 - c / 2);
    }
    ScenePage scenes(true, o);
    // Both pages work on the same controller object, so a request caused by the mask page would
    // appear in the same log.
    ScenePage masks(false, o);
    // Only a page in sight plays its scene.
    scenes.page.show();
    masks.page.show();
    o->setConnection(true);
    // The controller must be connected and in live mode before a scene is chosen, as the counts
    // below start from that choice.
    o->ch_mode(umLive);
    // Counts over the simulator's whole log, so the expected numbers add up: 2 after the first
    // choice, 4 after the second, 5 after the refresh and 7 after sceneLiveOn().
    const auto sentScenes = [&] {
        int n = 0;
        for (const SimRequest& r : sim->requests)
            n += r.code == reqLiveScene;
        return n;
    };
    const QByteArray scene7(reinterpret_cast<const char*>(o->confData + img::sceneLevel(7, 0)), 512);

    scenes.choose(6);
    // Once from the bank's announcement, once from the refresh.
    QCOMPARE(sentScenes(), 2);
    scenes.editor->sceneList->setCurrentCell(7, 0);
    QCOMPARE(sentScenes(), 4);
    // The count shows that something was sent; this shows that the right 512 levels arrived.
    QCOMPARE(sim->live().output(), scene7);
    scenes.editor->refresh();
    QCOMPARE(sentScenes(), 5);
    qobject_cast<ascene_settings_widget*>(scenes.editor.get())->sceneLiveOn();
    QCOMPARE(sentScenes(), 7);

    // Requests of every kind are counted from here, so the mask page may send nothing at all, not
    // merely no scene.
    const int requests = int(sim->requests.size());
    masks.choose(3);
    masks.editor->refresh();
    // Choosing, refreshing and moving a slider are the actions that might play a level; on a
    // visible mask page they must stay silent.
    masks.editor->sliderBank->strips[0]->slider->setValue(9);
    QCOMPARE(int(sim->requests.size()), requests);
    // Rules out a lost connection as the reason for the silence.
    QVERIFY(o->isConnected());
}

QTEST_MAIN(TestSceneEditorLists)
#include "tst_scene_editor_lists.moc"
