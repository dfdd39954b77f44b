#pragma once
// The pages place their widgets at fixed pixel positions sized for the
// Windows fonts they name; map those names once, at start-up, to metric-
// compatible fonts so that captions do not clip. GUI thread only.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Family names the program uses, with the families they are shown in.
std::vector<std::pair<QString, QStringList>> fontSubstitutes();

// Registers fontSubstitutes() with QFont; call once after the application
// object exists and before any window is built.
void installFontSubstitutes();
