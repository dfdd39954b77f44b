// The active-scenes settings page: construction, the refresh from the image,
// the three numbers, the sector table and the reload after a file read.

#include "editors/settings/as_conf_widget.h"
#include "widgets/page_teardown.h"

#include "editors/settings/as_conf_delegate.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/pastel_palette.h"
#include "model/zr733_controller_class.h"
#include "visual/project/v_project.h"
#include "widgets/my_time_edit.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
constexpr int sectorCount = img::asSectorCount;
const QColor outsideColor(0xF0F0F0);
constexpr u16 notSetFade = 0xFFFF;
// The spin boxes' maxima: the 768 generated scenes end at scene 3071 at the
// latest, the 16 generated events at event 2047; the control channel's may
// be lowered by the DMX input limit.
constexpr int sceneMax = 2304;
constexpr int eventMax = 1008;
constexpr int controlMax = 512;

// The three numbers of the spin boxes, 1-based: the first scene, the first
// internal event (1 "not set") and the control channel.
bool anyNumberSet(int scene, int event, int control) { return scene != 0 || event != 1 || control != 0; }
bool allNumbersSetIn(int scene, int event, int control) { return scene != 0 && event != 1 && control != 0; }

QSpinBox* makeSpin(QWidget* parent, const QRect& geometry, int minimum, int maximum, const QString& special)
{
    auto* spin = new QSpinBox(parent);
    spin->setGeometry(geometry);
    spin->setRange(minimum, maximum);
    spin->setSpecialValueText(special);
    return spin;
}

MyTimeEdit* makeFadeEdit(QWidget* parent, const QRect& geometry)
{
    auto* edit = new MyTimeEdit(parent);
    edit->setGeometry(geometry);
    edit->setDisplayFormat(QStringLiteral("hh'[h] 'mm'[m] 'ss'.'zzz'[s]'"));
    // All ones stands for "not set", never for a time.
    edit->setMaximumTime(tenthsToTime(notSetFade - 1));
    return edit;
}

// Image words shown 1-based in a spin box whose 0 means "not set".
int shown(u16 stored) { return int((unsigned(stored) + 1u) % 65536u); }
} // namespace

as_conf_widget::as_conf_widget(QWidget* parent, std::optional<bool> checked)
    : QGroupBox(parent)
{
    build();
    connect(sceneSpin, &QSpinBox::valueChanged, this, &as_conf_widget::saveScStart);
    connect(eventSpin, &QSpinBox::valueChanged, this, &as_conf_widget::saveEvStart);
    connect(controlSpin, &QSpinBox::valueChanged, this, &as_conf_widget::saveThChnl);
    connect(groupsButton, &QPushButton::clicked, this, &as_conf_widget::createGroupsForAS);
    connect(composeButton, &QPushButton::clicked, this, &as_conf_widget::composeCompoundScens);
    connect(applyButton, &QPushButton::clicked, this, &as_conf_widget::applyActiveScenes);
    for (int which = 0; which < 2; ++which) {
        MyTimeEdit* edit = which == 0 ? fadeUpEdit : fadeDownEdit;
        connect(edit, &MyTimeEdit::timeChanged, this, [this, which, edit](QTime&) {
            fadeSet[size_t(which)] = true;
            edit->setSpecialValueText(QString());
        });
    }
    connect(delegate, &as_conf_delegate::forceRefresh, this, qOverload<>(&as_conf_widget::refresh));
    connect(this, &QGroupBox::toggled, this, qOverload<bool>(&as_conf_widget::refresh));
    if (zr733_controller)
        connect(zr733_controller, &zr733_controller_class::readFileFinished, this, &as_conf_widget::configRead);
    // Building the page shows the image and writes nothing into it. A page
    // built over a configuration already read (a language change, a file
    // named at start) shows its settings, fade times and enabled state as
    // the page it replaces did; over a cleared one nothing is set and the
    // box starts unchecked.
    const u8* d = zr733_controller ? zr733_controller->confData : nullptr;
    as_conf_state start = stateOf(d);
    if (checked)
        start.checked = *checked;
    if (d)
        limitControlChannel(get16(d, img::dmxInLimit));
    refreshView(false);
    {
        const QSignalBlocker quiet(this);
        setChecked(start.checked);
    }
    if (isChecked())
        refreshView(false);
    if (d) {
        showFade(0, start.fadeUp);
        showFade(1, start.fadeDown);
    }
}

as_conf_widget::~as_conf_widget() { silenceForTeardown(this); }

std::array<int, 3> as_conf_widget::shownNumbers(const u8* d)
{
    return { qBound(0, shown(get16(d, img::asFirstScene)), sceneMax),
        qBound(1, shown(get16(d, img::asFirstEvent)), eventMax),
        qBound(0, shown(get16(d, img::asControlChannel)), controlMax) };
}

as_conf_state as_conf_widget::stateOf(const u8* d)
{
    as_conf_state state;
    if (!d)
        return state;
    const std::array<int, 3> n = shownNumbers(d);
    state.checked = anyNumberSet(n[0], n[1], n[2]);
    state.fadeUp = get16(d, img::asFadeUp);
    state.fadeDown = get16(d, img::asFadeDown);
    return state;
}

bool as_conf_widget::compoundEditable(const u8* d, bool checked)
{
    if (!d)
        return false;
    const std::array<int, 3> n = shownNumbers(d);
    return checked && allNumbersSetIn(n[0], n[1], n[2]);
}

bool as_conf_widget::allNumbersSet() const
{
    return allNumbersSetIn(sceneSpin->value(), eventSpin->value(), controlSpin->value());
}

bool as_conf_widget::compoundEditable() const { return isChecked() && allNumbersSet(); }

// All ones is a fade never given (a cleared configuration): shown as "not
// set" until the user gives one, so that Apply cannot hand the generated
// scenes a fade of 1 h 49 m the user never chose.
void as_conf_widget::showFade(int which, u16 stored)
{
    MyTimeEdit* edit = which == 0 ? fadeUpEdit : fadeDownEdit;
    const QSignalBlocker quiet(edit);
    fadeLoadedFrom[size_t(which)] = stored;
    fadeSet[size_t(which)] = stored != notSetFade;
    edit->setSpecialValueText(fadeSet[size_t(which)] ? QString() : tr("not set"));
    edit->setTime(fadeSet[size_t(which)] ? tenthsToTime(stored) : QTime(0, 0));
}

void as_conf_widget::showStoredFades(bool all)
{
    const u8* d = zr733_controller ? zr733_controller->confData : nullptr;
    if (!d)
        return;
    for (int which = 0; which < 2; ++which) {
        const u16 stored = get16(d, which == 0 ? img::asFadeUp : img::asFadeDown);
        if (all || stored != fadeLoadedFrom[size_t(which)])
            showFade(which, stored);
    }
}

void as_conf_widget::build()
{
    setTitle(tr("Enable active scenes"));
    setCheckable(true);
    setChecked(false);

    auto* label = new QLabel(tr("Starting from scene"), this);
    label->setGeometry(60, 80, 170, 21);
    sceneSpin = makeSpin(this, QRect(240, 80, 120, 21), 0, sceneMax, tr("not set"));
    label = new QLabel(tr("Starting int. event no."), this);
    label->setGeometry(60, 120, 170, 21);
    eventSpin = makeSpin(this, QRect(240, 120, 120, 21), 1, eventMax, tr("not set"));
    label = new QLabel(tr("Control channel no."), this);
    label->setGeometry(60, 160, 170, 21);
    controlSpin = makeSpin(this, QRect(240, 160, 120, 21), 0, controlMax, tr("not set"));
    // Each number refreshes the page and decides whether compound scenes
    // can be edited: taken when finished (Enter, leaving the box) or
    // stepped. 15 typed as the first event would pass through 1, "not set".
    for (QSpinBox* spin : { sceneSpin, eventSpin, controlSpin })
        spin->setKeyboardTracking(false);
    label = new QLabel(tr("Fade Up Time:"), this);
    label->setGeometry(60, 200, 120, 20);
    fadeUpEdit = makeFadeEdit(this, QRect(190, 200, 170, 20));
    label = new QLabel(tr("Fade Down Time:"), this);
    label->setGeometry(60, 240, 120, 20);
    fadeDownEdit = makeFadeEdit(this, QRect(190, 240, 170, 20));

    label = new QLabel(tr("Sector ranges"), this);
    label->setGeometry(530, 25, 131, 21);
    sectorTable = new QTableWidget(this);
    // Hidden before the rows come: a hidden header measures none of their labels.
    sectorTable->verticalHeader()->hide();
    sectorTable->setRowCount(sectorCount);
    sectorTable->setColumnCount(3);
    sectorTable->setGeometry(440, 60, 325, 508);
    sectorTable->setHorizontalHeaderLabels({ tr("Sector"), tr("Channel from"), tr("Channel to") });
    sectorTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sectorTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    sectorTable->setColumnWidth(0, 70);
    sectorTable->setColumnWidth(fromColumn, 110);
    sectorTable->setColumnWidth(toColumn, 110);
    for (int row = 0; row < sectorCount; ++row)
        for (int column = 0; column < 3; ++column)
            sectorTable->setItem(row, column, new QTableWidgetItem);
    delegate = new as_conf_delegate(sectorTable);
    sectorTable->setItemDelegate(delegate);

    groupsButton = new QPushButton(tr("Generate groups for visual project"), this);
    groupsButton->setGeometry(60, 390, 301, 41);
    composeButton = new QPushButton(tr("Compose compound scenes"), this);
    composeButton->setGeometry(60, 460, 301, 41);
    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setGeometry(60, 530, 301, 41);
}

void as_conf_widget::refresh(bool) { refresh(); }

void as_conf_widget::refresh() { refreshView(true); }

// A stored value its spin box cannot show is replaced by the one it shows
// (unless `normalize` is false), so that the image says what the page
// shows. The saves that loading the boxes runs are folded into this refresh.
void as_conf_widget::refreshView(bool normalize)
{
    if (refreshing || !zr733_controller)
        return;
    refreshing = true;
    const u8* d = zr733_controller->confData;
    {
        const QSignalBlocker blockScene(normalize ? nullptr : sceneSpin);
        const QSignalBlocker blockEvent(normalize ? nullptr : eventSpin);
        const QSignalBlocker blockControl(normalize ? nullptr : controlSpin);
        sceneSpin->setValue(shown(get16(d, img::asFirstScene)));
        eventSpin->setValue(shown(get16(d, img::asFirstEvent)));
        controlSpin->setValue(shown(get16(d, img::asControlChannel)));
    }
    if (normalize) {
        storeScene(sceneSpin->value());
        storeEvent(eventSpin->value());
        storeControl(controlSpin->value());
    }
    refreshing = false;

    // Unticked, the box has disabled every control in it: a refresh must
    // not hand the user back a button of the feature switched off.
    const bool usable = compoundEditable();
    emit compoundEditEnabled(usable);
    // Asked every time: the project may have changed since. Quietly: this
    // runs at every refresh and read, and opening the show or the
    // visualisation already warns of incomplete fixtures, once.
    const bool projectComplete = vis_project && vis_project->isComplete();
    groupsButton->setEnabled(projectComplete && usable);
    composeButton->setEnabled(usable);
    applyButton->setEnabled(usable);
    showSectors();
    showStoredFades(false);
}

void as_conf_widget::showSectors()
{
    const u8* d = zr733_controller->confData;
    for (int s = 0; s < sectorCount; ++s) {
        const u16 from = get16(d, img::asSector(s));
        const u16 to = get16(d, img::asSector(s) + 2);
        QTableWidgetItem* number = sectorTable->item(s, 0);
        number->setText(QStringLiteral("%1").arg(s + 1));
        number->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        number->setBackground(QBrush(from > 511 || to > 511 ? outsideColor : QColor(pastelPalette[s])));
        number->setFlags(number->flags() & ~Qt::ItemIsEditable);
        sectorTable->item(s, fromColumn)->setText(from <= 512 ? QString::number(from + 1) : tr("Not set"));
        sectorTable->item(s, toColumn)->setText(to <= 512 ? QString::number(to + 1) : tr("Not set"));
    }
}

int as_conf_widget::shownBound(int row, int column) const
{
    const QTableWidgetItem* item = sectorTable->item(row, column);
    bool number = false;
    const int value = item ? item->text().toInt(&number) : 0;
    return number ? value : 0;
}

void as_conf_widget::storeScene(int v) { put16(zr733_controller->confData, img::asFirstScene, u16(v - 1)); }

// Event 1024, the power-on event, is never a range event: 1 means none.
void as_conf_widget::storeEvent(int v)
{
    put16(zr733_controller->confData, img::asFirstEvent, v == 1 ? u16(0xFFFF) : u16(v - 1));
}

void as_conf_widget::storeControl(int v) { put16(zr733_controller->confData, img::asControlChannel, u16(v - 1)); }

void as_conf_widget::saveScStart(int v)
{
    storeScene(v);
    refresh();
}

void as_conf_widget::saveEvStart(int v)
{
    storeEvent(v);
    refresh();
}

void as_conf_widget::saveThChnl(int v)
{
    storeControl(v);
    refresh();
}

// The channel as stored: the box may already show it limited (see
// limitControlChannel).
void as_conf_widget::setControlChannelMax(int limit)
{
    const int noted
        = zr733_controller ? shown(get16(zr733_controller->confData, img::asControlChannel)) : controlSpin->value();
    limitControlChannel(limit);
    if (noted > limit)
        saveThChnl(controlSpin->maximum());
}

void as_conf_widget::limitControlChannel(int limit)
{
    const QSignalBlocker quiet(controlSpin);
    controlSpin->setRange(0, limit >= controlMax ? controlMax : qMax(0, limit));
}

// A bound editor finished: the other bound of the row follows in the view
// and in the image, and the level-set editor learns whether the sector is set.
void as_conf_widget::changeRange()
{
    const int row = sectorTable->currentRow();
    const int column = sectorTable->currentColumn();
    if (row < 0 || row >= sectorCount || (column != fromColumn && column != toColumn) || !zr733_controller)
        return;
    const int g = shownBound(row, column);
    if (editPage)
        editPage->sectorSet[row] = g > 0;
    u8* d = zr733_controller->confData;
    if (column == fromColumn && shownBound(row, toColumn) < g) {
        sectorTable->item(row, toColumn)->setText(QString::number(g));
        put16(d, img::asSector(row) + 2, u16(g - 1));
    } else if (column == toColumn && shownBound(row, fromColumn) > g) {
        sectorTable->item(row, fromColumn)->setText(QString::number(g));
        put16(d, img::asSector(row), u16(g - 1));
    }
}

void as_conf_widget::configRead()
{
    const u8* d = zr733_controller->confData;
    if (get16(d, img::asControlChannel) <= 511)
        setChecked(true);
    refresh();
    composeCompoundScens();
    if (editPage)
        editPage->refresh();
    showStoredFades(true);
}
