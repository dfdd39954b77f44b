// The Other page's settings as the user changes them: place and zone with
// the zone's prefix, the offset the table is computed with, the sun events
// and external panels switches, the delay times, and the sunrise and sunset
// sheet through scripted file dialogs, with its names and failures.

#include "app/gui_class.h"
#include "app/sun_offset.h"
#include "link/panel/right_panel_widget.h"
#include "tests/app/main_window_test.h"
#include "tests/support/file_bytes.h"
#include "tests/support/save_dialog_keys.h"
#include "tests/support/save_question.h"
#include "visual/project/v_project.h"
#include "widgets/my_time_edit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {
// Drives the main window's controls and checks two things: the bytes they leave in the
// controller's configuration image, and the dialogs they raise. Dialogs go to a scripted prompt
// object: a test queues its answers before the click, in the order the dialogs will ask, and
// afterwards reads what was shown. init() opens a fresh bench and directory for each row and
// cleanup() takes them down; the window itself is made by the test. One test uses Qt's real save
// dialog in place of the script.
const QString sheetFilter = QStringLiteral("CSV sheets (*.csv);;All files (*)");
const QString readCaption = QStringLiteral("Choose a file containing sunrise and sunset times");
const QString saveCaption = QStringLiteral("Choose a file to save sunrise and sunset times");

// Copies the bytes, so a table taken before an action can be compared with the image after it.
// Each entry takes four bytes.
QByteArray sunTable(const zr733_controller_class* c)
{
    return QByteArray(reinterpret_cast<const char*>(c->confData + img::sunTable), 4 * img::sunEntries);
}

// Wipes the table to a pattern the tests can recognise, so that an old result cannot pass for a
// newly computed or loaded one.
void clearSunTable(zr733_controller_class* c) { std::memset(c->confData + img::sunTable, 0xFF, 4 * img::sunEntries); }
} // namespace

// The pointers below hold only between init() and cleanup(), which Qt Test calls around every row
// of every test, so no state passes from one row to the next.
class TestSunSettings : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void timeZonePrefix_data();
    void timeZonePrefix();
    void placeWritten();
    void offset_data();
    void offset();
    void factorTruncatesToFourPerDegree();
    void calculate_data();
    void calculate();
    void sunSwitch_data();
    void sunSwitch();
    void panelsSwitch();
    void delayTimes_data();
    void delayTimes();
    void saveNames_data();
    void saveNames();
    void sheetRoundTrip();
    void cancelledDialogs();
    void eachDialogItsOwnFile();
    void readFailures_data();
    void readFailures();
    void saveFailures();
    void saveAsksUnderNameWritten_data();
    void saveAsksUnderNameWritten();
    void saveTypedIntoRealDialog();

private:
    void buildWithSunEvents();
    // Points into link and is not owned; it must not be used after the bench is closed.
    FakePrompt* prompts = nullptr;
    zr733_controller_class* c = nullptr;
    // Owned here, and held by pointer so that each row gets an empty directory.
    QTemporaryDir* dir = nullptr;
};

void TestSunSettings::init()
{
    // First, because the prompts and the controller below are reached through the link it sets up.
    openBench();
    prompts = &link->prompts;
    // The filter the scripted save dialog reports as picked, unless a test sets another; under it
    // the save adds .csv.
    prompts->pickedFilter = QStringLiteral("CSV sheets (*.csv)");
    dir = new QTemporaryDir;
    c = link->object();
}

void TestSunSettings::cleanup()
{
    // The bench goes first, while the directory its files may lie in still exists.
    closeBench();
    prompts = nullptr;
    delete dir;
    dir = nullptr;
}

void TestSunSettings::buildWithSunEvents()
{
    build();
    // A checkable group box disables its children while it is off, and click() does nothing on a
    // disabled button, so the tests that work with the sun settings start from here.
    w->sunEventsGroup->setChecked(true);
}

void TestSunSettings::timeZonePrefix_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "GMT +"
                       << "GMT +0";
    // The minus sign comes from the number itself, so the prefix of a negative zone drops the
    // plus: "GMT " and -5 give "GMT -5".
    QTest::newRow("-5") << -5 << "GMT "
                        << "GMT -5";
    QTest::newRow("12") << 12 << "GMT +"
                        << "GMT +12";
    QTest::newRow("-12") << -12 << "GMT "
                         << "GMT -12";
}

void TestSunSettings::timeZonePrefix()
{
    QFETCH(int, zone);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    buildWithSunEvents();
    w->timeZoneSpin->setValue(zone);
    QCOMPARE(w->timeZoneSpin->prefix(), prefix);
    QCOMPARE(w->timeZoneSpin->text(), text);
    QCOMPARE(geti32(c->confData, img::timeZone), zone);
}

void TestSunSettings::placeWritten()
{
    buildWithSunEvents();
    // A value planted behind the window's back, so that the -60 read below can only have come from
    // the edit.
    puti32(c->confData, img::latitude, 99);
    w->latitudeSpin->setValue(-60);
    QCOMPARE(geti32(c->confData, img::latitude), -60);
    w->longitudeSpin->setValue(-179);
    QCOMPARE(geti32(c->confData, img::longitude), -179);
    // The spin box clamps 500 to its maximum, and the clamped 180 is what reaches the image.
    w->longitudeSpin->setValue(500); // the box's own bound
    QCOMPARE(geti32(c->confData, img::longitude), 180);
}

void TestSunSettings::offset_data()
{
    QTest::addColumn<int>("longitude");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("minutes");
    // Four minutes for each degree less sixty for each hour of the zone: 20 x 4 - 1 x 60 = 20.
    QTest::newRow("first values") << 20 << 1 << 20;
    // -179 x 4 = -716, and taking away -12 x 60 adds 720, which leaves 4.
    QTest::newRow("far west") << -179 << -12 << 4;
    QTest::newRow("far east") << 180 << 12 << 0;
    QTest::newRow("greenwich") << 0 << 0 << 0;
    // Shows the rounding below zero: the product is slightly under -4 and is cut towards zero to
    // -4, where rounding down would give -5.
    QTest::newRow("west, zone 0") << -1 << 0 << -4;
}

void TestSunSettings::offset()
{
    QFETCH(int, longitude);
    QFETCH(int, zone);
    QFETCH(int, minutes);
    QCOMPARE(sunOffsetMinutes(longitude, zone), minutes);
}

// The factor is a hair above 4, yet every whole degree truncates to 4 x it.
void TestSunSettings::factorTruncatesToFourPerDegree()
{
    // QCOMPARE on doubles allows a relative difference of about 1e-12, far less than the factor's
    // distance from 4, so a plain 4.0 would fail here.
    QCOMPARE(sunLongitudeFactor(), 4.000000109805707);
    QVERIFY(sunLongitudeFactor() > 4.0);
    // At 180 degrees the excess adds up to only about 0.00002 of a minute, so it never reaches the
    // next whole one. A factor a hair below 4 would break this: 20 degrees would be cut to 79.
    for (int longitude = -180; longitude <= 180; ++longitude)
        QCOMPARE(sunOffsetMinutes(longitude, 0), 4 * longitude);
}

void TestSunSettings::calculate_data()
{
    QTest::addColumn<int>("latitude");
    QTest::addColumn<int>("longitude");
    QTest::addColumn<int>("zone");
    // The offset that belongs to the row's longitude and zone, given as a number so that the
    // reference does not depend on sunOffsetMinutes().
    QTest::addColumn<int>("minutes");
    QTest::newRow("first values") << 50 << 20 << 1 << 20;
    QTest::newRow("far west") << 10 << -179 << -12 << 4;
    QTest::newRow("far east") << -40 << 180 << 12 << 0;
}

// "Calculate" takes what the page shows and fills the table as the
// configuration's own computation does for that latitude and offset.
void TestSunSettings::calculate()
{
    QFETCH(int, latitude);
    QFETCH(int, longitude);
    QFETCH(int, zone);
    QFETCH(int, minutes);
    // A second controller with an image of its own; its table is computed directly, without the
    // window.
    zr733_controller_class reference;
    reference.calculateSunEvents(latitude, minutes);
    buildWithSunEvents();
    clearSunTable(c);
    w->latitudeSpin->setValue(latitude);
    w->longitudeSpin->setValue(longitude);
    w->timeZoneSpin->setValue(zone);
    // Done after the spin boxes have written their values. Were the longitude taken from the
    // image, the first row would be computed with 0 x 4 - 60 = -60 minutes instead of 20.
    puti32(c->confData, img::longitude, 0); // the image is not what counts
    w->calculateButton->click();
    QVERIFY(sunTable(c) == sunTable(&reference));
    // Rules out that the two tables are equal merely because both are still blank.
    QVERIFY(sunTable(c) != QByteArray(4 * img::sunEntries, '\xFF'));
    // It says so.
    QCOMPARE(prompts->count("information"), 1);
    // The year is part of the expected text, so this line has to follow any change of the year in
    // the message.
    QCOMPARE(prompts->texts(), QStringList { QStringLiteral("Sunrise and sunset times\ncalculated for 2026.") });
}

void TestSunSettings::sunSwitch_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("after");
    // 0xFFFF in the delay word means that sun events are off; any other value is a pair of delays
    // and means on. Switching off therefore overwrites the delays.
    QTest::newRow("off") << 0x0000 << false << 0xFFFF;
    QTest::newRow("off with delays") << 0x03FD << false << 0xFFFF;
    QTest::newRow("on") << 0xFFFF << true << 0x0000;
    // Switching on writes 0 only over the off mark; delays that are already there stay.
    QTest::newRow("on keeps delays") << 0x03FD << true << 0x03FD;
}

void TestSunSettings::sunSwitch()
{
    QFETCH(int, before);
    QFETCH(bool, on);
    QFETCH(int, after);
    w = new gui_class(c, nullptr);
    // setChecked() signals only a change, so the rows that switch off have to be on first.
    if (!on)
        w->sunEventsGroup->setChecked(true);
    // Planted after the box was ticked, as that first switch writes the same word.
    put16(c->confData, img::sunDelays, u16(before));
    w->sunEventsGroup->setChecked(on);
    QCOMPARE(get16(c->confData, img::sunDelays), u16(after));
}

void TestSunSettings::panelsSwitch()
{
    w = new gui_class(c, nullptr);
    // Neither of the two values the switch writes, so the first check cannot pass without a write.
    put16(c->confData, img::extPanels, 0x1234);
    w->extPanelsCheck->setChecked(true);
    // The word is inverted against the box: 0 stands for ticked, 0xFFFF for clear.
    QCOMPARE(get16(c->confData, img::extPanels), u16(0));
    w->extPanelsCheck->setChecked(false);
    QCOMPARE(get16(c->confData, img::extPanels), u16(0xFFFF));
    // The same change made by a click, which toggles the box from clear back to ticked.
    w->extPanelsCheck->click();
    QCOMPARE(get16(c->confData, img::extPanels), u16(0));
}

void TestSunSettings::delayTimes_data()
{
    QTest::addColumn<bool>("startup");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("tenths");
    for (const bool startup : { true, false }) {
        const char* edit = startup ? "start-up" : "shut-down";
        QTest::addRow("%s 1.2 s", edit) << startup << QTime(0, 0, 1, 200) << 12;
        // 1 h 49 min 13.5 s is 6553.5 seconds, or 65535 tenths, the most a 16-bit word can hold.
        QTest::addRow("%s largest", edit) << startup << QTime(1, 49, 13, 500) << 65535;
        // Two hours would be 72000 tenths; the value stops at the limit instead of wrapping round
        // to 6464.
        QTest::addRow("%s past the largest", edit) << startup << QTime(2, 0) << 65535;
        QTest::addRow("%s zero", edit) << startup << QTime(0, 0) << 0;
        // Part of a tenth counts as a whole one: 2.340 s becomes 24, where rounding to the nearest
        // would give 23.
        QTest::addRow("%s between tenths, as shown", edit) << startup << QTime(0, 0, 2, 340) << 24; // shown as 2.400
    }
}

// Each edit writes its own word, and only that one.
void TestSunSettings::delayTimes()
{
    QFETCH(bool, startup);
    QFETCH(QTime, time);
    QFETCH(int, tenths);
    w = new gui_class(c, nullptr);
    MyTimeEdit* edit = startup ? w->startupTimeEdit : w->shutdownTimeEdit;
    const u32 word = startup ? img::startupDelay : img::shutdownDelay;
    const u32 other = startup ? img::shutdownDelay : img::startupDelay;
    edit->setTime(QTime(0, 5)); // a change even to 00:00:00.000
    // Planted after the first change and before the one under test, so a write to the wrong word
    // by the latter shows.
    put16(c->confData, other, 777);
    edit->setTime(time);
    QCOMPARE(get16(c->confData, word), u16(tenths));
    // The edit has to agree with the word it wrote, so after a time past the limit it shows the
    // limit too.
    QCOMPARE(timeToTenths(edit->time()), tenths);
    QCOMPARE(get16(c->confData, other), u16(777));
}

void TestSunSettings::saveNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    const QString csv = QStringLiteral("CSV sheets (*.csv)");
    const QString all = QStringLiteral("All files (*)");
    QTest::newRow("csv filter adds .csv") << "times" << csv << "times.csv";
    QTest::newRow("already .csv") << "times.csv" << csv << "times.csv";
    // Only the exact ending .csv is recognised, so a name in capitals gets a second suffix.
    QTest::newRow("the test is case-sensitive") << "times.CSV" << csv << "times.CSV.csv";
    QTest::newRow("all files keeps the name") << "times" << all << "times";
    QTest::newRow("all files, other suffix") << "times.txt" << all << "times.txt";
}

void TestSunSettings::saveNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    buildWithSunEvents();
    prompts->pickedFilter = filter;
    prompts->answers << dir->filePath(typed);
    w->saveSunButton->click();
    QVERIFY(QFile::exists(dir->filePath(written)));
    // Lists the whole directory, which also shows that nothing was left behind under the name as
    // typed.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList { written });
    QCOMPARE(c->lastSunFile, dir->filePath(written));
    QCOMPARE(prompts->count("save"), 1);
    QCOMPARE(prompts->shown.size(), 1); // no message
}

// Saved, wiped, read back: the same table. The sheet dialogs start at the
// last sheet.
void TestSunSettings::sheetRoundTrip()
{
    buildWithSunEvents();
    c->calculateSunEvents(50, 20);
    const QByteArray table = sunTable(c);
    prompts->answers << dir->filePath(QStringLiteral("times"));
    w->saveSunButton->click();
    QCOMPARE(prompts->shown.last().kind, QStringLiteral("save"));
    QCOMPARE(prompts->shown.last().title, saveCaption);
    QCOMPARE(prompts->shown.last().text, QStringLiteral("./")); // no last file yet
    QCOMPARE(prompts->filters.last(), sheetFilter);
    const QString saved = dir->filePath(QStringLiteral("times.csv"));
    QCOMPARE(c->lastSunFile, saved);

    // Without the wipe the comparison below would pass even if the read did nothing.
    clearSunTable(c);
    prompts->answers << saved;
    w->readSunButton->click();
    QCOMPARE(prompts->shown.last().kind, QStringLiteral("open"));
    QCOMPARE(prompts->shown.last().title, readCaption);
    QCOMPARE(prompts->shown.last().text, saved);
    QCOMPARE(prompts->filters.last(), sheetFilter);
    // Only the first sunDays entries are compared, not the whole table of sunEntries.
    QVERIFY(sunTable(c).left(4 * img::sunDays) == table.left(4 * img::sunDays));
    QCOMPARE(c->lastSunFile, saved);
    QCOMPARE(prompts->shown.size(), 2); // the two dialogs, no message
}

void TestSunSettings::cancelledDialogs()
{
    buildWithSunEvents();
    c->lastSunFile = QStringLiteral("/somewhere/times.csv");
    // A copy of the whole image and not just of the table: a cancelled dialog may not touch any
    // setting.
    const QByteArray image(reinterpret_cast<const char*>(c->confData), int(img::imageSize));
    // No answer is queued for either dialog, which the script takes as cancelled.
    w->readSunButton->click();
    w->saveSunButton->click();
    QCOMPARE(prompts->shown.size(), 2);
    QCOMPARE(prompts->shown.at(0).kind, QStringLiteral("open"));
    QCOMPARE(prompts->shown.at(1).kind, QStringLiteral("save"));
    QCOMPARE(prompts->shown.at(0).text, QStringLiteral("/somewhere/times.csv"));
    QCOMPARE(c->lastSunFile, QStringLiteral("/somewhere/times.csv"));
    QVERIFY(QByteArray(reinterpret_cast<const char*>(c->confData), int(img::imageSize)) == image);
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

// The sheet saved last is not offered for the configuration, nor the
// configuration for the sheet: each dialog opens at its own last file.
void TestSunSettings::eachDialogItsOwnFile()
{
    buildWithSunEvents();
    const QString show = dir->filePath(QStringLiteral("show.cfg733"));
    prompts->answers << show;
    w->rightPanel->saveConfToFileClick(true);
    QVERIFY(QFile::exists(show));
    prompts->answers << dir->filePath(QStringLiteral("sun"));
    w->saveSunButton->click();
    const QString sheet = dir->filePath(QStringLiteral("sun.csv"));
    QVERIFY(QFile::exists(sheet));
    // Forgets the two saves above, so that the texts compared at the end are those of the next
    // four dialogs. These get no answers and are cancelled, so they leave the remembered files
    // alone.
    prompts->clear();
    w->rightPanel->saveConfToFileClick(true);
    w->rightPanel->readConfFromFileClick(true);
    w->saveSunButton->click();
    w->readSunButton->click();
    // In the order of the clicks: configuration saved and read, then sheet saved and read.
    QCOMPARE(prompts->texts(), QStringList({ show, show, sheet, sheet }));
}

void TestSunSettings::readFailures_data()
{
    QTest::addColumn<QString>("name");
    // Null and empty differ here: an empty array that is not null would create a file of zero
    // bytes.
    QTest::addColumn<QByteArray>("contents"); // null: no such file
    QTest::addColumn<int>("answer"); // to the incomplete-sheet question, -1 none asked
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("missing file") << "missing.csv" << QByteArray() << -1 << "Cannot open file %1!";
    QTest::newRow("not a sheet") << "garbage.csv" << QByteArray("no times here\r\n") << -1 << "Cannot read times!";
    // The length is given because the text ends in a zero byte that belongs to it: 12 characters
    // and the zero make 13. Without it the array would stop at the zero.
    QTest::newRow("binary") << "image.csv" << QByteArray("1;6:00;18:00\0", 13) << -1 << "Cannot read times!";
    // Two readable days are too few for a sheet, so a question is asked; the answer 1 cancels it,
    // and no error message follows.
    QTest::newRow("incomplete, cancelled") << "part.csv" << QByteArray("1;6:00;18:00\r\n2;6:01;18:01\r\n") << 1 << "";
}

// A failed or cancelled read leaves the table as it was.
void TestSunSettings::readFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, answer);
    QFETCH(QString, message);
    const QString path = dir->filePath(name);
    if (!contents.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    buildWithSunEvents();
    // Gives the table known contents, so that a read that stored a part of the sheet or cleared
    // the table would show.
    c->calculateSunEvents(45, 0);
    const QByteArray table = sunTable(c);
    // The order matters: the file dialog takes the first answer, the question about an incomplete
    // sheet the second.
    prompts->answers << path;
    if (answer >= 0)
        prompts->answers << answer;
    w->readSunButton->click();
    QVERIFY(sunTable(c) == table);
    QCOMPARE(prompts->count("question"), answer >= 0 ? 1 : 0);
    QCOMPARE(prompts->count("critical"), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(prompts->shown.last().title, QStringLiteral("Orvanta733"));
        // Only one of the messages has a place for the path; arg() on a text without one would
        // print a warning.
        QCOMPARE(prompts->shown.last().text, message.contains("%1") ? message.arg(path) : message);
    }
}

// A sheet that cannot be written: the message names the file with its
// suffix, and the place is already remembered.
void TestSunSettings::saveFailures()
{
    buildWithSunEvents();
    // The parent directories do not exist, so opening the file to write fails whatever rights the
    // user has.
    const QString typed = dir->filePath(QStringLiteral("no/such/dir/times"));
    prompts->answers << typed;
    w->saveSunButton->click();
    QCOMPARE(prompts->count("critical"), 1);
    QCOMPARE(prompts->shown.last().title, QStringLiteral("Orvanta733"));
    QCOMPARE(prompts->shown.last().text, QStringLiteral("Cannot open file \"%1\" to write!").arg(typed + ".csv"));
    QCOMPARE(c->lastSunFile, typed + ".csv");
}

namespace {
// A sheet of one day, 14 bytes long, so that a sheet written in full is told from it by its size
// as well as by its bytes.
const QByteArray keptSheet("1;6:00;18:00\r\n");
} // namespace

// A name the save extends, of a sheet that exists, is asked about under
// the name written: No keeps the file's bytes and brings the dialog back
// at it, Yes writes it. The dialog is given ".csv" to add under its filter.
void TestSunSettings::saveAsksUnderNameWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("asked"); // the file asked about; empty: none
    QTest::addColumn<QString>("written"); // empty: nothing
    const QString csv = QStringLiteral("CSV sheets (*.csv)");
    const QString all = QStringLiteral("All files (*)");
    const int no = QMessageBox::No;
    const int yes = QMessageBox::Yes;
    QTest::newRow("no suffix, No") << "times" << csv << no << "times.csv"
                                   << "";
    QTest::newRow("no suffix, Yes") << "times" << csv << yes << "times.csv"
                                    << "times.csv";
    // A dot in the name does not count as a suffix: ".2027" stays and .csv is added after it.
    QTest::newRow("a year after a dot, No") << "times.2027" << csv << no << "times.2027.csv"
                                            << "";
    // The name written is "times", which does not exist, so no question comes up and the queued
    // button is not needed, although times.csv lies beside it.
    QTest::newRow("all files adds nothing") << "times" << all << no << ""
                                            << "times";
}

void TestSunSettings::saveAsksUnderNameWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(int, button);
    QFETCH(QString, asked);
    QFETCH(QString, written);
    // Made in every row, also in the one where the save goes to another name and has to leave this
    // file alone.
    const QString existing = dir->filePath(typed + ".csv");
    writeAll(existing, keptSheet);
    buildWithSunEvents();
    c->lastSunFile = dir->filePath(QStringLiteral("last.csv"));
    prompts->pickedFilter = filter;
    // The path answers the dialog and the button the question. After No the dialog comes back,
    // finds no answer left and so ends as cancelled.
    prompts->answers << dir->filePath(typed) << button;
    w->saveSunButton->click();

    QCOMPARE(prompts->suffixes.first().suffix, QStringLiteral("csv"));
    QCOMPARE(prompts->suffixes.first().filter, QStringLiteral("CSV sheets (*.csv)"));
    QCOMPARE(shownLines(*prompts),
        saveLines(saveCaption, dir->filePath(QStringLiteral("last.csv")), asked.isEmpty() ? "" : dir->filePath(asked),
            !written.isEmpty()));
    if (!asked.isEmpty()) {
        QCOMPARE(prompts->shown.at(1).parent, w);
        // No is the default button, so a stray Enter does not overwrite the sheet.
        QCOMPARE(prompts->shown.at(1).standardDefault, QMessageBox::No);
    }
    // The file keeps its bytes exactly when something else, or nothing, was written. With nothing
    // written the left side is true and the names differ, so both sides agree.
    QCOMPARE(readAll(existing) == keptSheet, dir->filePath(written) != existing);
    // A refused save leaves the remembered file as it was before the dialog.
    QCOMPARE(c->lastSunFile, dir->filePath(written.isEmpty() ? QStringLiteral("last.csv") : written));
    if (!written.isEmpty())
        QVERIFY(readAll(dir->filePath(written)).size() > keptSheet.size());
}

// Qt's own save dialog, typed into as a person does: "times" where
// "times.csv" exists brings the dialog's question under that name, and No
// leaves the sheet as it was.
void TestSunSettings::saveTypedIntoRealDialog()
{
    const QString sheet = dir->filePath(QStringLiteral("times.csv"));
    writeAll(sheet, keptSheet);
    buildWithSunEvents();
    // Makes the dialog open in the test's directory, so that the bare name "times" is looked up
    // there.
    c->lastSunFile = sheet;
    {
        // The first list holds the names to type, the second the buttons to press in the dialog's
        // own question.
        SaveDialogKeys person({ { QStringLiteral("times") } }, { QStringLiteral("No") });
        w->saveSunButton->click();
        // The dialog appears twice: after No it is still there for another name.
        QCOMPARE(person.lines(), QStringList({ "dialog", "dialog's box: " + replaceQuestion("times.csv"), "dialog" }));
    }
    // The scripted prompts saw nothing, so it was Qt's dialog that asked, and the program put no
    // second question of its own.
    QCOMPARE(prompts->shown.size(), 0);
    QCOMPARE(readAll(sheet), keptSheet);
}

QTEST_MAIN(TestSunSettings)
#include "tst_sun_settings.moc"
