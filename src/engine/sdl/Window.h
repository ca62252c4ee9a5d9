#pragma once
// The game's window, its renderer and the input SDL reports for it.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Gamepad.h"
#include "Renderer.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace engine {

class DisplayObject;
struct EngineOptions;
struct Viewport;
struct WindowMode;

// One pointer phase read from an SDL event, in window points. Mouse events that SDL makes up
// for a finger are dropped (the finger itself is reported), so a press counts once.
struct PointerInput {
    int id;
    TouchPhase phase;
    double windowX, windowY;
};
// `mouseDown` carries whether the left button is held between calls.
std::optional<PointerInput> pointerFromSdl(const SDL_Event& event, int windowWidth, int windowHeight, bool& mouseDown);

// What the window hears, in the engine's terms.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void closed() = 0;
    virtual void resized() = 0;  // also when only the renderer's output size changed
    virtual void exposed() = 0;
    virtual void deactivated() = 0;
    virtual void activated() = 0;
    virtual void contextLost() = 0;  // the renderer's textures are gone
    virtual void pointer(int id, TouchPhase phase, Point windowPoint) = 0;
    virtual void key(const char* name) = 0;
};

class Window {
public:
    struct Size {
        int width = 0, height = 0;
    };

    // Opens a resizable window (full screen unless `windowed`) with an accelerated vsync
    // renderer, or SDL's software one where there is none or the accelerated one is only a
    // software rasteriser. Throws std::runtime_error when it cannot.
    explicit Window(const EngineOptions& options);
    ~Window();
    // What a window here is drawn with, found with a hidden one: SDL's video driver and
    // rendererChoice(), one line each.
    static std::string probe();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& renderer() { return *renderer_; }
    // Which of SDL's renderers draws, and why ("software (the accelerated one, opengl, is
    // llvmpipe, a software rasteriser)").
    const std::string& rendererChoice() const { return rendererChoice_; }
    // The renderer's output, in device pixels.
    Size outputSize() const;
    // How often a drawing may be shown, in milliseconds: 0 when vsync paces the drawing.
    double drawIntervalMs() const { return drawIntervalMs_; }
    // A point of the window, in points, on the stage fitted as `viewport`.
    Point toStage(Point windowPoint, const Viewport& viewport) const;

    // Draws `stage` into the fitted viewport (only there: what stands beside it stays out of
    // the empty strips) and shows it.
    void show(DisplayObject& stage, const Viewport& viewport);
    void setIcon(std::span<const std::byte> png);
    // Full screen or not, and the size it has (or goes back to) when not.
    WindowMode mode() const;
    void setMode(const WindowMode& mode);
    // A full-screen game would hide the browser that a link opens.
    void leaveFullScreen();

    // Hands every waiting event on to `to`: window and app notices, pointers, keys (F11 also
    // switches full screen here; Ctrl+Q is "ctrl_q") and controller buttons.
    void poll(WindowEvents& to);
    // Sleeps until an event arrives or `ms` have passed (with a controller attached, `ms`);
    // the event stays for poll().
    void waitForEvents(double ms);
#ifdef __EMSCRIPTEN__
    // The page sends each finger or mouse button as one pointer; SDL's own copies would count twice.
    void leavePointersToPage();
#endif

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::string rendererChoice_;
    double drawIntervalMs_ = 0;
    Gamepads gamepads_;
    bool mouseDown_ = false;
    Size windowedSize_;  // the last size out of full screen and not maximised
};

// Offscreen pictures of the display tree, drawn by SDL's software renderer into a surface.
class OffscreenCamera {
public:
    OffscreenCamera() = default;
    ~OffscreenCamera();
    OffscreenCamera(const OffscreenCamera&) = delete;
    OffscreenCamera& operator=(const OffscreenCamera&) = delete;

    // Draws `object` in its own coordinates, wherever it stands, into a PNG of the given size:
    // its bytes, or nothing when it could not be made.
    std::optional<std::string> png(DisplayObject& object, int width, int height);

private:
    Renderer* renderer(int width, int height);
    void release();
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
