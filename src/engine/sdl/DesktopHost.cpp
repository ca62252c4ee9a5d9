// What a desktop program's host allows: it quits, it has threads, and its store folder is on disk.
// Apart from the desktop's loop (Desktop.cpp) as the store's fuzz target links it alone.

#include "engine/Host.h"

namespace engine::host {

bool playerCanQuit() { return true; }
bool hasThreads() { return true; }
void storeWritten() {}

}  // namespace engine::host
