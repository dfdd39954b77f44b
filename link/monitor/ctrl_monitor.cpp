/*
 * Polls the connected controller and shows its inputs, DMX levels and internal states in separate
 * windows. showWindow prepares a window, sets its bit in shownWindows and starts the ticker, whose
 * overflow runs reload. reload reads into the windows' buffers and updates the cells that changed,
 * while refreshSh redraws from those buffers without a request. stopSh closes windows after a stop
 * click, a failed read or a lost connection, and stops the ticker with the last one. Windows can
 * close in the middle of this work, so their pointers are tested again after reads.
 */
#include "ctrl_monitor.h"

#include "btn_lbl.h"
#include "dmx_value_class.h"
#include "in_key_class.h"
#include "internal_states_texts.h"
#include "link/protocol/monitor_kinds.h"
#include "model/zr733_controller_class.h"
#include "seams/aux_window_place.h"
#include "seams/prompt.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

namespace {
constexpr int dmxChannels = 512;
// 512 channels at ten to a row need 52 rows; the last one holds only channels 510 and 511, counted
// from 0.
constexpr int dmxRows = 52;
constexpr int dmxColumns = 10;

bool connectedNow() { return zr733_controller && zr733_controller->isConnected(); }
} // namespace

ctrl_monitor::ctrl_monitor(QWidget* parent)
    : QGroupBox(parent)
    , inputsButton(new QPushButton(tr("Show inputs' states"), this))
    , dmxInButton(new QPushButton(tr("Show input DMX values"), this))
    , dmxOutButton(new QPushButton(tr("Show output DMX values"), this))
    , statesButton(new QPushButton(tr("Show internal states"), this))
    , refreshLabel(new QLabel(tr("Refresh rate (ms)"), this))
    , refreshSpin(new QSpinBox(this))
{
    setTitle(tr("Controller Monitoring"));
    setAutoFillBackground(true);
    refreshLabel->setGeometry(20, 25, 130, 24);
    refreshLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    refreshSpin->setGeometry(160, 25, 70, 25);
    refreshSpin->setRange(1, 100);
    // The suffix only changes what is displayed: a value of 5 reads as 500, and the code
    // multiplies by 100 to get the same milliseconds.
    refreshSpin->setSuffix(QStringLiteral("00"));
    refreshSpin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPushButton* buttons[] = { inputsButton, dmxInButton, dmxOutButton, statesButton };
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(30, 60 + 40 * i, 200, 30);

    connect(refreshSpin, &QSpinBox::valueChanged, this, &ctrl_monitor::changeRefresh);
    // Each button opens its window from the box: the window leaves the box
    // in reach for the next button.
    for (const u16 flag : { u16(shInputs), u16(shDmxIn), u16(shDmxOut), u16(shStates) }) {
        QPushButton* button = buttonFor(flag);
        connect(button, &QPushButton::clicked, this, [this, flag, button] { showWindow(flag, button); });
    }
    // The controller must exist before this box is built, or a lost connection is noticed only
    // when reload next runs.
    if (zr733_controller)
        connect(zr733_controller, &zr733_controller_class::setConnectionStatus, this, &ctrl_monitor::connChange);

    // 64 backgrounds running from a light blue (192, 192, 255) to a light yellow (255, 255, 192).
    // The DMX cells get a pointer to this list, so it belongs to the box and has to outlive them.
    for (int i = 0; i < 64; ++i) {
        auto* p = new QPalette;
        p->setBrush(QPalette::All, QPalette::Window, QBrush(QColor(192 + i, 192 + i, 255 - i)));
        valuePalettes.append(p);
    }
}

ctrl_monitor::~ctrl_monitor()
{
    // No tick may reach a box being destroyed, and no window outlives it.
    QObject::disconnect(&ticker, nullptr, nullptr, nullptr);
    ticker.shutDown();
    for (QPointer<pokaz>* w : { &inputsWindow, &dmxOutWindow, &dmxInWindow, &statesWindow })
        delete w->data();
    // Last, because the DMX cells in the windows deleted above were given the address of this
    // list.
    qDeleteAll(valuePalettes);
}

// Returns the member itself, so that callers can fill or clear it. Any flag other than the first
// three, a combination included, ends up at the states window.
QPointer<pokaz>& ctrl_monitor::windowFor(u16 flag)
{
    switch (flag) {
    case shInputs:
        return inputsWindow;
    case shDmxIn:
        return dmxInWindow;
    case shDmxOut:
        return dmxOutWindow;
    default:
        return statesWindow;
    }
}

QPushButton* ctrl_monitor::buttonFor(u16 flag)
{
    switch (flag) {
    case shInputs:
        return inputsButton;
    case shDmxIn:
        return dmxInButton;
    case shDmxOut:
        return dmxOutButton;
    default:
        return statesButton;
    }
}

bool ctrl_monitor::firmwareAtLeast(u32 version) const
{
    return zr733_controller && zr733_controller->firmwareAtLeast(version);
}

void ctrl_monitor::changeRefresh(int value) { ticker.interval = quint32(value) * 100; }

void ctrl_monitor::shInputsClicked() { showWindow(shInputs); }
void ctrl_monitor::shDmxInClicked() { showWindow(shDmxIn); }
void ctrl_monitor::shDmxOutClicked() { showWindow(shDmxOut); }
void ctrl_monitor::shStatesClicked() { showWindow(shStates); }
void ctrl_monitor::stopShInputs() { stopSh(shInputs); }
void ctrl_monitor::stopShDmxOut() { stopSh(shDmxOut); }
void ctrl_monitor::stopShDmxIn() { stopSh(shDmxIn); }
void ctrl_monitor::stopShStates() { stopSh(shStates); }

void ctrl_monitor::connChange(bool connected)
{
    // A new connection opens nothing by itself; only a loss needs action.
    if (!connected)
        stopSh(shAll);
}

// Opens the window of one flag, or closes it when it is already open. The order matters: checks,
// preparing, setting the flag, first read, ticker, and only then showing, so that a failure on the
// way leaves no window on screen.
void ctrl_monitor::showWindow(u16 flag, const QWidget* opener)
{
    if (shownWindows & flag) {
        stopSh(flag);
        return;
    }
    if (!connectedNow()) {
        prompt().information(this, tr("Controller error"), tr("Not connected!"));
        return;
    }
    // The states window has its own minimum version and leaves the others open. For the other
    // kinds, firmware below severalWindowsFirmware serves one window at a time, so whatever is
    // open is closed first.
    if (flag == shStates) {
        if (!firmwareAtLeast(statesFirmware)) {
            prompt().information(
                this, tr("Improper version"), tr("This feature requests firmware version 3.00.0004 or higher!"));
            return;
        }
    } else if (!firmwareAtLeast(severalWindowsFirmware)) {
        stopSh(shownWindows);
    }

    // A reference, not a copy: when stopSh clears the pointer during a read, the tests below see
    // it.
    QPointer<pokaz>& window = windowFor(flag);
    if (!window)
        window = new pokaz(flag, this);
    pokaz* w = window;
    bool prepared = true;
    switch (flag) {
    case shInputs:
        prepared = prepareInputs(w);
        break;
    case shDmxIn:
    case shDmxOut:
        prepared = prepareDmx(w, flag);
        break;
    default:
        prepareStates(w);
        break;
    }
    // If stopSh closed the window while it was being prepared, the pointer is null by now and no
    // longer equals w, so nothing is deleted here.
    if (!prepared) {
        // No half-built window stays behind with its pointer set.
        if (window == w) {
            delete w;
            window = nullptr;
        }
        return;
    }

    // Button and flag are set before the first read: reload skips windows whose flag is missing,
    // and if that read fails stopSh takes both back.
    buttonFor(flag)->setEnabled(false);
    shownWindows |= flag;
    // The DMX cells are built only now, after the controller accepted the selection; setupDmxTable
    // ends with its own reload.
    if (flag == shDmxIn || flag == shDmxOut)
        setupDmxTable(w);
    else
        reload();
    if (!window)
        return; // the first read failed and closed it

    // A further window joins the running ticker and its rate. When the ticker has to be started,
    // the inputs and states windows take the rate from the spin box, while a DMX window uses the
    // interval already set.
    if (!ticker.running) {
        if (flag == shInputs || flag == shStates)
            ticker.interval = quint32(refreshSpin->value()) * 100;
        connect(&ticker, &timeCount_class::overflow, this, &ctrl_monitor::reload, Qt::UniqueConnection);
        ticker.startTicking();
    }
    window->table->show();
    // reload touches only cells whose value differs from the buffer, so an input or channel still
    // at its initial value has not been drawn yet. This draws them all once. The states window was
    // already redrawn by reload.
    if (flag != shStates)
        refreshSh(flag);
    // Beside the main window's page and clear of the other windows open,
    // and of the control it was opened with, as far as the screen has room.
    placeAuxWindow(window, this, AuxPlace::beside, opener);
    window->show();
    if (flag == shDmxOut)
        emit dmxOutWindowOpened(window);
}

// Brings back a window that is open but hidden. False means there was nothing to bring back: not
// open, or visible already.
bool ctrl_monitor::showHidden(u16 flag)
{
    pokaz* w = (shownWindows & flag) ? windowFor(flag).data() : nullptr;
    if (!w || !w->isHidden())
        return false;
    w->show();
    return true;
}

bool ctrl_monitor::prepareInputs(pokaz* w)
{
    w->setWindowTitle(tr("Inputs' states"));
    w->setFixedSize(242, 326);
    w->table = new QTableWidget(6, 4, w);
    w->table->hide();
    // Read before the cells are made: without the configuration the window is given up. Each input
    // takes 4 bytes, so input 5 starts at byte 20.
    u8 types[mon::inputConfigSize] = {};
    if (zr733_controller->monitorRead(monInputConfig, types) != 0)
        return false;
    for (int i = 0; i < 24; ++i)
        inputConfig[size_t(i)] = geti32(types, u32(4 * i));
    // Queued, so that stopSh closes the window only after its button has finished handling the
    // click.
    connect(w->pbStop, &QPushButton::clicked, this, &ctrl_monitor::stopShInputs, Qt::QueuedConnection);
    w->allocateBuffer(24);
    QTableWidget* t = w->table;
    t->move(0, 21);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 4; ++c)
        t->setColumnWidth(c, 59);
    for (int r = 0; r < 6; ++r) {
        t->setRowHeight(r, 50);
        // Inputs run row by row: row 2, column 3 is input 11. reload and refreshSh find the cell
        // again with i / 4 and i % 4, so the three must agree.
        for (int c = 0; c < 4; ++c)
            t->setCellWidget(r, c, new inKey_class(4 * r + c, t));
    }
    t->resize(w->width() - 2, w->height() - 22);
    return true;
}

bool ctrl_monitor::prepareDmx(pokaz* w, u16 flag)
{
    w->allocateBuffer(dmxChannels);
    if (flag == shDmxIn) {
        connect(w->pbStop, &QPushButton::clicked, this, &ctrl_monitor::stopShDmxIn, Qt::QueuedConnection);
        w->setWindowTitle(tr("Input DMX values"));
    } else {
        connect(w->pbStop, &QPushButton::clicked, this, &ctrl_monitor::stopShDmxOut, Qt::QueuedConnection);
        w->setWindowTitle(tr("Output DMX values"));
    }
    w->table = new QTableWidget(dmxRows, dmxColumns, w);
    w->table->hide();
    // Only the selection is sent; no data comes back, hence the null buffer. On failure showWindow
    // discards the window.
    if (zr733_controller->monitorRead(flag == shDmxIn ? monSelectDmxIn : monSelectDmxOut, nullptr) != 0)
        return false;
    w->resize(452, 566);
    w->setFixedWidth(452);
    return true;
}

// Unlike the other two, this sends no request and so cannot fail; the first block is read by
// reload.
void ctrl_monitor::prepareStates(pokaz* w)
{
    w->allocateBuffer(mon::statesMaxLength); // zeroed: reads as empty until a block arrives
    w->received = 0;
    w->table = new QTableWidget(5, 2, w);
    QTableWidget* t = w->table;
    t->hide();
    connect(w->pbStop, &QPushButton::clicked, this, &ctrl_monitor::stopShStates, Qt::QueuedConnection);
    w->setWindowTitle(tr("Internal states"));
    w->setMinimumSize(200, 82);
    t->move(0, 21);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setColumnWidth(0, 59);
    t->setColumnWidth(1, 270);
    const char* rows[] = { QT_TR_NOOP("Active states"), QT_TR_NOOP("Active scenes"), QT_TR_NOOP("Active programs"),
        QT_TR_NOOP("Active masks"), QT_TR_NOOP("Active delays") };
    for (int r = 0; r < 5; ++r) {
        t->setRowHeight(r, 60);
        auto* header = new btn_lbl(t);
        header->label->setText(tr(rows[r]));
        t->setCellWidget(r, 0, header);
        auto* pane = new QTextEdit(t);
        pane->setReadOnly(true);
        pane->setLineWrapMode(QTextEdit::WidgetWidth);
        QPalette p = pane->palette();
        p.setColor(QPalette::Base, QColor(243, 255, 243));
        pane->setPalette(p);
        pane->setAutoFillBackground(true);
        t->setCellWidget(r, 1, pane);
    }
    // A row's name wraps at its blanks: its column is made wide enough for
    // the longest word, and the window wider by as much, so that no word is
    // cut and the panes keep their width.
    int nameRoom = 0;
    for (int r = 0; r < 5; ++r) {
        const QLabel* name = qobject_cast<btn_lbl*>(t->cellWidget(r, 0))->label;
        // The name stands 2 pixels short of its cell, inside its margins,
        // with a pixel of air on either side.
        for (const QString& word : name->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            nameRoom = qMax(nameRoom, name->fontMetrics().horizontalAdvance(word) + 2 * name->margin() + 2 + 2);
    }
    // With a longest word of 70 pixels and a margin of 3, nameRoom is 70 + 6 + 2 + 2 = 80. The
    // column grows by 21 from 59 to 80, and the window from 334 to 355. Short words leave both as
    // they are.
    const int extra = qMax(0, nameRoom - t->columnWidth(0));
    t->setColumnWidth(0, t->columnWidth(0) + extra);
    w->resize(334 + extra, 324);
    // A person cannot drag it shorter than shows every row's name whole
    // above its button and a line of its value: below that the rows' names
    // were cut and ran into each other. In every language that is about
    // half the height of a 720-line screen, and all five rows stay in
    // sight at once, with nothing to scroll.
    w->setMinimumSize(200, w->minimumSizeHint().height());
}

void ctrl_monitor::setupDmxTable(pokaz* window)
{
    QTableWidget* t = window->table;
    t->move(0, 21);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < dmxColumns; ++c) {
        t->setColumnWidth(c, 40);
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("+%1").arg(c + 1)));
    }
    const bool output = window->kind == shDmxOut;
    for (int r = 0; r < dmxRows; ++r) {
        t->setRowHeight(r, 26);
        // Row and column headers add up to the channel number counted from 1: row 12 shows 120 and
        // column 3 shows +4, which is channel 124, held at index 123.
        auto* item = new QTableWidgetItem(QStringLiteral("%1").arg(10 * r));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setVerticalHeaderItem(r, item);
        for (int c = 0; c < dmxColumns && 10 * r + c < dmxChannels; ++c)
            t->setCellWidget(r, c, new dmx_value_class(10 * r + c, output, &valuePalettes, t));
    }
    t->resize(window->width() - 2, window->height() - 22);
    reload();
}

// Closes the windows of all flags given and puts their buttons, flags and the ticker back. Flags
// of windows that are not open do no harm, which is why callers can pass shAll.
void ctrl_monitor::stopSh(u16 flags)
{
    for (u16 f : { u16(shInputs), u16(shDmxOut), u16(shDmxIn), u16(shStates) }) {
        if (!(flags & f))
            continue;
        QPointer<pokaz>& w = windowFor(f);
        if (w) {
            pokaz* closing = w;
            // Cleared before close(), so that anything running during the close already finds the
            // window gone.
            w = nullptr;
            // Closed from here: its own stop click must not come back later
            // and close a window opened again meanwhile.
            QObject::disconnect(closing->pbStop, nullptr, this, nullptr);
            closing->close();
        }
        // Outside the test above: the button comes back even when the window has already been
        // destroyed.
        buttonFor(f)->setEnabled(true);
    }
    shownWindows &= u16(~flags);
    // Sent only while a DMX window stays open. The result is not checked here; if the link has
    // failed, the next values read notices it and closes that window.
    if (connectedNow() && (shownWindows & (shDmxIn | shDmxOut)))
        zr733_controller->monitorRead(monSelectDmxBoth, nullptr);
    // With no window left there is nothing to poll. showWindow connects reload again when it next
    // starts the ticker.
    if (!shownWindows) {
        QObject::disconnect(&ticker, nullptr, nullptr, nullptr);
        ticker.stopTicking();
    }
    emit forceRefresh();
    emit clrMenu(flags);
}

bool ctrl_monitor::readDmx(u16 flag)
{
    const bool output = flag == shDmxOut;
    // Both DMX windows read through the same monReadValues request, so the direction is selected
    // anew before each read. Older firmware never has two DMX windows open, and the selection made
    // in prepareDmx holds.
    if (firmwareAtLeast(severalWindowsFirmware))
        zr733_controller->monitorRead(output ? monSelectDmxOut : monSelectDmxIn, nullptr);
    u8 packet[mon::valuesPacketSize] = {};
    if (zr733_controller->monitorRead(monReadValues, packet) != 0) {
        // The caller returns at once on false, so the pause it set has to be lifted here.
        stopSh(flag);
        ticker.paused = false;
        return false;
    }
    // Fetched after the read, since the window may have been closed during it.
    pokaz* w = windowFor(flag);
    if (w && w->valueBuffer && w->table) {
        for (int ch = 0; ch < dmxChannels; ++ch) {
            const u8 level = packet[mon::valuesOffset + ch];
            // Setting 512 cells on every tick would be wasteful; only changed levels reach their
            // cell. Channel 123 is in row 12, column 3.
            if (level == w->valueBuffer[ch])
                continue;
            w->valueBuffer[ch] = level;
            if (auto* cell = qobject_cast<dmx_value_class*>(w->table->cellWidget(ch / 10, ch % 10)))
                cell->showValue(level);
        }
    }
    return true;
}

// One polling round over the open windows, run by the ticker and once directly when a window
// opens. A failed read closes the window concerned and ends the round; the remaining windows are
// served at the next tick.
void ctrl_monitor::reload()
{
    if (!zr733_controller || !zr733_controller->isConnected()) {
        stopSh(shAll);
        return;
    }
    // An operation holds the controller (a transfer processing events
    // between its blocks, a firmware session in the loader, a read in
    // transfer mode, the boxes any of them shows): a monitoring request then
    // would come between its own, and the loader or transfer mode would
    // refuse it and lose the link. Skip this tick: the windows stay, and the
    // next tick after the operation refreshes them.
    if (!zr733_controller->linkIdle())
        return;
    // From here on every way out must clear the pause again, or polling would stay suspended.
    ticker.paused = true;
    if ((shownWindows & shInputs) && inputsWindow) {
        u8 value[4] = {};
        if (zr733_controller->monitorRead(monInputStates, value) != 0) {
            stopSh(shInputs);
            ticker.paused = false;
            return;
        }
        // Bit i is input i: a value of 0x20 means that input 5 alone is set, shown in row 1,
        // column 1.
        const u32 bits = get32(value, 0);
        pokaz* w = inputsWindow;
        if (w && w->valueBuffer && w->table) {
            for (int i = 0; i < 24; ++i) {
                const u8 bit = u8((bits >> i) & 1);
                if (bit == w->valueBuffer[i])
                    continue;
                w->valueBuffer[i] = bit;
                if (auto* cell = qobject_cast<inKey_class*>(w->table->cellWidget(i / 4, i % 4)))
                    cell->setInputState(bit, inputConfig[size_t(i)]);
            }
        }
    }
    if ((shownWindows & shDmxOut) && dmxOutWindow) {
        if (!readDmx(shDmxOut))
            return;
        // Sent once for each successful read of the output values, whether or not a level changed.
        emit countTick();
    }
    if ((shownWindows & shDmxIn) && dmxInWindow) {
        if (!readDmx(shDmxIn))
            return;
    }
    if ((shownWindows & shStates) && statesWindow) {
        pokaz* w = statesWindow;
        if (zr733_controller->monitorRead(monInternalStates, w->valueBuffer) != 0) {
            stopSh(shStates);
            ticker.paused = false;
            return;
        }
        // The read may have closed the window, so the member is tested again instead of using w.
        // The length tells refreshSh how much of the buffer this block filled.
        if (statesWindow)
            statesWindow->received = zr733_controller->monitorStatesLength;
        refreshSh(shStates);
    }
    ticker.paused = false;
}

// Redraws the windows of the given flags from their buffers alone. Windows that are closed or not
// fully built are passed over, so callers need not check first.
void ctrl_monitor::refreshSh(u16 flags)
{
    if ((flags & shInputs) && inputsWindow && inputsWindow->table && inputsWindow->valueBuffer) {
        for (int i = 0; i < 24; ++i)
            if (auto* cell = qobject_cast<inKey_class*>(inputsWindow->table->cellWidget(i / 4, i % 4)))
                cell->setInputState(inputsWindow->valueBuffer[i], inputConfig[size_t(i)]);
    }
    for (u16 f : { u16(shDmxOut), u16(shDmxIn) }) {
        pokaz* w = windowFor(f);
        if (!(flags & f) || !w || !w->table || !w->valueBuffer)
            continue;
        for (int ch = 0; ch < dmxChannels; ++ch)
            if (auto* cell = qobject_cast<dmx_value_class*>(w->table->cellWidget(ch / 10, ch % 10)))
                cell->showValue(w->valueBuffer[ch]);
    }
    pokaz* s = statesWindow;
    if ((flags & shStates) && s && s->table && s->valueBuffer) {
        // The buttons' states are collected at every redraw, so a toggled "Descr." takes effect
        // the next time this runs.
        std::array<bool, internal_states_texts::RowCount> descr {};
        for (int r = 0; r < internal_states_texts::RowCount; ++r)
            if (auto* header = qobject_cast<btn_lbl*>(s->table->cellWidget(r, 0)))
                descr[size_t(r)] = header->showDescriptions;
        // The received length is capped at the buffer's size, so build is never told to read past
        // its end.
        const int length = qMin(s->received, s->bufferSize());
        const auto texts = internal_states_texts::build(s->valueBuffer, length, descr, zr733_controller);
        for (int r = 0; r < internal_states_texts::RowCount; ++r) {
            auto* pane = qobject_cast<QTextEdit*>(s->table->cellWidget(r, 1));
            if (!pane)
                continue;
            // setPlainText sends the pane back to the top, which would make a long list unreadable
            // while it refreshes. If the new text is shorter, the scroll bar limits the old
            // position to its new range.
            const int scroll = pane->verticalScrollBar()->value();
            pane->setPlainText(texts[size_t(r)]);
            pane->verticalScrollBar()->setValue(scroll);
        }
    }
}
