#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus) in the
// interface language, from the translations Qt ships beside itself, and the
// language's locale as the default one (file types, sizes and dates). One
// translator at a time, exchanged at every language change. GUI thread only.

#include <QString>

// Installs Qt's translation of the language with the two-letter `code`
// ("pl", "de", ...) in place of the one installed before; English needs none.
// The language's locale becomes the default one.
// A language Qt has no translation for leaves Qt's texts English, without a
// word to the user: false then.
bool installQtTranslation(const QString& code);

// Removes and frees the translator installed by installQtTranslation; the
// system's locale is the default one again.
void removeQtTranslation();

// The folder Qt's own translation files are looked for in.
QString qtTranslationsFolder();
