#pragma once
// Builds the list of interface languages from the translation files
// "Orvanta733_*.qm" of a folder and chooses the one to start in.

#include "app/language_rec.h"

#include <QDir>

struct language_list
{
    QList<language_rec> entries;
    int chosen = 0; // index of the language to start in

    // English first, then one entry per readable translation file, sorted by
    // name without regard to case. Each entry's translator is created (parentless,
    // owned by the caller) and loaded; a file that does not load still gives an
    // entry. `storedCode`/`storedName` are what the parameters file holds.
    static language_list build(const QDir& folder, const QString& storedCode, const QString& storedName);

    // The built-in display name of a language code, or an empty text.
    static QString knownName(const QString& code);
};
