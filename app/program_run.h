#pragma once
// The life of the program between its application object and its end: the
// model objects that outlive every window, the window loop that rebuilds
// the main window in a new language, and the tear-down. GUI thread only.

// Reads the language stored in "Zr733.zri" of the working directory ("pl"
// when none), builds `languageList` from the translation files there and
// leaves the language to start in in `requestedLanguage`.
void chooseStartLanguage();

// Creates the configuration object and publishes it in `zr733_controller`;
// it clears itself while no main window exists.
void startModel();

// Builds the main window in `requestedLanguage`, shows it and runs the event
// loop; again and again while a language switch has set `requestedLanguage`.
// Returns the value of the last event-loop run. The window of the last pass
// stays (closed) in `mainWindow`.
int runWindowLoop();

// Destroys the last main window, then the configuration object, and releases
// the translators of `languageList`.
void tearDownModel();
