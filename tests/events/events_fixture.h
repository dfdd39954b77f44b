#pragma once
// What the action editors' tests share: the run's configuration object,
// scripted prompts, main-window hooks that say which events page is shown
// and count the action edits, and helpers to put actions into the model.

#include "model/zr733_controller_class.h"
#include "seams/run_hooks.h"
#include "tests/support/fake_prompt.h"

#include <memory>

class EventsHooks : public RunHooks
{
public:
    EventsHooks() { setRunHooks(this); }
    ~EventsHooks() override { setRunHooks(nullptr); }
    int shownEventsPage() override { return shownPage; }
    void actionsEdited() override { ++edits; }

    int shownPage = -1;
    int edits = 0;
};

class EventsFixture
{
public:
    EventsFixture()
        : object(std::make_unique<zr733_controller_class>())
    {
        zr733_controller = object.get();
    }
    ~EventsFixture()
    {
        object->actionTable.clearClipboard();
        zr733_controller = nullptr;
    }

    action_table& actions() { return object->actionTable; }

    // Appends an action with these fields; its index.
    int add(int event, int type, int operation, int number)
    {
        action_table& t = actions();
        const int i = t.appendAction(event);
        t.setType(event, i, type);
        t.setOperation(event, i, operation);
        t.setNumber(event, i, number);
        return i;
    }
    // Delay d belongs to sequence s (0xFFF: to none), its time kept.
    void setDelayOwner(int d, int s)
    {
        const u32 off = img::delayRec(d);
        put32(object->confData, off, (get32(object->confData, off) & 0xFFFFFu) | (u32(s) << 20));
    }
    // The numbers of an event's actions, in order.
    QList<int> numbers(int event)
    {
        QList<int> out;
        for (int i = 0; i < actions().count(event); ++i)
            out << actions().number(event, i);
        return out;
    }

    FakePrompt prompts;
    EventsHooks hooks;
    std::unique_ptr<zr733_controller_class> object;
};
