// The texts the scene page and the mask page share through one editor. Each
// page is translated apart, in its own class's context, so every shared text
// stands here once for each context; the editor translates it through its
// kind's context.

#include "ascene_mask_editor.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Column 0 holds the scene page's entry and column 1 the mask page's. QT_TRANSLATE_NOOP leaves
// just the literal in the program, so at run time a row is two equal strings; the context names
// serve Qt's lupdate, which collects the texts from here for the translation files. A text passed
// to pageText needs a row spelled exactly alike, spaces included: "from " is listed with its
// trailing space, and "from" would not match it. The order of the rows has no meaning.
constexpr const char* sharedTexts[][2] = {
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Single Channels"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Single Channels") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Groupped Channels"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Groupped Channels") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Copying"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Copying") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Fade Up Time:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Fade Up Time:") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Duration:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Duration:") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Fade Down Time:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Fade Down Time:") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Infinite"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Infinite") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Description:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Description:") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Selection"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Selection") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Select"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Select") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Deselect"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Deselect") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Invert"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Invert") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose all or..."),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Choose all or...") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "from "),
        QT_TRANSLATE_NOOP("amask_settings_widget", "from ") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "to"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "to") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "In range"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "In range") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose every"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Choose every") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Execute!"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Execute!") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Enable"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Enable") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "values setting"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "values setting") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "with slider"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "with slider") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "copying"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "copying") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "with relocation"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "with relocation") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Copy"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Copy") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Current Configuration"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Current Configuration") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Copy from range:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Copy from range:") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Another Configuration"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Another Configuration") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "File:"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "File:") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Browse"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Browse") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Open"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Open") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Release"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Release") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Import"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Import") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Export"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Export") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Choose") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Useless action!"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Useless action!") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Choose a project description file for Zr733 controller"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Choose a project description file for Zr733 controller") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "no description"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "no description") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Rule broken!"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Rule broken!") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "All times cannot equal 0!\nDuration will be fixed."),
        QT_TRANSLATE_NOOP("amask_settings_widget", "All times cannot equal 0!\nDuration will be fixed.") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "YVO DMX Sheets (*.dmx;*.csv)"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "YVO DMX Sheets (*.dmx;*.csv)") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "All files (*)"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "All files (*)") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Invalid range!"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Invalid range!") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Yes!"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Yes!") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Repair"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Repair") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Cancel"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Cancel") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Cannot open file %1 to write!"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Cannot open file %1 to write!") },
    { QT_TRANSLATE_NOOP("ascene_settings_widget", "Writing file %1 failed!\nThe file was left as it was."),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Writing file %1 failed!\nThe file was left as it was.") },
};

// The import/export button's captions, told apart from the radio buttons'
// words (a language may say a command otherwise than a direction).
struct commented_text
{
    // The two members stay in this order: QT_TRANSLATE_NOOP3 expands to a braced pair, the source
    // first and the comment second, and fills them by position.
    const char* source;
    // Part of the lookup key: translate() needs this same word as its disambiguation to find the
    // button's entry and not the one for the plain word.
    const char* comment;
};
// The first index is the direction, 0 for import and 1 for export; the second is the context, as
// in sharedTexts. migrateText reads column 0 for both pages and pairsAgree does not look at this
// table, so the two columns have to be kept equal by hand.
constexpr commented_text migrateTexts[2][2] = {
    { QT_TRANSLATE_NOOP3("ascene_settings_widget", "Import", "button"),
        QT_TRANSLATE_NOOP3("amask_settings_widget", "Import", "button") },
    { QT_TRANSLATE_NOOP3("ascene_settings_widget", "Export", "button"),
        QT_TRANSLATE_NOOP3("amask_settings_widget", "Export", "button") },
};

// Stands in for std::strcmp, which cannot be relied on in a constant expression, so that the table
// can be compared while compiling. Both pointers must be non-null and zero-terminated.
constexpr bool sameText(const char* a, const char* b)
{
    // Steps on only while the characters are equal and not the terminator, so neither string is
    // read past its end, whichever is shorter.
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    // Equal here only if both strings ended together. "Copy" against "Copying" stops after four
    // steps with the terminator against 'i', which gives false.
    return *a == *b;
}

constexpr bool pairsAgree()
{
    for (const auto& pair : sharedTexts)
        if (!sameText(pair[0], pair[1]))
            return false;
    return true;
}
// Both editors look a text up by one source string and differ only in the context. If a row's two
// spellings drifted apart, one page's lookup would miss its entry and show the untranslated
// source, so a mismatch stops the build instead.
static_assert(pairsAgree(), "a shared text must read the same in both contexts");

} // namespace

// Compares by content, not by address, so a literal from another source file matches too. The scan
// is linear and the source must not be null.
bool ascene_mask_editor::sharesText(const char* source)
{
    // Checking column 0 is enough for both pages, because the assertion above has proved column 1
    // equal to it.
    for (const auto& pair : sharedTexts)
        if (std::strcmp(pair[0], source) == 0)
            return true;
    return false;
}

QString ascene_mask_editor::pageText(const char* source) const
{
    // Checked only where Qt's assertions are compiled in; the message then carries the offending
    // text itself. In other builds an unlisted text goes straight on to translate(), which returns
    // the source unchanged when it finds no entry.
    Q_ASSERT_X(sharesText(source), "pageText", source);
    // Looked up anew on each call, so a caller that asks again after a language change gets the
    // new wording.
    return QCoreApplication::translate(kind.context, source);
}

QString ascene_mask_editor::migrateText(bool importing) const
{
    // Import is row 0 and export row 1. The column is fixed at 0 for masks as well, since the
    // strings are the same there; the page's own wording comes from kind.context below.
    const commented_text& text = migrateTexts[importing ? 0 : 1][0];
    return QCoreApplication::translate(kind.context, text.source, text.comment);
}
