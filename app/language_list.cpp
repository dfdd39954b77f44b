/*
 * Holds the run's language list with its two indexes, and builds such a list from a folder of
 * translation files. The build starts with English, adds an entry with its own translator for each
 * matching file, then picks the start language by the stored code. It returns its result and
 * leaves the globals untouched.
 */
#include "language_list.h"

#include <QCoreApplication>
#include <QTranslator>

QList<language_rec> languageList;
int requestedLanguage = -1;
int installedLanguage = -1;

QString language_list::knownName(const QString& code)
{
    static const struct
    {
        const char* code;
        const char* name;
    } names[] = {
        {"pl", "Polski"}, {"de", "Deutsch"}, {"fr", "Français"},
        {"it", "Italiano"}, {"es", "Español"}, {"ru", "Русский"},
    };
    for (const auto& n : names)
        if (code == QLatin1String(n.code))
            return QString::fromUtf8(n.name);
    return QString();
}

language_list language_list::build(const QDir& folder, const QString& storedCode, const QString& storedName)
{
    language_list result;
    int match = -1;

    language_rec english;
    english.name = QStringLiteral("English");
    english.code = QStringLiteral("en");
    result.entries << english;
    if (storedCode == english.code)
        match = 0;

    const QStringList files = folder.entryList({QStringLiteral("Orvanta733_*.qm")}, QDir::Files | QDir::Readable,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        language_rec rec;
        // The two characters before ".qm": "Orvanta733_pl.qm" has 16, so two are taken from
        // position 11, "pl".
        rec.code = file.mid(file.length() - 5, 2);
        rec.translator = new QTranslator;
        // A file that does not load still offers its language; its
        // translator then translates nothing and the texts stay English.
        (void)rec.translator->load(folder.filePath(file));
        // The size before the append is the index this entry is about to get.
        if (rec.code == storedCode)
            match = int(result.entries.size()); // the last of several wins
        rec.name = knownName(rec.code);
        if (rec.name.isEmpty())
            rec.name = rec.code == storedCode ? storedName : QCoreApplication::translate("main", "unknown");
        result.entries << rec;
    }

    // Without a match the last file wins over English: with "de" and "pl" present there are three
    // entries and index 2, "pl", is chosen.
    if (match >= 0)
        result.chosen = match;
    else if (result.entries.size() > 1)
        result.chosen = int(result.entries.size()) - 1;
    else
        result.chosen = 0;
    return result;
}
