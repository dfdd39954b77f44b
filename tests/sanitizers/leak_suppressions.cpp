// The leak checker's suppressions, built into every test executable of the
// sanitizer build: they then hold however a test runs (by ctest, by hand,
// or as a child process the test starts itself), with no option to pass.
//
// libdbus-1 keeps what it read on the bus connection Qt opens on X11 (the
// session bus: accessibility, the desktop's theme), in Qt's D-Bus thread,
// until the process exits, and frees nothing at exit: the program cannot
// free it either. Only that library is named, so a leak of the program's
// own is still reported, even one whose memory a Qt call made.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
