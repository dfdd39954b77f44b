#include "right_panel_widget.h"

#include "config_file_choice.h"
#include "link/protocol/controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "seams/busy_wait.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "seams/save_file_name.h"
#include "widgets/text_room.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {
// The panel's widgets sit at fixed pixels, given as inclusive corners.
QRect corners(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

QPushButton* makeButton(const QString& text, QWidget* parent, const QRect& where)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(where);
    return b;
}

QLabel* makeLabel(const QString& text, QWidget* parent, const QRect& where)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(where);
    return l;
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

// The widest of `texts` in `font`.
int widest(const QFont& font, const QStringList& texts)
{
    const QFontMetrics metrics(font);
    int w = 0;
    for (const QString& t : texts)
        w = qMax(w, metrics.horizontalAdvance(t));
    return w;
}

// The fixed pixels were laid out for one font; another font or a longer
// translation may not fit. A caption that does not fit gets its font made
// smaller in half points until it does, but never below the smallest
// legible size (the widget keeps inheriting everything else); a caption
// that fits keeps the font it inherits. Returns the size chosen.
qreal fittedSize(const QFont& base, const QStringList& texts, int room)
{
    qreal size = base.pointSizeF();
    QFont font = base;
    while (size - 0.5 >= smallestLegiblePoints && widest(font, texts) > room) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    return size;
}

void setCaptionFont(QWidget* w, const QFont& base, qreal size, bool inherits)
{
    QFont font = base;
    font.setPointSizeF(size);
    if (!inherits) {
        w->setFont(font);
        return;
    }
    QFont own; // nothing set: inherit the whole font
    if (size != base.pointSizeF())
        own.setPointSizeF(size);
    w->setFont(own);
}

void fitCaption(QWidget* w, const QFont& base, const QStringList& texts, int room, bool inherits)
{
    setCaptionFont(w, base, fittedSize(base, texts, room), inherits);
}

// The text in two lines, broken at the blank that leaves the wider line
// narrowest.
QString twoLines(const QString& text, const QFontMetrics& fm)
{
    QString best = text;
    int bestWidth = fm.horizontalAdvance(text);
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int w = qMax(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i + 1)));
        if (w < bestWidth) {
            bestWidth = w;
            best = text.left(i) + QLatin1Char('\n') + text.mid(i + 1);
        }
    }
    return best;
}

// Room for a push button's caption: its contents less a little air.
int captionRoom(QPushButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.rect = b->rect();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width() - 4;
}

// A column of buttons reads as one: its captions share one size, the
// largest at which every one of them fits, and none is drawn below the
// smallest legible size. A caption too long even at that size is broken
// into two lines, and its button grows into the gap below to hold them.
void fitColumn(const QList<QPushButton*>& column, const QFont& base, int height)
{
    qreal size = base.pointSizeF();
    for (QPushButton* b : column) {
        b->setText(b->text().replace(QLatin1Char('\n'), QLatin1Char(' '))); // fitted anew
        size = qMin(size, fittedSize(base, { withoutMnemonic(b->text()) }, captionRoom(b)));
    }
    QFont font = base;
    font.setPointSizeF(size);
    const QFontMetrics fm(font);
    for (QPushButton* b : column) {
        setCaptionFont(b, base, size, true);
        b->resize(b->width(), height);
        if (fm.horizontalAdvance(withoutMnemonic(b->text())) <= captionRoom(b))
            continue;
        b->setText(twoLines(b->text(), fm));
        b->resize(b->width(), height + fm.lineSpacing());
    }
}

const QString boxTitle = QStringLiteral("Orvanta733");
constexpr int reconnectRounds = 20;
} // namespace

right_panel_widget::right_panel_widget(zr733_controller_class* controllerArg, QWidget* parent)
    : QFrame(parent)
    , controller(controllerArg)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setGeometry(corners(860, 23, 1020, 700));
    buildWidgets();
    fitCaptions();
    connectWidgets(controllerArg);
}

void right_panel_widget::fitCaptions()
{
    fitColumn({ sendConfButton, readConfButton, saveConfButton, readFileButton, clearConfButton }, font(), 25);
    fitColumn({ connectButton, disconnectButton, liveButton, normalButton, freezeButton, restartButton }, font(), 25);
    for (QLabel* l : { configurationLabel, controllerLabel, statusCaptionLabel, modeCaptionLabel })
        fitCaption(l, font(), { l->text() }, visibleRoom(l), true);
    // The labels the main window writes are fitted for the longest texts
    // they will show.
    QString longestDay;
    for (int day = 1; day <= 7; ++day) {
        const QString name = zr733_controller_class::clockLocale().dayName(day, QLocale::ShortFormat);
        if (widest(font(), { name }) > widest(font(), { longestDay }))
            longestDay = name;
    }
    fitCaption(clockLabel, font(), { clockLabel->text(), longestDay + QStringLiteral(", 28.08.2028  23:58:58") },
        visibleRoom(clockLabel), true);
    fitCaption(serialLabel, font(),
        { serialLabel->text(), QCoreApplication::translate("zr733_controller_class", "S/N ") + "DD0000-0000" },
        visibleRoom(serialLabel), true);
    fitCaption(firmwareLabel, font(),
        { firmwareLabel->text(), QCoreApplication::translate("zr733_controller_class", "F/W ver. ") + "3.00.0000" },
        visibleRoom(firmwareLabel), true);
    // The status shows either word in its own font.
    fitCaption(statusLabel, statusFont(), { tr("Connected"), tr("Disconnected") }, visibleRoom(statusLabel), false);
}

int right_panel_widget::visibleRoom(QLabel* l) const
{
    // A label may reach past the frame's edge; only what lies inside shows.
    const QWidget* owner = l->parentWidget();
    const int inside = owner->contentsRect().right() + 1 - l->x();
    const int room = qMin(l->contentsRect().width(), inside);
    if (owner != infoBox)
        return room;
    // The information box draws its frame over its labels' ends: a centred
    // text keeps clear of it by a little air on either side.
    QStyleOptionFrame frame;
    frame.initFrom(infoBox);
    const int edge = infoBox->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, infoBox) + 2;
    const int centre2 = 2 * l->x() + l->width(); // twice the label's centre
    const int clear = qMin(centre2 - 2 * edge, 2 * (infoBox->width() - edge) - centre2);
    return qMin(room, clear);
}

QFont right_panel_widget::statusFont()
{
    QFont f(QStringLiteral("MS Shell Dlg"), 10);
    f.setBold(true);
    f.setItalic(false);
    return f;
}

void right_panel_widget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A font that reaches the panel later (from the window) is fitted anew.
    if (event->type() == QEvent::FontChange)
        fitCaptions();
}

void right_panel_widget::buildWidgets()
{
    sendConfButton = makeButton(tr("Send config to ZR733"), this, corners(10, 30, 149, 54));
    readConfButton = makeButton(tr("Read config from ZR733"), this, corners(10, 70, 149, 94));
    saveConfButton = makeButton(tr("Save config to file"), this, corners(10, 110, 149, 134));
    readFileButton = makeButton(tr("Read config from file"), this, corners(10, 150, 149, 174));
    clearConfButton = makeButton(tr("Clear config"), this, corners(10, 190, 149, 214));
    connectButton = makeButton(tr("Connect with ZR733"), this, corners(20, 330, 139, 354));
    disconnectButton = makeButton(tr("Disconnect ZR733"), this, corners(20, 360, 139, 384));
    liveButton = makeButton(tr("Live"), this, corners(20, 430, 139, 454));
    liveButton->setCheckable(true);
    normalButton = makeButton(tr("Normal"), this, corners(20, 460, 139, 484));
    normalButton->setCheckable(true);
    freezeButton = makeButton(tr("Freeze"), this, corners(20, 490, 139, 514));
    freezeButton->setCheckable(true);
    freezeButton->setEnabled(false); // usable only in normal mode
    restartButton = makeButton(tr("Restart ZR733"), this, corners(20, 590, 139, 614));

    configurationLabel = makeLabel(tr("Configuration"), this, corners(50, 5, 169, 29));
    controllerLabel = makeLabel(tr("ZR733 Controller"), this, corners(10, 260, 129, 279));
    // The clock's placeholder is a pattern, not a word: nothing to translate.
    clockLabel = makeLabel(QStringLiteral("------,  --.--.----  --:--:--"), this, corners(5, 280, 184, 299));
    statusCaptionLabel = makeLabel(tr("Status: "), this, corners(10, 300, 129, 324));
    statusLabel = makeLabel(tr("Disconnected"), this, corners(60, 300, 159, 324));
    statusLabel->setFont(statusFont());
    setTextColour(statusLabel, QColor(220, 0, 0));
    modeCaptionLabel = makeLabel(tr("ZR733 working mode:"), this, corners(10, 400, 139, 424));

    infoBox = new QGroupBox(this);
    infoBox->setGeometry(corners(15, 625, 149, 674));
    infoBox->setAutoFillBackground(true);
    QPalette boxPalette = infoBox->palette();
    boxPalette.setColor(QPalette::Base, QColor(110, 200, 15));
    infoBox->setPalette(boxPalette);
    serialLabel = makeLabel(tr("S/N ----"), infoBox, corners(5, 5, 134, 24));
    serialLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    firmwareLabel = makeLabel(tr("F/W ver. ----"), infoBox, corners(5, 25, 134, 44));
    firmwareLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void right_panel_widget::connectWidgets(zr733_controller_class* c)
{
    connect(this, &right_panel_widget::normalModeCheck, normalButton, &QPushButton::setChecked);
    connect(this, &right_panel_widget::liveModeCheck, liveButton, &QPushButton::setChecked);
    connect(this, &right_panel_widget::freezeModeCheck, freezeButton, &QPushButton::setChecked);

    connect(sendConfButton, &QPushButton::clicked, this, &right_panel_widget::sendConfClick);
    connect(readConfButton, &QPushButton::clicked, this, &right_panel_widget::readConfClick);
    connect(normalButton, &QPushButton::toggled, this, &right_panel_widget::normalModeChecked);
    connect(liveButton, &QPushButton::toggled, this, &right_panel_widget::liveModeChecked);
    connect(freezeButton, &QPushButton::toggled, this, &right_panel_widget::freezeModeChecked);
    connect(saveConfButton, &QPushButton::clicked, this, qOverload<bool>(&right_panel_widget::saveConfToFileClick));
    connect(readFileButton, &QPushButton::clicked, this, &right_panel_widget::readConfFromFileClick);
    connect(connectButton, &QPushButton::clicked, this, &right_panel_widget::connectButtonClicked);
    connect(disconnectButton, &QPushButton::clicked, this, &right_panel_widget::disconnectButtonClicked);
    connect(restartButton, &QPushButton::clicked, this, qOverload<bool>(&right_panel_widget::resetButtonClicked));

    if (!c)
        return;
    connect(this, &right_panel_widget::setConnection, c, &zr733_controller_class::setConnection);
    connect(this, &right_panel_widget::setWorkingMode, c, &zr733_controller_class::ch_mode);
    connect(this, &right_panel_widget::saveConfToFileClicked, c, &zr733_controller_class::write_confDataToFile);
    connect(this, &right_panel_widget::readConfFromFileClicked, c, &zr733_controller_class::read_confDataFromFile);
    // A completed send restarts the controller so that it runs what it got.
    connect(c, &zr733_controller_class::forceReset, this, qOverload<>(&right_panel_widget::resetButtonClicked));
    connect(c, &zr733_controller_class::setConnectionStatus, this, &right_panel_widget::setConnectionStatus);
}

bool right_panel_widget::linkOpen() const { return controller && controller->isConnected(); }

void right_panel_widget::showError(const QString& text) { prompt().critical(this, boxTitle, text); }

QString right_panel_widget::dialogStart() const
{
    return controller && !controller->lastFile.isEmpty() ? controller->lastFile : QStringLiteral("./");
}

// Mode buttons. "Normal" and "Live" are a pair of which at most one is
// checked and, while connected, a click on the checked one springs it back
// (running its switch once more). Every real change of a checked state,
// from a click or from setChecked anywhere, comes back here through
// toggled(), re-entrantly when it comes from inside another of these slots.

void right_panel_widget::normalModeChecked(bool checked)
{
    if (!linkOpen()) {
        emit normalModeCheck(false);
        return;
    }
    if (checked) {
        freezeButton->setEnabled(true);
        if (liveButton->isChecked())
            emit freezeModeCheck(false);
        emit liveModeCheck(false);
        emit setWorkingMode(1);
        return;
    }
    freezeButton->setEnabled(false);
    if (!liveButton->isChecked())
        emit normalModeCheck(true);
}

void right_panel_widget::liveModeChecked(bool checked)
{
    if (!linkOpen()) {
        emit liveModeCheck(false);
        return;
    }
    if (checked) {
        emit normalModeCheck(false);
        emit freezeModeCheck(false);
        emit setWorkingMode(2);
        emit turnOnSceneLive();
        return;
    }
    if (!normalButton->isChecked())
        emit liveModeCheck(true);
}

void right_panel_widget::freezeModeChecked(bool checked)
{
    // Without a link there is nothing to freeze or unfreeze: a request would
    // only fail and report a state the controller may not be in. The button
    // is released quietly (the disconnection tells what it leaves behind).
    if (!linkOpen()) {
        if (checked)
            emit freezeModeCheck(false);
        return;
    }
    if (checked) {
        // A freeze that fails drops the link with the button still checked:
        // that disconnection must not read as a frozen controller lost.
        freezing = true;
        const bool failed = controller->freezeController() < 0;
        freezing = false;
        if (failed)
            showError(tr("Controller not frozen!"));
        return;
    }
    if (controller->unfreezeController() < 0)
        showError(tr("Controller still frozen!"));
}

void right_panel_widget::setConnectionStatus(bool connectionStatus)
{
    if (connectionStatus) {
        setTextColour(statusLabel, QColor(0, 155, 0));
        statusLabel->setText(tr("Connected"));
        // Asking the panel state may lose the link; the disconnection it
        // announces has then already been shown and must keep its colours.
        const bool panelOn = controller->readPanelState();
        if (!linkOpen())
            return;
        QPalette boxPalette = palette();
        boxPalette.setColor(QPalette::Window, panelOn ? QColor(160, 200, 90) : QColor(230, 180, 115));
        infoBox->setPalette(boxPalette);
        infoBox->update();
        return;
    }
    setTextColour(statusLabel, QColor(180, 0, 0));
    infoBox->setPalette(palette());
    infoBox->update();
    statusLabel->setText(tr("Disconnected"));
    // A controller frozen when the link went stays frozen: nothing could
    // unfreeze it (a Disconnect or restart unfreezes before the link
    // closes). The button is released without a request on the closed link,
    // and the person learns that the show is still held.
    const bool leftFrozen = freezeButton->isChecked() && !freezing;
    if (normalButton->isChecked())
        emit normalModeCheck(false);
    if (liveButton->isChecked())
        emit liveModeCheck(false);
    if (freezeButton->isChecked())
        emit freezeModeCheck(false);
    // Freezing needs normal mode on a connected controller.
    freezeButton->setEnabled(false);
    if (leftFrozen)
        showError(tr("Controller still frozen!"));
}

void right_panel_widget::showLinkState()
{
    if (!linkOpen())
        return;
    // The panel state is read as at a connection; losing the link on it
    // shows the disconnection instead.
    setConnectionStatus(true);
    if (!linkOpen())
        return;
    // The buttons follow the mode already in force: their slots would only
    // ask the controller for it again (and a live scene would be replaced).
    const bool normal = controller->userMode == umNormal;
    const QSignalBlocker quietNormal(normalButton);
    const QSignalBlocker quietLive(liveButton);
    const QSignalBlocker quietFreeze(freezeButton);
    normalButton->setChecked(normal);
    liveButton->setChecked(controller->userMode == umLive);
    freezeButton->setEnabled(normal);
    freezeButton->setChecked(normal && controller->frozen);
}

void right_panel_widget::connectButtonClicked(bool)
{
    emit setConnection(true);
    if (linkOpen())
        return;
    QString text = tr("Not connected!", "QMessageBox");
    if (controller && controller->device && controller->device->accessRefused())
        text += QStringLiteral("\n\n")
            + tr("A ZR733 controller is attached, but this user may not open it.\n"
                 "Install the program's udev rule (see README) and plug the controller in again.");
    showError(text);
}

void right_panel_widget::disconnectButtonClicked(bool)
{
    // The person chose to leave: a frozen controller is unfrozen, and what
    // else the program switched on is switched off, while the link is still
    // open. Nothing is left for the closed link to report.
    emit freezeModeCheck(false);
    runHooks().releaseController();
    emit setConnection(false);
}

void right_panel_widget::resetButtonClicked(bool)
{
    if (!linkOpen()) {
        showError(tr("Not connected!", "QMessageBox"));
        return;
    }
    // The windows stay painted through the restart and the reconnection,
    // under the busy pointer; nothing else talks to the controller meanwhile.
    zr733_controller_class::LinkHold hold(controller);
    BusyWait busy;
    emit freezeModeCheck(false);
    runHooks().releaseController();
    if (controller->restartController() < 0)
        showError(tr("Restart failed!"));
    emit setConnection(false);
    controller->waitTick();
    // The controller needs a moment before it answers again.
    for (int round = 0; round < reconnectRounds; ++round) {
        emit setConnection(true);
        if (linkOpen())
            return;
        controller->waitTick();
    }
}

void right_panel_widget::resetButtonClicked() { resetButtonClicked(false); }

void right_panel_widget::sendConfClick(bool)
{
    emit sendConfClicked();
    if (linkOpen()) {
        if (!normalButton->isChecked())
            emit normalModeCheck(true);
        // Switching to normal mode can lose the link; a send would then fail
        // without a word.
        if (linkOpen()) {
            // The send packs the model itself: packing here as well would
            // show an overflow's warning twice.
            controller->send_alldata();
            return;
        }
    }
    // The image follows the model even when nothing is sent.
    controller->programList.packPrograms(controller->confData);
    controller->actionTable.packActions(controller->confData);
    showError(tr("Configuration not sent!"));
}

void right_panel_widget::readConfClick(bool)
{
    emit readConfClicked();
    if (!linkOpen())
        showError(tr("Configuration not read!"));
    else if (runHooks().mayReplaceImage())
        controller->read_alldata();
}

void right_panel_widget::saveConfToFileClick(bool)
{
    const QString filters = tr("Orvanta project description (*.cfg733;*.zrg)") + QStringLiteral(";;")
        + tr("Orvanta 733 old-style config (*.cfg)") + QStringLiteral(";;") + tr("All files (*)");
    // The dialog adds ".cfg733" to a name without a dot, as the save does;
    // the save's own rule decides the rest.
    const QString name
        = askSaveFileName(this, tr("Choose a project description file for Zr733 controller"), dialogStart(), filters,
            SaveSuffix { QStringLiteral("cfg733"), QString() }, tr("%1 already exists.\nDo you want to replace it?"),
            [](const QString& typed, const QString&) { return config_file_choice::fromAnswer(typed).fileName; });
    if (name.isEmpty())
        return;
    // The name written keeps the format its answer chose.
    const config_file_choice choice = config_file_choice::fromAnswer(name);
    controller->lastFile = choice.fileName;
    emit saveConfToFileClicked(choice.fileName, choice.oldstyle);
}

void right_panel_widget::saveConfToFileClick() { saveConfToFileClick(false); }

void right_panel_widget::readConfFromFileClick(bool)
{
    if (!runHooks().mayLeaveConfiguration())
        return;
    const QString name = prompt().openFileName(nullptr, tr("Choose a project description file for Zr733 controller"),
        dialogStart(), tr("Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)"));
    if (name.isEmpty())
        return;
    controller->lastFile = name;
    runHooks().closeAuxWindows();
    emit readConfFromFileClicked(name);
}
