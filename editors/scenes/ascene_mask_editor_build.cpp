// Construction of the scene and mask editor pages: every widget at its fixed
// place, in the order the page is built, then the connections in theirs.

#include "admx512_sliders_widget.h"
#include "admx_slider_widget.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/my_time_edit.h"
#include "widgets/lazy_rows.h"
#include "widgets/text_room.h"
#include "widgets/widget_grid.h"
#include "ascene_mask_editor.h"
#include "model/dmx_sheet_reader.h"
#include "model/zr733_controller_class.h"
#include "page_builders.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

int dmxChannelCount = 512;

namespace {
MyTimeEdit* timeEdit(QWidget* parent, const QRect& r, unsigned maxTenths)
{
    auto* e = new MyTimeEdit(parent);
    e->setGeometry(r);
    e->setDisplayFormat(QStringLiteral("hh'[h] 'mm'[m] 'ss'.'zzz'[s]'"));
    e->setMaximumTime(tenthsToTime(maxTenths));
    return e;
}
} // namespace

using namespace page_build;

ascene_mask_editor::ascene_mask_editor(const scene_mask_kind& k, zr733_controller_class* controller)
    : QWidget(nullptr)
    , kind(k)
{
    dmxChannelCount = 512;
    zr733_controller = controller;
}

QFont ascene_mask_editor::shellFont() const { return QFont(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false); }

QFont ascene_mask_editor::narrowFont() const { return QFont(QStringLiteral("Arial Narrow"), 10, QFont::Normal, false); }

void ascene_mask_editor::build(QWidget* page)
{
    buildList(page);
    buildSinglePage();
    connectPage();
    // A window built anew (after a language change) must not change what a
    // live controller plays.
    building = true;
    refresh();
    building = false;
}

void ascene_mask_editor::buildList(QWidget* page)
{
    // The font before the rows: the row header measures its labels once,
    // in the font it shows them in. The column before the rows as well: a
    // column added to a table with rows already in it is laid out again
    // over every row.
    sceneList = new QTableWidget(page);
    sceneList->setFont(shellFont());
    sceneList->setColumnCount(1);
    sceneList->setRowCount(kind.itemCount);
    sceneList->setGeometry(10, 20, 175, 625);
    sceneList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sceneList->setHorizontalHeaderItem(0, new QTableWidgetItem(kind.text(kind.listHeader)));
    sceneModel = sceneList->model();
    const scene_mask_kind* k = &kind;
    rows = new lazy_rows(
        sceneList, [k](int item) { return itemText(*k, item); }, [k](int item) { return itemBrush(*k, item); });
    sceneList->setColumnWidth(0, 110);
    sceneList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sceneList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Selected before anything listens, so building calls no slot.
    sceneList->selectRow(0);

    sceneTabs = new QTabWidget(page);
    sceneTabs->setGeometry(190, 0, 661, 681);
    singlePage = new QWidget;
    groupPage = new QWidget;
    copyPage = new QWidget;
    sceneTabs->addTab(singlePage, pageText("Single Channels"));
    sceneTabs->addTab(groupPage, pageText("Groupped Channels"));
    sceneTabs->addTab(copyPage, pageText("Copying"));
    groupTab.setMaker([this] { makeGroupTab(); }, groupPage);
    channelBoxes.setMaker([this] { makeChannelBoxes(); }, nullptr);
    copyTab.setMaker([this] { makeCopyTab(); }, copyPage);
    addExtraTabs(page);
}

void ascene_mask_editor::buildSinglePage()
{
    QWidget* p = singlePage;
    const QFont shell = shellFont();
    sliderBank = new admx512_sliders_widget(zr733_controller, dmxChannelCount, p, kind.bankKind);
    riseLabel = label(pageText("Fade Up Time:"), p, QRect(140, 400, 120, 20));
    lastLabel = label(pageText("Duration:"), p, QRect(140, 430, 120, 20));
    fallLabel = label(pageText("Fade Down Time:"), p, QRect(140, 460, 120, 20));
    riseTimeEdit = timeEdit(p, QRect(260, 400, 170, 20), 0xFFFF);
    lastTimeEdit = timeEdit(p, QRect(260, 430, 170, 20), 0xFFFE);
    fallTimeEdit = timeEdit(p, QRect(260, 460, 170, 20), 0xFFFF);
    // A time that may break the rule of the times is taken when finished
    // (Enter, leaving the edit) or stepped: 00:00:00 typed on the way to
    // 00:00:00.5 would otherwise be refused and the duration fixed.
    lastTimeEdit->setKeyboardTracking(false);
    if (kind.ruleOnFades) {
        riseTimeEdit->setKeyboardTracking(false);
        fallTimeEdit->setKeyboardTracking(false);
    }
    infiniteBox = place(new QCheckBox(pageText("Infinite"), p), 435, 430, 140, 20);
    clearButton = button(kind.text(kind.clearText), p, QRect(465, 510, 140, 24), shell);
    widenToText(clearButton);
    descLabel = label(pageText("Description:"), p, QRect(10, 590, 111, 21));
    descEdit = place(new QLineEdit(p), 10, 620, 631, 21);
    descEdit->setFont(narrowFont());
    descEdit->setMaxLength(100);

    connect(descEdit, &QLineEdit::editingFinished, this, &ascene_mask_editor::disableDescEdition);
    connect(clearButton, &QPushButton::clicked, this, &ascene_mask_editor::clearAllChnls);
}

void ascene_mask_editor::buildGroupPage()
{
    QWidget* p = groupPage;
    const QFont shell = shellFont();
    buildChannelGrid();
    gridItemLabel = label(kind.text(kind.firstItemLabel).arg(1), p, QRect(408, 20, 91, 20), nullptr, Qt::AlignCenter);

    selectionBox = place(new QGroupBox(pageText("Selection"), p), 310, 60, 301, 261);
    selectRadio = place(new QRadioButton(pageText("Select"), selectionBox), 10, 30, 91, 20);
    deselectRadio = place(new QRadioButton(pageText("Deselect"), selectionBox), 110, 30, 91, 20);
    deselectRadio->setChecked(true);
    invertRadio = place(new QRadioButton(pageText("Invert"), selectionBox), 220, 30, 91, 20);
    // Longer words widen their buttons; the next ones move along.
    if (widenToText(selectRadio) + widenToText(deselectRadio) + widenToText(invertRadio) > 0) {
        deselectRadio->move(qMax(110, selectRadio->geometry().right() + 5), deselectRadio->y());
        invertRadio->move(qMax(220, deselectRadio->geometry().right() + 5), invertRadio->y());
    }
    chooseBox = place(new QGroupBox(pageText("Choose all or..."), selectionBox), 10, 60, 281, 151);
    // The range is the configuration's output channels in use, the "to"
    // box at the last of them.
    const int outCount = qBound(1, int(get16(zr733_controller->confData, img::dmxOutCount)), img::channelCount);
    rangeStart = place(new guardedSpinBox(chooseBox), 90, 110, 52, 22);
    rangeStart->setRange(1, outCount);
    rangeStart->setValue(1);
    rangeStart->setEnabled(false);
    rangeEnd = place(new guardedSpinBox(chooseBox), 200, 110, 52, 22);
    rangeEnd->setRange(1, outCount);
    rangeEnd->setValue(outCount);
    rangeEnd->setEnabled(false);
    fromLabel = label(pageText("from "), chooseBox, QRect(50, 110, 31, 20), &shell);
    toLabel = label(pageText("to"), chooseBox, QRect(160, 110, 21, 20), &shell);
    inRangeBox = place(new QCheckBox(pageText("In range"), chooseBox), 50, 80, 101, 19);
    everyBox = place(new QCheckBox(pageText("Choose every"), chooseBox), 50, 40, 121, 21);
    widenToText(inRangeBox);
    widenToText(everyBox);
    everyStep = place(new QSpinBox(chooseBox), 200, 40, 52, 22);
    everyStep->setMaximum(256);
    everyStep->setMinimum(2);
    everyStep->setEnabled(false);
    executeButton = button(pageText("Execute!"), selectionBox, QRect(90, 220, 121, 23), shell);

    sliderEnableBox = place(new QCheckBox(pageText("Enable"), p), 320, 380, 100, 19);
    valuesSettingLabel = label(pageText("values setting"), p, QRect(320, 400, 150, 17));
    withSliderLabel = label(pageText("with slider"), p, QRect(320, 420, 101, 17));
    copyEnableBox = place(new QCheckBox(pageText("Enable"), p), 320, 550, 100, 19);
    copyingLabel = label(pageText("copying"), p, QRect(320, 570, 81, 17));
    // Wide enough for the translations; it ends before the shift box.
    relocationLabel = label(pageText("with relocation"), p, QRect(340, 590, 145, 21), &shell);
    groupShift = place(new QSpinBox(p), 490, 590, 51, 21);
    groupShift->setMaximum(511);
    groupShift->setMinimum(1);
    groupShift->setEnabled(false);
    groupCopyButton = button(pageText("Copy"), p, QRect(430, 560, 111, 23), shell);
    groupCopyButton->setEnabled(false);
    groupSlider = new admx_slider_widget(0, 480, 330, p);
    groupSlider->slider->setEnabled(false);
    groupSlider->spinBox->setEnabled(false);
    // The value goes to every ticked channel: a typed one when finished
    // (Enter, leaving the box), not at each digit on the way.
    groupSlider->spinBox->setKeyboardTracking(false);
    // A mask's value strip starts at "fully open"; nothing listens yet, so
    // no mask is written.
    if (!kind.scenes)
        groupSlider->slider->setValue(255);
}

// A row for every channel: those past the count in use have their boxes
// disabled, so the grid follows the count whenever it was made.
void ascene_mask_editor::buildChannelGrid()
{
    const int rows = (img::channelCount + 9) / 10;
    channelGrid = place(new widget_grid(rows, 10, groupPage), 10, 20, 276, 602);
    channelGrid->setShowGrid(true);
    channelGrid->setGridStyle(Qt::DotLine);
    // The style would keep columns wider than the 22 pixels a box needs.
    channelGrid->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < 10; ++c)
        channelGrid->setColumnWidth(c, 22);
    QStringList rowLabels;
    for (int r = 0; r < rows; ++r) {
        channelGrid->setRowHeight(r, 24);
        rowLabels << QString::number(10 * r);
    }
    channelGrid->setVerticalHeaderLabels(rowLabels);
}

// The boxes of channels past the count in use come disabled, as the count's
// change left them.
void ascene_mask_editor::makeChannelBoxes()
{
    const int rows = channelGrid->rowCount();
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < rows; ++r) {
            const int ch = 10 * r + c;
            if (ch >= img::channelCount)
                continue;
            auto* box = new QCheckBox(groupPage);
            box->setEnabled(ch < channelsShown);
            channelGrid->setCellWidget(r, c, box);
        }
}

void ascene_mask_editor::buildCopyPage()
{
    const QFont shell = shellFont();
    const int items = kind.itemCount;
    // The mask page spreads its three groups over the space of the scene
    // page's four.
    const bool s = kind.scenes;

    currentCfgBox = place(new QGroupBox(pageText("Current Configuration"), copyPage), 10, s ? 10 : 60, 631, s ? 121 : 161);
    const int cx = s ? 0 : 30; // the range row's shift
    copyFromLabel = label(pageText("Copy from range:"), currentCfgBox, QRect(30 + cx, 42, 131, 21), &shell, rightCentred);
    copyFrom = spin(currentCfgBox, QRect(170 + cx, 40, 71, 22), 1, items, 1);
    // The first item of a range bounds the last: taken when finished.
    copyFrom->setKeyboardTracking(false);
    copyToLabel = label(pageText("to"), currentCfgBox, QRect(260 + cx, 42, 21, 17), &shell);
    copyTo = spin(currentCfgBox, QRect(300 + cx, 40, 71, 22), 1, items, 1);
    copyButton = button(pageText("Copy"), currentCfgBox, s ? QRect(505, 40, 101, 23) : QRect(200, 80, 101, 23), shell);
    sourceDescEdit = place(new QLineEdit(currentCfgBox), 10, s ? 80 : 120, 611, 21);
    sourceDescEdit->setFont(narrowFont());
    sourceDescEdit->setReadOnly(true);
    sourceDescEdit->setMaxLength(100);

    otherCfgBox = place(new QGroupBox(pageText("Another Configuration"), copyPage), 10, s ? 150 : 240, 631, s ? 131 : 171);
    altFileLabel = label(pageText("File:"), otherCfgBox, QRect(20, 42, 51, 17), &shell, rightCentred);
    altFileEdit = place(new QLineEdit(otherCfgBox), 90, 40, 331, 21);
    altBrowseButton = button(pageText("Browse"), otherCfgBox, QRect(440, 39, 75, 23), shell);
    altOpenButton = button(pageText("Open"), otherCfgBox, QRect(530, 39, 75, 23), shell);
    releaseButton = button(pageText("Release"), otherCfgBox, QRect(530, 92, 75, 23), shell);
    altCopyFromLabel = label(pageText("Copy from range:"), otherCfgBox, QRect(30 + cx, 92, 131, 21), &shell, rightCentred);
    altCopyFrom = spin(otherCfgBox, QRect(170 + cx, 90, 71, 22), 1, items, 1);
    altCopyFrom->setKeyboardTracking(false);
    altCopyToLabel = label(pageText("to"), otherCfgBox, QRect(260 + cx, 92, 21, 17), &shell);
    altCopyTo = spin(otherCfgBox, QRect(300 + cx, 90, 71, 22), 1, items, 1);
    altCopyButton = button(pageText("Copy"), otherCfgBox, s ? QRect(415, 92, 101, 23) : QRect(200, 130, 101, 23), shell);
    altCopyButton->setEnabled(false);

    buildDmxInputGroup();

    impExpBox = place(new QGroupBox(kind.text(kind.impExpTitle), copyPage), 10, s ? 480 : 430, 631, s ? 141 : 181);
    const int rx = s ? 0 : 110; // the radio buttons' shift
    importRadio = place(new QRadioButton(pageText("Import"), impExpBox), 90 + rx, 20, 90, 24);
    importRadio->setChecked(true);
    exportRadio = place(new QRadioButton(pageText("Export"), impExpBox), 240 + rx, 20, 110, 24);
    impExpFileLabel = label(pageText("File:"), impExpBox, QRect(20, 62, 51, 17), &shell, rightCentred);
    impExpFileEdit = place(new QLineEdit(impExpBox), 90, 60, 331, 21);
    impExpBrowseButton = button(pageText("Browse"), impExpBox, QRect(440, 59, 75, 23), shell);
    impExpChooseButton = button(pageText("Choose"), impExpBox, QRect(530, 59, 75, 23), shell);
    impExpFromLabel = label(pageText("Copy from range:"), impExpBox, QRect(30 + cx, 102, 131, 21), &shell, rightCentred);
    impExpFrom = spin(impExpBox, QRect(170 + cx, 100, 71, 22), 1, items, 1);
    impExpToLabel = label(pageText("to"), impExpBox, QRect(260 + cx, 102, 21, 17), &shell);
    impExpTo = spin(impExpBox, QRect(300 + cx, 100, 71, 22), 1, items, items);
    relocateLabel = label(kind.text(kind.relocateText), impExpBox,
        s ? QRect(390, 102, 131, 21) : QRect(60, 142, 131, 21), &shell, rightCentred);
    // No range of its own until a sheet is chosen: the spin box default.
    relocateTo = place(new QSpinBox(impExpBox), s ? 530 : 200, s ? 100 : 140, 71, 22);
    migrateButton = button(migrateText(true), impExpBox, s ? QRect(505, 20, 101, 24) : QRect(440, 140, 101, 23), shell);
    migrateButton->setEnabled(false);
}

// The connections in the order the page relies on; those of the first tab's
// description edit and clear button are made as it is built, those of the
// other tabs as they are made.
void ascene_mask_editor::connectPage()
{
    connect(
        sceneList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ascene_mask_editor::sceneChange);
    connect(this, &ascene_mask_editor::sceneChanged, sliderBank, &admx512_sliders_widget::setSceneNumber);
    // The edits' own change signal carries the time as shown, once per change.
    connect(riseTimeEdit, &MyTimeEdit::timeChanged, this, &ascene_mask_editor::riseTimeChange);
    connect(lastTimeEdit, &MyTimeEdit::timeChanged, this, &ascene_mask_editor::lastTimeChange);
    connect(fallTimeEdit, &MyTimeEdit::timeChanged, this, &ascene_mask_editor::fallTimeChange);
    connect(infiniteBox, &QCheckBox::stateChanged, this, &ascene_mask_editor::lastTimeInfChange);
    connect(sceneTabs, &QTabWidget::currentChanged, this, &ascene_mask_editor::tabChanged);
}

void ascene_mask_editor::connectGroupPage()
{
    connect(everyBox, &QCheckBox::toggled, everyStep, &QWidget::setEnabled);
    connect(inRangeBox, &QCheckBox::toggled, rangeStart, &QWidget::setEnabled);
    connect(inRangeBox, &QCheckBox::toggled, rangeEnd, &QWidget::setEnabled);
    connect(executeButton, &QPushButton::clicked, this, &ascene_mask_editor::selectSome);
    connect(groupSlider, &admx_slider_widget::chValCh, this, &ascene_mask_editor::groupSetValue);
    connect(rangeStart, &guardedSpinBox::valueAccepted, this, &ascene_mask_editor::validStart);
    connect(rangeEnd, &guardedSpinBox::valueAccepted, this, &ascene_mask_editor::validEnd);
    // Each "Enable" box enables its own tool before it unticks the other.
    connect(copyEnableBox, &QCheckBox::toggled, groupShift, &QWidget::setEnabled);
    connect(copyEnableBox, &QCheckBox::toggled, groupCopyButton, &QWidget::setEnabled);
    connect(sliderEnableBox, &QCheckBox::toggled, groupSlider->slider, &QWidget::setEnabled);
    connect(sliderEnableBox, &QCheckBox::toggled, groupSlider->spinBox, &QWidget::setEnabled);
    connect(copyEnableBox, &QCheckBox::toggled, this, &ascene_mask_editor::copyEnabled);
    connect(sliderEnableBox, &QCheckBox::toggled, this, &ascene_mask_editor::sliderEnabled);
    connect(groupCopyButton, &QPushButton::clicked, this, &ascene_mask_editor::copyGroup);
}

void ascene_mask_editor::makeGroupTab()
{
    buildGroupPage();
    connectGroupPage();
}

void ascene_mask_editor::makeCopyTab()
{
    buildCopyPage();
    connectSheets();
    connectDmxInputGroup();
    connectCopying();
    showCopySource();
}
