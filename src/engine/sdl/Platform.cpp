#include "Platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/Clock.h"
#include "engine/Languages.h"

namespace engine {

namespace {
// Without a display SDL falls back to a driver that shows nothing, and the game would run
// unseen. Such a driver is only right when asked for by name (SDL_VIDEODRIVER).
void requireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && std::strstr(asked, driver)) return;
    SDL_Quit();
    throw std::runtime_error(
        "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "use --headless to run without one");
}
}  // namespace

void platform::start(bool withWindow, const std::string& windowClass) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's software renderer draws into the window's surface; left to itself, SDL shows that
    // surface through an OpenGL texture, which loads a whole GL driver (tens of megabytes, and
    // a CPU rasteriser where there is no GPU) for one copy a frame. The plain path is cheaper.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse press is one touch, not two
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // fingers also send mouse events; the window skips those
    // How the desktop and the sound server name the game, and what its sound is.
    SDL_SetHint(SDL_HINT_APP_NAME, "Pilko Grabsnut");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Pilko Grabsnut");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Pilko Grabsnut");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    if (withWindow) {
        // Wayland where there is a compositor, with its scaling, instead of X11 through
        // Xwayland, which SDL 2 prefers when both are there; SDL_VIDEODRIVER still decides.
        if (std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
        // The window's class names the game to the desktop (its entry's StartupWMClass).
        setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(SDL_GetError());
        requireDisplay();
    } else {
        if (SDL_Init(0) != 0) throw std::runtime_error(SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
}

std::filesystem::path platform::userDataFolder() {
    // The XDG rule, which SDL_GetPrefPath does not keep: an XDG_DATA_HOME that is not an
    // absolute path (relative, or empty) is ignored, and so is such a HOME.
    auto absolute = [](const char* v) { return v && v[0] == '/'; };
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base;
    if (absolute(xdg))
        base = xdg;
    else if (absolute(home))
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return base / "Hjertebo" / "PilkoGrabsnut";
}

void platform::openInBrowser(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        // "C" and "POSIX" name no language.
        if (code == "C" || code == "POSIX" || code.empty()) continue;
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(code);
    }
    SDL_free(locales);
    return out;
}

RealClock::RealClock() : startCounter_(SDL_GetPerformanceCounter()) {}
double RealClock::timerMs() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
double RealClock::wallTimeMs() const {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace engine
