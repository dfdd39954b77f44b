// The remote-control settings page and its .rcu files: the table and the
// address as the configuration holds them, typed codes and addresses and
// what they do to the events tab, learning, reading and sending against the
// simulated controller's receiver, and the files written, read back, read
// in part, and refused.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "editors/settings/rcu_settings_file.h"
#include "tests/app/main_window_test.h"
#include "tests/support/box_keys.h"
#include "tests/support/file_bytes.h"
#include "tests/support/save_dialog_keys.h"
#include "tests/support/save_question.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Reads the text the user sees from the page's model, so a test can set it against what the
// configuration holds. The item must exist, which holds once refreshPage() has filled the table's
// 64 rows.
QString cell(const asettings_ired_tab& page, int row, int column) { return page.model->item(row, column)->text(); }

// Every button's code and description and the address, to show that nothing changed.
QStringList snapshot(const zr733_controller_class& c)
{
    // The address comes first, then one "code:description" entry for each button, 65 strings in
    // all. Two snapshots are equal only if no stored value changed; what the table shows is not
    // covered. The description goes in with the last arg(), so a "%1" inside it is not taken for a
    // place marker.
    QStringList out { QString::number(c.rcAddress) };
    for (int k = 0; k < 64; ++k)
        out << QStringLiteral("%1:%2").arg(c.rcKeyCodes[k]).arg(c.rcKeyDesc[size_t(k)]);
    return out;
}

// Turns each recorded box into "kind|title|text", for example "critical|USB Interface|Not
// connected!", and leaves out the file dialogs. A test that reads or saves a file can then expect
// an empty list when no message was shown.
QStringList boxes(const FakePrompt& p)
{
    QStringList out;
    for (const FakePrompt::Shown& s : p.shown)
        if (s.kind != QLatin1String("open") && s.kind != QLatin1String("save"))
            out << s.kind + '|' + s.title + '|' + s.text;
    return out;
}

// Joins with line feeds and ends the last line with one too, in UTF-8. Expected files are compared
// byte for byte, so a missing final newline or another line ending fails the test.
QByteArray lines(const QStringList& l) { return (l.join('\n') + '\n').toUtf8(); }

// These two texts must stay as the page hands them to its dialogs: suffixRule() compares the
// dialog's filter list with them joined by ";;". The choice between them also decides whether
// ".rcu" is added to a typed name.
const QString rcuFilter = QStringLiteral("Orvanta RCU Settings (*.rcu)");
const QString allFilter = QStringLiteral("All files (*)");
// Ends with the bar after the title, so a test appends the message and has a whole entry as
// boxes() builds it.
const QString dataError = QStringLiteral("warning|Data error!|");
} // namespace

// Qt Test calls init() and cleanup() around each test function and again around each row of its
// data, so every row starts from a new configuration, folder and page. A slot named with "_data"
// fills the table from which its partner takes values through QFETCH, one run for each row.
class TestRemoteControlSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The page over the configuration.
    void clearedPage_data();
    void clearedPage();
    void forceAddress_data();
    void forceAddress();
    void uncheckingNoRcuWaitsForAnAddress();
    void forceCode_data();
    void forceCode();
    void noCurrentButtonTouchesNothing();
    void longDescription();
    void typedDescriptionKept_data();
    void typedDescriptionKept();

    // Against the simulated receiver.
    void readFromController_data();
    void readFromController();
    void learnAddressAndKey();
    void sendToController();
    void sendInvalidCodes_data();
    void sendInvalidCodes();

    // Files.
    void clearedSettingsFile();
    void exampleFileBytes();
    void roundTripKeepsEveryButton();
    void partialFileLeavesOtherButtons();
    void addressTexts_data();
    void addressTexts();
    void invalidKeyNumbers_data();
    void invalidKeyNumbers();
    void suffixRule_data();
    void suffixRule();
    void saveAsksUnderNameWritten_data();
    void saveAsksUnderNameWritten();
    void saveTypedIntoRealDialog();
    void startFolder_data();
    void startFolder();
    void refusedFiles_data();
    void refusedFiles();
    void missingButtonsTable();
    void unwritableFile();

    // In the main window.
    void mainWindowTabAndEventsPage();
    void typedTextKeptInTheMainWindow_data();
    void typedTextKeptInTheMainWindow();
    void descriptionWaitsForAButton();

private:
    // Borrowed pointer, owned by page_. It is null in the main window tests, which reset page_, so
    // readFile(), saveFile(), selectRow() and clearSettings() cannot be used there.
    asettings_ired_tab* page() { return page_.get(); }
    zr733_controller_class* obj() { return link->object(); }
    FakePrompt& prompts() { return link->prompts; }
    SimController* connectSim();
    // Only builds the path inside the temporary folder; neither the file nor a folder in the name
    // is created. unwritableFile() relies on that.
    QString file(const QString& name) const { return dir->filePath(name); }
    // "Read from file" / "Save to file" with the name typed and the filter chosen.
    void readFile(const QString& path, const QString& filter = allFilter);
    void saveFile(const QString& path, const QString& filter = allFilter);
    // Changes the current row by program, without a mouse click, so the keyboard focus stays where
    // it is. Tests about leaving a half typed description click the table instead.
    void selectRow(int row) { page()->table->setCurrentIndex(page()->model->index(row, 0)); }
    // "Clear settings", answered "Clear"; its question is not kept among the boxes shown.
    void clearSettings()
    {
        // Answer 1 is the second button of "Cancel", "Clear". It goes to the front of the queue so
        // that it is used before answers the test has already queued.
        prompts().answers.prepend(1);
        page()->clearButton->click();
        // Takes the question off the list as it checks it, so later calls of boxes() show only
        // what the test itself caused. A failed QCOMPARE returns from this helper only; the
        // calling test runs on, already marked as failed.
        QCOMPARE(prompts().shown.takeLast().title, QStringLiteral("Clear settings"));
    }

    // Owned by hand: made in init() and deleted at the end of cleanup(), after the page, because
    // the page works on the configuration this fixture holds.
    LinkFixture* link = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<asettings_ired_tab> page_;
    // The working directory is shared by the whole process, so each test has to put it back.
    QString oldCwd;
};

void TestRemoteControlSettings::init()
{
    link = new LinkFixture;
    link->object();
    // A new folder for each run keeps a report or settings file left by one data row from being
    // found by the next. refusedFiles() depends on it when it checks that no report was written.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The error report goes to the working directory.
    oldCwd = QDir::currentPath();
    QDir::setCurrent(dir->path());
    page_ = std::make_unique<asettings_ired_tab>();
    // Its first refresh makes its controls, as when its tab is first shown.
    page_->refreshPage();
}

void TestRemoteControlSettings::cleanup()
{
    // The order matters. The page goes before the configuration it works on, and the working
    // directory leaves the temporary folder before that folder is removed, since some systems will
    // not delete a directory in use. Where a test has already dropped page_, this reset does
    // nothing.
    page_.reset();
    QDir::setCurrent(oldCwd);
    dir.reset();
    delete link;
    link = nullptr;
}

SimController* TestRemoteControlSettings::connectSim()
{
    // Adds a simulated controller, opens the connection to it and then empties the prompts, so
    // that boxes raised by connecting are not counted by the test. Tests that never call this run
    // without a link.
    SimController* sim = link->add(serials::a);
    obj()->setConnection(true);
    prompts().clear();
    return sim;
}

void TestRemoteControlSettings::readFile(const QString& path, const QString& filter)
{
    // The path has to be the first answer, since the file dialog is the first thing shown.
    // invalidKeyNumbers() queues the answer to its data question beforehand, and that one must
    // wait behind the path.
    prompts().answers.prepend(path);
    // The filter matters for reading as well: under the RCU filter a missing ".rcu" is added to
    // the name. The default, all files, takes the name exactly as given.
    prompts().pickedFilter = filter;
    page()->readFileButton->click();
}

void TestRemoteControlSettings::saveFile(const QString& path, const QString& filter)
{
    // Works as readFile() does: the name is put ahead of other answers. This presses the real save
    // button, so the suffix rule, the remembered file name and the error boxes are all exercised.
    prompts().answers.prepend(path);
    prompts().pickedFilter = filter;
    page()->saveFileButton->click();
}

void TestRemoteControlSettings::clearedPage_data()
{
    // The answer is either a key code or the text of a button to click, which is why the column is
    // a QVariant. Escape and Enter must both end as "Cancel", so neither key can wipe the settings
    // by accident.
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Escape") << QVariant(int(Qt::Key_Escape)) << false;
    QTest::newRow("Enter: the default") << QVariant(int(Qt::Key_Return)) << false;
    QTest::newRow("Clear clicked") << QVariant(QStringLiteral("Clear")) << true;
}

// "Clear settings" asks first; only "Clear" wipes the address, codes and descriptions.
void TestRemoteControlSettings::clearedPage()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, cleared);
    // An address, a code and a description are all set, so that a clear which forgets one of them
    // is caught. The refresh brings them into the table before the question is asked.
    obj()->rcAddress = 7;
    obj()->rcKeyCodes[2] = 9;
    obj()->rcKeyDesc[2] = QStringLiteral("lights");
    page()->refreshPage();
    page()->resize(830, 640);
    page()->show();
    QVERIFY(QTest::qWaitForWindowExposed(page()));
    const QStringList before = snapshot(*obj());
    // Made before the click, so it counts signals of this one action. A cancelled clear must send
    // none; a confirmed one must send exactly one.
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    BoxKeys keys({ answer });
    QTest::mouseClick(page()->clearButton, Qt::LeftButton);
    QCOMPARE(keys.seen.size(), 1);
    QCOMPARE(keys.seen.at(0).title, QStringLiteral("Clear settings"));
    QCOMPARE(keys.seen.at(0).buttons, QStringList({ "Cancel", "Clear" }));
    QCOMPARE(keys.seen.at(0).defaultButton, QStringLiteral("Cancel"));
    if (!cleared) {
        QCOMPARE(snapshot(*obj()), before);
        // A code is shown as two spaces and the number, so 9 reads "  9". The old text still
        // standing here shows that cancelling left the table alone too.
        QCOMPARE(cell(*page(), 2, 1), QStringLiteral("  9"));
        QCOMPARE(tab.count(), 0);
        return;
    }
    // Checks table and configuration side by side for each button. Rows count from 0 but are named
    // from 1, so row 0 is "Btn 1". 0xFF is the stored form of an unused code, and an empty
    // description is only worded "no description" on screen, never stored so.
    for (int k = 0; k < 64; ++k) {
        QCOMPARE(cell(*page(), k, 0), QStringLiteral("Btn %1").arg(k + 1));
        QCOMPARE(cell(*page(), k, 1), QStringLiteral("  - -"));
        QCOMPARE(cell(*page(), k, 2), QStringLiteral("no description"));
        QCOMPARE(obj()->rcKeyCodes[k], u8(0xFF));
        QVERIFY(obj()->rcKeyDesc[size_t(k)].isEmpty());
    }
    QCOMPARE(obj()->rcAddress, u8(0xFF));
    QCOMPARE(page()->addressLabel->text(), QStringLiteral("undetermined"));
    // No address is left, so the events tab goes, as after any other change of it.
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), false);
}

void TestRemoteControlSettings::forceAddress_data()
{
    // Address 0 is a real address, so "no address" has to be 0xFF and cannot be tested as zero.
    // The last two rows give the spin box a value that must be ignored while the "not used" box is
    // checked.
    QTest::addColumn<bool>("noRcu");
    QTest::addColumn<int>("spin");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("label");
    QTest::newRow("address 31") << false << 31 << 31 << "31";
    QTest::newRow("address 0") << false << 0 << 0 << "0";
    QTest::newRow("not used, spin 31") << true << 31 << 0xFF << "undetermined";
    QTest::newRow("not used, spin 0") << true << 0 << 0xFF << "undetermined";
}

void TestRemoteControlSettings::forceAddress()
{
    QFETCH(bool, noRcu);
    QFETCH(int, spin);
    QFETCH(int, address);
    QFETCH(QString, label);
    // 12 is the result of no row, so a button that does nothing fails the test instead of passing
    // by chance.
    obj()->rcAddress = 12;
    page()->noRcuCheck->setChecked(noRcu);
    // The spin box and the learning button are usable only without the box.
    QCOMPARE(page()->addressSpin->isEnabled(), !noRcu);
    QCOMPARE(page()->getAddrButton->isEnabled(), !noRcu);
    // A disabled spin box still takes a value by program. With the box checked the value is
    // therefore present, and the test shows that the check box wins over it: spin 31 still ends as
    // 0xFF.
    page()->addressSpin->setValue(spin);
    // Made only after the check box was set, because unchecking it sends rcEventsEnabled too and
    // would spoil the count of one.
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    page()->setAddrButton->click();
    QCOMPARE(int(obj()->rcAddress), address);
    QCOMPARE(page()->addressLabel->text(), label);
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), address != 0xFF);
}

void TestRemoteControlSettings::uncheckingNoRcuWaitsForAnAddress()
{
    // The address is set without a refresh, so the page's box is still checked here. Unchecking it
    // turns the events tab off at once, even with address 4 stored; an address set or learned
    // afterwards is what turns the tab on again.
    obj()->rcAddress = 4;
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    page()->noRcuCheck->setChecked(false);
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), false);
    // The box alone changes no data; checking it again says nothing of the tab.
    QCOMPARE(obj()->rcAddress, u8(4));
    page()->noRcuCheck->setChecked(true);
    QCOMPARE(tab.count(), 1);
    QCOMPARE(obj()->rcAddress, u8(4));
}

void TestRemoteControlSettings::forceCode_data()
{
    // 0 and 63 are the two ends of the valid range, and 0 must be kept apart from "not used". In
    // the last row the spin box holds 17, which the check box overrides with 0xFF.
    QTest::addColumn<bool>("unused");
    QTest::addColumn<int>("spin");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("code 17") << false << 17 << 17 << "  17";
    QTest::newRow("code 0") << false << 0 << 0 << "  0";
    QTest::newRow("code 63") << false << 63 << 63 << "  63";
    QTest::newRow("not used") << true << 17 << 0xFF << "  - -";
}

void TestRemoteControlSettings::forceCode()
{
    QFETCH(bool, unused);
    QFETCH(int, spin);
    QFETCH(int, code);
    QFETCH(QString, text);
    // 40 is not the outcome of any row, so the final comparison proves that the button wrote
    // something. The row must be chosen first, since the code goes to the current button.
    obj()->rcKeyCodes[5] = 40;
    selectRow(5);
    page()->unusedCheck->setChecked(unused);
    QCOMPARE(page()->codeSpin->isEnabled(), !unused);
    QCOMPARE(page()->getCodeButton->isEnabled(), !unused);
    page()->codeSpin->setValue(spin);
    page()->setCodeButton->click();
    QCOMPARE(int(obj()->rcKeyCodes[5]), code);
    QCOMPARE(cell(*page(), 5, 1), text);
    // Only the chosen button changed.
    QCOMPARE(obj()->rcKeyCodes[4], u8(0xFF));
    QCOMPARE(obj()->rcKeyCodes[6], u8(0xFF));
}

void TestRemoteControlSettings::noCurrentButtonTouchesNothing()
{
    // Every button gets a code from 0 to 6 and its own text. The attempts below use code 33 and a
    // text no button has, so a stray write to any row, row 0 included, changes the snapshot.
    for (int k = 0; k < 64; ++k) {
        obj()->rcKeyCodes[k] = u8(k % 7);
        obj()->rcKeyDesc[size_t(k)] = QStringLiteral("key %1").arg(k);
    }
    page()->refreshPage();
    // Row -1 is Qt's sign for no current index. The refresh before it must not have chosen a row
    // by itself, or the rest of the test would check the wrong case.
    QCOMPARE(page()->table->currentIndex().row(), -1);
    const QStringList before = snapshot(*obj());
    QVERIFY(page()->descEdit->text().isEmpty());
    page()->codeSpin->setValue(33);
    page()->setCodeButton->click();
    page()->descEdit->setText(QStringLiteral("typed with no button"));
    // setText() clears the field's modified flag, unlike typing, so the flag is set by hand.
    // editingFinished is then emitted directly, because no focus change or Enter takes place here.
    page()->descEdit->setModified(true);
    emit page()->descEdit->editingFinished();
    page()->refreshPage();
    QCOMPARE(snapshot(*obj()), before);
    // Learning a code with no button is refused by the learning itself.
    page()->getCodeButton->click();
    // No controller is connected in this test, yet the message is about the button and not the
    // link, so the missing button is noticed first.
    QCOMPARE(boxes(prompts()), QStringList { "critical|Remote control:|Please select button!" });
    QCOMPARE(snapshot(*obj()), before);
}

void TestRemoteControlSettings::longDescription()
{
    // Twelve times ten characters make 120, which is longer than the 100 the description field
    // takes and wider than its table column.
    const QString text120 = QString(QStringLiteral("0123456789")).repeated(12);
    obj()->rcKeyDesc[3] = text120;
    page()->refreshPage();
    // The expected text is worked out with the table's own font and column width, so the test does
    // not depend on the fonts of the machine. The check that it differs from the full text makes
    // sure something was really cut.
    const QString elided
        = page()->table->fontMetrics().elidedText(text120, Qt::ElideRight, page()->table->columnWidth(2));
    QCOMPARE(page()->table->columnWidth(2), 240);
    QCOMPARE(cell(*page(), 3, 2), elided);
    QVERIFY(elided != text120);
    selectRow(3);
    QCOMPARE(page()->descEdit->text(), text120.left(100));
    // Shown cut, stored whole while the field is only visited.
    QCOMPARE(obj()->rcKeyDesc[3], text120);
    // editingFinished also comes when the field is merely left. The page loaded the text itself,
    // so the field is unmodified, and the 20 characters it cannot show must not be lost from the
    // configuration.
    emit page()->descEdit->editingFinished();
    QCOMPARE(obj()->rcKeyDesc[3], text120);
    // Once edited, only what the field holds remains.
    page()->descEdit->setModified(true);
    // With the modified flag set the same signal stores the field, so the description shrinks from
    // 120 to 100 characters. That flag alone separates this step from the one before.
    emit page()->descEdit->editingFinished();
    QCOMPARE(obj()->rcKeyDesc[3], text120.left(100));
    // Another button shows its own text; leaving its field empty stores nothing there.
    selectRow(4);
    QVERIFY(page()->descEdit->text().isEmpty());
    page()->descEdit->setText(QStringLiteral("fog"));
    page()->descEdit->setModified(true);
    emit page()->descEdit->editingFinished();
    QCOMPARE(obj()->rcKeyDesc[4], QStringLiteral("fog"));
    QCOMPARE(cell(*page(), 4, 2), QStringLiteral("fog"));
    QCOMPARE(obj()->rcKeyDesc[3], text120.left(100));
}

// A description typed for a button but not yet confirmed is that button's
// before anything else is done on the page: another button chosen, a code
// set, key codes read from a file that does not name the button or from the
// controller. The button chosen keeps its own.
void TestRemoteControlSettings::typedDescriptionKept_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("other button") << "row";
    QTest::newRow("set code") << "setCode";
    QTest::newRow("read from file") << "file";
    QTest::newRow("read from controller") << "controller";
}

void TestRemoteControlSettings::typedDescriptionKept()
{
    QFETCH(QString, click);
    // Connecting comes first because it empties the prompts; anything prepared there earlier would
    // not be sure to last.
    if (click == QLatin1String("controller"))
        connectSim();
    obj()->rcKeyDesc[5] = QStringLiteral("Blue");
    // The file names button 8 only. Reading it reloads the page, while the description typed for
    // button 2 is not mentioned in it and has to survive.
    writeAll(file(QStringLiteral("part.rcu")),
        lines({ "<sysaddress>2</sysaddress>", "<buttons>", " <button nr=\"8\">", "  <code>44</code>", " </button>",
            "</buttons>" }));
    page()->resize(850, 650);
    // Real clicks and typing need a shown and active window, or the field would not have the
    // keyboard focus whose loss is being tested.
    page()->show();
    page()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page()));
    QTableView* table = page()->table;
    // visualRect() answers in coordinates of the viewport, so the click is sent to the viewport
    // and not to the table. Unlike selectRow(), this moves the focus as a user's click would.
    const auto clickRow = [table](int row) {
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
    };
    clickRow(2);
    QTest::mouseClick(page()->descEdit, Qt::LeftButton);
    // No Enter follows, so "Red" is in the field only and not yet confirmed when the next action
    // begins.
    QTest::keyClicks(page()->descEdit, QStringLiteral("Red"));

    if (click == QLatin1String("row")) {
        clickRow(5);
        // The field must already show button 5's own text. If "Red" were still in it, it could be
        // stored for the wrong button.
        QCOMPARE(page()->descEdit->text(), QStringLiteral("Blue"));
    } else if (click == QLatin1String("setCode")) {
        QTest::mouseClick(page()->setCodeButton, Qt::LeftButton);
    } else if (click == QLatin1String("file")) {
        // The steps of readFile() are repeated here with a mouse click, because that helper uses
        // click(), which does not move the focus to the button.
        prompts().answers.prepend(file(QStringLiteral("part.rcu")));
        prompts().pickedFilter = allFilter;
        QTest::mouseClick(page()->readFileButton, Qt::LeftButton);
        // Proves the file was really read. Without this, a read that never happened would leave
        // "Red" in place and the test would pass for nothing.
        QCOMPARE(int(obj()->rcKeyCodes[8]), 44);
    } else {
        QTest::mouseClick(page()->readDeviceButton, Qt::LeftButton);
        // One box means the controller was read and reported on, so the key codes were reloaded
        // while the description was still unconfirmed.
        QCOMPARE(prompts().shown.size(), 1);
    }
    QCOMPARE(obj()->rcKeyDesc[2], QStringLiteral("Red"));
    QCOMPARE(cell(*page(), 2, 2), QStringLiteral("Red"));
    QCOMPARE(obj()->rcKeyDesc[5], QStringLiteral("Blue"));
}

void TestRemoteControlSettings::readFromController_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("tabOn");
    QTest::newRow("address 5") << 5 << true;
    QTest::newRow("address 31") << 31 << true;
    QTest::newRow("no address") << 0xFF << false;
}

void TestRemoteControlSettings::readFromController()
{
    QFETCH(int, address);
    QFETCH(bool, tabOn);
    SimController* sim = connectSim();
    // Buttons 0 to 9 get codes 20 to 29 and the others none. No code equals its button's number,
    // so codes mixed up with indexes would be noticed.
    for (int k = 0; k < 64; ++k)
        sim->remoteControl().setKeyCode(k, k < 10 ? 20 + k : 0xFF);
    sim->remoteControl().setAddress(address);
    QSignalSpy reloaded(page(), &asettings_ired_tab::keyCodesReloaded);
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    page()->readDeviceButton->click();
    QCOMPARE(boxes(prompts()),
        QStringList { "information|Remote control:|Key codes and system address\nread from the controller (USB)." });
    for (int k = 0; k < 64; ++k) {
        QCOMPARE(int(obj()->rcKeyCodes[k]), k < 10 ? 20 + k : 0xFF);
        QCOMPARE(cell(*page(), k, 1), k < 10 ? QStringLiteral("  %1").arg(20 + k) : QStringLiteral("  - -"));
    }
    QCOMPARE(int(obj()->rcAddress), address);
    QCOMPARE(page()->addressLabel->text(), tabOn ? QString::number(address) : QStringLiteral("undetermined"));
    // One read sends each signal once: the codes were reloaded, and the events tab follows whether
    // an address came with them. Address 0xFF therefore still sends a signal, with false.
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), tabOn);
}

void TestRemoteControlSettings::learnAddressAndKey()
{
    SimController* sim = connectSim();
    // The remote control in hand sends address 5 and, for key k, code k.
    page()->noRcuCheck->setChecked(false);
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    page()->getAddrButton->click();
    QCOMPARE(obj()->rcAddress, u8(5));
    QCOMPARE(page()->addressLabel->text(), QStringLiteral("5"));
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), true);

    // A learned code goes to the current button, so a row must be chosen first. Key 12 sends code
    // 12, which also has to appear in the table at once.
    selectRow(12);
    page()->getCodeButton->click();
    QCOMPARE(obj()->rcKeyCodes[12], u8(12));
    QCOMPARE(cell(*page(), 12, 1), QStringLiteral("  12"));

    // Nothing heard: the label shows the raw number until the next refresh.
    obj()->rcAddress = 0xFF;
    // This queued press ends the learning without an address, so the stored value stays 0xFF.
    // Learning writes the number straight to the label, while a refresh words it "undetermined";
    // both states are checked below.
    sim->remoteControl().queuePress({ 0, 0xFF, 0, -1, false });
    page()->getAddrButton->click();
    QCOMPARE(obj()->rcAddress, u8(0xFF));
    QCOMPARE(page()->addressLabel->text(), QStringLiteral("255"));
    QCOMPARE(tab.last().at(0).toBool(), false);
    page()->refreshPage();
    QCOMPARE(page()->addressLabel->text(), QStringLiteral("undetermined"));
    // Learning reports nothing in a box, whether it succeeded or heard nothing; the label and the
    // table are its only answer.
    QCOMPARE(boxes(prompts()), QStringList());
}

void TestRemoteControlSettings::sendToController()
{
    SimController* sim = connectSim();
    obj()->rcAddress = 9;
    // Buttons 0, 3, 6 and so on are unused, the rest hold their own number. 0xFF is an accepted
    // value, so no question comes before the send.
    for (int k = 0; k < 64; ++k)
        obj()->rcKeyCodes[k] = k % 3 ? u8(k) : u8(0xFF);
    page()->sendDeviceButton->click();
    QCOMPARE(boxes(prompts()),
        QStringList { "information|Remote control:|Key codes and system address\nsent to the controller (USB) and "
                      "saved there." });
    // Compares what the controller saved and not just what it received, and requires exactly one
    // save for a send.
    QCOMPARE(sim->remoteControl().saves, 1);
    QCOMPARE(sim->remoteControl().savedAddress(), 9);
    for (int k = 0; k < 64; ++k)
        QCOMPARE(sim->remoteControl().savedKeyCode(k), k % 3 ? k : 0xFF);

    // Without a link each request says so and nothing changes here; a code
    // the controller would not take is not asked about either.
    obj()->setConnection(false);
    // With a link, code 100 would bring the question tested in sendInvalidCodes(). Two "Not
    // connected!" boxes and nothing else show that the link is checked before the codes.
    obj()->rcKeyCodes[5] = 100;
    prompts().clear();
    const QStringList before = snapshot(*obj());
    page()->readDeviceButton->click();
    page()->sendDeviceButton->click();
    QCOMPARE(boxes(prompts()),
        QStringList({ "critical|USB Interface|Not connected!", "critical|USB Interface|Not connected!" }));
    QCOMPARE(snapshot(*obj()), before);
}

void TestRemoteControlSettings::sendInvalidCodes_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("Escape") << QVariant(int(Qt::Key_Escape)) << false;
    QTest::newRow("Enter: the default") << QVariant(int(Qt::Key_Return)) << false;
    QTest::newRow("Cancel clicked") << QVariant(QStringLiteral("Cancel")) << false;
    QTest::newRow("Send clicked") << QVariant(QStringLiteral("Send")) << true;
}

// Codes the controller reported beyond 63 stay in the table, which words them
// "  - -"; the controller takes no such code back, so "Send to controller"
// names those buttons first. What the controller then holds is what the
// table shows; a cancelled send sends nothing.
void TestRemoteControlSettings::sendInvalidCodes()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, sent);
    SimController* sim = connectSim();
    // Every fifth button is unused, then two buttons get codes past the limit: 100 far beyond it
    // and 64 just one beyond. They are named "Btn 7" and "Btn 64" in the question, being rows 6
    // and 63. Unused buttons such as row 0 are not named, since 0xFF can be sent.
    for (int k = 0; k < 64; ++k)
        sim->remoteControl().setKeyCode(k, k % 5 ? k : 0xFF);
    sim->remoteControl().setKeyCode(6, 100);
    sim->remoteControl().setKeyCode(63, 64);
    sim->remoteControl().setAddress(9);
    page()->readDeviceButton->click();
    // The configuration keeps the raw 100 while the table words it like an unused code. The
    // question before sending is what tells the user of the difference.
    QCOMPARE(obj()->rcKeyCodes[6], u8(100));
    QCOMPARE(cell(*page(), 6, 1), QStringLiteral("  - -"));
    prompts().clear();
    // What the controller held before: the write must not touch it on Cancel.
    for (int k = 0; k < 64; ++k)
        sim->remoteControl().setKeyCode(k, 20);
    const QStringList before = snapshot(*obj());
    // A cancelled send must add no request at all, so the count is taken before the click and
    // compared afterwards.
    const qsizetype requestsBefore = sim->requests.size();

    page()->resize(830, 640);
    page()->show();
    QVERIFY(QTest::qWaitForWindowExposed(page()));
    // The second key, Enter, closes the message that follows a completed send. After Cancel no
    // second box appears, hence the count of two or one below.
    BoxKeys keys({ answer, int(Qt::Key_Return) });
    QTest::mouseClick(page()->sendDeviceButton, Qt::LeftButton);

    QCOMPARE(keys.seen.size(), sent ? 2 : 1);
    QCOMPARE(keys.seen.at(0).title, QStringLiteral("Send to controller"));
    QCOMPARE(keys.seen.at(0).text,
        QStringLiteral("The controller takes key codes 0 to 63 only.\nThese buttons will be sent as not used:\n"
                       "Btn 7, Btn 64\nSend to the controller?"));
    QCOMPARE(keys.seen.at(0).buttons, QStringList({ "Cancel", "Send" }));
    QCOMPARE(keys.seen.at(0).defaultButton, QStringLiteral("Cancel"));
    // Sending does not tidy the configuration: button 6 still holds 100 here, and only the copy
    // that was sent is replaced by 0xFF.
    QCOMPARE(snapshot(*obj()), before);
    if (!sent) {
        QCOMPARE(sim->requests.size(), requestsBefore);
        QCOMPARE(sim->remoteControl().saves, 0);
        for (int k = 0; k < 64; ++k)
            QCOMPARE(sim->remoteControl().keyCode(k), 20);
        return;
    }
    QCOMPARE(keys.seen.at(1).text,
        QStringLiteral("Key codes and system address\nsent to the controller (USB) and saved there."));
    QCOMPARE(sim->remoteControl().saves, 1);
    QCOMPARE(sim->remoteControl().savedAddress(), 9);
    for (int k = 0; k < 64; ++k) {
        const int held = sim->remoteControl().savedKeyCode(k);
        QCOMPARE(asettings_ired_tab::codeText(held), cell(*page(), k, 1));
        // The text comparison alone is not enough, because codeText() words 100 and 0xFF alike as
        // "  - -". This line makes sure the number held is itself 0 to 63 or 0xFF.
        QVERIFY2(held <= 63 || held == 0xFF, qPrintable(QString::number(held)));
    }
}

void TestRemoteControlSettings::clearedSettingsFile()
{
    // With nothing set, the file has an empty buttons table and the words "not used" for the
    // address. Buttons without code and description are left out, so this file says nothing about
    // any of them.
    clearSettings();
    saveFile(file(QStringLiteral("cleared.rcu")));
    QCOMPARE(readAll(file(QStringLiteral("cleared.rcu"))),
        lines({ "<contents>Settings for ZR733 RCU control</contents>", "<swversion>Orvanta733 3.4.1.1</swversion>",
            "<sysaddress>not used</sysaddress>", "<buttons>", "</buttons>" }));
    QCOMPARE(page()->lastRcuFile, file(QStringLiteral("cleared.rcu")));
    // Read into settings that use some buttons: the address goes, the buttons stay.
    obj()->rcAddress = 3;
    obj()->rcKeyCodes[1] = 8;
    obj()->rcKeyDesc[1] = QStringLiteral("stage");
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    QSignalSpy reloaded(page(), &asettings_ired_tab::keyCodesReloaded);
    // Reading takes over the address, here none, but touches only buttons the file names.
    // keyCodesReloaded is still sent once, although no button changed.
    readFile(file(QStringLiteral("cleared.rcu")));
    QCOMPARE(boxes(prompts()), QStringList());
    QCOMPARE(obj()->rcAddress, u8(0xFF));
    QCOMPARE(obj()->rcKeyCodes[1], u8(8));
    QCOMPARE(obj()->rcKeyDesc[1], QStringLiteral("stage"));
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), false);
    QCOMPARE(page()->addressLabel->text(), QStringLiteral("undetermined"));
}

void TestRemoteControlSettings::exampleFileBytes()
{
    clearSettings();
    // One address and one code, so the whole file can be written out below. The "nr" in the file
    // counts from 0: nr="3" is the row shown as "Btn 4".
    obj()->rcAddress = 5;
    obj()->rcKeyCodes[3] = 17;
    saveFile(file(QStringLiteral("five.rcu")));
    QCOMPARE(readAll(file(QStringLiteral("five.rcu"))),
        lines({ "<contents>Settings for ZR733 RCU control</contents>", "<swversion>Orvanta733 3.4.1.1</swversion>",
            "<sysaddress>5</sysaddress>", "<buttons>", " <button nr=\"3\">", "  <code>17</code>", " </button>",
            "</buttons>" }));
    // A button with only a description has no code line, and reads back unused.
    obj()->rcKeyCodes[3] = 0xFF;
    obj()->rcKeyDesc[3] = QStringLiteral("fog");
    saveFile(file(QStringLiteral("desc.rcu")));
    QCOMPARE(readAll(file(QStringLiteral("desc.rcu"))),
        lines({ "<contents>Settings for ZR733 RCU control</contents>", "<swversion>Orvanta733 3.4.1.1</swversion>",
            "<sysaddress>5</sysaddress>", "<buttons>", " <button nr=\"3\">", "  <description>fog</description>",
            " </button>", "</buttons>" }));
    // 30 is put in so that the read has something to replace. A button named in the file without a
    // code line ends as 0xFF and does not keep its former code.
    obj()->rcKeyCodes[3] = 30;
    readFile(file(QStringLiteral("desc.rcu")));
    QCOMPARE(obj()->rcKeyCodes[3], u8(0xFF));
    QCOMPARE(obj()->rcKeyDesc[3], QStringLiteral("fog"));
}

void TestRemoteControlSettings::roundTripKeepsEveryButton()
{
    obj()->rcAddress = 31;
    for (int k = 0; k < 64; ++k) {
        // Codes run backwards, so button 1 gets 62 and button 63 gets 0, with every fifth button
        // unused. Descriptions use letters outside ASCII to test the encoding, and are missing on
        // every third button.
        obj()->rcKeyCodes[k] = k % 5 ? u8(63 - k) : u8(0xFF);
        if (k % 3)
            obj()->rcKeyDesc[size_t(k)] = QStringLiteral("Łódź key %1").arg(k);
    }
    // Texts a careless writer would spoil: tags, ampersands, entities typed by hand.
    obj()->rcKeyDesc[0] = QStringLiteral("a <b> & c</description> &amp; &lt;");
    // Taken as markup on the way back, this text would look like the start of another button. It
    // has to return as plain text.
    obj()->rcKeyDesc[63] = QStringLiteral("<button nr=\"9\">");
    const QStringList written = snapshot(*obj());
    saveFile(file(QStringLiteral("all.rcu")));
    // Clearing is needed for a true comparison: a button without code and description, such as 15,
    // is not written, so reading would leave whatever it held.
    clearSettings();
    readFile(file(QStringLiteral("all.rcu")));
    QCOMPARE(boxes(prompts()), QStringList());
    QCOMPARE(snapshot(*obj()), written);
    QCOMPARE(cell(*page(), 1, 1), QStringLiteral("  62"));
}

void TestRemoteControlSettings::partialFileLeavesOtherButtons()
{
    // Button 4 appears twice, and the later entry wins with code 45. The element "other" carries a
    // number and a code as well, but it is not a button, so button 5 must keep code 5.
    writeAll(file(QStringLiteral("part.rcu")),
        lines({ "<sysaddress>2</sysaddress>", "<buttons>", " <button nr=\"4\">", "  <code>44</code>", " </button>",
            " <other nr=\"5\">", "  <code>1</code>", " </other>", " <button nr=\"4\">", "  <code>45</code>",
            "  <description>later wins</description>", " </button>", "</buttons>" }));
    for (int k = 0; k < 64; ++k) {
        obj()->rcKeyCodes[k] = u8(k);
        obj()->rcKeyDesc[size_t(k)] = QStringLiteral("was %1").arg(k);
    }
    readFile(file(QStringLiteral("part.rcu")));
    QCOMPARE(boxes(prompts()), QStringList());
    QCOMPARE(obj()->rcAddress, u8(2));
    for (int k = 0; k < 64; ++k) {
        QCOMPARE(int(obj()->rcKeyCodes[k]), k == 4 ? 45 : k);
        QCOMPARE(obj()->rcKeyDesc[size_t(k)], k == 4 ? QStringLiteral("later wins") : QStringLiteral("was %1").arg(k));
    }
}

void TestRemoteControlSettings::addressTexts_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("message");
    // Numbers follow the C prefixes: 0x1F is 31, 017 is 1 * 8 + 7 = 15 and 0b101 is 5, and a
    // leading blank is skipped. Text without a number reads as 0 with no message. 40, -1 and the
    // huge number end as 0xFF with one, while "not used" gives 0xFF silently.
    QTest::newRow("12") << "<sysaddress>12</sysaddress>" << 12 << "";
    QTest::newRow("40") << "<sysaddress>40</sysaddress>" << 0xFF << "Invalid system address value!";
    QTest::newRow("-1") << "<sysaddress>-1</sysaddress>" << 0xFF << "Invalid system address value!";
    QTest::newRow("blank 7") << "<sysaddress> 7</sysaddress>" << 7 << "";
    QTest::newRow("0x1F") << "<sysaddress>0x1F</sysaddress>" << 31 << "";
    QTest::newRow("octal 017") << "<sysaddress>017</sysaddress>" << 15 << "";
    QTest::newRow("0b101") << "<sysaddress>0b101</sysaddress>" << 5 << "";
    QTest::newRow("letters") << "<sysaddress>abc</sysaddress>" << 0 << "";
    QTest::newRow("empty") << "<sysaddress></sysaddress>" << 0 << "";
    QTest::newRow("huge") << "<sysaddress>99999999999999</sysaddress>" << 0xFF << "Invalid system address value!";
    QTest::newRow("not used") << "<sysaddress>not used</sysaddress>" << 0xFF << "";
    QTest::newRow("missing") << "<swversion>x</swversion>" << 0xFF << "Undetermined RCU address value!";
}

void TestRemoteControlSettings::addressTexts()
{
    QFETCH(QString, element);
    QFETCH(int, address);
    QFETCH(QString, message);
    writeAll(file(QStringLiteral("a.rcu")), lines({ element, "<buttons>", "</buttons>" }));
    // 20 is not the result of any row, so the address is replaced in each case. A refused value
    // does not leave the old one standing.
    obj()->rcAddress = 20;
    readFile(file(QStringLiteral("a.rcu")));
    QCOMPARE(int(obj()->rcAddress), address);
    QCOMPARE(boxes(prompts()), message.isEmpty() ? QStringList() : QStringList { dataError + message });
}

void TestRemoteControlSettings::invalidKeyNumbers_data()
{
    QTest::addColumn<QByteArray>("buttons");
    QTest::addColumn<int>("answer"); // 0 Ignore, 1 Ignore all
    QTest::addColumn<QStringList>("questions");
    // Both limits are tested at their first wrong value: button numbers and codes each end at 63.
    // The broken button is number 7, and it is part of every row, which lets the test check the
    // same final codes for all of them.
    const QByteArray badNr = "  <button nr=\"64\">\n  <code>1</code>\n </button>\n";
    const QByteArray noNr = " <button>\n  <code>2</code>\n </button>\n";
    const QByteArray badCode = " <button nr=\"7\">\n  <code>64</code>\n </button>\n";
    const QString number = QStringLiteral("Invalid key number!");
    const QString code = QStringLiteral("Invalid key code!");
    QTest::newRow("nr 64, ignore") << badNr + badCode << 0 << QStringList { number, code };
    QTest::newRow("no nr, ignore") << noNr + badCode << 0 << QStringList { number, code };
    // "Ignore all" covers both kinds of fault. After the question about the number, the button
    // without a number and the bad code that follow are passed over without asking; the last row
    // shows the same the other way round.
    QTest::newRow("nr 64, ignore all") << badNr + noNr + badCode << 1 << QStringList { number };
    QTest::newRow("bad code, ignore all") << badCode + badNr << 1 << QStringList { code };
}

void TestRemoteControlSettings::invalidKeyNumbers()
{
    QFETCH(QByteArray, buttons);
    QFETCH(int, answer);
    QFETCH(QStringList, questions);
    writeAll(file(QStringLiteral("k.rcu")), "<sysaddress>1</sysaddress>\n<buttons>\n" + buttons + "</buttons>\n");
    for (int k = 0; k < 64; ++k)
        obj()->rcKeyCodes[k] = 3;
    // Queued before readFile(), which then puts the path in front of it.
    prompts().answers.enqueue(answer);
    readFile(file(QStringLiteral("k.rcu")));
    QStringList asked;
    // The open dialog is recorded in the same list, so only the warnings are collected. Their
    // buttons are checked in order, because the answers 0 and 1 are positions in that order.
    for (const FakePrompt::Shown& s : prompts().shown)
        if (s.kind == QLatin1String("warning")) {
            QCOMPARE(s.title, QStringLiteral("Data error!"));
            QCOMPARE(s.buttons, QStringList({ "Ignore", "Ignore all" }));
            asked << s.text;
        }
    QCOMPARE(asked, questions);
    // A bad code still clears its button; skipped buttons change nothing.
    for (int k = 0; k < 64; ++k)
        QCOMPARE(int(obj()->rcKeyCodes[k]), k == 7 ? 0xFF : 3);
}

void TestRemoteControlSettings::suffixRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    // The suffix is added only under the RCU filter and only if the name does not already end in
    // ".rcu" in lower case. "remote.RCU" therefore becomes "remote.RCU.rcu", while under all files
    // the name stays as typed.
    QTest::newRow("rcu filter") << "remote" << rcuFilter << "remote.rcu";
    QTest::newRow("rcu filter, has suffix") << "remote.rcu" << rcuFilter << "remote.rcu";
    QTest::newRow("rcu filter, upper case") << "remote.RCU" << rcuFilter << "remote.RCU.rcu";
    QTest::newRow("all files") << "remote" << allFilter << "remote";
}

void TestRemoteControlSettings::suffixRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    obj()->rcAddress = 6;
    saveFile(file(typed), filter);
    QCOMPARE(prompts().filters, QStringList { rcuFilter + ";;" + allFilter });
    QCOMPARE(prompts().shown.at(0).title, QStringLiteral("Choose a RCU settings file for ZR733 controller"));
    QVERIFY(QFile::exists(file(saved)));
    // The name remembered is the one written, not the one typed, so the next dialog starts from a
    // file that exists.
    QCOMPARE(page()->lastRcuFile, file(saved));
    // Reading the same typed name under the same filter finds the same file.
    obj()->rcAddress = 0;
    readFile(file(typed), filter);
    QCOMPARE(boxes(prompts()), QStringList());
    QCOMPARE(obj()->rcAddress, u8(6));
}

namespace {
const QString rcuCaption = QStringLiteral("Choose a RCU settings file for ZR733 controller");
} // namespace

// A name the save extends, of a file that exists, is asked about under the
// name written: No keeps the file's bytes and brings the dialog back at it,
// Yes writes it. The dialog is given ".rcu" to add under its filter.
void TestRemoteControlSettings::saveAsksUnderNameWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("asked"); // the file asked about; empty: none
    QTest::addColumn<QString>("written"); // empty: nothing
    // The standard buttons are turned into plain int here to match the type of the column, which
    // QFETCH checks.
    const int no = QMessageBox::No;
    const int yes = QMessageBox::Yes;
    QTest::newRow("no suffix, No") << "remote" << rcuFilter << no << "remote.rcu"
                                   << "";
    QTest::newRow("no suffix, Yes") << "remote" << rcuFilter << yes << "remote.rcu"
                                    << "remote.rcu";
    QTest::newRow("upper case, No") << "remote.RCU" << rcuFilter << no << "remote.RCU.rcu"
                                    << "";
    // Here "remote" is written beside the existing "remote.rcu". The name is not extended and no
    // such file exists, so nothing is asked and the queued No goes unused.
    QTest::newRow("all files adds nothing") << "remote" << allFilter << no << ""
                                            << "remote";
}

void TestRemoteControlSettings::saveAsksUnderNameWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(int, button);
    QFETCH(QString, asked);
    QFETCH(QString, written);
    const QByteArray kept("earlier settings\n");
    // The file that the extended name would hit is put there first. In the row with all files it
    // is only a bystander that must keep its bytes.
    const QString existing = file(typed == QLatin1String("remote") ? "remote.rcu" : "remote.RCU.rcu");
    writeAll(existing, kept);
    page()->lastRcuFile = file(QStringLiteral("last.rcu"));
    obj()->rcAddress = 6;
    // The dialog takes the path first, then the question takes the button. saveFile() is not used,
    // as it would queue the path alone.
    prompts().answers << file(typed) << button;
    prompts().pickedFilter = filter;
    page()->saveFileButton->click();

    QCOMPARE(prompts().suffixes.first().suffix, QStringLiteral("rcu"));
    QCOMPARE(prompts().suffixes.first().filter, rcuFilter);
    QCOMPARE(shownLines(prompts()),
        saveLines(rcuCaption, dir->path(), asked.isEmpty() ? "" : file(asked), !written.isEmpty()));
    if (!asked.isEmpty()) {
        // Entry 0 is the save dialog, so entry 1 is the question. It belongs to the page, and No
        // is its default, so a hasty Enter keeps the old file.
        QCOMPARE(prompts().shown.at(1).parent, page());
        QCOMPARE(prompts().shown.at(1).standardDefault, QMessageBox::No);
    }
    // The old bytes must remain exactly when another name, or none, was written. For "no suffix,
    // Yes" the names are equal and the bytes must differ; for all files "remote" is not
    // "remote.rcu", so they must be kept.
    QCOMPARE(readAll(existing) == kept, written != QFileInfo(existing).fileName());
    QCOMPARE(page()->lastRcuFile, written.isEmpty() ? file(QStringLiteral("last.rcu")) : file(written));
    if (!written.isEmpty())
        QVERIFY(readAll(file(written)).startsWith("<contents>Settings for ZR733 RCU control</contents>"));
}

// Qt's own save dialog, typed into as a person does: "remote" where
// "remote.rcu" exists brings the dialog's question under that name, and No
// leaves the file as it was.
void TestRemoteControlSettings::saveTypedIntoRealDialog()
{
    const QByteArray kept("earlier settings\n");
    writeAll(file(QStringLiteral("remote.rcu")), kept);
    page()->lastRcuFile = file(QStringLiteral("remote.rcu"));
    {
        // The three entries are the dialog, its question under the extended name, and the dialog
        // again after No. This runs Qt's own dialog, so the fake prompt must have recorded nothing
        // by the end.
        SaveDialogKeys person({ { QStringLiteral("remote") } }, { QStringLiteral("No") });
        page()->saveFileButton->click();
        QCOMPARE(person.lines(), QStringList({ "dialog", "dialog's box: " + replaceQuestion("remote.rcu"), "dialog" }));
    }
    QCOMPARE(prompts().shown.size(), 0);
    QCOMPARE(readAll(file(QStringLiteral("remote.rcu"))), kept);
    QCOMPARE(page()->lastRcuFile, file(QStringLiteral("remote.rcu")));
}

void TestRemoteControlSettings::startFolder_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("saveStart");
    QTest::addColumn<QString>("openStart");
    // Saving starts in the folder of the last file, cut at the last slash or backslash, whereas
    // reading starts at the file itself. A bare name has no folder to cut out and is passed on
    // whole, and an empty one becomes "./".
    QTest::newRow("none yet") << ""
                              << "./"
                              << "./";
    QTest::newRow("slashes") << "/home/show/remote.rcu"
                             << "/home/show"
                             << "/home/show/remote.rcu";
    QTest::newRow("backslashes") << "C:\\shows\\remote.rcu"
                                 << "C:\\shows"
                                 << "C:\\shows\\remote.rcu";
    QTest::newRow("bare name") << "remote.rcu"
                               << "remote.rcu"
                               << "remote.rcu";
}

void TestRemoteControlSettings::startFolder()
{
    QFETCH(QString, last);
    QFETCH(QString, saveStart);
    QFETCH(QString, openStart);
    page()->lastRcuFile = last;
    page()->saveFileButton->click(); // cancelled: nothing changes
    page()->readFileButton->click();
    QCOMPARE(prompts().shown.size(), 2);
    QCOMPARE(prompts().shown.at(0).kind, QStringLiteral("save"));
    // For a file dialog the recorded text is the place where it starts. No answer is queued, so
    // both dialogs end as cancelled and the remembered file must stay.
    QCOMPARE(prompts().shown.at(0).text, saveStart);
    QCOMPARE(prompts().shown.at(1).kind, QStringLiteral("open"));
    QCOMPARE(prompts().shown.at(1).text, openStart);
    QCOMPARE(page()->lastRcuFile, last);
}

void TestRemoteControlSettings::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("reported");
    // The "%1" is left open on purpose and filled with the path in the test. There are two main
    // kinds of refusal: a file not recognised as settings, which writes no report, and a damaged
    // one, which writes "xml_report.log".
    const QString notSettings
        = QStringLiteral("warning|Invalid file!|This file is not a valid RCU settings file:\n\"%1\"!");
    const QString broken
        = QStringLiteral("warning|Errors occured!|Errors parsing file\n\"%1\" occured!\nRefer to \"xml_report.log\".");
    QTest::newRow("empty") << QByteArray() << QStringList { notSettings } << false;
    QTest::newRow("first line blank") << QByteArray("\n<sysaddress>3</sysaddress>\n") << QStringList { notSettings }
                                      << false;
    // The size is given because the bytes begin with a zero, at which a QByteArray made from the
    // bare literal would end.
    QTest::newRow("binary") << QByteArray("\x00\x01\xFF\xFEzr\n<buttons>\n", 17) << QStringList { notSettings }
                            << false;
    QTest::newRow("another document") << QByteArray("<contents>Fixtures library</contents>\n<item nr=\"1\">\n</item>\n")
                                      << QStringList { notSettings } << false;
    QTest::newRow("unclosed buttons") << QByteArray("<sysaddress>3</sysaddress>\n<buttons>\n <button nr=\"1\">\n")
                                      << QStringList { broken } << true;
    QTest::newRow("mismatched tag") << QByteArray(
        "<sysaddress>3</sysaddress>\n<buttons>\n <button nr=\"1\">\n  <code>4</cod>\n </button>\n</buttons>\n")
                                    << QStringList { broken } << true;

    // A whole file of 64 learned keys, damaged: taking part of it would
    // leave the keys after the damage with another remote control's codes.
    rcu_settings full;
    full.address = 5;
    for (int k = 0; k < 64; ++k) {
        full.codes[size_t(k)] = u8(63 - k);
        full.descriptions[size_t(k)] = QStringLiteral("key %1").arg(k);
    }
    // Made by the program's own writer, so the damaged variants below differ from a good file only
    // by their damage.
    const QByteArray whole = rcuFileBytes(full);
    const qsizetype half = whole.indexOf("<button nr=\"32\">");
    // Keeps everything up to the newline before button 32, so each remaining line is whole and
    // only the closing of the table is missing.
    QTest::newRow("first half, cut at a line")
        << whole.left(whole.lastIndexOf('\n', half) + 1) << QStringList { broken } << true;
    // "<code>" has six characters, so seven keep the first digit as well. Button 32 has code 63 -
    // 32 = 31, and the cut leaves "3", a believable but wrong code if the file were accepted.
    QTest::newRow("cut inside a code") << whole.left(whole.indexOf("<code>", half) + 7) << QStringList { broken }
                                       << true;
    // All 64 buttons are complete here and only the closing tag is gone; the file is still refused
    // as a whole.
    QTest::newRow("cut after the last button")
        << whole.left(whole.lastIndexOf("</buttons>")) << QStringList { broken } << true;
    QTest::newRow("junk appended") << whole + QByteArray("\x00\x13garbage\xff\n", 12) << QStringList { broken } << true;
    QTest::newRow("text after a closing tag") << whole + "</buttons>\n<sysaddress>7</sysaddress>\n"
                                              << QStringList { broken } << true;
    QTest::newRow("key number without quotes") << lines(
        { "<sysaddress>3</sysaddress>", "<buttons>", " <button nr=5>", "  <code>4</code>", " </button>", "</buttons>" })
                                               << QStringList { broken } << true;
    QTest::newRow("code without its closing tag")
        << lines({ "<sysaddress>3</sysaddress>", "<buttons>", " <button nr=\"5\">", "  <code>4", " </button>",
               " <button nr=\"6\">", "  <code>7</code>", " </button>", "</buttons>" })
        << QStringList { broken } << true;
    // Cut after the address line, as a saved file cut short on the way: a
    // file without its key codes table that ends with a leaf element. Read,
    // it would have reset every learned code.
    const qsizetype addressEnd = whole.indexOf("</sysaddress>") + 13;
    QTest::newRow("cut after the address line") << whole.left(addressEnd + 1) << QStringList { broken } << true;
    QTest::newRow("cut after the address") << whole.left(addressEnd) << QStringList { broken } << true;
    QTest::newRow("cut after the address, blanks behind") << whole.left(addressEnd + 1) + " \n\n"
                                                          << QStringList { broken } << true;
    QTest::newRow("address alone") << QByteArray("<sysaddress>4</sysaddress>\n") << QStringList { broken } << true;
    // Every line of a small file, cut at its start and at its end: refused
    // whole, reported as damaged once the address is in, as no settings
    // file before.
    rcu_settings few;
    few.address = 7;
    few.codes[2] = 9;
    few.codes[40] = 1;
    few.descriptions[40] = QStringLiteral("fog");
    const QByteArray small = rcuFileBytes(few);
    const qsizetype smallAddressEnd = small.indexOf("</sysaddress>") + 13;
    // Visits every line end but the last, since the file up to its final newline would be whole.
    // Each gives two cuts, without and with the newline. From the end of the address line on, the
    // file is recognised and reported as damaged; before that it is not taken for settings at all,
    // so hasAddress also fills the "reported" column.
    for (qsizetype end = small.indexOf('\n'); end >= 0 && end + 1 < small.size(); end = small.indexOf('\n', end + 1)) {
        const bool hasAddress = end >= smallAddressEnd;
        for (const QByteArray& cut : { small.left(end), small.left(end + 1) })
            QTest::addRow("small file cut to %d bytes", int(cut.size()))
                << cut << QStringList { hasAddress ? broken : notSettings } << hasAddress;
    }
    QTest::newRow("valid file with 1 MB appended")
        << whole + QByteArray(1 << 20, 'x')
        << QStringList { QStringLiteral("warning|File too large!|The file\n\"%1\"\nis larger than 1 MB, more than any "
                                        "such file can hold.\nNothing was read.") }
        << false;
}

void TestRemoteControlSettings::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    QFETCH(bool, reported);
    const QString path = file(QStringLiteral("bad.rcu"));
    writeAll(path, bytes);
    obj()->rcAddress = 9;
    for (int k = 0; k < 64; ++k) {
        // Every button holds a code and a text of its own, so taking over even one button from the
        // refused file would change the snapshot.
        obj()->rcKeyCodes[k] = u8(k);
        obj()->rcKeyDesc[size_t(k)] = QStringLiteral("keep %1").arg(k);
    }
    const QStringList before = snapshot(*obj());
    QSignalSpy tab(page(), &asettings_ired_tab::rcEventsEnabled);
    QSignalSpy reloaded(page(), &asettings_ired_tab::keyCodesReloaded);
    readFile(path);
    QCOMPARE(boxes(prompts()), QStringList { shown.at(0).arg(path) });
    QCOMPARE(snapshot(*obj()), before);
    QCOMPARE(readAll(path), bytes);
    // A refused file sends no signals either, so the rest of the program does not reload codes or
    // switch the events tab.
    QCOMPARE(tab.count(), 0);
    QCOMPARE(reloaded.count(), 0);
    // init() made the temporary folder the working directory, so a report found here can only come
    // from this run.
    QCOMPARE(QFile::exists(QDir::current().filePath(QStringLiteral("xml_report.log"))), reported);
    if (reported)
        QVERIFY(readAll(QStringLiteral("xml_report.log")).contains("@error"));

    // A file that is not there is said so, and nothing changes either.
    prompts().clear();
    readFile(file(QStringLiteral("missing.rcu")));
    QCOMPARE(boxes(prompts()),
        QStringList { QStringLiteral("critical|File error|Cannot open file \"%1\"!").arg(file("missing.rcu")) });
    QCOMPARE(snapshot(*obj()), before);
}

void TestRemoteControlSettings::missingButtonsTable()
{
    // A whole file, whose last element is closed, that holds no key codes
    // table (its keys under another name): the codes are reset and the user
    // told. (A file ending with its address is one cut short: refusedFiles.)
    writeAll(file(QStringLiteral("nob.rcu")),
        lines({ "<contents>Settings for ZR733 RCU control</contents>", "<sysaddress>4</sysaddress>", "<keys>",
            " <key nr=\"1\">5</key>", "</keys>" }));
    for (int k = 0; k < 64; ++k) {
        obj()->rcKeyCodes[k] = u8(k);
        obj()->rcKeyDesc[size_t(k)] = QStringLiteral("keep");
    }
    readFile(file(QStringLiteral("nob.rcu")));
    QCOMPARE(boxes(prompts()), QStringList { dataError + "Undetermined key codes table!" });
    QCOMPARE(obj()->rcAddress, u8(4));
    // Only the codes are reset, to 0xFF, while the descriptions stay. That differs from
    // refusedFiles(), where nothing at all is taken over, and from an empty table, which leaves
    // the codes alone.
    for (int k = 0; k < 64; ++k) {
        QCOMPARE(obj()->rcKeyCodes[k], u8(0xFF));
        QCOMPARE(obj()->rcKeyDesc[size_t(k)], QStringLiteral("keep"));
    }
}

void TestRemoteControlSettings::unwritableFile()
{
    const QString path = file(QStringLiteral("kept.rcu"));
    writeAll(path, "what the user trusts\n");
    obj()->rcAddress = 1;
    // The name is complete, so nothing is asked and the existing text is replaced. This file then
    // serves as the earlier save that the failed one must not harm.
    saveFile(path);
    QCOMPARE(boxes(prompts()), QStringList());
    page()->lastRcuFile = QStringLiteral("earlier.rcu");
    prompts().clear();
    // A name inside a folder that does not exist cannot be written.
    const QString impossible = file(QStringLiteral("no/such/folder/x.rcu"));
    saveFile(impossible);
    QCOMPARE(boxes(prompts()),
        QStringList { QStringLiteral("critical|File error|Cannot open file \"%1\" to write!").arg(impossible) });
    // A failed save does not change the remembered file, so the next dialog does not start from a
    // path that was never written.
    QCOMPARE(page()->lastRcuFile, QStringLiteral("earlier.rcu"));
    QVERIFY(readAll(path).contains("<sysaddress>1</sysaddress>"));
}

void TestRemoteControlSettings::mainWindowTabAndEventsPage()
{
    // The window brings a page of its own. The separate one is dropped, so only the window's page
    // works on the configuration.
    page_.reset();
    const main_window_guard w(obj());
    asettings_ired_tab* p = w->tab_settings_ired;
    // The page is made when it is first shown.
    w->tabWidget_main->setCurrentIndex(mtSettings);
    // Both tabs have to be current before the page's controls are used, because they do not exist
    // until its first refresh.
    w->tabWidget_settings->setCurrentIndex(stRemote);
    QVERIFY(!w->tabWidget_events->isTabEnabled(etRemote));
    p->noRcuCheck->setChecked(false);
    p->addressSpin->setValue(17);
    p->setAddrButton->click();
    QVERIFY(w->tabWidget_events->isTabEnabled(etRemote));
    // The box is already unchecked, so setChecked() causes no change and no signal. A real change
    // from checked to unchecked would disable the events tab.
    p->noRcuCheck->setChecked(false); // no change: the tab stays
    QVERIFY(w->tabWidget_events->isTabEnabled(etRemote));
    // Answers "Clear", as clearSettings() does; that helper works on page_, which is gone here.
    prompts().answers.prepend(1);
    p->clearButton->click();
    QVERIFY(!w->tabWidget_events->isTabEnabled(etRemote));
    // Showing the page refreshes it from the configuration.
    obj()->rcKeyCodes[0] = 21;
    w->tabWidget_main->setCurrentIndex(mtScenes);
    w->tabWidget_main->setCurrentIndex(mtSettings);
    w->tabWidget_settings->setCurrentIndex(stRemote);
    QCOMPARE(p->model->item(0, 1)->text(), QStringLiteral("  21"));
}

// In the main window, a description typed on the inputs events page or on
// this page and not yet confirmed is stored for its own item when another
// tab of the events, of the settings or of the window is clicked.
void TestRemoteControlSettings::typedTextKeptInTheMainWindow_data()
{
    QTest::addColumn<int>("mainTab");
    // A tab number means different tabs depending on mainTab, and -1 stands outside both sets, so
    // the test knows to click the main window's own tab bar.
    QTest::addColumn<int>("clickedTab"); // of the events or settings tabs; -1: the window's Scenes tab
    QTest::newRow("events page, Internal Events tab") << int(mtEvents) << int(etInternal);
    QTest::newRow("events page, Scenes tab") << int(mtEvents) << -1;
    QTest::newRow("remote control settings, Descriptions tab") << int(mtSettings) << int(stDescriptions);
    QTest::newRow("remote control settings, Scenes tab") << int(mtSettings) << -1;
}

void TestRemoteControlSettings::typedTextKeptInTheMainWindow()
{
    QFETCH(int, mainTab);
    QFETCH(int, clickedTab);
    page_.reset();
    const main_window_guard w(obj());
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->tabWidget_main->setCurrentIndex(mainTab);
    const bool events = mainTab == mtEvents;
    QTabWidget* tabs = events ? w->tabWidget_events : w->tabWidget_settings;
    tabs->setCurrentIndex(events ? int(etInputs) : int(stRemote));
    // The two lists are of different classes, and the conditional operator needs a common one,
    // hence the cast to their shared base.
    QAbstractItemView* list
        = events ? static_cast<QAbstractItemView*>(w->inputEventsPage->eventList) : w->tab_settings_ired->table;
    // Fetched only now, after the page was shown, because the settings page's field is not there
    // earlier.
    QLineEdit* edit = events ? w->inputEventsPage->descEdit : w->tab_settings_ired->descEdit.made();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("Red"));

    QTabBar* bar = clickedTab < 0 ? w->tabWidget_main->tabBar() : tabs->tabBar();
    // The tab bar is clicked and not switched by program, so the field is left the way a user
    // leaves it, with "Red" still unconfirmed. tabRect() is in the bar's own coordinates.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(clickedTab < 0 ? int(mtScenes) : clickedTab).center());
    // Input events begin at evInput in the list of event descriptions, so row 2 is stored at
    // evInput + 2; the remote control's buttons are stored under their row directly.
    QCOMPARE(events ? obj()->eventDesc[evInput + 2] : obj()->rcKeyDesc[2], QStringLiteral("Red"));
}

// The page reached in the main window, as a person reaches it (the Settings
// tab, then its Remote Control tab, clicked), with no button chosen yet: a
// description typed there and confirmed with Enter would belong to no
// button, so the field takes no typing; once a button is clicked, the same
// typing is that button's.
void TestRemoteControlSettings::descriptionWaitsForAButton()
{
    page_.reset();
    const main_window_guard w(obj());
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTabBar* mainBar = w->tabWidget_main->tabBar();
    QTest::mouseClick(mainBar, Qt::LeftButton, {}, mainBar->tabRect(mtSettings).center());
    QTabBar* settingsBar = w->tabWidget_settings->tabBar();
    QTest::mouseClick(settingsBar, Qt::LeftButton, {}, settingsBar->tabRect(stRemote).center());
    asettings_ired_tab* p = w->tab_settings_ired;
    QVERIFY(p->isVisible());
    QCOMPARE(p->table->currentIndex().row(), -1);
    // Taken before any typing, so the comparison after it covers every button and not only the
    // first.
    const QStringList before = snapshot(*obj());
    const QString typed = QStringLiteral("Tecla uno");
    const auto typeAndEnter = [&typed] {
        // Where the keyboard is, as a person's keys go.
        QTest::keyClicks(nullptr, typed);
        // The cast chooses the overload for widgets, as a bare nullptr would fit a window too.
        // With no widget named, Qt Test sends the keys to whatever has the focus, so nothing is
        // forced into a disabled field.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    };

    // A disabled field takes no focus from a click, so the keys go elsewhere and must change
    // nothing. Row 0 is checked as well, in case a missing choice were treated as the first
    // button.
    QTest::mouseClick(p->descEdit, Qt::LeftButton);
    typeAndEnter();
    QCOMPARE(snapshot(*obj()), before);
    QCOMPARE(cell(*p, 0, 2), QStringLiteral("no description"));
    // Nothing typed is there to be lost: the field never took it.
    QVERIFY2(p->descEdit->text().isEmpty(), qPrintable(p->descEdit->text()));
    QVERIFY(!p->descEdit->isEnabled());

    QTableView* table = p->table;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    QCOMPARE(table->currentIndex().row(), 0);
    // Choosing a button is what enables the field. From here the same typing, with Enter to
    // confirm it, has to reach button 0 and no other.
    QVERIFY(p->descEdit->isEnabled());
    QTest::mouseClick(p->descEdit, Qt::LeftButton);
    QVERIFY(p->descEdit->hasFocus());
    typeAndEnter();
    QCOMPARE(obj()->rcKeyDesc[0], typed);
    QCOMPARE(cell(*p, 0, 2), typed);
    QCOMPARE(obj()->rcKeyDesc[1], QString());
}

// Makes the application object and runs the private slots as tests. The class with Q_OBJECT is
// defined in a source file and not in a header, so the generated moc file has to be included after
// it or the program would not link.
QTEST_MAIN(TestRemoteControlSettings)
#include "tst_remote_control_settings.moc"
