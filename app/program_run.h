#pragma once
// The life of the program between its application object and its end: the
// model objects that outlive every window, the window loop that rebuilds
// the main window in a new language, and the tear-down. GUI thread only.

#include "app/command_line.h"

// Reads the language stored in "Zr733.zri" of the working directory ("pl"
// when none), builds `languageList` from the translation files there and
// leaves the language to start in in `requestedLanguage`.
void chooseStartLanguage();

// Creates the configuration object and then the visual project, published
// in `zr733_controller` and `vis_project`; the configuration clears itself
// while no main window and no visual project exist.
void startModel();

// Carries out the command-line options in their order: "c" reads the
// configuration file at once (no window exists yet), "l" and "p" store the
// fixtures library and old-style project paths in the visual project for
// every window built afterwards.
void applyCommandLine(const QList<command_option>& options);

// Builds the main window in `requestedLanguage`, shows it and runs the event
// loop; again and again while a language switch has set `requestedLanguage`.
// A rebuilt window, and the first one after a "c" option, reload their
// controls from the configuration before they are shown. What the first
// window shows counts as saved: only changes made afterwards are asked
// about when the window closes.
// Returns the value of the last event-loop run. The window of the last pass
// stays (closed) in `mainWindow`.
int runWindowLoop();

// Destroys the last main window, then the visual project, then the
// configuration object, and releases the translators of `languageList` and Qt's own.
void tearDownModel();
