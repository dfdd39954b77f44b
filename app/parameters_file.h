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

// Stores the chosen language in the parameters file at `path`. The "ini"
// element of the file is kept (with any other leaves it holds) when the file
// is a valid document whose first top-level "ini" has "device" exactly
// "Zr733"; otherwise a new one is made. Its leaves "desc", "lang" and
// "lang_name" are set (a leaf of the same name in other letter case is
// replaced, so that the reader at start cannot find an older one first), and
// the "ini" element alone becomes the file's content. The file is replaced
// only once the new content is complete; false when it cannot be written.
bool writeParametersFile(const QString& path, const QString& code, const QString& name);
