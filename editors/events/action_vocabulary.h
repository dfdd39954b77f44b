#pragma once
// The words every action editor shares: action types and their targets,
// operations and their names per type, what the editors offer on which page,
// the texts the action table shows for a record's fields, and the rule table
// that says which operation may be chosen where. Pure data and functions;
// GUI thread only (the texts are translated).

#include "model/image_layout.h"

#include <QList>
#include <QString>

// The kind of page an action list is opened on: the index of its events
// page in the main window's events tab, or the sequences editor.
namespace pane_kind {
constexpr int inputs = 0;
constexpr int dmxIn = 1;
constexpr int clock = 2;
constexpr int internal = 3;
constexpr int delayed = 4;
constexpr int remote = 5;
constexpr int dmxOut = 6;
constexpr int sequences = 103;
} // namespace pane_kind

// Action types (low nibble of typeOp).
namespace action_type {
constexpr int scene = 0;
constexpr int program = 1;
constexpr int enabling = 2;
constexpr int setStatus = 3;
constexpr int saveShow = 4;
constexpr int delay = 5;
constexpr int sequence = 6;
constexpr int mask = 7;
constexpr int dmxTransmission = 8;
constexpr int panelMessage = 9;
constexpr int activeScenes = 10;
constexpr int count = 11;
} // namespace action_type

// The stored target number that stands for every target of a type.
constexpr u16 allTargets = 0x8000;
// A panel message's panel byte that stands for every panel.
constexpr int allPanels = 15;

// Which operation passes where: [operation][type]. Bits 0..6 the events page
// of that index, bit 7 the sequences editor, bit 8 also when the target is All.
constexpr u16 sequencesPageBit = 0x0080;
constexpr u16 allBit = 0x0100;
constexpr u16 operationMasks[11][11] = {
    { 0x00FF, 0x00FF, 0x0001, 0x01FF, 0x0121, 0x00FF, 0x00FF, 0x00FF, 0x0000, 0x0000, 0x00FF },
    { 0x01FF, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000 },
    { 0x00FF, 0x0000, 0x0020, 0x01FF, 0x0000, 0x0000, 0x0000, 0x00FF, 0x0000, 0x0000, 0x0000 },
    { 0x01FF, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000 },
    { 0x01FF, 0x01FF, 0x0001, 0x01FF, 0x0121, 0x01FF, 0x01FF, 0x01FF, 0x00FF, 0x0000, 0x00FF },
    { 0x01FF, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000 },
    { 0x00FF, 0x00FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x00FF, 0x0000, 0x0000, 0x0000 },
    { 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000 },
    { 0x01FF, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000 },
    { 0x01FF, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000 },
    { 0x01FF, 0x01FF, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x01FF, 0x0000, 0x0000, 0x0000 },
};

// The check against a page bit (0..6 an events page, 7 the sequences editor).
// `number` in the editors' form: 0 is All, anything else a target.
bool isOperationAllowedOn(int pageBit, int type, int number, int operation);
// The same on the page the main window shows: its events tab while the
// Events page is up, the sequences editor's bit on any other page. The page
// that asks does not matter: an editor is only open on the page shown.
bool isOperationAllowed(int type, int number, int operation);
// A stored number in the editors' form (All becomes 0, target n becomes n + 1).
int editorNumber(u16 stored);

// Names of the types ("Oops!" for a code without one) and the operation
// names of the table ("Oops!" for a combination without a name).
QString actionTypeName(int type);
QString operationName(int type, int operation);
// The type whose name is `text`, in the order the table reads them back;
// -1 for a text that names none ("Active scenes" included).
int typeOfName(const QString& text);
// State s (0..67) as "A1".."A4", "B1".."I8"; empty outside.
QString stateName(int state);

// The action table's texts for a record's fields.
QString numberText(int type, u16 number); // "No."
QString actionText(int type, int operation, u16 number); // "Action"
QString daytimeText(u8 start, u8 end); // "Daytime Limits"
QString stateLimitsText(u8 stateLimitsA, const u32 words[4]); // "State Limits"

// One entry of an editor's list: its text (already translated) and the code
// it stands for.
struct vocabulary_item
{
    QString text;
    int data;
};
// The types the type editor offers on a page of `paneKind` for `event`.
QList<vocabulary_item> offeredTypes(int paneKind, int event);
// The operations the operation editor offers for a type, in its wording;
// `all` when the action's number is All.
QList<vocabulary_item> offeredOperations(int type, bool all, int paneKind);
// The highest value of the number editor for a type (its minimum 0 is All);
// 1 for the types without a target, -1 for those without a number editor
// (Set status lists its states instead, Active scenes has none).
int numberEditorMaximum(int type);
// How many targets a type has (scenes 3072, programs 512, states 68 ...);
// 0 for the types without targets.
int targetCount(int type);

// The number an action added after one of `type` with `number` takes: the
// next target, kept inside the type's range (All stays All, the last target
// stays the last, a panel message stays on its panel).
u16 nextNumber(int type, u16 number);
