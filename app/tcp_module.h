#pragma once
// The TCP transport lives in a module of its own beside the program
// (Orvanta733_tcp), opened only when ZR733_TCP asks for a controller over
// TCP, so that the network libraries it needs cost no other start anything.

#include <QString>

// Where the module is looked for in `dir` (QLibrary adds the system's
// prefix and suffix).
QString tcpModulePath(const QString& dir);

// When ZR733_TCP is set, opens the module in `dir` and lets it install the
// TCP transport (it reports the target, or a malformed value, itself). A
// module that is missing or cannot be opened is reported on the standard
// error, and the controller is looked for over USB as without ZR733_TCP.
// True when the TCP transport was installed.
bool installTcpTransportModule(const QString& dir);
