#pragma once
// Names a person typed (a group's, a fixture model's, a language's) where Qt
// reads '&' as a shortcut mark: menu entries, menu titles, group box titles.

#include <QString>

// `typed` with each '&' doubled: the entry shows the name exactly as typed
// and takes no shortcut letter from it.
QString shownAsTyped(const QString& typed);
