// The program editor page: construction of its tabs and the program list.
// Lists and descriptions are in aprogram_settings_widget_lists.cpp, the
// chained event and break fade in aprogram_settings_widget_chain.cpp, the
// group tools and extra entries in their own files.

#include "widgets/lazy_rows.h"
#include "aprogram_settings_widget.h"

#include "widgets/guarded_spin_box.h"
#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "widgets/text_room.h"
#include "widgets/widget_grid.h"
#include "aprogram_conf_delegate.h"
#include "aprogram_conf_widget.h"
#include "aprogram_entry_delegate.h"
#include "editors/scenes/page_builders.h"
#include "model/zr733_controller_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using page_build::button;

namespace {

// The parent owns the label, so a caller keeps the returned pointer only when the text or size
// changes later.
QLabel* label(const QString& text, QWidget* parent, const QRect& geometry, const QFont& font,
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    return l;
}

QSpinBox* spinBox(QWidget* parent, const QRect& geometry, int minimum, int maximum)
{
    auto* s = new QSpinBox(parent);
    s->setGeometry(geometry);
    s->setRange(minimum, maximum);
    return s;
}

} // namespace

aprogram_settings_widget::aprogram_settings_widget(zr733_controller_class*, QWidget* page)
    : QWidget(nullptr)
    , dialogFont(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false)
    , narrowFont(QStringLiteral("Arial Narrow"), 10, QFont::Normal, false)
{
    // The tabs, the program table and the description field are children of `page`, not of this
    // object, which itself has no parent. Either of the two may therefore be destroyed first, and
    // the destructor has to cope with both orders.
    editorTabs = new QTabWidget(page);
    editorTabs->setGeometry(182, 4, 655, 610);
    singleStepsPage = new QWidget;
    groupStepsPage = new QWidget;
    copyingPage = new QWidget;
    entriesPage = new QWidget;
    editorTabs->addTab(singleStepsPage, tr("Single Steps"));
    editorTabs->addTab(groupStepsPage, tr("Groupped Steps"));
    editorTabs->addTab(copyingPage, tr("Copying"));
    // The extra-entries page is built with the others but not offered: its
    // entries come from files and the controller. It goes with the editor.
    entriesPage->setParent(this);

    programTable = new QTableWidget(512, 1, page);
    programTable->setObjectName(QStringLiteral("programTable"));
    programTable->setGeometry(2, 4, 175, 625);
    programTable->setHorizontalHeaderLabels({ tr("Program") });
    programTable->setColumnWidth(0, 115);
    programTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    programTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    programTable->setSelectionMode(QAbstractItemView::SingleSelection);
    programTable->setFont(dialogFont);
    programRows = new lazy_rows(programTable, &programDescription, &programBrush);
    programRows->makeRows();
    // Row 0 becomes current before buildSingleStepsPage connects the selection to
    // programNumberChange, so that slot does not run while most of the editor's fields are still
    // unmade.
    programTable->setCurrentCell(0, 0);

    // Needs programTable, whose selection model it connects to. It also makes stepTable, which the
    // connections at the end of this constructor use.
    buildSingleStepsPage();
    buildGroupStepsPage();
    buildCopyingPage();
    buildEntriesPage();

    label(tr("Program description:"), page, QRect(186, 614, 300, 20), dialogFont);
    programDescEdit = new QLineEdit(page);
    programDescEdit->setGeometry(186, 634, 631, 22);
    programDescEdit->setFont(narrowFont);
    programDescEdit->setMaxLength(100);

    connect(stepTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &aprogram_settings_widget::sceneRowChange);
    connect(programDescEdit, &QLineEdit::editingFinished, this, &aprogram_settings_widget::disableDescEdition);
    // The delegate reports a 1-based scene while its editor is still changing, so the page hears
    // of it before the value is committed.
    connect(
        stepTable->delegate, &aprogram_conf_delegate::changeDesc, this, &aprogram_settings_widget::currentSceneChanged);
    // Inserting, deleting and pasting happen inside the table; this is how the page learns the new
    // number of steps.
    connect(stepTable, &aprogram_conf_widget::changeStepNumber, this, &aprogram_settings_widget::stepCountChanged);
    // Adding the first tab makes it current and emits currentChanged, so the slot is connected
    // only after the pages are complete.
    connect(editorTabs, &QTabWidget::currentChanged, this, &aprogram_settings_widget::tabChanged);
    // The first fill comes last, when every field built above exists.
    refresh();
}

aprogram_settings_widget::~aprogram_settings_widget()
{
    // The page may be gone already: only what the editor owns is touched.
    delete tmpDev;
    // The pointer reads null once the page has deleted the table, and deleting null does nothing;
    // otherwise the table is removed from the living page here.
    delete programTable.data();
}

void aprogram_settings_widget::buildSingleStepsPage()
{
    QWidget* p = singleStepsPage;
    QLabel* programLabel = label(tr("Program:"), p, QRect(10, 4, 60, 20), dialogFont);
    // Widened first, because the number label is placed 3 pixels after the right edge this leaves,
    // whatever the length of the translated word.
    widenToText(programLabel);
    programNumberLabel
        = label(QStringLiteral("1"), p, QRect(programLabel->geometry().right() + 3, 4, 60, 20), dialogFont);
    connect(programTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &aprogram_settings_widget::programNumberChange);

    stepTable = new aprogram_conf_widget(this, p);
    stepTable->setFont(dialogFont);
    // The table's constructor measured its headers in the font it had then; after setFont the
    // widths have to be worked out again, before they are summed below.
    stepTable->fitColumns();
    int width = 50;
    // The bound of 6 has to follow the table's columnCount. The table is made 50 pixels wider than
    // its columns together, but no wider than 631; beyond that it scrolls sideways.
    for (int c = 0; c < 6; ++c)
        width += stepTable->columnWidth(c);
    stepTable->setGeometry(10, 26, qMin(width, 631), 327);

    fillStepsButton = button(tr("Scenes' Sequence"), p, QRect(10, 360, 120, 24), dialogFont);
    editSceneButton = button(tr("Edit current scene"), p, QRect(136, 360, 120, 24), dialogFont);
    insertStepButton = button(tr("Insert"), p, QRect(384, 360, 60, 24), dialogFont);
    deleteStepButton = button(tr("Delete"), p, QRect(446, 360, 60, 24), dialogFont);
    copyStepButton = button(tr("Copy"), p, QRect(508, 360, 60, 24), dialogFont);
    pasteStepButton = button(tr("Paste"), p, QRect(570, 360, 60, 24), dialogFont);
    // A longer word widens its button; the row keeps its right edge and
    // grows into the room left of it.
    int right = pasteStepButton->geometry().right() + 1;
    // Runs from the rightmost button to the left, each ending 2 pixels before the one placed last.
    // QRect::right() is the last pixel inside, hence the 1 added above: 570 + 60 gives 630. With
    // no button widened, Paste stays at 570 and Copy lands on 568 - 60 = 508, both as created.
    for (QPushButton* b : { pasteStepButton, copyStepButton, deleteStepButton, insertStepButton }) {
        widenToText(b);
        b->move(right - b->width(), b->y());
        right = b->x() - 2;
    }
    connect(fillStepsButton, &QPushButton::clicked, stepTable, &aprogram_conf_widget::fillSteps);
    connect(insertStepButton, &QPushButton::clicked, stepTable, &aprogram_conf_widget::insertStep);
    connect(deleteStepButton, &QPushButton::clicked, stepTable, &aprogram_conf_widget::deleteStep);
    connect(copyStepButton, &QPushButton::clicked, stepTable, &aprogram_conf_widget::copyStep);
    connect(pasteStepButton, &QPushButton::clicked, stepTable, &aprogram_conf_widget::pasteStep);

    // pasteStep reads this box through the table's page pointer: ticked, the copied steps
    // overwrite existing ones; unticked, they are inserted. The table is made earlier than the
    // box.
    replaceBox = new QCheckBox(tr("Replace"), p);
    replaceBox->setGeometry(530, 388, 100, 22);
    // Puts the tick mark to the right of its text.
    replaceBox->setLayoutDirection(Qt::RightToLeft);
    replaceBox->setFont(dialogFont);

    label(tr("Number of scenes in program:"), p, QRect(10, 392, 220, 22), dialogFont);
    stepCountBox = spinBox(p, QRect(235, 392, 80, 22), 0, 999);
    // Typing 120 would otherwise report 1, 12 and 120 in turn, and the step count would be changed
    // for each; now the number counts once it is finished.
    stepCountBox->setKeyboardTracking(false);
    connectStepCountBox();

    label(tr("Recurrences number:"), p, QRect(10, 420, 220, 22), dialogFont);
    // Wide enough for "infinite" in every language.
    recurrencesBox = spinBox(p, QRect(235, 420, 110, 22), 0, 100);
    // The special text stands in for the minimum, 0, which the step table takes as a program that
    // repeats endlessly.
    recurrencesBox->setSpecialValueText(tr("infinite"));
    // The step table is refilled for the recurrences: once, when the
    // number is finished (Enter, leaving the box) or stepped.
    recurrencesBox->setKeyboardTracking(false);
    connect(recurrencesBox, &QSpinBox::valueChanged, this, &aprogram_settings_widget::programRunModeChange);

    label(tr("Chained event:"), p, QRect(10, 448, 220, 22), dialogFont);
    chainTypeBox = new QComboBox(p);
    chainTypeBox->setGeometry(235, 448, 140, 22);
    // The code of each choice travels as item data, so it does not depend on the translated text
    // or on the position in the list.
    chainTypeBox->addItem(tr("Nothing"), 0xFFFF);
    chainTypeBox->addItem(tr("Sequence start"), 0x1200);
    chainTypeBox->addItem(tr("Delay"), 0x1000);
    chainTypeBox->addItem(tr("Internal Event"), 0x400);
    // widenToText gives the extra width the longest choice needed, and the number box moves right
    // by as much, keeping its 5 pixel gap: 235 + 140 = 375 against 380. With a range of 0 to 0 it
    // shows "- -", and it stays disabled until a kind of event gives it a meaning.
    chainNumberBox = spinBox(p, QRect(380 + widenToText(chainTypeBox), 448, 80, 22), 0, 0);
    chainNumberBox->setSpecialValueText(QStringLiteral("- -"));
    chainNumberBox->setEnabled(false);
    // Follows the filling of the list: the first item added to an empty combo box becomes current
    // and emits a change, which would look like the user's choice.
    connectChain();

    label(tr("Fade down time after break:"), p, QRect(10, 476, 220, 24), dialogFont);
    breakFadeEdit = new infTime_class(p);
    breakFadeEdit->setGeometry(235, 476, 150, 26);
    // Starts as "Do not use": the box is ticked and the time locked. This is set before the
    // connections below, so the starting state is not reported as an edit.
    breakFadeEdit->timeEdit->setEnabled(false);
    breakFadeEdit->infiniteBox->setChecked(true);
    label(tr("Do not use"), p, QRect(390, 476, 120, 24), dialogFont);
    connectBreakTime();
    // The connection's handle is kept, which allows this one link to be cut without touching the
    // other connections of the box.
    breakStateConnection
        = connect(breakFadeEdit->infiniteBox, &QCheckBox::stateChanged, this, &aprogram_settings_widget::breakTimeOff);
    connectBreakLeave();

    label(tr("Current scene description:"), p, QRect(10, 510, 300, 20), dialogFont);
    sceneDescEdit = new QLineEdit(p);
    sceneDescEdit->setGeometry(10, 530, 631, 22);
    sceneDescEdit->setReadOnly(true);
    sceneDescEdit->setFont(narrowFont);
    sceneDescEdit->setMaxLength(100);
}

// Made unticked: no step could be ticked before. The steps shown are usable.
void aprogram_settings_widget::makeStepBoxes()
{
    // Meant to run once, since a second call would append another thousand boxes to the list.
    stepBoxes.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        auto* box = new QCheckBox;
        box->setEnabled(i < shownStepCount);
        // Ten boxes to a row: box 237 goes to row 23, column 7, in the row headed 230. As the
        // boxes are appended in the same order, stepBoxes[237] is that box.
        stepGrid->setCellWidget(i / 10, i % 10, box);
        stepBoxes.push_back(box);
    }
}

void aprogram_settings_widget::buildGroupStepsPage()
{
    QWidget* p = groupStepsPage;
    // The grid gets only its shape and headings here. Its thousand check boxes come from
    // makeStepBoxes, so 100 rows by 10 columns must match the division by 10 used there.
    stepGrid = new widget_grid(100, 10, p);
    stepGrid->setGeometry(6, 6, 276, 554);
    stepGrid->setGridStyle(Qt::DotLine);
    stepGrid->setSelectionMode(QAbstractItemView::NoSelection);
    QStringList rows;
    for (int r = 0; r < 100; ++r)
        rows << QString::number(r * 10);
    stepGrid->setVerticalHeaderLabels(rows);
    // Lowered before the sizes are set: a header does not make a section smaller than its minimum,
    // and the style's own minimum may exceed the 22 and 24 pixels wanted here.
    stepGrid->horizontalHeader()->setMinimumSectionSize(10);
    stepGrid->verticalHeader()->setMinimumSectionSize(10);
    for (int c = 0; c < 10; ++c)
        stepGrid->setColumnWidth(c, 22);
    for (int r = 0; r < 100; ++r)
        stepGrid->setRowHeight(r, 24);

    // QFont() is the application's default font, which sets the heading apart from the fields in
    // dialogFont.
    groupProgramLabel
        = label(programHeading(), p, QRect(292, 6, 350, 20), QFont(), Qt::AlignHCenter | Qt::AlignVCenter);

    auto* selection = new QGroupBox(tr("Selection"), p);
    selection->setGeometry(292, 30, 350, 250);
    // The three radio buttons share the group box as parent, which makes them exclude one another;
    // Deselect is the starting choice.
    selectRadio = new QRadioButton(tr("Select"), selection);
    selectRadio->setGeometry(10, 22, 100, 22);
    deselectRadio = new QRadioButton(tr("Deselect"), selection);
    deselectRadio->setGeometry(115, 22, 110, 22);
    deselectRadio->setChecked(true);
    invertRadio = new QRadioButton(tr("Invert"), selection);
    invertRadio->setGeometry(230, 22, 110, 22);

    auto* choose = new QGroupBox(tr("Choose all or..."), selection);
    choose->setGeometry(10, 50, 330, 145);
    everyBox = new QCheckBox(tr("Choose every"), choose);
    everyBox->setGeometry(10, 24, 150, 22);
    everyStepBox = spinBox(choose, QRect(165, 24, 70, 22), 2, 256);
    // Disabled to match the unticked box beside it; from then on the toggled signal keeps the two
    // in step.
    everyStepBox->setEnabled(false);
    connect(everyBox, &QCheckBox::toggled, everyStepBox, &QWidget::setEnabled);
    inRangeBox = new QCheckBox(tr("In range"), choose);
    inRangeBox->setGeometry(10, 56, 150, 22);
    label(tr("from "), choose, QRect(10, 88, 50, 22), dialogFont);
    rangeFromBox = new guardedSpinBox(choose);
    rangeFromBox->setGeometry(62, 88, 80, 22);
    label(tr("to"), choose, QRect(152, 88, 30, 22), dialogFont);
    rangeToBox = new guardedSpinBox(choose);
    rangeToBox->setGeometry(184, 88, 80, 22);
    for (guardedSpinBox* box : { rangeFromBox, rangeToBox }) {
        box->setRange(1, 1000);
        box->setValue(1);
        // Both ends start locked, as "In range" is unticked, and follow its toggled signal from
        // then on. Their values are kept while locked.
        box->setEnabled(false);
        connect(inRangeBox, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }
    executeButton = button(tr("Execute!"), selection, QRect(10, 206, 110, 28), dialogFont);
    connect(executeButton, &QPushButton::clicked, this, &aprogram_settings_widget::selectSome);
    // These boxes report through valueAccepted instead of valueChanged, and each end has its own
    // slot, so the two can be checked against each other.
    connect(rangeFromBox, &guardedSpinBox::valueAccepted, this, &aprogram_settings_widget::validStart);
    connect(rangeToBox, &guardedSpinBox::valueAccepted, this, &aprogram_settings_widget::validEnd);

    label(tr("Scene No.:"), p, QRect(292, 290, 200, 20), dialogFont);
    // Shows scenes from 1, while a step stores them from 0, as the step table does when it adds 1
    // for display.
    groupSceneBox = spinBox(p, QRect(292, 310, 120, 24), 1, 3072);
    setSceneButton = button(tr("Set"), p, QRect(420, 310, 60, 24), dialogFont);
    label(tr("Fade Up Time:"), p, QRect(292, 345, 200, 20), dialogFont);
    groupRiseEdit = new MyTimeEdit(p);
    groupRiseEdit->setGeometry(292, 365, 120, 24);
    setRiseButton = button(tr("Set"), p, QRect(420, 365, 60, 24), dialogFont);
    label(tr("Duration:"), p, QRect(292, 400, 200, 20), dialogFont);
    groupLastEdit = new MyTimeEdit(p);
    groupLastEdit->setGeometry(292, 420, 120, 24);
    setLastButton = button(tr("Set"), p, QRect(420, 420, 60, 24), dialogFont);
    groupInfiniteBox = new QCheckBox(tr("Infinite"), p);
    groupInfiniteBox->setGeometry(292, 448, 150, 22);
    for (MyTimeEdit* edit : { groupRiseEdit, groupLastEdit })
        edit->setTimeRange(QTime(0, 0), tenthsToTime(0xFFFE));
    connect(setSceneButton, &QPushButton::clicked, this, &aprogram_settings_widget::setStepScene);
    connect(setRiseButton, &QPushButton::clicked, this, &aprogram_settings_widget::setRiseTime);
    connect(setLastButton, &QPushButton::clicked, this, &aprogram_settings_widget::setLastTime);
}

void aprogram_settings_widget::buildCopyingPage()
{
    QWidget* p = copyingPage;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    copyProgramLabel = label(programHeading(), p, QRect(10, 8, 630, 20), QFont(), Qt::AlignHCenter | Qt::AlignVCenter);
    label(tr("Unused scenes pool starts from"), p, QRect(10, 40, 240, 22), dialogFont, right);
    scenePoolBox = spinBox(p, QRect(256, 40, 80, 22), 1, 3072);
    reverseBox = new QCheckBox(tr("Reverse steps' order"), p);
    reverseBox->setGeometry(360, 40, 250, 22);
    reverseBox->setFont(dialogFont);

    auto* current = new QGroupBox(tr("Current Configuration"), p);
    current->setGeometry(10, 76, 630, 100);
    label(tr("Copy from range:"), current, QRect(10, 26, 140, 22), dialogFont, right);
    // Programs are numbered from 1 to 512 here, matching the 512 rows of the program table, whose
    // rows count from 0.
    copyFromBox = spinBox(current, QRect(156, 26, 70, 22), 1, 512);
    // The first program of a range bounds the last: taken when finished.
    copyFromBox->setKeyboardTracking(false);
    label(tr("to"), current, QRect(232, 26, 24, 22), dialogFont);
    copyToBox = spinBox(current, QRect(260, 26, 70, 22), 1, 512);
    copyButton = button(tr("Copy"), current, QRect(156, 60, 80, 26), dialogFont);
    noScenesBox = new QCheckBox(tr("Do not copy scenes"), current);
    noScenesBox->setGeometry(260, 62, 250, 22);
    noScenesBox->setFont(dialogFont);
    // The lower end has a slot of its own for each of the two ranges on this page, lowLimit_1 here
    // and lowLimit_2 for the other configuration.
    connect(copyFromBox, &QSpinBox::valueChanged, this, &aprogram_settings_widget::lowLimit_1);
    connect(copyButton, &QPushButton::clicked, this, &aprogram_settings_widget::copyPgm);

    auto* other = new QGroupBox(tr("Another Configuration"), p);
    other->setGeometry(10, 190, 630, 140);
    // Room for "File:" as the Scenes and Masks pages write it.
    label(tr("File:"), other, QRect(6, 26, 48, 22), dialogFont, right);
    fileEdit = new QLineEdit(other);
    fileEdit->setGeometry(56, 26, 370, 22);
    browseButton = button(tr("Browse"), other, QRect(436, 24, 86, 26), dialogFont);
    openButton = button(tr("Open"), other, QRect(530, 24, 86, 26), dialogFont);
    releaseButton = button(tr("Release"), other, QRect(530, 58, 86, 26), dialogFont);
    label(tr("Copy from range:"), other, QRect(10, 60, 140, 22), dialogFont, right);
    altFromBox = spinBox(other, QRect(156, 60, 70, 22), 1, 512);
    altFromBox->setKeyboardTracking(false);
    label(tr("to"), other, QRect(232, 60, 24, 22), dialogFont);
    altToBox = spinBox(other, QRect(260, 60, 70, 22), 1, 512);
    altCopyButton = button(tr("Copy"), other, QRect(156, 96, 80, 26), dialogFont);
    // Nothing has been opened yet when the page is built, so there is no other configuration to
    // copy from.
    altCopyButton->setEnabled(false);
    connect(browseButton, &QPushButton::clicked, this, &aprogram_settings_widget::browseFile);
    connect(openButton, &QPushButton::clicked, this, &aprogram_settings_widget::readFile);
    connect(releaseButton, &QPushButton::clicked, this, &aprogram_settings_widget::destTmpDev);
    connect(altCopyButton, &QPushButton::clicked, this, &aprogram_settings_widget::copyAltPgm);
    connect(altFromBox, &QSpinBox::valueChanged, this, &aprogram_settings_widget::lowLimit_2);
}

void aprogram_settings_widget::buildEntriesPage()
{
    QWidget* p = entriesPage;
    label(tr("Extra entries into existing programs:"), p, QRect(10, 8, 630, 20), QFont(),
        Qt::AlignHCenter | Qt::AlignVCenter);
    // Starts without rows; they are filled from the controller's entries, and their order must
    // follow that list because the delegate looks entries up by row.
    entriesModel = new QStandardItemModel(0, 3, p);
    entriesModel->setHorizontalHeaderLabels({ tr("Start Program"), tr("From step"), tr("As program") });
    entriesView = new QTableView(p);
    entriesView->setGeometry(10, 34, 400, 500);
    entriesView->setModel(entriesModel);
    entriesView->setColumnWidth(0, 130);
    entriesView->setColumnWidth(1, 130);
    entriesView->setColumnWidth(2, 100);
    entriesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    entriesView->setSelectionMode(QAbstractItemView::SingleSelection);
    entriesView->setFont(dialogFont);
    // The parent has to be this object: the delegate finds the page by casting its parent. A view
    // does not own its delegate, so the parent also decides its lifetime.
    entryDelegate = new aprogram_entry_delegate(this);
    entriesView->setItemDelegate(entryDelegate);
    addEntryButton = button(tr("Add"), p, QRect(420, 34, 110, 26), dialogFont);
    removeEntryButton = button(tr("Remove"), p, QRect(420, 68, 110, 26), dialogFont);
    removeAllButton = button(tr("Remove all"), p, QRect(420, 102, 110, 26), dialogFont);
    connect(addEntryButton, &QPushButton::clicked, this, &aprogram_settings_widget::addEntry);
    connect(removeEntryButton, &QPushButton::clicked, this, &aprogram_settings_widget::delEntry);
    connect(removeAllButton, &QPushButton::clicked, this, &aprogram_settings_widget::clrEntries);
    // Has to follow setModel, which gives the view a new selection model. Two overloads of
    // showEntryDesc are in use: this one takes the newly current row, the next one the 1-based
    // program shown in an open editor.
    connect(entriesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        qOverload<const QModelIndex&, const QModelIndex&>(&aprogram_settings_widget::showEntryDesc));
    connect(entryDelegate, &aprogram_entry_delegate::changeDesc, this,
        qOverload<int>(&aprogram_settings_widget::showEntryDesc));
}

void aprogram_settings_widget::connectStepCountBox()
{
    // The handle is stored so that this connection alone can be cut and later made again by
    // calling this method. The int overload is named because a plain method pointer would be
    // ambiguous between overloads.
    stepCountConnection = connect(
        stepCountBox, &QSpinBox::valueChanged, this, qOverload<int>(&aprogram_settings_widget::sceneCountChange));
}
