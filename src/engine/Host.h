#pragma once
// What the program's host allows, where a desktop program and a web page differ. Each host has
// its own backend file: sdl/Desktop.cpp, or sdl/Browser.cpp in a web page; nothing else asks
// which host it runs in.

#include <string>

namespace engine::host {

// Whether the player can end the run: not in a web page, which only the browser closes.
bool playerCanQuit();
// Whether work may go to other threads: a web page has one.
bool hasThreads();
// A store was written to the store folder: a web page, whose folder lives in memory, copies it
// to the browser's storage; a desktop program has nothing more to do.
void storeWritten();

}  // namespace engine::host
