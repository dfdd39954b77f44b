// The scene and mask editor pages as built: one table of what each shows
// after construction, the controls that enable others, the channel count
// both pages follow, and each page's texts translated as that page's own.

#include "widgets/guarded_spin_box.h"
#include "widgets/my_time_edit.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_groups_widget.h"
#include "scene_page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {
// Reads the titles in index order, so one list comparison checks the texts, their order and the
// number of tabs together.
QStringList tabTitles(const QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// The grid's boxes, made if they were not (a lazy part of the page).
int gridBoxes(const ascene_mask_editor* e)
{
    // This must come before the count: cellWidget returns null for a cell that holds no widget, so
    // boxes not yet made would be counted as missing.
    e->channelBoxes.make();
    int n = 0;
    // The grid has ten columns, so 52 rows give 520 cells. qobject_cast gives null for an empty
    // cell as well as for a widget of another type, so a cell adds 1 only when it holds a check
    // box.
    for (int r = 0; r < e->channelGrid->rowCount(); ++r)
        for (int c = 0; c < 10; ++c)
            n += qobject_cast<QCheckBox*>(e->channelGrid->cellWidget(r, c)) != nullptr;
    return n;
}
// Marks every text with the context it was translated in.
class ContextMarker : public QTranslator
{
public:
    // Answers each lookup with the context in brackets before the source text, for example
    // "[amask_settings_widget]Mask". The disambiguation and the plural number are ignored, and no
    // lookup comes back empty, so Qt does not fall back to the plain source text while this
    // translator is installed.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // The base class reports a translator with no loaded file as empty, and installTranslator then
    // returns false. This one makes its answers in code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};
} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. Each test builds its own page or pages, so edits made in one do not
// reach the next through the widgets.
class TestSceneEditorPage : public QObject
{
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void sceneOnlyControls();
    void copyingGeometry_data();
    void copyingGeometry();
    void enablingBoxes_data();
    void enablingBoxes();
    void fewerOutputChannels();
    void bothPagesFollowTheChannelCount();
    void textsInThePagesContext_data();
    void textsInThePagesContext();
};

// One row per page. The column names and types have to match the QFETCH lines of construction()
// exactly, and the values in each row follow the order of the addColumn calls, so a new column
// needs a change in all of these places.
void TestSceneEditorPage::construction_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("clearText");
    QTest::addColumn<QString>("itemLabel");
    QTest::addColumn<QString>("bankTitle");
    QTest::addColumn<int>("groupValue");
    QTest::addColumn<QString>("impExpTitle");
    QTest::addColumn<QString>("relocateText");
    // The tabs both pages share, in display order. The scenes row appends a fourth one, so the
    // shared tabs keep the same indexes on both pages.
    const QStringList three { "Single Channels", "Groupped Channels", "Copying" };
    QTest::newRow("scenes") << true << 3072 << "Scene" << (three + QStringList { "Coupled Scenes" }) << "Clear channels"
                            << "Scene: 1"
                            << "Scene: " << 0 << "Import / Export Scenes"
                            << "Relocate scenes:";
    QTest::newRow("masks") << false << 256 << "Mask" << three << "Clear whole mask"
                           << "Mask: 1"
                           << "Mask" << 255 << "Import / Export Masks"
                           << "Relocate masks:";
}

// Builds one page per data row and compares it with that row. What is written as a literal here,
// such as the 512 grid boxes, must hold for both pages; what differs between them comes from the
// table.
void TestSceneEditorPage::construction()
{
    QFETCH(bool, scenes);
    QFETCH(int, rows);
    QFETCH(QString, header);
    QFETCH(QStringList, tabs);
    QFETCH(QString, clearText);
    QFETCH(QString, itemLabel);
    QFETCH(QString, bankTitle);
    QFETCH(int, groupValue);
    QFETCH(QString, impExpTitle);
    QFETCH(QString, relocateText);
    // A second model that the page never sees. Its image is the reference for the last comparison,
    // so a byte that building the page changed in its own model shows up as a difference.
    const zr733_controller_class fresh;
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();

    QCOMPARE(e->sceneList->rowCount(), rows);
    QCOMPARE(e->sceneList->columnCount(), 1);
    QCOMPARE(e->sceneList->horizontalHeaderItem(0)->text(), header);
    QCOMPARE(e->sceneList->geometry(), QRect(10, 20, 175, 625));
    QCOMPARE(e->sceneList->currentRow(), 0);
    QCOMPARE(e->sceneList->columnWidth(0), 110);
    QCOMPARE(e->sceneList->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(e->sceneTabs->geometry(), QRect(190, 0, 661, 681));
    QCOMPARE(tabTitles(e->sceneTabs), tabs);
    QCOMPARE(e->clearButton->text(), clearText);
    QCOMPARE(e->sliderBank->titleLabel->text(), bankTitle);
    // The page's own item index has to agree with the list's current row checked above; both are
    // zero-based, while the label counts from one.
    QCOMPARE(e->currentScene, 0);
    // Construction never ran sceneChange: the label keeps its first text.
    QCOMPARE(e->gridItemLabel->text(), itemLabel);
    // The list is filled by the first refresh.
    QCOMPARE(e->sceneList->item(rows - 1, 0)->text(), QStringLiteral("no description"));

    // Times, description.
    QCOMPARE(e->riseTimeEdit->displayFormat(), QStringLiteral("hh'[h] 'mm'[m] 'ss'.'zzz'[s]'"));
    // The limits are a whole number of tenths of a second: 1:49:13.500 is 3600 + 2940 + 13.5 =
    // 6553.5 s, or 65535 tenths. The middle time ends one tenth lower, at 65534, so the three
    // limits are not interchangeable.
    QCOMPARE(e->riseTimeEdit->maximumTime(), QTime(1, 49, 13, 500));
    QCOMPARE(e->lastTimeEdit->maximumTime(), QTime(1, 49, 13, 400));
    QCOMPARE(e->fallTimeEdit->maximumTime(), QTime(1, 49, 13, 500));
    QCOMPARE(e->descEdit->maxLength(), 100);
    QCOMPARE(e->descEdit->geometry(), QRect(10, 620, 631, 21));

    // The grid: 52 rows for 512 channels, the last eight cells empty.
    QCOMPARE(e->channelGrid->rowCount(), 52);
    // gridBoxes also makes the boxes, so it has to run before the single cells below are looked
    // at. Without it the check for an empty cell would pass for the wrong reason and the one for
    // the last box would fail.
    QCOMPARE(gridBoxes(e), 512);
    QVERIFY(!e->channelGrid->cellWidget(51, 2));
    // Row 51 begins at zero-based channel 510, so columns 0 and 1 hold channels 510 and 511. This
    // is the last box, and column 2 is the first cell with none.
    QVERIFY(e->channelGrid->cellWidget(51, 1));
    // The row header is the row index times ten: 51 * 10 = 510.
    QCOMPARE(e->channelGrid->verticalHeaderItem(51)->text(), QStringLiteral("510"));
    QCOMPARE(e->channelGrid->columnWidth(9), 22);
    QCOMPARE(e->channelGrid->rowHeight(0), 24);

    // Selection tools.
    QVERIFY(e->deselectRadio->isChecked());
    QVERIFY(!e->selectRadio->isChecked() && !e->invertRadio->isChecked());
    QCOMPARE(e->rangeStart->value(), 1);
    QCOMPARE(e->rangeEnd->value(), 512);
    QCOMPARE(e->rangeEnd->maximum(), 512);
    QCOMPARE(e->everyStep->value(), 2);
    QCOMPARE(e->everyStep->maximum(), 256);
    QCOMPARE(e->groupShift->value(), 1);
    QCOMPARE(e->groupShift->maximum(), 511);
    QCOMPARE(e->groupSlider->channelLabel->text(), QStringLiteral("Value"));
    QCOMPARE(e->groupSlider->frame->geometry(), QRect(470, 330, 87, 200)); // widened for "Value" translated
    // The slider and the spin box must both start at the page's own value, 0 for scenes and 255
    // for masks, even though both are still disabled at this point.
    QCOMPARE(e->groupSlider->slider->value(), groupValue);
    QCOMPARE(e->groupSlider->spinBox->value(), groupValue);

    // The disabled controls.
    for (QWidget* w : std::initializer_list<QWidget*> { e->rangeStart, e->rangeEnd, e->everyStep, e->groupShift,
             e->groupCopyButton, e->groupSlider->slider, e->groupSlider->spinBox, e->altCopyButton, e->migrateButton })
        QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));

    // Copying ranges.
    for (QSpinBox* s : { e->copyFrom, e->copyTo, e->altCopyFrom, e->altCopyTo, e->impExpFrom, e->impExpTo }) {
        // Item numbers in these boxes count from one, so the highest allowed is the row count
        // itself: 3072 for scenes, 256 for masks.
        QCOMPARE(s->minimum(), 1);
        QCOMPARE(s->maximum(), rows);
    }
    // The import and export range starts out reaching the end of the list.
    QCOMPARE(e->impExpTo->value(), rows);
    // This range begins at zero and is the same on both pages; unlike the boxes above, it does not
    // follow the row count.
    QCOMPARE(e->relocateTo->minimum(), 0);
    QCOMPARE(e->relocateTo->maximum(), 99);
    QVERIFY(e->importRadio->isChecked());
    QCOMPARE(e->impExpBox->title(), impExpTitle);
    QCOMPARE(e->relocateLabel->text(), relocateText);
    QVERIFY(e->sourceDescEdit->isReadOnly());

    // Building wrote nothing but what a refresh stores back unchanged.
    QVERIFY(p.image() == QByteArray(reinterpret_cast<const char*>(fresh.confData), img::imageSize));
    // The prompts are recorded by the fixture, so an empty list means that building the page asked
    // the user nothing.
    QCOMPARE(p.prompts.shown.size(), 0);
}

// Covers what the scene page has beyond the shared editor: the coupled groups tab and the box for
// saving DMX input. The second half switches between saving as a scene and as a mask, and checks
// that the codes and the number range follow.
void TestSceneEditorPage::sceneOnlyControls()
{
    ScenePage p(true);
    ascene_settings_widget* e = p.scenes();
    // Checked first, because the next comparison would also succeed if both sides were null.
    QVERIFY(e->groupsWidget);
    QCOMPARE(e->sceneTabs->widget(ascene_mask_editor::tabCoupledScenes), e->groupsWidget);
    QVERIFY(e->dmxInputBox->isCheckable());
    QVERIFY(!e->dmxInputBox->isChecked());
    QVERIFY(!e->saveDmxButton->isEnabled());
    QVERIFY(e->saveSceneRadio->isChecked());
    QCOMPARE(e->hideMonitorBox->layoutDirection(), Qt::RightToLeft);
    // Each entry is written as "text=code", so a single comparison covers the texts, the stored
    // codes, their order and the count.
    QStringList combo;
    for (int i = 0; i < e->combineCombo->count(); ++i)
        combo << QStringLiteral("%1=%2").arg(e->combineCombo->itemText(i)).arg(e->combineCombo->itemData(i).toInt());
    QCOMPARE(combo, (QStringList { "Overwrite=1", "Mixed (bigger win)=2", "Mixed linear=3", "Multiplication=4" }));
    QCOMPARE(e->saveAsItem->maximum(), 3072);

    // Saving as a mask offers the mask codes and the mask range. The group
    // is opened without a controller: its own slot would close it again.
    {
        // Only this box's signals are held back. QGroupBox enables its children inside setChecked
        // itself, not through a signal, so the radio buttons below still become clickable. The
        // blocker ends with the braces, and signals work again for the clicks.
        const QSignalBlocker noController(e->dmxInputBox);
        e->dmxInputBox->setChecked(true);
    }
    // 1000 is valid for scenes but above the mask limit, so the switch to masks has to pull it
    // down to 256.
    e->saveAsItem->setValue(1000);
    // The point lies near the left edge, on the indicator. The default click goes to the centre of
    // the widget, which on a wide radio button can fall outside the part that reacts.
    QTest::mouseClick(e->saveMaskRadio, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(e->combineCombo->count(), 3);
    QCOMPARE(e->combineCombo->itemText(2), QStringLiteral("Invert + overwrite"));
    // Position 2 carries code 5, so the code has to be read from the item data and cannot be
    // worked out from the index.
    QCOMPARE(e->combineCombo->itemData(2).toInt(), 5);
    QCOMPARE(e->saveAsItem->maximum(), 256);
    QCOMPARE(e->saveAsItem->value(), 256);
    QTest::mouseClick(e->saveSceneRadio, Qt::LeftButton, {}, QPoint(5, 10));
    // Going back rebuilds the list with the four scene codes and selects the first one again.
    QCOMPARE(e->combineCombo->count(), 4);
    QCOMPARE(e->combineCombo->currentIndex(), 0);
}

// The expected rectangles per page. Each is relative to the parent of its widget, so the controls
// inside a box do not move in this table when only the box moves.
void TestSceneEditorPage::copyingGeometry_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<QRect>("current");
    QTest::addColumn<QRect>("copyFrom");
    QTest::addColumn<QRect>("copyButton");
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QRect>("altCopyButton");
    QTest::addColumn<QRect>("impExp");
    QTest::addColumn<QRect>("importRadio");
    QTest::addColumn<QRect>("relocateTo");
    QTest::addColumn<QRect>("migrate");
    QTest::newRow("scenes") << true << QRect(10, 10, 631, 121) << QRect(170, 40, 71, 22) << QRect(505, 40, 101, 23)
                            << QRect(10, 150, 631, 131) << QRect(415, 92, 101, 23) << QRect(10, 480, 631, 141)
                            << QRect(90, 20, 90, 24) << QRect(530, 100, 71, 22) << QRect(505, 20, 101, 24);
    QTest::newRow("masks") << false << QRect(10, 60, 631, 161) << QRect(200, 40, 71, 22) << QRect(200, 80, 101, 23)
                           << QRect(10, 240, 631, 171) << QRect(200, 130, 101, 23) << QRect(10, 430, 631, 181)
                           << QRect(200, 20, 90, 24) << QRect(200, 140, 71, 22) << QRect(440, 140, 101, 23);
}

// QTEST fetches the expected value by its column name and compares it with the widget's geometry,
// so these columns need no QFETCH of their own. A misspelt name is found only when the test runs.
void TestSceneEditorPage::copyingGeometry()
{
    QFETCH(bool, scenes);
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    QTEST(e->currentCfgBox->geometry(), "current");
    QTEST(e->copyFrom->geometry(), "copyFrom");
    QTEST(e->copyButton->geometry(), "copyButton");
    QTEST(e->otherCfgBox->geometry(), "other");
    QTEST(e->altCopyButton->geometry(), "altCopyButton");
    QTEST(e->impExpBox->geometry(), "impExp");
    QTEST(e->importRadio->geometry(), "importRadio");
    QTEST(e->relocateTo->geometry(), "relocateTo");
    QTEST(e->migrateButton->geometry(), "migrate");
}

void TestSceneEditorPage::enablingBoxes_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::newRow("scenes") << true;
    QTest::newRow("masks") << false;
}

// Each check box has to enable the controls that depend on it, and one of them is switched off
// again to show that it works in both directions. The model image is compared at the end, since
// these boxes change only what can be edited.
void TestSceneEditorPage::enablingBoxes()
{
    QFETCH(bool, scenes);
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    const QByteArray before = p.image();
    e->inRangeBox->setChecked(true);
    QVERIFY(e->rangeStart->isEnabled() && e->rangeEnd->isEnabled());
    e->everyBox->setChecked(true);
    QVERIFY(e->everyStep->isEnabled());
    e->copyEnableBox->setChecked(true);
    QVERIFY(e->groupShift->isEnabled() && e->groupCopyButton->isEnabled());
    e->sliderEnableBox->setChecked(true);
    QVERIFY(e->groupSlider->slider->isEnabled() && e->groupSlider->spinBox->isEnabled());
    e->inRangeBox->setChecked(false);
    QVERIFY(!e->rangeStart->isEnabled() && !e->rangeEnd->isEnabled());
    QVERIFY(p.image() == before);
}

// A page built for 100 channels limits the ranges the user can enter, yet still makes the full
// grid of 512 boxes. The shared dmxChannelCount stays at 512, so building a page does not change
// it, whereas the limit change in the next test does.
void TestSceneEditorPage::fewerOutputChannels()
{
    ScenePage p(true, nullptr, 100);
    ascene_mask_editor* e = p.editor.get();
    QCOMPARE(gridBoxes(e), 512);
    QCOMPARE(e->rangeStart->maximum(), 100);
    QCOMPARE(e->rangeEnd->maximum(), 100);
    QCOMPARE(e->rangeEnd->value(), 100);
    QCOMPARE(dmxChannelCount, 512);
}

void TestSceneEditorPage::bothPagesFollowTheChannelCount()
{
    // One model serves both pages. It is declared first so that it is destroyed last and outlives
    // the pages that point to it.
    zr733_controller_class model;
    ScenePage scenes(true, &model);
    ScenePage masks(false, &model);
    // As the main window wires its channel limit: the scene editor first.
    QSpinBox limit;
    // The starting value is set before the signals are connected, so neither page sees a change
    // until the test makes one.
    limit.setRange(24, 512);
    limit.setValue(512);
    // Qt calls connected slots in the order of connection, so the masks page receives a new limit
    // after the scenes page has already handled it. Both must still end up in the same state.
    connect(&limit, &QSpinBox::valueChanged, scenes.editor.get(), &ascene_mask_editor::limitChnls);
    connect(&limit, &QSpinBox::valueChanged, masks.editor.get(), &ascene_mask_editor::limitChnls);
    for (ScenePage* p : { &scenes, &masks }) {
        // Channels are zero-based: with a limit of 100, 99 is the last one kept, 100 the first one
        // cut off and 511 the very last.
        p->editor->channelBox(99)->setChecked(true);
        p->editor->channelBox(100)->setChecked(true);
        p->editor->channelBox(511)->setChecked(true);
    }

    limit.setValue(100);
    for (ScenePage* p : { &scenes, &masks }) {
        ascene_mask_editor* e = p->editor.get();
        QCOMPARE(e->shownChannels(), 100);
        // The bank shows ten strips, so the last scroll position is the channel count minus ten:
        // 100 - 10 = 90 here, and 512 - 10 = 502 once the limit is raised again.
        QCOMPARE(e->sliderBank->scrollBar->maximum(), 90);
        QCOMPARE(e->rangeEnd->maximum(), 100);
        QVERIFY(e->channelBox(99)->isEnabled());
        QVERIFY(e->channelBox(99)->isChecked());
        for (int c = 100; c < 512; ++c) {
            QVERIFY(!e->channelBox(c)->isEnabled());
            QVERIFY(!e->channelBox(c)->isChecked());
        }
    }
    QCOMPARE(dmxChannelCount, 100);

    // Raising the limit enables the boxes again but does not bring back their ticks: 100 and 511
    // were ticked before and must stay clear. It also returns the shared channel count to 512 for
    // the test that follows.
    limit.setValue(512);
    for (ScenePage* p : { &scenes, &masks }) {
        ascene_mask_editor* e = p->editor.get();
        QCOMPARE(e->sliderBank->scrollBar->maximum(), 502);
        QCOMPARE(e->rangeEnd->maximum(), 512);
        for (int c = 100; c < 512; ++c) {
            QVERIFY(e->channelBox(c)->isEnabled());
            QVERIFY(!e->channelBox(c)->isChecked());
        }
    }
    QCOMPARE(dmxChannelCount, 512);
}

void TestSceneEditorPage::textsInThePagesContext_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<QString>("context");
    QTest::newRow("scenes") << true << "ascene_settings_widget";
    QTest::newRow("masks") << false << "amask_settings_widget";
}

// The two pages share their editor, yet a translator translates each page
// apart: every text either page shows, the shared ones included, comes from
// the page's own context.
void TestSceneEditorPage::textsInThePagesContext()
{
    QFETCH(bool, scenes);
    QFETCH(QString, context);
    // Installed before the page is built, because a text is translated at the moment it is
    // created.
    ContextMarker marker;
    QVERIFY(QCoreApplication::installTranslator(&marker));
    ScenePage p(scenes);
    // The lazy tabs too, while the marker translates.
    p.editor->groupTab.make();
    p.editor->copyTab.make();
    // The texts gathered below were stored in the widgets while the marker was active and keep
    // their prefix, so it can be taken out before they are read.
    QCoreApplication::removeTranslator(&marker);
    ascene_mask_editor* e = p.editor.get();
    const QString mark = QLatin1Char('[') + context + QLatin1Char(']');

    // QAbstractButton covers push buttons, check boxes and radio buttons alike. Tab titles, the
    // list header and the list items are not widgets of these types, so they are added by hand.
    QStringList texts;
    for (const QLabel* l : p.page.findChildren<QLabel*>())
        texts << l->text();
    for (const QAbstractButton* b : p.page.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QGroupBox* g : p.page.findChildren<QGroupBox*>())
        texts << g->title();
    texts << tabTitles(e->sceneTabs) << e->sceneList->horizontalHeaderItem(0)->text()
          << e->sceneList->item(0, 0)->text();
    for (const char* shared : { "Fade Up Time:", "Single Channels", "Copy from range:", "no description" })
        QVERIFY2(texts.contains(mark + QLatin1String(shared)), shared);
    // kind.listHeader holds the untranslated source text, so the expected entry is the page's
    // prefix followed by "Scene" or "Mask".
    QVERIFY(texts.contains(mark + QLatin1String(e->kind.listHeader)));
    // The slider bank and the coupled groups keep contexts of their own;
    // nothing of the page comes from the other page or from the editor's class.
    const QString other = scenes ? QStringLiteral("[amask_settings_widget]") : QStringLiteral("[ascene_settings_widget]");
    for (const QString& t : std::as_const(texts)) {
        QVERIFY2(!t.startsWith(other), qPrintable(t));
        QVERIFY2(!t.startsWith(QLatin1String("[ascene_mask_editor]")), qPrintable(t));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSceneEditorPage)
#include "tst_scene_editor_page.moc"
