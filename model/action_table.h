#pragma once
// The action lists of all 4976 events, packed into and unpacked from the
// image's 8192 action records. GUI thread only.
//
// Ownership: the table owns every list and every record in them; the
// clipboard owns its copies. Whatever an operation takes out of a list and
// drops is deleted; `takeAction` hands a record over to the caller instead.
// Event numbers outside 0..4975 (negative ones included) are refused by every
// operation, which then gives its result for an absent action.

#include "action_rec.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>

class zr733_controller_class;

class action_table
{
public:
    using action_list = QList<action_rec*>;

    action_table();
    ~action_table();
    action_table(const action_table&) = delete;
    action_table& operator=(const action_table&) = delete;

    // The event's list in execution order; null while the event has none.
    action_list* list(int event) const;

    int count(int event) const; // -1 when the event has no list
    action_rec* action(int event, int i) const; // null when absent

    // Fields of action i; -1 (255 for the daytime bytes) when absent.
    int number(int event, int i) const;
    int type(int event, int i) const;
    int operation(int event, int i) const;
    int dayStart(int event, int i) const;
    int dayEnd(int event, int i) const;
    // Copies the four state words out and returns stateLimitsA; when absent
    // returns 255 and four all-ones words.
    u8 stateLimits(int event, int i, u32 words[4]) const;

    // Writers: 0 done, -1 when the action is absent (nothing changes).
    int setNumber(int event, int i, int value);
    int setType(int event, int i, int value); // keeps the operation nibble
    int setOperation(int event, int i, int value); // keeps the type nibble
    int setDayLimits(int event, int i, int start, int end);
    int setStateLimits(int event, int i, u8 a, const u32 words[4]);
    // Copies a whole record over action i of the record's own event.
    int putAction(const action_rec* record, int i);

    // Appends a new action (Scene 0, Off, no limits); its index, or -1.
    int appendAction(int event);
    // Inserts a new action at position (negative: first; at or past the end:
    // appended). Returns the list's length minus 1, or -1 when refused.
    int insertAction(int event, int position);
    // The same with a copy of record, its event set to this event.
    int insertCopy(int event, int position, const action_rec* record);
    // Removes action i from its list and deletes it; -1 when absent, else 0.
    int removeAction(int event, int i);
    // Takes action i out of its list and hands it to the caller (null when
    // absent).
    std::unique_ptr<action_rec> takeAction(int event, int i);
    // Deletes the actions of `to`, then moves every action of `from`, in
    // order, to the end of `to` with its event rewritten; `from` keeps an
    // empty list. -1 when either event is refused, else 0.
    int moveActions(int from, int to);
    // Deletes every record of the list and empties it (the list stays).
    static void deleteList(action_list* l);
    // The same for an event's list.
    void deleteList(int event);
    // Deletes every record and list. Leaves the clipboard alone.
    void clear();

    // Writes the lists into the image's action records: Enabling actions of
    // the enabling source into records 0 and 1, all others into 2..8191 in
    // event order. Returns 0, or -1 when more than 8190 actions had to be
    // stored: the actions after the 8190th are then missing from the image
    // and the caller must tell the user and treat its save or send as failed.
    int packActions(u8* confData) const;
    // Rebuilds the lists and the enabling source from the image, passing over
    // free and invalid records.
    void unpackActions(const u8* confData);

    // Debug text "{ event number type operation }".
    static QString actionText(const action_rec* a);

    // The enabling source an event belongs to: input i for its On/Off events,
    // 24 + k for remote-control key k's three events, -1 for any other event.
    static int sourceOfEvent(int event);

    // Copies for the action editors' Copy and Paste, owned by the clipboard;
    // clearing or rebuilding the table leaves them alone.
    void clearClipboard();
    void copyToClipboard(const action_rec& a);

    zr733_controller_class* owner = nullptr;
    int enablingSource = -1; // -1 none; 0..23 inputs; 24..87 remote-control keys
    QList<action_rec*> actionClipboard; // owned copies

private:
    static bool validEvent(int event) { return unsigned(event) < unsigned(evCount); }
    action_list* listFor(int event); // creates the list when needed; null when refused
    int insertRecord(int event, int position, action_rec* a);

    std::array<action_list*, evCount> lists_ {};
};
