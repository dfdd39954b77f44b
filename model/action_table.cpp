/*
 * Keeps a list of heap-allocated action records per event, edits them by event and position, and
 * converts the whole table to and from the controller image. The table owns lists and records;
 * takeAction is the way a record leaves with its ownership. Reads and edits look the record up
 * through action(), so a bad event or position gives an error value. Lists come into being on
 * first use through listFor. The clipboard holds separate copies that clearing or unpacking the
 * table does not touch.
 */
#include "action_table.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

action_table::action_table() = default;

action_table::~action_table()
{
    clear();
    clearClipboard();
}

action_table::action_list* action_table::list(int event) const
{
    return validEvent(event) ? lists_[size_t(event)] : nullptr;
}

action_table::action_list* action_table::listFor(int event)
{
    if (!validEvent(event))
        return nullptr;
    // A reference to the slot, so a list created here is stored in the table at once. If
    // allocation fails the slot stays null and a later call tries again.
    action_list*& l = lists_[size_t(event)];
    if (!l)
        l = new (std::nothrow) action_list;
    return l;
}

int action_table::count(int event) const
{
    const action_list* l = list(event);
    // -1 covers both an invalid event and one whose list was never created; a list that was
    // emptied gives 0.
    return l ? int(l->size()) : -1;
}

action_rec* action_table::action(int event, int i) const
{
    const action_list* l = list(event);
    if (!l || i < 0 || i >= l->size())
        return nullptr;
    return l->at(i);
}

int action_table::number(int event, int i) const
{
    const action_rec* a = action(event, i);
    // A stored number is 0..65535, so -1 cannot be mistaken for one.
    return a ? a->number : -1;
}

int action_table::type(int event, int i) const
{
    const action_rec* a = action(event, i);
    return a ? a->type() : -1;
}

int action_table::operation(int event, int i) const
{
    const action_rec* a = action(event, i);
    return a ? a->operation() : -1;
}

int action_table::dayStart(int event, int i) const
{
    const action_rec* a = action(event, i);
    // 255 is also what a fresh action holds, so a missing record reads as having no daytime
    // window.
    return a ? a->dayStart : 255;
}

int action_table::dayEnd(int event, int i) const
{
    const action_rec* a = action(event, i);
    return a ? a->dayEnd : 255;
}

u8 action_table::stateLimits(int event, int i, u32 words[4]) const
{
    const action_rec* a = action(event, i);
    // All four words are written even without a record, so the caller never reads uninitialised
    // ones.
    for (int w = 0; w < 4; ++w)
        words[w] = a ? a->stateLimits[w] : 0xFFFFFFFFu;
    return a ? a->stateLimitsA : u8(255);
}

int action_table::setNumber(int event, int i, int value)
{
    action_rec* a = action(event, i);
    if (!a)
        return -1;
    a->number = u16(value);
    return 0;
}

int action_table::setType(int event, int i, int value)
{
    action_rec* a = action(event, i);
    if (!a)
        return -1;
    // Changes the low nibble and keeps the operation: 0x40 with type 2 becomes 0x42. Values above
    // 15 lose their upper bits.
    a->setType(value);
    return 0;
}

int action_table::setOperation(int event, int i, int value)
{
    action_rec* a = action(event, i);
    if (!a)
        return -1;
    a->setOperation(value);
    return 0;
}

int action_table::setDayLimits(int event, int i, int start, int end)
{
    action_rec* a = action(event, i);
    if (!a)
        return -1;
    a->dayStart = u8(start);
    a->dayEnd = u8(end);
    return 0;
}

int action_table::setStateLimits(int event, int i, u8 limitsA, const u32 words[4])
{
    action_rec* a = action(event, i);
    if (!a)
        return -1;
    a->stateLimitsA = limitsA;
    for (int w = 0; w < 4; ++w)
        a->stateLimits[w] = words[w];
    return 0;
}

int action_table::putAction(const action_rec* record, int i)
{
    if (!record)
        return -1;
    // The record's own event field picks the list, so a replaced record still agrees with the list
    // it sits in.
    action_rec* a = action(record->event, i);
    if (!a)
        return -1;
    *a = *record;
    return 0;
}

int action_table::appendAction(int event)
{
    action_list* l = listFor(event);
    if (!l)
        return -1;
    action_rec* a = new (std::nothrow) action_rec(action_rec::newAction(u16(event)));
    if (!a)
        return -1;
    l->append(a);
    return int(l->size()) - 1;
}

// Takes ownership of the record in every case and deletes it on failure. The result is the list's
// new last index, not the position: inserting at 0 into three records returns 3.
int action_table::insertRecord(int event, int position, action_rec* a)
{
    action_list* l = listFor(event);
    if (!l || !a) {
        delete a;
        return -1;
    }
    if (position < 0)
        position = 0;
    if (position >= l->size())
        l->append(a);
    else
        l->insert(position, a);
    return int(l->size()) - 1;
}

int action_table::insertAction(int event, int position)
{
    // Checked before allocating, and before the event is narrowed to 16 bits.
    if (!validEvent(event))
        return -1;
    return insertRecord(event, position, new (std::nothrow) action_rec(action_rec::newAction(u16(event))));
}

int action_table::insertCopy(int event, int position, const action_rec* record)
{
    if (!validEvent(event) || !record)
        return -1;
    action_rec* a = new (std::nothrow) action_rec(*record);
    // The source may belong to another event; the copy must carry the event of the list it joins.
    if (a)
        a->event = u16(event);
    return insertRecord(event, position, a);
}

std::unique_ptr<action_rec> action_table::takeAction(int event, int i)
{
    if (!action(event, i))
        return nullptr;
    // The check above guarantees that the list exists and the position is in range, which takeAt
    // needs.
    return std::unique_ptr<action_rec>(lists_[size_t(event)]->takeAt(i));
}

int action_table::removeAction(int event, int i)
{
    // The record leaves the table for good: nobody else holds it.
    return takeAction(event, i) ? 0 : -1;
}

int action_table::moveActions(int from, int to)
{
    if (!validEvent(from) || !validEvent(to))
        return -1;
    action_list* dst = listFor(to);
    if (!dst)
        return -1;
    if (from == to) {
        // Moving a list onto itself keeps it: dropping the destination first
        // would destroy the very actions to be moved.
        return 0;
    }
    // The destination's old actions are replaced, not joined. A source without a list gets an
    // empty one below, so moving from it simply empties the destination.
    deleteList(dst);
    action_list* src = listFor(from);
    if (!src)
        return -1;
    for (action_rec* a : std::as_const(*src)) {
        // The pointers themselves change lists, in order, and packing writes this field, so it
        // must follow the move.
        a->event = u16(to);
        dst->append(a);
    }
    // Forgets the pointers without deleting them: the destination owns the records now.
    src->clear();
    return 0;
}

// Empties the list but keeps the list object, so count() then gives 0; after clear() it gives -1.
void action_table::deleteList(action_list* l)
{
    if (!l)
        return;
    qDeleteAll(*l);
    l->clear();
}

void action_table::deleteList(int event) { deleteList(list(event)); }

void action_table::clear()
{
    for (action_list*& l : lists_) {
        if (l) {
            qDeleteAll(*l);
            delete l;
            l = nullptr;
        }
    }
}

int action_table::packActions(u8* confData) const
{
    // Records 0 and 1 are set aside for Enabling actions and blanked first, so they stay empty
    // when the table has none. Other actions fill the image from record 2, in event order.
    const action_rec empty = action_rec::emptyRecord();
    empty.toImage(confData, img::actionRec(0));
    empty.toImage(confData, img::actionRec(1));

    int next = 2;
    for (const action_list* l : lists_) {
        if (!l)
            continue;
        for (const action_rec* a : *l) {
            // Out of records: the call fails, and what was written so far stays in the image.
            if (next == img::actionCount)
                return -1;
            if (a->type() != act::typeEnabling) {
                a->toImage(confData, img::actionRec(next++));
                continue;
            }
            // Enabling actions go to fixed records and do not advance next, so a later one
            // overwrites an earlier one. Enable uses record 0 and Disable record 1; Toggle takes
            // record 0 and blanks record 1.
            switch (a->operation()) {
            case act::opEnable:
                a->toImage(confData, img::actionRec(0));
                break;
            case act::opDisable:
                a->toImage(confData, img::actionRec(1));
                break;
            case act::opToggle:
                a->toImage(confData, img::actionRec(0));
                empty.toImage(confData, img::actionRec(1));
                break;
            default:
                break; // no record holds any other Enabling operation
            }
        }
    }
    // Blanks the tail, so records from an earlier, longer packing are not read back as actions.
    for (int r = next; r < img::actionCount; ++r)
        empty.toImage(confData, img::actionRec(r));
    return 0;
}

// Groups events by what raises them: two per source from evInput on, three per source from evRcu
// on, the latter numbered from 24. evInput + 5 gives source 2, and evRcu + 7, if still below
// evInput, gives 24 + 2 = 26. Other events give -1.
int action_table::sourceOfEvent(int event)
{
    if (event >= evInput && event < evCount)
        return (event - evInput) / 2;
    if (event >= evRcu && event < evInput)
        return 24 + (event - evRcu) / 3;
    return -1;
}

void action_table::unpackActions(const u8* confData)
{
    clear();
    enablingSource = -1;
    // The records kept, then each list made at its length at once.
    std::vector<action_rec> kept;
    kept.reserve(img::actionCount);
    std::array<int, evCount> counts {};
    for (int r = 0; r < img::actionCount; ++r) {
        const action_rec rec = action_rec::fromImage(confData, img::actionRec(r));
        // Either field at 0xFFFF marks a record as unused.
        if (rec.event == 0xFFFF || rec.number == 0xFFFF || !validEvent(rec.event))
            continue;
        if (rec.type() == act::typeEnabling) {
            const int source = sourceOfEvent(rec.event);
            if (source < 0)
                continue;
            // The first Enabling record fixes the source and those of other sources are dropped.
            // With evInput + 2 first, evInput + 3 is kept (both source 1) but evInput + 4 (source
            // 2) is not.
            if (enablingSource == -1)
                enablingSource = source;
            else if (enablingSource != source)
                continue;
        }
        kept.push_back(rec);
        ++counts[rec.event];
    }
    for (const action_rec& rec : kept) {
        action_list* l = listFor(rec.event);
        // Still empty means this is the event's first record, the moment to reserve the counted
        // length. A record that cannot be allocated is skipped and the rest go on.
        if (l && l->isEmpty())
            l->reserve(counts[rec.event]);
        action_rec* a = l ? new (std::nothrow) action_rec(rec) : nullptr;
        if (a)
            l->append(a);
    }
}

QString action_table::actionText(const action_rec* a)
{
    if (!a)
        return QStringLiteral("{ }");
    // Event, number, type and operation: a new action of event 5 reads "{ 5 0 0 4 }", Scene 0 with
    // Off.
    return QStringLiteral("{ %1 %2 %3 %4 }").arg(a->event).arg(a->number).arg(a->type()).arg(a->operation());
}

void action_table::clearClipboard()
{
    qDeleteAll(actionClipboard);
    actionClipboard.clear();
}

void action_table::copyToClipboard(const action_rec& a)
{
    // A copy of its own, so later edits or removal of the original leave the clipboard unchanged.
    // If allocation fails, nothing is added.
    if (action_rec* c = new (std::nothrow) action_rec(a))
        actionClipboard.append(c);
}
