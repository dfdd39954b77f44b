#pragma once
// The name a save writes, asked for with the save dialog: the dialog adds
// the save's extension as the save does, and where the save still writes
// under another name than the dialog answered, that file is asked about
// here before anything replaces it. GUI thread only.

#include "prompt.h"

#include <functional>

// The name a save writes: `written` makes it from the dialog's answer and
// the filter chosen (by default the suffix added as `suffix` says). The
// file dialog (no parent window, `caption`, starting at `dir`) asks itself
// before it answers with a file that exists; when the save writes under
// another name and a file of that name exists, `question` (its %1 the
// file's name, titled `caption`, over `owner`) asks whether to replace it,
// and No shows the dialog again at that file. Empty: the save is cancelled.
QString askSaveFileName(QWidget* owner, const QString& caption, const QString& dir, const QString& filter,
    const SaveSuffix& suffix, const QString& question,
    const std::function<QString(const QString& answer, const QString& chosenFilter)>& written = {});
