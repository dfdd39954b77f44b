/*
 * Turns the numeric codes of an action record into translated words and decides which codes an
 * editor may offer. Fixed tables indexed by type and operation hold the source texts; they are
 * translated at each call, so results follow the language installed at that moment. The table
 * texts start from stored numbers, where targets count from 0 and 0x8000 is All, while the
 * permission check expects the editors' form, where 0 is All; editorNumber converts between them.
 * The offered lists pair each text with its code, and callers must keep the code, since list
 * positions follow display order. No state is held here; only the page query reaches outside,
 * through runHooks().
 */
#include "action_vocabulary.h"

#include "seams/run_hooks.h"
#include "state_limits.h"

#include <QCoreApplication>

namespace {
// The table shows its texts in its own context, the cell editors theirs.
constexpr const char* tableContext = "aevents_tableview_widget";
// Lookups are keyed by context as well as source text, so a word used in both places, such as
// "On", is marked once per context and may be translated differently in each. Both constants must
// stay equal to the literals inside the QT_TRANSLATE_NOOP marks, or the lookup falls back to the
// English source.
constexpr const char* editorContext = "aevents_tableview_delegate";

QString tableText(const char* text) { return QCoreApplication::translate(tableContext, text); }

// Indexed by action type code, so the order must follow the action_type constants. A new type
// needs its text at the matching position: a missing initializer at the end would compile and
// leave a null pointer.
constexpr const char* typeNames[action_type::count] = {
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Scene"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Program"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Enabling"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Set status"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Save show"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Delay"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Sequence"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Mask"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "DMX Transmission"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Msg for panel"),
    QT_TRANSLATE_NOOP("aevents_tableview_widget", "Active scenes"),
};

// A translatable text and the comment that tells it apart, if any.
struct source_text
{
    // Null marks a combination without a name; operationName tests for it before translating.
    const char* text;
    // Passed to translate() as the disambiguation, which is part of the lookup key: it must match
    // the mark exactly, and null means none.
    const char* comment;
};

// The table's operation names, [operation][type]; no text where the
// combination has no name.
constexpr source_text on = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "On"), nullptr };
constexpr source_text off = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Off"), nullptr };
constexpr source_text toggle = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Toggle"), nullptr };
constexpr source_text freeze = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Freeze"), nullptr };
constexpr source_text unfreeze = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Unfreeze"), nullptr };
constexpr source_text restart = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Restart"), nullptr };
constexpr source_text exclusive = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Exclusive on"), nullptr };
constexpr source_text start = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Start"), nullptr };
// QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment, which is why these three
// entries have no braces of their own.
constexpr source_text enable = QT_TRANSLATE_NOOP3("aevents_tableview_widget", "Enable", "Akcja");
constexpr source_text disable = QT_TRANSLATE_NOOP3("aevents_tableview_widget", "Disable", "Akcja");
// Same source word as `toggle`, but the comment makes it a separate translation, so Enabling can
// use another word form than scenes and masks.
constexpr source_text enablingToggle = QT_TRANSLATE_NOOP3("aevents_tableview_widget", "Toggle", "Akcja");
constexpr source_text activate = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Activate"), nullptr };
constexpr source_text deactivate = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Deactivate"), nullptr };
constexpr source_text save = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Save"), nullptr };
constexpr source_text restore = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Restore"), nullptr };
constexpr source_text nextStep = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Next step"), nullptr };
constexpr source_text incBright = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Increase brightness"), nullptr };
constexpr source_text decBright = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Decrease brightness"), nullptr };
constexpr source_text setBright = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Set brightness"), nullptr };
constexpr source_text incInt = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Increase intensity"), nullptr };
constexpr source_text decInt = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Decrease intensity"), nullptr };
constexpr source_text setInt = { QT_TRANSLATE_NOOP("aevents_tableview_widget", "Set intensity"), nullptr };
// Fills the cells of operationNames that have no wording; operationName answers "Oops!" for them.
constexpr source_text oops = { nullptr, nullptr };

// clang-format off
constexpr source_text operationNames[11][action_type::count] = {
    //  Scene      Program    Enabling        Set status  Save show Delay     Sequence  Mask       DMX       Msg       Active
    { on,        on,        enable,         activate,   save,     start,    start,    on,        on,       on,       on },
    { on,        nextStep,  oops,           oops,       oops,     oops,     oops,     on,        oops,     oops,     oops },
    { toggle,    on,        enablingToggle, toggle,     on,       on,       on,       toggle,    on,       on,       on },
    { freeze,    freeze,    freeze,         freeze,     freeze,   freeze,   freeze,   freeze,    freeze,   freeze,   freeze },
    { off,       off,       disable,        deactivate, restore,  off,      off,      off,       off,      off,      off },
    { unfreeze,  unfreeze,  unfreeze,       unfreeze,   unfreeze, unfreeze, unfreeze, unfreeze,  unfreeze, unfreeze, unfreeze },
    { exclusive, exclusive, oops,           oops,       oops,     oops,     oops,     exclusive, oops,     oops,     oops },
    { restart,   restart,   restart,        restart,    restart,  restart,  restart,  restart,   restart,  restart,  restart },
    { incBright, oops,      oops,           oops,       oops,     oops,     oops,     incInt,    oops,     oops,     oops },
    { decBright, oops,      oops,           oops,       oops,     oops,     oops,     decInt,    oops,     oops,     oops },
    { setBright, oops,      oops,           oops,       oops,     oops,     oops,     setInt,    oops,     oops,     oops },
};
// clang-format on

// The operation editor's lists: text, code, and whether it is left out for All.
struct offered_operation
{
    source_text name;
    // The row index of operationNames and operationMasks, handed to the editor as the item's data.
    // Entries are listed in display order, so Unfreeze (5) stands before Off (4).
    int operation;
    // For scenes, programs and masks this mirrors the All bit of operationMasks: scene On has
    // 0x00FF, without bit 8, and is left out for All, while scene Off has 0x01FF and stays. Change
    // the two together.
    bool unlessAll;
};

// clang-format off
constexpr offered_operation sceneOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), nullptr }, 0, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Toggle"), nullptr }, 2, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Freeze"), nullptr }, 3, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Unfreeze"), nullptr }, 5, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), nullptr }, 4, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Inc. brightness"), nullptr }, 8, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Dec. brightness"), nullptr }, 9, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Set brightness"), nullptr }, 10, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Exclusive on"), nullptr }, 6, true },
};
// Next step and Restart stay available for All, as their masks are 0x01FF; On and Exclusive on, at
// 0x00FF, do not.
constexpr offered_operation programOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), nullptr }, 0, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Next step"), nullptr }, 1, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Freeze"), nullptr }, 3, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Unfreeze"), nullptr }, 5, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), nullptr }, 4, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Exclusive on"), nullptr }, 6, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Restart"), nullptr }, 7, false },
};
constexpr offered_operation setStatusOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Activate"), nullptr }, 0, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Deactivate"), nullptr }, 4, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Toggle"), nullptr }, 2, false },
};
// The codes are the ordinary on (0) and off (4) under other words. Their mask 0x0121 is bits 0, 5
// and 8: the inputs page, the remote page and All, which matches the pages where offeredTypes
// lists Save show.
constexpr offered_operation saveShowOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Save"), nullptr }, 0, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Restore"), nullptr }, 4, false },
};
// Shared by delays and sequences. With All as the target only Off is left.
constexpr offered_operation startOffOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Start"), nullptr }, 0, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), nullptr }, 4, false },
};
// Carries the same codes and All flags as sceneOps; only the wording of 8, 9 and 10 differs,
// intensity in place of brightness.
constexpr offered_operation maskOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), nullptr }, 0, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Toggle"), nullptr }, 2, true },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Freeze"), nullptr }, 3, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Unfreeze"), nullptr }, 5, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), nullptr }, 4, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Increase intensity"), nullptr }, 8, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Decrease intensity"), nullptr }, 9, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Set intensity"), nullptr }, 10, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Exclusive on"), nullptr }, 6, true },
};
constexpr offered_operation dmxOps[] = {
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "On"), nullptr }, 0, false },
    { { QT_TRANSLATE_NOOP("aevents_tableview_delegate", "Off"), nullptr }, 4, false },
};
// Enabling is split by page as in operationMasks: codes 0 and 4 have mask 0x0001, the inputs page
// alone, and code 2 has 0x0020, the remote page alone.
constexpr offered_operation enablingInputOps[] = {
    { QT_TRANSLATE_NOOP3("aevents_tableview_delegate", "Enable", "Akcja"), 0, false },
    { QT_TRANSLATE_NOOP3("aevents_tableview_delegate", "Disable", "Akcja"), 4, false },
};
constexpr offered_operation enablingRemoteOps[] = {
    { QT_TRANSLATE_NOOP3("aevents_tableview_delegate", "Toggle", "Akcja"), 2, false },
};
// clang-format on

template <size_t N> QList<vocabulary_item> listOf(const offered_operation (&ops)[N], bool all)
{
    // The array comes in by reference so that N is deduced from it; a list can gain or lose
    // entries without a count to maintain.
    QList<vocabulary_item> out;
    for (const offered_operation& op : ops) {
        if (all && op.unlessAll)
            continue;
        out.append({ QCoreApplication::translate(editorContext, op.name.text, op.name.comment), op.operation });
    }
    return out;
}

// The order in which the table reads a type back from its text.
constexpr int typeReadOrder[] = { 0, 1, 2, 3, 4, 7, 6, 5, 8, 9 };

// Only the exact value 0x8000 reads as All; any other number is shown one higher, so stored 0
// reads "1".
QString plainTarget(u16 number)
{
    return number == allTargets ? QCoreApplication::translate("aevents_tableview_widget", "All")
                                : QString::number(number + 1);
}

// Times count in steps of ten minutes, six to the hour. 75 gives 75 / 6 = 12 and 75 % 6 = 3, so
// "12:30"; 144 gives "24:00". Only the minutes are padded, so 7 reads "1:10".
QString dayTime(int v) { return QStringLiteral("%1:%2").arg(v / 6).arg((v % 6) * 10, 2, 10, QLatin1Char('0')); }

} // namespace

bool isOperationAllowedOn(int pageBit, int type, int number, int operation)
{
    // Besides guarding the table index, this keeps the shift below within bits 0..7, so a page can
    // never be mistaken for the All bit. The limit 10 is the last row of operationMasks and must
    // grow with it.
    if (type < 0 || type >= action_type::count || operation < 0 || operation > 10 || pageBit < 0 || pageBit > 7)
        return false;
    const u16 entry = operationMasks[operation][type];
    // A stored number must pass through editorNumber first, because stored 0 is the first target
    // and would be taken for All here.
    if (number == 0 && !(entry & allBit))
        return false;
    // Example: operation 2 on Enabling has mask 0x0020. Number 1 passes on page 5, since 1 << 5 is
    // 0x0020, and fails on page 0; number 0 has already failed because bit 8 is clear.
    return entry & (1u << pageBit);
}

bool isOperationAllowed(int type, int number, int operation)
{
    const int page = runHooks().shownEventsPage();
    // Whatever the hook reports outside 0..6, a negative value included, becomes bit 7, so the
    // page itself never causes a refusal.
    return isOperationAllowedOn(page >= 0 && page <= 6 ? page : 7, type, number, operation);
}

// The sum is made in int, so even 0xFFFF gives 65536 and cannot wrap round to 0, which would mean
// All.
int editorNumber(u16 stored) { return stored == allTargets ? 0 : stored + 1; }

QString actionTypeName(int type)
{
    if (type < 0 || type >= action_type::count)
        return QCoreApplication::translate("aevents_tableview_widget", "Oops!");
    return tableText(typeNames[type]);
}

QString operationName(int type, int operation)
{
    // The order of the tests matters: the table is read only after both indexes are known to be in
    // range.
    if (type < 0 || type >= action_type::count || operation < 0 || operation > 10
        || !operationNames[operation][type].text)
        return QCoreApplication::translate("aevents_tableview_widget", "Oops!");
    const source_text& name = operationNames[operation][type];
    return QCoreApplication::translate(tableContext, name.text, name.comment);
}

// Compares with the translated names, so the text must come from the language in use now. If two
// names share a translation, the earlier one in typeReadOrder wins; type 10 is not in that list
// and therefore ends at -1.
int typeOfName(const QString& text)
{
    for (const int type : typeReadOrder)
        if (text == tableText(typeNames[type]))
            return type;
    return -1;
}

QString stateName(int state)
{
    if (state < 0 || state >= img::stateCount)
        return QString();
    if (state < 4)
        return QStringLiteral("%1%2").arg(QLatin1Char('A')).arg(state + 1);
    // The first letter has four states, the following ones eight each. State 67 gives (67 - 4) / 8
    // = 7, so 'B' + 7 = 'I', and 63 % 8 + 1 = 8, so "I8".
    return QStringLiteral("%1%2").arg(QChar('B' + (state - 4) / 8)).arg((state - 4) % 8 + 1);
}

QString numberText(int type, u16 number)
{
    switch (type) {
    case action_type::scene:
    case action_type::program:
    case action_type::delay:
    case action_type::sequence:
    case action_type::mask:
        return plainTarget(number);
    case action_type::setStatus:
        // Unlike plainTarget, any number past the last state counts as All, 0x8000 among them.
        return number >= img::stateCount ? QCoreApplication::translate("aevents_tableview_widget", "All")
                                         : stateName(number);
    case action_type::panelMessage:
        // A panel message packs two values: the panel in the high byte and the message in the low
        // one. 0x0203 reads "Panel 2" here and "Msg 3" in actionText, and 0x0F03 reads "All".
        // Neither byte is shifted by one as targets are.
        return (number >> 8) == allPanels
            ? QCoreApplication::translate("aevents_tableview_widget", "All")
            : QCoreApplication::translate("aevents_tableview_widget", "Panel %1").arg(number >> 8);
    default:
        return QStringLiteral("- -");
    }
}

// For a panel message the operation is ignored, since the message number takes its place in the
// column.
QString actionText(int type, int operation, u16 number)
{
    if (type == action_type::panelMessage)
        return QCoreApplication::translate("aevents_tableview_widget", "Msg %1").arg(number & 0xFF);
    return operationName(type, operation);
}

QString daytimeText(u8 start, u8 end)
{
    // An end above 144 is shown as the end of the day: start 36 with end 0xFF reads "6:00 -
    // 24:00". Start and end are not compared, so 132 and 36 read "22:00 - 6:00".
    if (start <= 144)
        return QStringLiteral("%1 - %2").arg(dayTime(start), dayTime(qMin<int>(end, 144)));
    if (start == 0xFE && end == 0xFE)
        return QCoreApplication::translate("aevents_tableview_widget", "Night-time only");
    if (start == 0xFE && end == 0xFF)
        return QCoreApplication::translate("aevents_tableview_widget", "Daytime only");
    // Reached by every other start above 144, including 0xFF, and by 0xFE with an end that is
    // neither 0xFE nor 0xFF.
    return QCoreApplication::translate("aevents_tableview_widget", "Not set");
}

QString stateLimitsText(u8 stateLimitsA, const u32 words[4])
{
    QString text;
    // Ignored states say nothing; the others read in capitals when set and
    // in small letters when unset.
    for (int s = 0; s < img::stateCount; ++s) {
        // Codes with the lowest bit set are the ignored ones. Each state shown is followed by a
        // space, so A1 when set and B3 when unset give "A1 b3 " with the trailing space; with
        // nothing to show the text is empty.
        const int code = stateLimitCode(stateLimitsA, words, s);
        if (!(code & 1))
            text += (code == state_code::whenSet ? stateName(s) : stateName(s).toLower()) + QLatin1Char(' ');
    }
    return text;
}

QList<vocabulary_item> offeredTypes(int paneKind, int event)
{
    const auto item = [](int type) { return vocabulary_item { tableText(typeNames[type]), type }; };
    // This is the display order, not the order of the codes. Active scenes is never added, on any
    // page.
    QList<vocabulary_item> out { item(action_type::scene), item(action_type::program), item(action_type::sequence),
        item(action_type::delay), item(action_type::mask), item(action_type::setStatus) };
    // Enabling and saving the show belong to the sources a person presses:
    // every input event, and a key's "pressed" event.
    if (paneKind == pane_kind::inputs || (paneKind == pane_kind::remote && event % 3 == 2)) {
        out.append(item(action_type::enabling));
        out.append(item(action_type::saveShow));
    }
    out.append(item(action_type::dmxTransmission));
    out.append(item(action_type::panelMessage));
    return out;
}

QList<vocabulary_item> offeredOperations(int type, bool all, int paneKind)
{
    switch (type) {
    case action_type::scene:
        return listOf(sceneOps, all);
    case action_type::program:
        return listOf(programOps, all);
    case action_type::enabling:
        if (paneKind == pane_kind::inputs)
            return listOf(enablingInputOps, all);
        if (paneKind == pane_kind::remote)
            return listOf(enablingRemoteOps, all);
        // On the other pages Enabling has no operation to offer, in line with its masks, so the
        // list is empty.
        return {};
    case action_type::setStatus:
        return listOf(setStatusOps, all);
    case action_type::saveShow:
        return listOf(saveShowOps, all);
    case action_type::delay:
    case action_type::sequence:
        return listOf(startOffOps, all);
    case action_type::mask:
        return listOf(maskOps, all);
    case action_type::dmxTransmission:
        return listOf(dmxOps, all);
    default:
        return {};
    }
}

int targetCount(int type)
{
    switch (type) {
    case action_type::scene:
        return img::sceneCount;
    case action_type::program:
        return img::programCount;
    case action_type::setStatus:
        return img::stateCount;
    case action_type::delay:
        return img::delayCount;
    case action_type::sequence:
        return img::sequenceCount;
    case action_type::mask:
        return img::maskCount;
    default:
        // nextNumber relies on this 0 to leave numbers without a target unchanged. A panel message
        // falls here too, because its number is a packed pair and not an index.
        return 0;
    }
}

int numberEditorMaximum(int type)
{
    switch (type) {
    case action_type::scene:
    case action_type::program:
    case action_type::delay:
    case action_type::sequence:
    case action_type::mask:
        // The editor counts from 1 and keeps 0 for All, so its maximum equals the count: 512
        // programs are 1..512 in the editor and 0..511 when stored.
        return targetCount(type);
    case action_type::enabling:
    case action_type::saveShow:
    case action_type::dmxTransmission:
        return 1;
    case action_type::panelMessage:
        // One below allPanels, because 15 stands for every panel.
        return 14;
    default:
        return -1;
    }
}

u16 nextNumber(int type, u16 number)
{
    // The last message stays as it is, since adding 1 would carry into the panel byte: 0x02FF
    // would become 0x0300, message 0 of panel 3.
    if (type == action_type::panelMessage)
        return (number & 0xFF) == 0xFF ? number : u16(number + 1);
    const int targets = targetCount(type);
    // All is caught here as well, as 0x8000 lies above every target count.
    if (targets == 0 || number >= targets)
        return number;
    // With 512 programs, 510 becomes 511 and 511 stays 511.
    return u16(qMin<int>(number + 1, targets - 1));
}
