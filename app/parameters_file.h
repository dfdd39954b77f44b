#pragma once
// The program's parameters file "Zr733.zri": the language the user chose
// last time. Read at start; the language switch writes it.

#include <QString>

struct stored_language
{
    QString code; // empty when nothing usable is stored
    QString name;
};

// Reads the stored language from the parameters file at `path`: the leaves
// "lang" and "lang_name" (any letter case) of the first top-level "ini"
// element whose "device" is exactly "Zr733". A file that is missing,
// unreadable or not a valid document, or has no such element, gives empty
// texts and no message.
stored_language readParametersFile(const QString& path);
