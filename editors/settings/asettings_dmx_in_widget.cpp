/*
 * Shows 512 check boxes over a bit mask in the controller's configuration data, where a set bit
 * means an unchecked box. refreshPage carries the image into the widgets, and boxChanged carries
 * one box back into the mask. The bulk tool in selectSome changes boxes and leaves the writing to
 * their monit signal. chgLimit hands a new channel limit to the controller, announces it and then
 * refreshes. The constructor builds the widgets before it connects them and fills them last; the
 * handlers that read the configuration return early while there is no controller.
 */
#include "editors/settings/asettings_dmx_in_widget.h"
#include "widgets/page_teardown.h"

#include "widgets/guarded_spin_box.h"
#include "widgets/widget_grid.h"
#include "widgets/text_room.h"
#include "editors/settings/m_check_box.h"
#include "model/zr733_controller_class.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {
constexpr int channelCount = 512;
constexpr int columns = 32;
constexpr int rows = channelCount / columns;
constexpr int cellSize = 24;

// The mask is a run of 32-bit words, lowest channel in the lowest bit: channel 37 is bit 5 of the
// word 4 bytes in (37 / 32 = 1, 37 % 32 = 5). The caller keeps n within 0..511.
bool maskBit(const u8* d, int n) { return (get32(d, img::dmxInMask + 4u * u32(n / 32)) >> (n % 32)) & 1u; }

void setMaskBit(u8* d, int n, bool set)
{
    const u32 at = img::dmxInMask + 4u * u32(n / 32);
    const u32 bit = 1u << (n % 32);
    // The whole word is read, changed in one bit and written back, so the other 31 channels keep
    // their settings.
    put32(d, at, set ? get32(d, at) | bit : get32(d, at) & ~bit);
}

// The control channel, or -1 when the active scenes have none.
int controlChannel(const u8* d)
{
    const u16 c = get16(d, img::asControlChannel);
    // The word is unsigned, so a value of 512 or more, 0xFFFF included, becomes -1, which matches
    // no channel index in the loops that compare against it.
    return c < channelCount ? c : -1;
}
} // namespace

asettings_dmx_in_widget::asettings_dmx_in_widget(QWidget* parent)
    : QWidget(parent)
{
    build();
    connect(limitSpin, &QSpinBox::editingFinished, this, &asettings_dmx_in_widget::chgLimit);
    // These boxes start unchecked and their spin boxes start disabled in buildTools, so the two
    // agree before the first toggle.
    connect(stepCheck, &QCheckBox::toggled, stepSpin, &QWidget::setEnabled);
    connect(rangeCheck, &QCheckBox::toggled, rangeStart, &QWidget::setEnabled);
    connect(rangeCheck, &QCheckBox::toggled, rangeEnd, &QWidget::setEnabled);
    connect(executeButton, &QPushButton::clicked, this, &asettings_dmx_in_widget::selectSome);
    connect(rangeStart, &guardedSpinBox::valueAccepted, this, &asettings_dmx_in_widget::validStart);
    connect(rangeEnd, &guardedSpinBox::valueAccepted, this, &asettings_dmx_in_widget::validEnd);
    refreshPage();
}
asettings_dmx_in_widget::~asettings_dmx_in_widget() { silenceForTeardown(this); }


void asettings_dmx_in_widget::build()
{
    auto* limitLabel = new QLabel(tr("Limit input DMX channels to:"), this);
    limitLabel->setGeometry(110, 8, 330, 24);
    limitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* explanation = new QLabel(tr("Checked channels can set scenes' and masks' phases"), this);
    explanation->setGeometry(10, 38, 820, 22);
    explanation->setAlignment(Qt::AlignCenter);
    limitSpin = new QSpinBox(this);
    limitSpin->setGeometry(450, 8, 80, 24);
    limitSpin->setRange(0, channelCount);
    limitSpin->setValue(channelCount);
    buildGrid();
    buildTools();
}

void asettings_dmx_in_widget::buildGrid()
{
    grid = new widget_grid(rows, columns, this);
    grid->setGeometry(10, 64, 824, 414);
    grid->setGridStyle(Qt::DotLine);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList columnHeaders;
    for (int c = 0; c < columns; ++c)
        columnHeaders << QString::number(c + 1);
    QStringList rowHeaders;
    // A box's 1-based channel number is the sum of its two headers: row "+32" and column "6" meet
    // at channel 38, which is index 37.
    for (int r = 0; r < rows; ++r)
        rowHeaders << QStringLiteral("+%1").arg(r * columns);
    grid->setHorizontalHeaderLabels(columnHeaders);
    grid->setVerticalHeaderLabels(rowHeaders);
    // The minimum section sizes come before the widths and heights, because a header does not make
    // a section smaller than its minimum.
    grid->horizontalHeader()->setMinimumSectionSize(cellSize);
    grid->verticalHeader()->setMinimumSectionSize(cellSize);
    for (int c = 0; c < columns; ++c)
        grid->setColumnWidth(c, cellSize);
    for (int r = 0; r < rows; ++r)
        grid->setRowHeight(r, cellSize);
    // Every box may show the control channel's colour; only the control
    // channel's box fills its background with it.
    QPalette palette = QPalette();
    // The colour sits in a role that refreshPage gives to the control channel's box alone,
    // together with automatic background filling.
    palette.setBrush(QPalette::AlternateBase, QBrush(controlColor()));
    // Column by column, as the grid is read: channel n at row n / 32.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const int n = r * columns + c;
            auto* box = new mCheckBox(grid);
            box->setPalette(palette);
            boxes[size_t(n)] = box;
            grid->setCellWidget(r, c, box);
            // n is captured by value, so each box reports its own index after the loop has moved
            // on.
            connect(box, &mCheckBox::monit, this, [this, n] { boxChanged(n); });
        }
}

void asettings_dmx_in_widget::buildTools()
{
    auto* chooseAll = new QLabel(tr("Choose all"), this);
    chooseAll->setGeometry(10, 490, 90, 24);
    stepCheck = new QCheckBox(tr("or choose every"), this);
    stepCheck->setGeometry(100, 490, 160, 24);
    stepSpin = new QSpinBox(this);
    stepSpin->setGeometry(260 + widenToText(stepCheck), 490, 60, 24);
    // The step starts at 2, since a step of 1 is what selectSome uses while this choice is
    // unchecked.
    stepSpin->setRange(2, 256);
    stepSpin->setEnabled(false);
    rangeCheck = new QCheckBox(tr("In range from"), this);
    rangeCheck->setGeometry(350, 490, 150, 24);
    // The range covers the output channels in use; each refresh follows them.
    rangeStart = new guardedSpinBox(this);
    rangeStart->setGeometry(500, 490, 70, 24);
    rangeStart->setRange(1, channelCount);
    rangeStart->setValue(1);
    rangeStart->setEnabled(false);
    auto* toLabel = new QLabel(tr("to"), this);
    toLabel->setGeometry(580, 490, 30, 24);
    toLabel->setAlignment(Qt::AlignCenter);
    rangeEnd = new guardedSpinBox(this);
    rangeEnd->setGeometry(615, 490, 70, 24);
    rangeEnd->setRange(1, channelCount);
    rangeEnd->setValue(channelCount);
    rangeEnd->setEnabled(false);

    selectRadio = new QRadioButton(tr("Select"), this);
    selectRadio->setGeometry(10, 530, 110, 24);
    deselectRadio = new QRadioButton(tr("Deselect"), this);
    deselectRadio->setGeometry(130, 530, 120, 24);
    // The three radio buttons share one parent, so Qt keeps them exclusive; with one checked from
    // the start, selectSome has to test only two of them.
    deselectRadio->setChecked(true);
    invertRadio = new QRadioButton(tr("Invert"), this);
    invertRadio->setGeometry(260, 530, 110, 24);
    executeButton = new QPushButton(tr("Execute!"), this);
    executeButton->setFont(QFont(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false));
    executeButton->setGeometry(400, 526, 150, 32);
}

void asettings_dmx_in_widget::boxChanged(int n)
{
    if (!zr733_controller || n < 0 || n >= channelCount)
        return;
    // The sense is inverted: checking a box clears its bit and unchecking it sets the bit.
    // refreshPage must read it with the same inversion.
    setMaskBit(zr733_controller->confData, n, boxes[size_t(n)]->checkState() != Qt::Checked);
}

void asettings_dmx_in_widget::refreshPage()
{
    if (!zr733_controller)
        return;
    const u8* d = zr733_controller->confData;
    // A stored count of 0 is taken as 1 and one above 512 as 512, so both range boxes get bounds
    // that hold at least one channel.
    const int outputs = qBound(1, int(get16(d, img::dmxOutCount)), channelCount);
    rangeStart->setRange(1, outputs);
    rangeEnd->setRangeToLast(outputs);
    const int limit = get16(d, img::dmxInLimit);
    // Setting the value from code does not emit editingFinished, so this does not run chgLimit,
    // which itself ends in a refresh.
    limitSpin->setValue(limit);
    const int control = controlChannel(d);
    for (int i = 0; i < channelCount; ++i) {
        mCheckBox* box = boxes[size_t(i)];
        const bool isControl = i == control;
        box->setAutoFillBackground(isControl);
        // This branch comes before the limit is tested, so the control channel stays checked and
        // locked even when it lies at or beyond the limit.
        if (isControl) {
            box->setEnabled(false);
            box->setChecked(true);
            box->setBackgroundRole(QPalette::AlternateBase);
            box->setToolTip(tr("Active Scenes control channel"));
            allowControlChannel(zr733_controller->confData);
            continue;
        }
        // Unchanged properties are left alone: each change is an event.
        const QString tip = QString::number(i + 1);
        if (box->toolTip() != tip)
            box->setToolTip(tip);
        if (box->backgroundRole() != QPalette::Base)
            box->setBackgroundRole(QPalette::Base);
        // The limit is a count and i is 0-based: with a limit of 100, indexes 0 to 99 follow the
        // mask and can be edited, while index 100 and up are unchecked and disabled.
        if (i < limit) {
            box->setChecked(!maskBit(d, i));
            box->setEnabled(true);
        } else {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
}

void asettings_dmx_in_widget::chgLimit()
{
    if (!zr733_controller)
        return;
    zr733_controller->setDmxInLimit(limitSpin->value());
    // The signal goes out before the refresh, so whatever directly connected slots change in the
    // image, such as the control channel, is already there when the grid is drawn.
    emit inputLimitChanged(limitSpin->value());
    refreshPage();
}

void asettings_dmx_in_widget::validStart(int v)
{
    // A start beyond the end pushes the end along: start 40 with end 20 gives 40 to 40. validEnd
    // does the reverse, and as both only act on a strict crossing, equal values end the exchange.
    if (rangeEnd->value() < v)
        rangeEnd->setValue(v);
}

void asettings_dmx_in_widget::validEnd(int v)
{
    if (rangeStart->value() > v)
        rangeStart->setValue(v);
}

void asettings_dmx_in_widget::selectSome()
{
    if (!zr733_controller)
        return;
    enum {
        check,
        uncheck,
        invert
    } action
        = invertRadio->isChecked() ? invert
        : selectRadio->isChecked() ? check
                                   : uncheck;
    const int first = rangeCheck->isChecked() ? rangeStart->value() - 1 : 0;
    // Spin box values are 1-based and inclusive, indexes 0-based. Without a range the run ends at
    // the input limit, and a limit of 0 gives -1, so the loop does not run.
    const int last = qMin(rangeCheck->isChecked() ? rangeEnd->value() - 1 : limitSpin->value() - 1, channelCount - 1);
    const int step = stepCheck->isChecked() ? stepSpin->value() : 1;
    // The control channel always may set phases: no tool takes that away.
    const int control = controlChannel(zr733_controller->confData);
    // Steps count from the first channel of the run: range 10 to 20 with step 4 visits indexes 9,
    // 13 and 17, which are channels 10, 14 and 18.
    for (int n = qMax(0, first); n <= last; n += step) {
        if (n == control)
            continue;
        mCheckBox* box = boxes[size_t(n)];
        switch (action) {
        case check:
            box->setChecked(true);
            break;
        case uncheck:
            box->setChecked(false);
            break;
        case invert:
            // Only an unchecked box becomes checked; any other state becomes unchecked.
            box->setChecked(box->checkState() == Qt::Unchecked);
            break;
        }
    }
}
