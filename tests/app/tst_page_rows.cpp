// Rows a page writes only when what they show changed: the steps of the
// program shown on the Programs page, and the rows of an event list, which
// cut their text to the list's width only when shown. Whatever changed while
// the page was out of sight (a file or controller read, Clear, an edit on
// another page that told nobody, an edit on the page before), switching to
// it shows the configuration as it is then: every row as rows written from
// scratch show it. The same holds for the long event lists the idle window
// writes ahead, before their page was ever shown.

#include "app/shown_page.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/events/event_row_item.h"
#include "editors/programs/aprogram_conf_delegate.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "model/clear_flags.h"
#include "model/delay_owner.h"
#include "tests/app/main_window_test.h"
#include "widgets/inf_time_class.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

QStringList dump(const QAbstractItemModel* m)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            out << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(m->index(r, c).data().toString());
    return out;
}

// Every row of an event list: its texts and backgrounds.
QStringList dumpRows(const QTableWidget* list)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        for (int c = 0; c < list->columnCount(); ++c) {
            const QTableWidgetItem* item = list->item(r, c);
            out << QStringLiteral("%1,%2 %3 %4").arg(r).arg(c).arg(item->text(), item->background().color().name());
        }
    return out;
}

// The region a widget was asked to paint.
struct PaintedRegion : QObject
{
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
} // namespace

class TestPageRows : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init() { openBench(); }
    void cleanup() { closeBench(); }
    void programStepsShownAfterwards_data();
    void programStepsShownAfterwards();
    void eventRowsShownAfterwards_data() { programStepsShownAfterwards_data(); }
    void eventRowsShownAfterwards();
    void eventRowsWrittenAheadShownAfterwards_data();
    void eventRowsWrittenAheadShownAfterwards();
    void sceneRowsPaintedWhenChanged_data();
    void sceneRowsPaintedWhenChanged();
};

void TestPageRows::programStepsShownAfterwards_data()
{
    QTest::addColumn<Told>("told");
    QTest::addColumn<bool>("editedBefore"); // on the page, before it was left
    QTest::newRow("file read") << Told::fileRead << false;
    QTest::newRow("controller read") << Told::controllerRead << false;
    QTest::newRow("clear") << Told::clear << false;
    QTest::newRow("edit on another page") << Told::nobody << false;
    QTest::newRow("edited on the page before") << Told::nobody << true;
}

void TestPageRows::programStepsShownAfterwards()
{
    QFETCH(Told, told);
    QFETCH(bool, editedBefore);
    zr733_controller_class* c = link->object();
    program_list& programs = c->programList;
    programs.setStepCount(0, 30);
    for (int i = 0; i < 30; ++i) {
        programs.setScene(0, i, u16(i));
        programs.setRiseTime(0, i, QTime(0, 0, 1));
    }
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    QCoreApplication::processEvents();
    aprogram_conf_widget* t = w->programEditor->stepTable;
    QCOMPARE(t->stepModel->rowCount(), 30);
    QCOMPARE(t->stepModel->index(3, aprogram_conf_widget::colScene).data().toString(), QStringLiteral("   4"));

    if (editedBefore) {
        // A duration typed into step 2's cell: the cell shows what the editor wrote.
        const QPoint at = t->visualRect(t->stepModel->index(2, aprogram_conf_widget::colLast)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
        auto* duration = qobject_cast<infTime_class*>(t->delegate->openEditor.widget());
        QVERIFY(duration);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000007"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(programs.lastTime(0, 2), QTime(0, 0, 7));
    }

    // Away, and changed out of sight.
    w->tabWidget_main->setCurrentIndex(mtScenes);
    QCoreApplication::processEvents();
    programs.setScene(0, 3, 77);
    programs.setRiseTime(0, 5, QTime(0, 0, 2, 500));
    programs.setInfinite(0, 29);
    tell(told, clrPrograms);
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    QCoreApplication::processEvents();

    const QStringList shown = dump(t->stepModel);
    if (told == Told::clear) {
        QCOMPARE(t->stepModel->rowCount(), 0);
    } else {
        QCOMPARE(t->stepModel->rowCount(), 30);
        const auto cell = [t](int row, int column) { return t->stepModel->index(row, column).data().toString(); };
        QCOMPARE(cell(3, aprogram_conf_widget::colScene), QStringLiteral("   78"));
        QCOMPARE(cell(5, aprogram_conf_widget::colRise), QStringLiteral("00:00:02.5"));
        QVERIFY(cell(29, aprogram_conf_widget::colLast).contains(QStringLiteral("infinite")));
        QCOMPARE(cell(29, aprogram_conf_widget::colProgramTime), QStringLiteral("undetermined"));
    }
    // Every row as a table written from scratch shows it.
    const int rows = t->stepModel->rowCount();
    t->stepModel->setRowCount(0);
    t->setStepRows(rows);
    QCOMPARE(shown, dump(t->stepModel));
}

void TestPageRows::eventRowsShownAfterwards()
{
    QFETCH(Told, told);
    QFETCH(bool, editedBefore);
    zr733_controller_class* c = link->object();
    const QString longText = QString(120, QLatin1Char('W'));
    c->eventDesc[evDmxIn + 7] = longText;
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tabWidget_main->setCurrentIndex(mtEvents);
    w->tabWidget_events->setCurrentIndex(etDmxIn);
    QCoreApplication::processEvents();
    aevents_dmx_widget* page = w->dmxInEventsPage;
    QTableWidget* list = page->eventList;
    const auto shown = [list](int row) { return list->item(row, 0)->text(); };
    const auto cut = [list](const QString& text) { return list->fontMetrics().elidedText(text, Qt::ElideRight, 360); };
    QCOMPARE(shown(7), cut(QStringLiteral("Dmx Ch. 4 (Off) - ") + longText));
    QVERIFY(shown(7).size() < 100);

    if (editedBefore) {
        // Row 9's description typed on the page.
        list->setCurrentCell(9, 0);
        page->descEdit->selectAll();
        QTest::keyClicks(page->descEdit, QStringLiteral("Smoke"));
        QTest::keyClick(page->descEdit, Qt::Key_Return);
        QCOMPARE(shown(9), QStringLiteral("Dmx Ch. 5 (Off) - Smoke"));
    }

    // Away, and changed out of sight.
    w->tabWidget_main->setCurrentIndex(mtScenes);
    QCoreApplication::processEvents();
    c->eventDesc[evDmxIn + 7] = QString(120, QLatin1Char('X'));
    c->eventDesc[evDmxIn + 9] = QStringLiteral("Strobe");
    tell(told, clrDescriptions);
    w->tabWidget_main->setCurrentIndex(mtEvents);
    QCoreApplication::processEvents();

    const QString x = c->eventDesc[evDmxIn + 7];
    const QString nine = c->eventDesc[evDmxIn + 9];
    QCOMPARE(
        shown(7), cut(QStringLiteral("Dmx Ch. 4 (Off) - ") + (x.isEmpty() ? QStringLiteral("no description") : x)));
    QCOMPARE(
        shown(9), QStringLiteral("Dmx Ch. 5 (Off) - ") + (nine.isEmpty() ? QStringLiteral("no description") : nine));
    if (told != Told::clear)
        QVERIFY(shown(7).startsWith(QStringLiteral("Dmx Ch. 4 (Off) - XX")));
    // Every row shows its event's text, cut to the list's width.
    for (int r = 0; r < list->rowCount(); ++r) {
        const QString d = c->eventDesc[size_t(evDmxIn + r)].trimmed();
        const QString text = QStringLiteral("Dmx Ch. %1 (%2) - ").arg(r / 2 + 1).arg(r % 2 ? "Off" : "On")
            + (d.isEmpty() ? QStringLiteral("no description") : d);
        QCOMPARE(shown(r), cut(text));
    }
}

void TestPageRows::eventRowsWrittenAheadShownAfterwards_data()
{
    QTest::addColumn<int>("tab"); // of the Events page
    QTest::addColumn<int>("firstEvent");
    QTest::addColumn<Told>("told");
    const struct
    {
        const char* name;
        int tab;
        int firstEvent;
    } pages[] = {
        { "inputs", etInputs, evInput },
        { "dmx input", etDmxIn, evDmxIn },
        { "internal", etInternal, evVirtual },
        { "delays", etDelayed, evDelay },
        { "remote control", etRemote, evRcu },
    };
    const struct
    {
        const char* name;
        Told told;
    } ways[] = {
        { "edit on another page", Told::nobody },
        { "file read", Told::fileRead },
        { "controller read", Told::controllerRead },
        { "clear", Told::clear },
    };
    for (const auto& p : pages)
        for (const auto& way : ways)
            QTest::addRow("%s, %s", p.name, way.name) << p.tab << p.firstEvent << way.told;
}

void TestPageRows::eventRowsWrittenAheadShownAfterwards()
{
    QFETCH(int, tab);
    QFETCH(int, firstEvent);
    QFETCH(Told, told);
    zr733_controller_class* c = link->object();
    c->rcAddress = 3;
    c->eventDesc[size_t(firstEvent + 3)] = QStringLiteral("Fog machine");
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(w->idleWorkDone());
    QTableWidget* list = nullptr;
    switch (tab) {
    case etInputs:
        list = w->inputEventsPage.made()->eventList;
        break;
    case etDmxIn:
        list = w->dmxInEventsPage.made()->eventList;
        break;
    case etInternal:
        list = w->internalEventsPage.made()->eventList;
        break;
    case etDelayed:
        list = w->delayedEventsPage.made()->eventList;
        break;
    default:
        list = w->rcEventsPage.made()->eventList;
        break;
    }
    // Written while the page was never shown.
    QVERIFY(!list->isVisible());
    if (tab != etDelayed)
        QVERIFY(list->item(3, 0)->data(Qt::UserRole).toString().contains(QStringLiteral("Fog machine")));
    else
        QCOMPARE(list->item(3, 0)->text(), QStringLiteral("Delay 4"));

    // Changed out of sight: a description, an event given an action, a
    // delay's time, a remote control key without its code.
    c->eventDesc[size_t(firstEvent + 3)] = QStringLiteral("Smoke machine");
    const int action = c->actionTable.appendAction(firstEvent + 5);
    c->actionTable.setNumber(firstEvent + 5, action, 3);
    setDelayTime(c->confData, 3, 75);
    c->startedDelays.append(6);
    c->rcKeyCodes[1] = 0xFF;
    tell(told, clrDescriptions);
    w->tabWidget_main->setCurrentIndex(mtEvents);
    w->tabWidget_events->setTabEnabled(tab, true);
    w->tabWidget_events->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QVERIFY(list->isVisible());
    const QStringList shown = dumpRows(list);
    if (tab != 4 && told != Told::clear)
        QVERIFY(list->item(3, 0)->data(Qt::UserRole).toString().contains(QStringLiteral("Smoke machine")));

    // Every row as rows written from scratch show it.
    for (int r = 0; r < list->rowCount(); ++r)
        for (int col = 0; col < list->columnCount(); ++col) {
            QTableWidgetItem* item = list->item(r, col);
            if (auto* row = dynamic_cast<event_row_item*>(item))
                row->setFullText(QString(), 0);
            else
                item->setText(QString());
            item->setBackground(QBrush(Qt::black));
        }
    qobject_cast<aevents_page_frame*>(list->parentWidget())->refreshPage();
    QCOMPARE(shown, dumpRows(list));
}

void TestPageRows::sceneRowsPaintedWhenChanged_data()
{
    QTest::addColumn<int>("described"); // the row whose description changes, or -1
    QTest::addColumn<int>("levelled"); // the row whose scene gets a level, or -1
    QTest::newRow("nothing changed") << -1 << -1;
    QTest::newRow("a description") << 3 << -1;
    QTest::newRow("a level") << -1 << 5;
    QTest::newRow("both") << 2 << 7;
}

// The Scenes page on screen: a file read repaints the rows in view that show
// something new (a description, the colour of a scene that holds levels),
// and no other row; a read that changes nothing repaints no row.
void TestPageRows::sceneRowsPaintedWhenChanged()
{
    QFETCH(int, described);
    QFETCH(int, levelled);
    zr733_controller_class* c = link->object();
    build();
    w->tabWidget_main->setCurrentIndex(mtScenes);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QTableWidget* list = w->sceneEditor->sceneList;
    const int inView = list->rowAt(list->viewport()->height() - 1);
    QVERIFY(inView > 8);
    PaintedRegion painted;
    list->viewport()->installEventFilter(&painted);

    if (described >= 0)
        c->sceneDesc[size_t(described)] = QStringLiteral("Front wash");
    if (levelled >= 0)
        c->confData[img::sceneLevel(levelled, 0)] = 200;
    tell(Told::fileRead);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    for (int r = 0; r <= inView; ++r) {
        const QRect row = list->visualRect(list->model()->index(r, 0));
        QCOMPARE(painted.region.intersects(row), r == described || r == levelled);
    }
    if (described >= 0)
        QVERIFY(list->item(described, 0)->text().contains(QStringLiteral("Front wash")));
    if (levelled >= 0)
        QVERIFY(list->item(levelled, 0)->background() != list->item(levelled + 1, 0)->background());
}

QTEST_MAIN(TestPageRows)
#include "tst_page_rows.moc"
