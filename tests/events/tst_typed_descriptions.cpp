// A description typed on an events page and not yet confirmed: whatever the
// user clicks next (another event's row, the pane's buttons, another tab of
// the events pages), the text is stored for the event it was typed for, and
// the event clicked keeps its own. A field only clicked into stores nothing.

#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "events_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {
// The pages in the order of the events tabs.
enum class Page { inputs, dmxIn, clock, internal, delays, remote, dmxOut };

aevents_page_frame* makePage(Page kind)
{
    switch (kind) {
    case Page::inputs:
        return new aevents_inputs_widget(nullptr);
    case Page::dmxIn:
        return new aevents_dmx_widget(nullptr);
    case Page::clock:
        return new aevents_clock_widget(nullptr);
    case Page::internal:
        return new aevents_vkeys_widget(nullptr);
    case Page::delays:
        return new aevents_dlyd_widget(nullptr);
    case Page::remote:
        return new aevents_ired_widget(nullptr);
    case Page::dmxOut:
        break;
    }
    return new aevents_dmxout_widget(nullptr);
}

void clickRow(QTableWidget* list, int row)
{
    list->scrollToItem(list->item(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}
} // namespace

class TestTypedDescriptions : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        f = new EventsFixture;
        // Output events for channels 1 to 4: eight rows.
        put16(f->object->confData, img::evGenFrom, 0);
        put16(f->object->confData, img::evGenTo, 3);
        // Every key has a code: the remote-control pane is usable.
        for (int k = 0; k < img::rcKeyCount; ++k)
            f->object->rcKeyCodes[k] = u8(k);
    }
    void cleanup()
    {
        // The page first: it must not outlive the configuration it edits.
        tabs.reset();
        delete f;
        f = nullptr;
    }

    void typedTextKept_data();
    void typedTextKept();
    void untouchedFieldStoresNothing_data();
    void untouchedFieldStoresNothing();
    void actionNumberKept_data();
    void actionNumberKept();

private:
    // The page shown in a tab of its own beside an empty one, the window
    // active, `row` chosen, and the description edit holding the keyboard.
    void showPage(Page kind, int row);

    EventsFixture* f = nullptr;
    std::unique_ptr<QTabWidget> tabs;
    aevents_page_frame* page = nullptr;
};

void TestTypedDescriptions::showPage(Page kind, int row)
{
    tabs = std::make_unique<QTabWidget>();
    page = makePage(kind);
    tabs->addTab(page, QStringLiteral("Events"));
    tabs->addTab(new QWidget, QStringLiteral("Other"));
    tabs->resize(900, 700);
    tabs->show();
    tabs->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tabs.get()));
    clickRow(page->eventList, row);
    QCOMPARE(page->eventList->currentRow(), row);
    page->descEdit->setFocus();
    QVERIFY(page->descEdit->hasFocus());
}

void TestTypedDescriptions::typedTextKept_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("click"); // "row", "add" (the pane's "Add") or "tab"
    const std::pair<const char*, Page> pages[] = { { "inputs", Page::inputs }, { "DMX input", Page::dmxIn },
        { "clock", Page::clock }, { "internal", Page::internal }, { "delays", Page::delays },
        { "remote control", Page::remote }, { "DMX output", Page::dmxOut } };
    for (const auto& [name, kind] : pages)
        for (const char* click : { "row", "add", "tab" })
            QTest::addRow("%s, %s", name, click) << int(kind) << QString::fromLatin1(click);
}

void TestTypedDescriptions::typedTextKept()
{
    QFETCH(int, kind);
    QFETCH(QString, click);
    auto& desc = f->object->eventDesc;
    showPage(Page(kind), 3);
    const int typedFor = page->currentEvent;
    desc[size_t(typedFor + 2)] = QStringLiteral("Neighbour");
    QTest::keyClicks(page->descEdit, QStringLiteral("Stage left"));

    if (click == QLatin1String("row"))
        clickRow(page->eventList, 5);
    else if (click == QLatin1String("add"))
        QTest::mouseClick(page->actionPane->pushButton_add, Qt::LeftButton);
    else
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());

    QCOMPARE(desc[size_t(typedFor)], QStringLiteral("Stage left"));
    QCOMPARE(desc[size_t(typedFor + 2)], QStringLiteral("Neighbour"));
    if (click == QLatin1String("row")) {
        QCOMPARE(page->currentEvent, typedFor + 2);
        QCOMPARE(page->descEdit->text(), QStringLiteral("Neighbour"));
    } else {
        QCOMPARE(page->currentEvent, typedFor);
    }
}

void TestTypedDescriptions::untouchedFieldStoresNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("inputs") << int(Page::inputs);
    QTest::newRow("clock") << int(Page::clock);
    QTest::newRow("delays") << int(Page::delays);
    QTest::newRow("remote control") << int(Page::remote);
}

// The edit clicked into and left as it was: a description changed behind
// the page's back (or a fallback the edit shows) is not overwritten.
void TestTypedDescriptions::untouchedFieldStoresNothing()
{
    QFETCH(int, kind);
    auto& desc = f->object->eventDesc;
    f->object->inputDesc[1] = QStringLiteral("Door");
    f->object->rcKeyDesc[1] = QStringLiteral("Red");
    showPage(Page(kind), 3);
    const int shownFor = page->currentEvent;
    desc[size_t(shownFor)] = QStringLiteral("Changed elsewhere");
    clickRow(page->eventList, 5);
    QCOMPARE(desc[size_t(shownFor)], QStringLiteral("Changed elsewhere"));
    QVERIFY(desc[size_t(page->currentEvent)].isEmpty());
}

// The action table's own editors: a scene number typed into the number
// cell, not confirmed, then another event, another tab or the description
// field clicked. The number is the edited action's; the event clicked keeps
// its actions.
void TestTypedDescriptions::actionNumberKept_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("other event") << "row";
    QTest::newRow("other tab") << "tab";
    QTest::newRow("description field") << "description";
}

void TestTypedDescriptions::actionNumberKept()
{
    QFETCH(QString, click);
    f->add(evInput + 2, action_type::scene, 4, 3);
    f->add(evInput + 4, action_type::scene, 4, 5);
    showPage(Page::inputs, 2);
    aevents_tableview_widget* table = page->actionPane->table;
    const QPoint at = table->visualRect(table->model()->index(0, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    auto* spin = table->viewport()->findChild<QSpinBox*>();
    QVERIFY(spin);
    QTRY_VERIFY(spin->hasFocus());
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("9"));

    if (click == QLatin1String("row"))
        clickRow(page->eventList, 4);
    else if (click == QLatin1String("tab"))
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    else
        QTest::mouseClick(page->descEdit, Qt::LeftButton);
    QTRY_VERIFY(!table->viewport()->findChild<QSpinBox*>() || !spin->isVisible());
    QCOMPARE(f->actions().number(evInput + 2, 0), 8); // scene 9
    QCOMPARE(f->actions().number(evInput + 4, 0), 5);
}

QTEST_MAIN(TestTypedDescriptions)
#include "tst_typed_descriptions.moc"
