#pragma once
// The operating system as SDL shows it: start-up, the user's data folder, the system browser.

#include <filesystem>
#include <string>

namespace engine::platform {

// Starts SDL. With a window: video, events and game controllers, and a display to show them
// on (std::runtime_error when there is none, or SDL cannot start); `windowClass` names the
// window to the desktop. Headless: the core only, and pictures kept as the offscreen surface
// keeps them.
void start(bool withWindow, const std::string& windowClass);
// The user's data folder for the game (not made here: the store folder makes it); empty when
// there is none.
std::filesystem::path userDataFolder();
void openInBrowser(const std::string& url);

}  // namespace engine::platform
