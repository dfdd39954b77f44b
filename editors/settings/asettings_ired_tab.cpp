/*
 * Edits the remote control's address, key codes and descriptions, with the configuration object as
 * the store: handlers change it there, and refreshPage redraws the table and labels from it. The
 * controls are built lazily in a fixed order, first build, then the address in use, then
 * connectControls, so that setting them up runs no handler. Reads from a file or from the
 * controller end in afterCodesRead, which signals listeners before this page is redrawn. The byte
 * 255 marks an address or code that is not set.
 */
#include "editors/settings/asettings_ired_tab.h"
#include "widgets/page_teardown.h"

#include "editors/settings/rcu_settings_file.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/save_file_name.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int keyCount = 64;
constexpr int maxCode = 63;
constexpr int maxAddress = 31;
// Marks an address or key code that is not set. It lies above both maxCode and maxAddress, so the
// range checks also treat it as absent.
constexpr u8 none = 0xFF;
constexpr int columnWidths[3] = { 60, 50, 240 };

QString rcuFilterName() { return asettings_ired_tab::tr("Orvanta RCU Settings (*.rcu)"); }

QPushButton* makeButton(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(QFont(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false));
    button->setGeometry(geometry);
    return button;
}

QLabel* makeLabel(const QString& text, QWidget* parent, const QRect& geometry, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

rcu_settings settingsOf(const zr733_controller_class& c)
{
    rcu_settings s;
    s.address = c.rcAddress;
    std::copy(std::begin(c.rcKeyCodes), std::end(c.rcKeyCodes), s.codes.begin());
    s.descriptions = c.rcKeyDesc;
    return s;
}

// The buttons whose codes cannot travel as codes ("Btn %1", as the table
// names them), eight to a line.
QString unsendableButtons(const zr733_controller_class& c)
{
    QString list;
    int count = 0;
    for (int k = 0; k < keyCount; ++k) {
        // Codes 0 to 63 can be sent and 255 already means not used, so only 64 to 254 are listed.
        if (c.rcKeyCodes[k] <= maxCode || c.rcKeyCodes[k] == none)
            continue;
        // The separator goes before each name but the first: after eight names count is 8, 8 % 8
        // is 0, and the ninth name starts a new line.
        if (count > 0)
            list += count % 8 ? QStringLiteral(", ") : QStringLiteral(",\n");
        list += asettings_ired_tab::tr("Btn %1").arg(k + 1);
        ++count;
    }
    return list;
}

// The reverse of settingsOf. It neither redraws nor signals, so the caller follows it with
// afterCodesRead.
void storeSettings(const rcu_settings& s, zr733_controller_class& c)
{
    c.rcAddress = s.address;
    std::copy(s.codes.begin(), s.codes.end(), std::begin(c.rcKeyCodes));
    c.rcKeyDesc = s.descriptions;
}
} // namespace

asettings_ired_tab::asettings_ired_tab(QWidget* parent)
    : QTabWidget(parent)
    , model(std::make_unique<QStandardItemModel>(keyCount, 3))
{
}

void asettings_ired_tab::makeControls()
{
    build();
    // A page rebuilt for another language shows the address in use, as the
    // user left it, before its controls are listened to.
    if (zr733_controller && zr733_controller->rcAddress <= maxAddress) {
        // An unset address, 255, skips this block and leaves the box checked, as build made it.
        noRcuCheck->setChecked(false);
        addressSpin->setValue(zr733_controller->rcAddress);
        addressSpin->setEnabled(true);
        getAddrButton->setEnabled(true);
    }
    // Connected any earlier, the unchecking above would run useRCState, which emits
    // rcEventsEnabled(false) although an address is in use.
    connectControls();
    refreshPage();
}

asettings_ired_tab::~asettings_ired_tab()
{
    silenceForTeardown(this);
    // The view goes first: it must not outlive the model it shows.
    delete table.made();
    table = nullptr;
}

void asettings_ired_tab::build()
{
    table = new QTableView(this);
    table->setGeometry(10, 10, 370, 570);
    model->setHorizontalHeaderLabels(
        { tr("Button", "column name"), tr("Code", "column name"), tr("Description", "column name") });
    // Every cell gets its item up front, because refreshPage sets the texts through item(), which
    // returns null for a cell that has none.
    for (int row = 0; row < keyCount; ++row)
        for (int column = 0; column < 3; ++column)
            model->setItem(row, column, new QStandardItem);
    // Hidden before the model comes: a hidden header measures none of its labels.
    table->verticalHeader()->hide();
    table->setModel(model.get());
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, columnWidths[column]);

    readFileButton = makeButton(tr("Read from file"), this, QRect(400, 10, 200, 30));
    saveFileButton = makeButton(tr("Save to file"), this, QRect(400, 50, 200, 30));
    readDeviceButton = makeButton(tr("Read from controller"), this, QRect(620, 10, 200, 30));
    sendDeviceButton = makeButton(tr("Send to controller"), this, QRect(620, 50, 200, 30));
    clearButton = makeButton(tr("Clear settings"), this, QRect(400, 90, 200, 30));

    currentAddrText = makeLabel(tr("Current system address:"), this, QRect(400, 140, 240, 24), Qt::AlignRight);
    addressLabel = makeLabel(QString(), this, QRect(650, 140, 170, 24));

    addressGroup = new QGroupBox(tr("System Address"), this);
    addressGroup->setGeometry(400, 180, 420, 140);
    noRcuCheck = new QCheckBox(tr("Do not use RCU"), addressGroup);
    noRcuCheck->setGeometry(20, 28, 380, 24);
    noRcuCheck->setChecked(true);
    makeLabel(tr("Forced"), addressGroup, QRect(20, 62, 120, 26));
    addressSpin = new QSpinBox(addressGroup);
    addressSpin->setGeometry(150, 62, 80, 26);
    addressSpin->setRange(0, maxAddress);
    setAddrButton = makeButton(tr("Set"), addressGroup, QRect(250, 60, 150, 30));
    getAddrButton = makeButton(tr("Get from RCU"), addressGroup, QRect(20, 98, 380, 30));
    // The box starts checked: nothing to force or learn until it is unchecked.
    addressSpin->setEnabled(false);
    getAddrButton->setEnabled(false);

    buttonGroup = new QGroupBox(tr("Selected Button"), this);
    buttonGroup->setGeometry(400, 340, 420, 140);
    unusedCheck = new QCheckBox(tr("Not used"), buttonGroup);
    unusedCheck->setGeometry(20, 28, 380, 24);
    makeLabel(tr("Forced code"), buttonGroup, QRect(20, 62, 120, 26));
    codeSpin = new QSpinBox(buttonGroup);
    codeSpin->setGeometry(150, 62, 80, 26);
    // The range leaves 255 out; a button is marked as not used through the check box instead.
    codeSpin->setRange(0, maxCode);
    setCodeButton = makeButton(tr("Set"), buttonGroup, QRect(250, 60, 150, 30));
    getCodeButton = makeButton(tr("Get code from RCU"), buttonGroup, QRect(20, 98, 380, 30));

    descText = makeLabel(tr("Button description"), this, QRect(10, 592, 170, 26), Qt::AlignRight);
    descEdit = new QLineEdit(this);
    descEdit->setGeometry(190, 590, 630, 30);
    descEdit->setFont(QFont(QStringLiteral("Arial Narrow"), 12));
    descEdit->setMaxLength(100);
}

void asettings_ired_tab::connectControls()
{
    // The table gets this selection model from setModel in build, so that must come first. Setting
    // another model later would replace it and lose this connection.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &asettings_ired_tab::buttonChange);
    connect(readFileButton, &QPushButton::clicked, this, &asettings_ired_tab::readRCUcfg);
    connect(saveFileButton, &QPushButton::clicked, this, &asettings_ired_tab::saveRCUcfg);
    connect(clearButton, &QPushButton::clicked, this, &asettings_ired_tab::clearRCUcfg);
    connect(setAddrButton, &QPushButton::clicked, this, &asettings_ired_tab::forceAddr);
    connect(setCodeButton, &QPushButton::clicked, this, &asettings_ired_tab::forceCode);
    connect(getCodeButton, &QPushButton::clicked, this, &asettings_ired_tab::getCode);
    connect(getAddrButton, &QPushButton::clicked, this, &asettings_ired_tab::getAddr);
    connect(noRcuCheck, &QCheckBox::stateChanged, this, &asettings_ired_tab::useRCState);
    connect(unusedCheck, &QCheckBox::stateChanged, this, &asettings_ired_tab::unusedState);
    connect(readDeviceButton, &QPushButton::clicked, this, &asettings_ired_tab::readRCUdev);
    connect(descEdit, &QLineEdit::editingFinished, this, &asettings_ired_tab::disableDescEdition);
    connect(sendDeviceButton, &QPushButton::clicked, this, &asettings_ired_tab::writeRCUdev);
}

QString asettings_ired_tab::codeText(int code)
{
    // 63 is shown as a number, while 64 and 255 both become dashes, so a code out of range looks
    // like an unset one here.
    return code > maxCode ? QStringLiteral("  - -") : QStringLiteral("  %1").arg(code);
}

QString asettings_ired_tab::descriptionCell(const QString& desc) const
{
    if (desc.isEmpty())
        return tr("no description");
    // Cut to the column's present width; the full text stays in rcKeyDesc and in the edit field.
    return table->fontMetrics().elidedText(desc, Qt::ElideRight, table->columnWidth(2));
}

int asettings_ired_tab::currentButton() const
{
    const int row = table->currentIndex().row();
    return row >= 0 && row < keyCount ? row : -1;
}

void asettings_ired_tab::refreshPage()
{
    // The first call only builds the controls. makeControls ends by calling back here, now with a
    // table, and that inner call fills the page.
    if (!table.made()) {
        controls.make();
        return;
    }
    const zr733_controller_class* c = zr733_controller;
    if (!c)
        return;
    for (int k = 0; k < keyCount; ++k) {
        model->item(k, 0)->setText(tr("Btn %1").arg(k + 1));
        model->item(k, 1)->setText(codeText(c->rcKeyCodes[k]));
        model->item(k, 2)->setText(descriptionCell(c->rcKeyDesc[size_t(k)]));
    }
    // Any address above 31 is worded as undetermined, not only 255.
    addressLabel->setText(c->rcAddress > maxAddress ? tr("undetermined") : QString::number(c->rcAddress));
    showDescription(currentButton());
}

// With no button chosen the field is empty and takes no typing: a text
// typed there would belong to no button and be lost on Enter. No button's
// text is touched.
void asettings_ired_tab::showDescription(int button)
{
    const zr733_controller_class* c = zr733_controller;
    // setText also resets the field's modified flag, so a text loaded here does not count as typed
    // in disableDescEdition.
    descEdit->setText(c && button >= 0 ? c->rcKeyDesc[size_t(button)] : QString());
    descEdit->setEnabled(button >= 0);
}

void asettings_ired_tab::buttonChange(QModelIndex current, QModelIndex)
{
    // The signal can carry an invalid index, whose row -1 empties and disables the field.
    showDescription(current.row() >= 0 && current.row() < keyCount ? current.row() : -1);
}

// Only what the user typed is stored: a mere visit to the field would cut a
// description longer than the field takes.
void asettings_ired_tab::disableDescEdition()
{
    // Clicking another row moves the focus before the current row changes, so the text still goes
    // to the button it was typed for.
    const int button = currentButton();
    if (button < 0 || !zr733_controller || !descEdit->isModified())
        return;
    // editingFinished can come once for Enter and again when the focus leaves; with the flag
    // cleared the second one stores nothing.
    descEdit->setModified(false);
    zr733_controller->rcKeyDesc[size_t(button)] = descEdit->text();
    model->item(button, 2)->setText(descriptionCell(descEdit->text()));
}

// The box only switches controls and signals; rcAddress keeps its value until forceAddr, or
// another method that sets it, runs.
void asettings_ired_tab::useRCState(int state)
{
    const bool off = state != Qt::Unchecked;
    addressSpin->setEnabled(!off);
    getAddrButton->setEnabled(!off);
    // Until an address is set again, the remote-control events wait.
    if (!off)
        emit rcEventsEnabled(false);
}

// Nothing is stored here; the button's code changes when forceCode reads the box.
void asettings_ired_tab::unusedState(int state)
{
    const bool off = state != Qt::Unchecked;
    codeSpin->setEnabled(!off);
    getCodeButton->setEnabled(!off);
}

void asettings_ired_tab::forceAddr()
{
    if (!zr733_controller)
        return;
    // Starts as unset, so "Set" with the box checked clears the address and disables the events.
    // With the box unchecked and 5 in the spin box, 5 is stored and the events are enabled.
    u8 address = none;
    if (noRcuCheck->checkState() == Qt::Unchecked && addressSpin->value() <= maxAddress)
        address = u8(addressSpin->value());
    zr733_controller->rcAddress = address;
    emit rcEventsEnabled(address != none);
    refreshPage();
}

void asettings_ired_tab::forceCode()
{
    const int button = currentButton();
    if (button < 0 || !zr733_controller)
        return;
    // A checked box stores 255 whatever the spin box shows; otherwise the number chosen, such as
    // 12, is stored as it is.
    u8 code = none;
    if (unusedCheck->checkState() == Qt::Unchecked) {
        if (codeSpin->value() > maxCode)
            return;
        code = u8(codeSpin->value());
    }
    zr733_controller->rcKeyCodes[button] = code;
    refreshPage();
}

void asettings_ired_tab::getAddr()
{
    if (!zr733_controller)
        return;
    // The outcome is read back from rcAddress, both for the label and for the signal.
    zr733_controller->learnRcAddress();
    // The number as learned, even 255: the next refresh words it.
    addressLabel->setText(QString::number(zr733_controller->rcAddress));
    emit rcEventsEnabled(zr733_controller->rcAddress != none);
}

void asettings_ired_tab::getCode()
{
    if (!zr733_controller)
        return;
    // No button chosen is refused there, with "Please select button!".
    zr733_controller->learnRcKey(currentButton());
    refreshPage();
}

void asettings_ired_tab::readRCUdev()
{
    if (!zr733_controller)
        return;
    const bool read = zr733_controller->readRCU();
    // Runs whether or not the read succeeded, so the page shows whatever the configuration holds
    // now; only the message depends on success.
    afterCodesRead();
    if (read)
        prompt().information(this, tr("Remote control:"),
            tr("Key codes and system address\nread from the controller (%1).").arg(linkName()));
}

void asettings_ired_tab::writeRCUdev()
{
    if (!zr733_controller)
        return;
    // A code the controller reported beyond 63 stays in the table, but the
    // controller takes none back: its button goes as not used, and the user
    // hears which buttons those are before anything is sent.
    const QString unsendable = unsendableButtons(*zr733_controller);
    // Without a connection the question is skipped and writeRCU alone decides the outcome.
    if (!unsendable.isEmpty() && zr733_controller->isConnected()) {
        const int answer = prompt().choice(Prompt::Question, this, tr("Send to controller"),
            tr("The controller takes key codes 0 to 63 only.\nThese buttons will be sent as not used:\n%1\n"
               "Send to the controller?")
                .arg(unsendable),
            { tr("Cancel"), tr("Send") }, 0, 0);
        // Button 1 is "Send"; any other answer leaves without sending.
        if (answer != 1)
            return;
    }
    if (zr733_controller->writeRCU())
        prompt().information(this, tr("Remote control:"),
            tr("Key codes and system address\nsent to the controller (%1) and saved there.").arg(linkName()));
}

// Which link the controller was reached by: the boxes of the link itself
// keep their old title whatever the link.
QString asettings_ired_tab::linkName() const
{
    t_threadDevice* device = zr733_controller ? zr733_controller->getUsbDev() : nullptr;
    // "USB" is the fallback name when there is no controller object or no device.
    return device ? device->linkName() : QStringLiteral("USB");
}

// Callers check zr733_controller first, as it is used here without a test. An address of 31
// enables the events, while 32 or 255 disables them.
void asettings_ired_tab::afterCodesRead()
{
    emit keyCodesReloaded();
    emit rcEventsEnabled(zr733_controller->rcAddress <= maxAddress);
    refreshPage();
}

// Only the configuration is cleared; this method sends nothing to the controller.
void asettings_ired_tab::clearRCUcfg()
{
    if (!zr733_controller)
        return;
    const int answer = prompt().choice(Prompt::Question, this, tr("Clear settings"),
        tr("The system address, the 64 key codes and the\nbutton descriptions will be cleared. Clear them?"),
        { tr("Cancel"), tr("Clear") }, 0, 0);
    if (answer != 1)
        return;
    // Filled with 255 and not 0, because 0 is a code that a button can have.
    std::fill(std::begin(zr733_controller->rcKeyCodes), std::end(zr733_controller->rcKeyCodes), none);
    for (QString& desc : zr733_controller->rcKeyDesc)
        desc.clear();
    zr733_controller->rcAddress = none;
    // No address, no remote-control events: as after every other change of it.
    emit rcEventsEnabled(false);
    refreshPage();
}

// The folder of the last file written, cut at either separator, so that a
// name from either system works; a bare name is used as it stands.
QString asettings_ired_tab::dialogStart(bool forSave) const
{
    if (lastRcuFile.isEmpty())
        return QStringLiteral("./");
    // Opening starts at the file itself, saving only at its folder.
    if (!forSave)
        return lastRcuFile;
    // The later separator wins: for a/b\c.rcu it is at position 3, which gives a/b. With a cut at
    // 0 or -1 the whole name is returned, so /c.rcu stays as it is.
    const qsizetype cut = qMax(lastRcuFile.lastIndexOf(u'/'), lastRcuFile.lastIndexOf(u'\\'));
    return cut > 0 ? lastRcuFile.left(cut) : lastRcuFile;
}

QString asettings_ired_tab::askFileName(bool forSave)
{
    const QString caption = tr("Choose a RCU settings file for ZR733 controller");
    // Used twice below, in the filter list and in the suffix rule, so that both carry the same
    // text.
    const QString rcuFilter = rcuFilterName();
    const QString filters = rcuFilter + QStringLiteral(";;") + tr("All files (*)");
    // Both add ".rcu" under its filter.
    const SaveSuffix rcu { QStringLiteral("rcu"), rcuFilter };
    if (forSave)
        return askSaveFileName(
            this, caption, dialogStart(true), filters, rcu, tr("%1 already exists.\nDo you want to replace it?"));
    QString chosen;
    return rcu.appliedTo(prompt().openFileName(nullptr, caption, dialogStart(false), filters, &chosen), chosen);
}

void asettings_ired_tab::saveRCUcfg()
{
    if (!zr733_controller)
        return;
    const QString name = askFileName(true);
    if (name.isEmpty())
        return;
    if (!writeRcuFile(name, settingsOf(*zr733_controller))) {
        prompt().critical(this, tr("File error"), tr("Cannot open file \"%1\" to write!").arg(name));
        return;
    }
    // Remembered only after a successful write; reading a file does not change it.
    lastRcuFile = name;
}

void asettings_ired_tab::readRCUcfg()
{
    if (!zr733_controller)
        return;
    const QString name = askFileName(false);
    if (name.isEmpty())
        return;
    // The file is read into a copy, and only a complete read reaches storeSettings. Both other
    // results return with the configuration as it was.
    rcu_settings settings = settingsOf(*zr733_controller);
    switch (readRcuFile(name, settings, this)) {
    case rcu_read_result::cannotOpen:
        prompt().critical(this, tr("File error"), tr("Cannot open file \"%1\"!").arg(name));
        return;
    case rcu_read_result::refused:
        return;
    case rcu_read_result::read:
        break;
    }
    // The configuration must hold the new settings before afterCodesRead runs, since the address
    // signal and the redraw take their values from it.
    storeSettings(settings, *zr733_controller);
    afterCodesRead();
}
