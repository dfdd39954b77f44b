// The controls of the main window's Visual Project page: the pictures and
// area of the project's field, the project's counts and state, the two
// visualisation modes, the external fixtures library and the hidden
// old-style project group; then the files named on the command line.

#include "app/gui_class.h"
#include "app/main_window_vis_host.h"
#include "app/page_font.h"
#include "widgets/text_room.h"
#include "visual/project/v_project.h"
#include "xml/xml_node.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The label belongs to its parent, which deletes it, so the fixed captions drop the returned
// pointer. Right alignment brings a caption up against the control to its right and replaces Qt's
// default of left and vertically centred.
QLabel* pageLabel(const QString& text, QWidget* parent, const QRect& geometry, bool rightAligned = false)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(pageFont());
    if (rightAligned)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Unlike pageLabel it sets no font, so the text keeps the one the parent hands down. Callers keep
// the pointer in a member, since these texts are rewritten while the window lives.
QLabel* valueLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

// Left unconnected here: the caller decides whether the button acts on pressed or on clicked.
QPushButton* pageButton(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setFont(pageFont());
    return button;
}

QLineEdit* pathEdit(QWidget* parent, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    return edit;
}

// "---" and the divisors 1, 2, 4, 8 as item data.
QComboBox* divisorCombo(QWidget* parent, const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setGeometry(geometry);
    // Item data, not the index, carries the divisor: "4x" stands at index 3 with data 4, and "---"
    // at index 0 with data 0. A reader of the data must handle 0 before dividing by it.
    combo->addItem(QStringLiteral("---"), 0);
    for (int d : { 1, 2, 4, 8 })
        combo->addItem(QStringLiteral("%1x").arg(d), d);
    return combo;
}

QSpinBox* areaSpin(QWidget* parent, const QRect& geometry)
{
    auto* spin = new QSpinBox(parent);
    spin->setGeometry(geometry);
    // The range has to come before the value: a new QSpinBox stops at 99, so 1000 set first would
    // be cut to 99.
    spin->setRange(100, 100000);
    spin->setValue(1000);
    return spin;
}

// The frame draws its line across the middle of the rectangle, so a height of 16 leaves space
// above and below it.
void horizontalLine(QWidget* parent, const QRect& geometry)
{
    auto* line = new QFrame(parent);
    line->setGeometry(geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}
} // namespace

// Needs the three group boxes and vis_project to exist. The order matters: the controls are made,
// then filled from the project's field, then connected to keepFieldInProject, and the command
// line's files come last because reading them uses the finished page.
void gui_class::buildVisualProjectControls()
{
    visHost = std::make_unique<main_window_vis_host>(this);

    QGroupBox* details = projectDetailsGroup;
    pageLabel(tr("Background image:"), details, QRect(40, 20, 171, 21));
    // Positions are relative to the group box. This caption ends at 250 + 111 = 361, nine pixels
    // before the combo box at 370.
    pageLabel(tr("darkened"), details, QRect(250, 20, 111, 21), true);
    bkDarkenCombo = divisorCombo(details, QRect(370, 20, 71, 21));
    bkBrowseButton = pageButton(tr("Browse"), details, QRect(460, 20, 111, 23));
    bkNoneButton = pageButton(tr("None"), details, QRect(590, 20, 111, 23));
    bkImageEdit = pathEdit(details, QRect(40, 50, 661, 22));
    pageLabel(tr("Sketch image:"), details, QRect(40, 90, 171, 21));
    pageLabel(tr("brightened"), details, QRect(250, 90, 111, 21), true);
    sketchBrightenCombo = divisorCombo(details, QRect(370, 90, 71, 21));
    sketchBrowseButton = pageButton(tr("Browse"), details, QRect(460, 90, 111, 23));
    sketchNoneButton = pageButton(tr("None"), details, QRect(590, 90, 111, 23));
    sketchImageEdit = pathEdit(details, QRect(40, 120, 661, 22));
    pageLabel(tr("Project area:"), details, QRect(40, 160, 101, 21), true);
    areaWidthSpin = areaSpin(details, QRect(150, 160, 81, 21));
    pageLabel(tr("mm    X"), details, QRect(240, 160, 51, 21));
    areaHeightSpin = areaSpin(details, QRect(300, 160, 81, 21));
    pageLabel(tr("mm"), details, QRect(400, 160, 41, 21));
    refreshFixturesButton = pageButton(tr("Refresh fixtures definition"), details, QRect(460, 156, 241, 31));
    // A disabled button emits no pressed signal, so the connection made below stays idle until the
    // button is enabled.
    refreshFixturesButton->setEnabled(false);
    horizontalLine(details, QRect(30, 200, 671, 16));
    pageLabel(tr("Number of fixtures:"), details, QRect(50, 220, 141, 16), true);
    fixturesCountLabel = valueLabel(QStringLiteral("0"), details, QRect(200, 220, 47, 16));
    pageLabel(tr("Number of groups:"), details, QRect(270, 220, 141, 16), true);
    groupsCountLabel = valueLabel(QStringLiteral("0"), details, QRect(420, 220, 47, 16));
    pageLabel(tr("Project status:"), details, QRect(490, 220, 101, 16), true);
    projectStatusLabel = valueLabel(tr("invalid!"), details, QRect(600, 220, 101, 16));
    horizontalLine(details, QRect(30, 240, 671, 16));
    hideMonitorBox = new QCheckBox(tr("Hide monitor window"), details);
    hideMonitorBox->setGeometry(520, 254, 181, 20);
    hideMonitorBox->setFont(pageFont());
    // Right to left puts the check box's square at the right end, at 520 + 181 = 701, in line with
    // the right edge of the buttons.
    hideMonitorBox->setLayoutDirection(Qt::RightToLeft);
    designModeButton = pageButton(tr("Design mode"), details, QRect(290, 290, 181, 31));
    visModeButton = pageButton(tr("Visualisation mode"), details, QRect(520, 290, 181, 31));
    visModeButton->setEnabled(false);
    // The picture buttons act as the mouse button goes down.
    connect(bkBrowseButton, &QPushButton::pressed, this, &gui_class::browseBkImage);
    connect(bkNoneButton, &QPushButton::pressed, this, &gui_class::clearBkImage);
    connect(sketchBrowseButton, &QPushButton::pressed, this, &gui_class::browseSketch);
    connect(sketchNoneButton, &QPushButton::pressed, this, &gui_class::clearSketch);
    connect(refreshFixturesButton, &QPushButton::pressed, vis_project, &v_project::refreshFixtLib);
    // startVisMode is overloaded, and qOverload<>() picks the form without arguments in both
    // connections; the checked flag that clicked carries is dropped.
    connect(designModeButton, &QPushButton::clicked, this, qOverload<>(&gui_class::startPrjMode));
    connect(visModeButton, &QPushButton::clicked, this, qOverload<>(&gui_class::startVisMode));

    pageLabel(tr("Status:"), libraryGroup, QRect(30, 30, 61, 21));
    libraryStatusLabel = valueLabel(tr("not read"), libraryGroup, QRect(90, 30, 109, 21));
    libraryReadButton = pageButton(tr("Read"), libraryGroup, QRect(630, 30, 81, 23));
    libraryBrowseButton = pageButton(tr("Browse"), libraryGroup, QRect(430, 30, 81, 23));
    widenToText(libraryBrowseButton); // up to the next button, 19 pixels on
    libraryReleaseButton = pageButton(tr("Release"), libraryGroup, QRect(530, 30, 81, 23));
    // Up to the field: room for "File:" as the copying tabs write it.
    pageLabel(tr("File:"), libraryGroup, QRect(30, 60, 49, 21));
    libraryFileEdit = pathEdit(libraryGroup, QRect(80, 60, 631, 21));
    connect(libraryBrowseButton, &QPushButton::clicked, this, &gui_class::browseLibrary);
    connect(libraryReadButton, &QPushButton::clicked, this, &gui_class::readLibrary);
    connect(libraryReleaseButton, &QPushButton::clicked, this, &gui_class::releaseLibrary);

    // Laid out like the library group, with the place of its Release button at 530 left empty.
    pageLabel(tr("Status:"), oldProjectGroup, QRect(30, 30, 61, 20));
    oldProjectStatusLabel = valueLabel(tr("not read"), oldProjectGroup, QRect(90, 30, 109, 20));
    oldProjectReadButton = pageButton(tr("Read"), oldProjectGroup, QRect(630, 30, 81, 23));
    oldProjectBrowseButton = pageButton(tr("Browse"), oldProjectGroup, QRect(430, 30, 81, 23));
    pageLabel(tr("File:"), oldProjectGroup, QRect(30, 60, 49, 21));
    oldProjectFileEdit = pathEdit(oldProjectGroup, QRect(80, 60, 631, 21));
    connect(oldProjectBrowseButton, &QPushButton::clicked, this, &gui_class::browseProject);
    connect(oldProjectReadButton, &QPushButton::clicked, this, &gui_class::readProject);

    // The field the project kept from the last page or configuration read.
    showField(vis_project->fieldNode());
    // Connected only after showField, so that filling one control cannot call keepFieldInProject
    // while the others still hold their starting values. textChanged reports text set by code as
    // well as typed text, so Browse and None need no extra call when they change these fields.
    for (QLineEdit* edit : { bkImageEdit, sketchImageEdit })
        connect(edit, &QLineEdit::textChanged, this, &gui_class::keepFieldInProject);
    for (QComboBox* combo : { bkDarkenCombo, sketchBrightenCombo })
        connect(combo, &QComboBox::currentIndexChanged, this, &gui_class::keepFieldInProject);
    // Emitted while the user types, for each value within the range: typing 2000 into an emptied
    // box reports 200 and then 2000, but not 2 or 20, which lie below the minimum of 100.
    for (QSpinBox* spin : { areaWidthSpin, areaHeightSpin })
        connect(spin, &QSpinBox::valueChanged, this, &gui_class::keepFieldInProject);

    // Files named on the command line; a project only with a library read.
    if (!vis_project->projectPath.isEmpty())
        oldProjectFileEdit->setText(vis_project->projectPath);
    // The path goes into the field first, so the page names the file being read, as when a user
    // picks it and presses Read.
    if (!vis_project->libraryPath.isEmpty()) {
        libraryFileEdit->setText(vis_project->libraryPath);
        readLibrary();
    }
    // Tested after readLibrary, so that it sees the state that call left the group in. With the
    // group disabled, the project's path stays in its field but is not read.
    if (oldProjectGroup->isEnabled() && !vis_project->projectPath.isEmpty())
        readProject();
}
