#pragma once
// Starting the simulated controller with a show: a configuration file
// (current format or old style) read by the program's own reader and put
// into the configuration memory as a send of it would leave it. Called
// before the controller serves anyone, in the thread that owns it.

class QString;
class SimController;

// True when the file's configuration now fills the controller's
// configuration memory. Otherwise the memory is untouched and `why` (if
// given) says what is wrong with the file.
bool loadSimConfigFile(SimController* controller, const QString& fileName, QString* why);
