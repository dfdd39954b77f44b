// What the user typed into a field of the shown main window and did not
// finish with Enter outlives the window showing the page anew: the link to
// the controller lost (the monitoring windows close and the page shown is
// refreshed), a Clear, a file the program refuses. It is finished as the
// focus leaving the field would finish it, refusal included; a
// configuration read in its place is not given what was typed over the one
// before.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/programs/aseq_conf_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "link/panel/right_panel_widget.h"
#include "model/action_rec.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "tests/app/main_window_test.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
enum class Field {
    chainNumber, // Programs: the chained event's number (acts on its editing finished)
    programSteps, // Programs: the step count (keyboard tracking off)
    sequenceSteps, // Sequences: the step count (keyboard tracking off)
    dmxInLimit, // Settings, DMX Input: the channel limit (acts on its editing finished)
    actionNumberCell, // Events, Inputs: an action's target, in the table's number editor
};

constexpr int internalEvent = 0x400; // the chained-event kind "Internal Event"

// The user's click on a tab of a shown tab widget.
void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// A click into a spin box's text, then its text selected as a user would
// before typing over it.
void clickInto(QAbstractSpinBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// A double click on a table's cell opens its editor, whose field gets the
// focus; null when none does.
QWidget* openCell(QAbstractItemView* table, int row, int column)
{
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    const auto inEditor = [table] {
        QWidget* field = QApplication::focusWidget();
        return field && table->viewport()->isAncestorOf(field);
    };
    return QTest::qWaitFor(inEditor) ? QApplication::focusWidget() : nullptr;
}
} // namespace

Q_DECLARE_METATYPE(Field)

class TestPendingEdit : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedOutlivesTheLinkLost_data();
    void typedOutlivesTheLinkLost();
    void typedOutlivesAClear();
    void typedOutlivesARefusedFile();
    void readTakesNothingTyped_data();
    void readTakesNothingTyped();
    void refusalWhileFinishing();

private:
    // The shown window, its controller connected.
    void showConnected();
    // Goes to the field's page as the user does and puts the focus in it.
    QWidget* focusField(Field field);
    // What the model holds of the field.
    int stored(Field field) const;

    SimController* sim = nullptr;
};

// The configuration: program 1 chained to internal event 3, with three
// steps; input 1 On with one action (scene 5).
void TestPendingEdit::init()
{
    openBench();
    sim = link->add(serials::a);
    zr733_controller_class* c = link->object();
    put16(c->confData, img::programChain, u16(internalEvent + 2));
    c->programList.setStepCount(0, 3);
    const int a = c->actionTable.appendAction(evInput);
    c->actionTable.setType(evInput, a, action_type::scene);
    c->actionTable.setNumber(evInput, a, 4);
}

void TestPendingEdit::cleanup() { closeBench(); }

void TestPendingEdit::showConnected()
{
    build();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->rightPanel->connectButton, Qt::LeftButton);
    QCOMPARE(w->rightPanel->statusLabel->text(), QStringLiteral("Connected"));
}

QWidget* TestPendingEdit::focusField(Field field)
{
    switch (field) {
    case Field::chainNumber: {
        clickTab(w->tabWidget_main, mtPrograms);
        aprogram_settings_widget* page = w->programEditor;
        clickInto(page->chainNumberBox);
        return page->chainNumberBox;
    }
    case Field::programSteps:
        clickTab(w->tabWidget_main, mtPrograms);
        clickInto(w->programEditor->stepCountBox);
        return w->programEditor->stepCountBox;
    case Field::sequenceSteps:
        clickTab(w->tabWidget_main, mtSequences);
        clickInto(w->sequenceEditor->stepCountBox);
        return w->sequenceEditor->stepCountBox;
    case Field::dmxInLimit:
        clickTab(w->tabWidget_main, mtSettings);
        clickTab(w->tabWidget_settings, stDmxIn);
        clickInto(w->dmxInSettings->limitSpin);
        return w->dmxInSettings->limitSpin;
    case Field::actionNumberCell: {
        clickTab(w->tabWidget_main, mtEvents);
        clickTab(w->tabWidget_events, etInputs);
        QTableWidget* inputs = w->inputEventsPage->eventList;
        QTest::mouseClick(
            inputs->viewport(), Qt::LeftButton, {}, inputs->visualRect(inputs->model()->index(0, 0)).center());
        return openCell(w->inputEventsPage->actionPane->table, 0, aevents_tableview_widget::colNumber);
    }
    }
    return nullptr;
}

int TestPendingEdit::stored(Field field) const
{
    zr733_controller_class* c = link->object();
    switch (field) {
    case Field::chainNumber:
        return get16(c->confData, img::programChain) - internalEvent + 1;
    case Field::programSteps:
        return c->programList.stepCount(0);
    case Field::sequenceSteps:
        return w->sequenceEditor->stepTable->stepCount();
    case Field::dmxInLimit:
        return get16(c->confData, img::dmxInLimit);
    case Field::actionNumberCell:
        return c->actionTable.action(evInput, 0)->number + 1;
    }
    return -1;
}

void TestPendingEdit::typedOutlivesTheLinkLost_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("chained event number") << Field::chainNumber << "700" << 700;
    QTest::newRow("program step count") << Field::programSteps << "12" << 12;
    QTest::newRow("sequence step count") << Field::sequenceSteps << "9" << 9;
    QTest::newRow("DMX input channel limit") << Field::dmxInLimit << "100" << 100;
    QTest::newRow("action target, cell editor") << Field::actionNumberCell << "9" << 9;
}

void TestPendingEdit::typedOutlivesTheLinkLost()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    showConnected();
    if (QTest::currentTestFailed())
        return;
    const QPointer<QWidget> box = focusField(field);
    QVERIFY(box);
    QVERIFY(box->hasFocus());
    QVERIFY(stored(field) != expected);
    QTest::keyClicks(box, typed);
    QVERIFY(stored(field) != expected);

    // The controller answers once more and is gone: the window's own check
    // finds it, the monitoring windows close and the page shown is shown
    // anew.
    sim->faults().dieAfterRequests(1);
    QTRY_COMPARE_WITH_TIMEOUT(w->rightPanel->statusLabel->text(), QStringLiteral("Disconnected"), 3000);
    QCOMPARE(stored(field), expected);
    // The user goes on where they were: in the field, or in the table whose
    // editor closed.
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now);
    QVERIFY(box && box->isVisible() ? now == box.data() : qobject_cast<QAbstractItemView*>(now) != nullptr);
}

void TestPendingEdit::typedOutlivesAClear()
{
    showConnected();
    if (QTest::currentTestFailed())
        return;
    QWidget* box = focusField(Field::chainNumber);
    QTest::keyClicks(box, QStringLiteral("700"));
    // The clear dialog cancelled: every page is shown anew all the same.
    w->clearAction->trigger();
    QCOMPARE(link->prompts.count(QStringLiteral("exec")), 1);
    QCOMPARE(stored(Field::chainNumber), 700);
    QCOMPARE(w->programEditor->chainNumberBox->value(), 700);
}

void TestPendingEdit::typedOutlivesARefusedFile()
{
    showConnected();
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.cfg733"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a configuration");
    file.close();
    QWidget* box = focusField(Field::chainNumber);
    QTest::keyClicks(box, QStringLiteral("700"));
    link->prompts.answers.enqueue(bad);
    w->openAction->trigger();
    // The file is refused, and the configuration stays as it was, with
    // what was typed.
    QCOMPARE(link->prompts.shown.size(), 2);
    QCOMPARE(link->prompts.shown[1].kind, QStringLiteral("critical"));
    QCOMPARE(stored(Field::chainNumber), 700);
}

void TestPendingEdit::readTakesNothingTyped_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("file opened") << true;
    QTest::newRow("controller read") << false;
}

// What was typed over the configuration before is not finished into the one
// read in its place, however the read was asked for: the page shows the
// number read.
void TestPendingEdit::readTakesNothingTyped()
{
    QFETCH(bool, fromFile);
    zr733_controller_class* c = link->object();
    const u16 shown = get16(c->confData, img::programChain);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.cfg733"));
    put16(c->confData, img::programChain, u16(internalEvent + 41));
    if (fromFile) {
        QVERIFY(c->write_confDataToFile(path, false));
    } else {
        c->setConnection(true);
        c->send_alldata(); // the controller holds it
        c->setConnection(false);
    }
    put16(c->confData, img::programChain, shown);
    showConnected();
    if (QTest::currentTestFailed())
        return;
    QWidget* box = focusField(Field::chainNumber);
    QTest::keyClicks(box, QStringLiteral("700"));
    if (fromFile) {
        // Opening a file finishes the number first, as leaving the field
        // would: the show then differs from the one last saved, and the
        // user lets it go.
        link->prompts.answers << int(QMessageBox::Discard) << path;
        w->openAction->trigger();
        QCOMPARE(link->prompts.count(QStringLiteral("question")), 1);
    } else {
        c->read_alldata();
    }
    QCOMPARE(stored(Field::chainNumber), 42);
    QCOMPARE(w->programEditor->chainNumberBox->value(), 42);
}

// Finishing the number may itself refuse it: a delay of a sequence is
// replaced by the lowest free one and the user is told, once, by the
// refresh the lost link brought; the page then shows the replacement.
void TestPendingEdit::refusalWhileFinishing()
{
    zr733_controller_class* c = link->object();
    put32(c->confData, img::delayRec(4), delayTimeMask); // delay 5 belongs to sequence 1
    put16(c->confData, img::programChain + 2, u16(evDelay + 2)); // program 2: delay 3
    showConnected();
    if (QTest::currentTestFailed())
        return;
    clickTab(w->tabWidget_main, mtPrograms);
    aprogram_settings_widget* page = w->programEditor;
    QTableWidget* programs = page->programTable;
    QTest::mouseClick(
        programs->viewport(), Qt::LeftButton, {}, programs->visualRect(programs->model()->index(1, 0)).center());
    QCOMPARE(page->currentProgram, 1);
    QCOMPARE(page->chainNumberBox->value(), 3);
    clickInto(page->chainNumberBox);
    QTest::keyClicks(page->chainNumberBox, QStringLiteral("5"));

    sim->faults().dieAfterRequests(1);
    QTRY_COMPARE_WITH_TIMEOUT(w->rightPanel->statusLabel->text(), QStringLiteral("Disconnected"), 3000);
    QCOMPARE(link->prompts.titles(), QStringList { QStringLiteral("Delay already in use!") });
    QCOMPARE(get16(c->confData, img::programChain + 2), u16(evDelay));
    QCOMPARE(page->chainNumberBox->value(), 1);
}

QTEST_MAIN(TestPendingEdit)
#include "tst_pending_edit.moc"
