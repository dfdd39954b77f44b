#pragma once
// What a save shows through the scripted prompt when it replaces a file or
// is kept from it: the save tests of every page read it alike.

#include "tests/support/fake_prompt.h"

#include <QFileInfo>

// The question before a file is replaced, in English.
inline QString replaceQuestion(const QString& file)
{
    return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file);
}

// What a scripted prompt showed, one line each: kind, title and text.
inline QStringList shownLines(const FakePrompt& p)
{
    QStringList out;
    for (const FakePrompt::Shown& s : p.shown)
        out << s.kind + u'|' + s.title + u'|' + s.text;
    return out;
}

// The lines a save shows, as shownLines gives them: its dialog (`caption`)
// at `start`; when the save asks about the file `asked` (a path; empty: no
// question), the question, and unless answered Yes the dialog again at it.
inline QStringList saveLines(const QString& caption, const QString& start, const QString& asked, bool yes)
{
    QStringList out { QStringLiteral("save|") + caption + u'|' + start };
    if (asked.isEmpty())
        return out;
    out << QStringLiteral("warning|") + caption + u'|' + replaceQuestion(QFileInfo(asked).fileName());
    if (!yes)
        out << QStringLiteral("save|") + caption + u'|' + asked;
    return out;
}
