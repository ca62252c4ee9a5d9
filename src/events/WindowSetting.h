#pragma once
// The window's mode as the player left it (full screen or a window, and the window's size),
// kept between runs beside the sound switch, in a store of its own ("WindowSetting0": key
// "fullScreen" "1" or "0", "width" and "height" in points).

#include <optional>

#include "engine/Engine.h"

class WindowSetting {
public:
    WindowSetting() = delete;
    // The stored mode; nullopt when none was stored or it cannot be read (a size outside
    // 320 x 240 to 16384 x 16384 cannot).
    static std::optional<engine::WindowMode> stored();
    // Stores the mode and writes it to the device at once.
    static void store(const engine::WindowMode& mode);

    static constexpr const char* kStoreName = "WindowSetting0";
};
