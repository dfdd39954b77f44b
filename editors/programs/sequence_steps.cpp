#include "sequence_steps.h"

#include "editors/events/action_vocabulary.h"
#include "model/delay_owner.h"
#include "model/program_chain.h"
#include "model/zr733_controller_class.h"

namespace {
constexpr int delayStart = 0; // the Delay type's Start operation
constexpr int switchedOn = 0; // Scene and Program "On"
constexpr int switchedOff = 4;
} // namespace

sequence_steps::sequence_steps(zr733_controller_class& controller, int sequence)
    : c(controller)
    , s(qBound(0, sequence, img::sequenceCount - 1))
{
}

QList<u16>& sequence_steps::chain() const { return c.sequenceDelays[size_t(s)]; }

int sequence_steps::stepCount() const { return int(chain().size()); }

int sequence_steps::endOf(u16 delay) const { return delay < img::delayCount ? evDelay + delay : -1; }

int sequence_steps::rowEvent(int row) const
{
    if (row == 0)
        return evSequence + s;
    if (row < 1 || row > stepCount())
        return -1;
    return endOf(chain()[row - 1]);
}

int sequence_steps::lowestFreeDelay() const
{
    const auto started = startedDelayMask(c.startedDelays);
    // A delay a program chains would end up chained and owned at once.
    const auto chained = program_chain::chainedDelays(c.confData);
    for (int d = 0; d < img::delayCount; ++d)
        if (!started[size_t(d)] && !chained[size_t(d)])
            return d;
    return -1;
}

// Owned by the sequence, 0.1 s long; the link that starts it lists it.
void sequence_steps::allocate(int delay) { put32(c.confData, img::delayRec(delay), (u32(s) << 20) | 1u); }

// No time, no owner. Its entry in the started list went with its link.
void sequence_steps::release(int delay) { put32(c.confData, img::delayRec(delay), 0xFFFFFFFFu); }

void sequence_steps::moveActions(int from, int to)
{
    action_table& t = c.actionTable;
    for (int i = 0; i < t.count(to); ++i)
        if (t.type(to, i) == action_type::delay && t.operation(to, i) == delayStart)
            c.startedDelays.removeOne(u16(t.number(to, i)));
    t.moveActions(from, to);
}

void sequence_steps::addLink(int event, int delay)
{
    action_table& t = c.actionTable;
    const int i = t.appendAction(event);
    if (i < 0)
        return;
    t.setType(event, i, action_type::delay);
    t.setNumber(event, i, delay);
    t.setOperation(event, i, delayStart);
    c.startedDelays.append(u16(delay));
}

bool sequence_steps::setCount(int target)
{
    target = qBound(0, target, img::delayCount);
    QList<u16>& steps = chain();
    while (steps.size() > target) {
        const u16 last = steps.takeLast();
        if (last >= img::delayCount)
            continue;
        // The finish actions go back to the event that now ends the chain,
        // where they replace the link to the removed delay.
        const int end = rowEvent(int(steps.size()));
        if (end >= 0)
            moveActions(evDelay + last, end);
        release(last);
    }
    bool complete = true;
    while (steps.size() < target) {
        const int end = rowEvent(int(steps.size()));
        // A delay is taken only where a link can start it: one after a step
        // without a delay would belong to the sequence and run never.
        const int d = end >= 0 ? lowestFreeDelay() : -1;
        if (d < 0) {
            steps.append(unassigned);
            complete = false;
            continue;
        }
        allocate(d);
        steps.append(u16(d));
        moveActions(end, evDelay + d);
        addLink(end, d);
    }
    return complete;
}

bool sequence_steps::insertStep(int row, int* event)
{
    *event = -1;
    if (row < 0 || row >= stepCount())
        return true;
    const int start = rowEvent(row);
    if (start < 0)
        return true;
    const int d = lowestFreeDelay();
    if (d < 0)
        return false;
    allocate(d);
    chain().insert(row, u16(d));
    // The row's former actions, with the link to the step that moved down,
    // stay with that step; the new step's row holds only its own link.
    moveActions(start, evDelay + d);
    addLink(start, d);
    *event = start;
    return true;
}

int sequence_steps::deleteStep(int row)
{
    if (row < 0 || row >= stepCount())
        return -1;
    const int start = rowEvent(row);
    const u16 removed = chain().takeAt(row);
    if (removed >= img::delayCount)
        return start;
    // The next row's actions, with the link to the next step, move up; the
    // deleted row's actions are dropped.
    if (start >= 0)
        moveActions(evDelay + removed, start);
    release(removed);
    return start;
}

void sequence_steps::finishPreviousStep(int row)
{
    if (row < 1)
        return;
    const int previous = rowEvent(row - 1);
    const int current = rowEvent(row);
    if (previous < 0 || current < 0)
        return;
    action_table& t = c.actionTable;
    for (int i = 0; i < t.count(previous); ++i) {
        const int type = t.type(previous, i);
        if ((type != action_type::scene && type != action_type::program) || t.operation(previous, i) != switchedOn)
            continue;
        const int number = t.number(previous, i);
        bool switchedOffHere = false;
        for (int j = t.count(current) - 1; j >= 0 && !switchedOffHere; --j)
            switchedOffHere = t.type(current, j) == type && t.number(current, j) == number
                && t.operation(current, j) == switchedOff;
        if (switchedOffHere)
            continue;
        const int k = t.appendAction(current);
        if (k < 0)
            return;
        t.setType(current, k, type);
        t.setOperation(current, k, switchedOff);
        t.setNumber(current, k, number);
    }
}
