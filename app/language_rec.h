#pragma once
// One language of the Language menu, and the run's list of them with the two
// indexes that drive the window loop. GUI thread only.

#include <QList>
#include <QString>

class QAction;
class QTranslator;

struct language_rec
{
    QString name; // display name in the Language menu
    QString code; // two letters: "en", "pl", ...
    QTranslator* translator = nullptr; // none for English, the source language
    QAction* action = nullptr; // set by each main window that builds its Language menu
};

// Entry 0 is always English; the others come from the translation files.
extern QList<language_rec> languageList;
// Index of the language the next window is to be built in; -1 = none pending.
extern int requestedLanguage;
// Index of the language whose window is built and translator installed; -1 before the first.
extern int installedLanguage;
