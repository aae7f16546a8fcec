// The leak check of the sanitizers' build reads these at the program's end. A window's display
// library opens the message bus, whose library keeps a buffer for the life of the process and frees
// it only when the program that owns the bus shuts it down, which the display library leaves
// undone; nothing of this program's own is named here.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
