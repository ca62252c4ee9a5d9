#include "Window.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "RenderSupport.h"
#include "Renderer.h"
#include "engine/DisplayObject.h"
#include "engine/Engine.h"

namespace engine {

namespace {
const char* keyName(SDL_Keycode k, Uint16 mod) {
    switch (k) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "return";
        case SDLK_TAB: return (mod & KMOD_SHIFT) ? "backtab" : "tab";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_ESCAPE: return "escape";
        case SDLK_p: return "p";
        case SDLK_q: return (mod & KMOD_CTRL) ? "ctrl_q" : nullptr;
        case SDLK_F11: return "f11";
        default: return nullptr;
    }
}
// Mesa's llvmpipe and softpipe and Google's SwiftShader are OpenGL on the processor: SDL's own
// software renderer draws this game faster there, and without the rasteriser's code (most of
// it libLLVM) in memory.
const char* softwareRasteriser(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return nullptr;
    for (const char* rasteriser : {"llvmpipe", "softpipe", "SwiftShader"})
        if (SDL_strcasestr(name, rasteriser)) return rasteriser;
    return nullptr;
}

#ifndef __EMSCRIPTEN__
// Whether the machine has a graphics device a GPU driver could use: a DRM render node, or
// NVIDIA's own driver's device. Without one, OpenGL can only be a software rasteriser; asking
// for it would load that rasteriser (some 50 MB of it stays resident after it is let go).
bool hasGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}
#endif

// SDL's accelerated renderer with vsync, unless it is only a software rasteriser; else SDL's
// software renderer. A renderer asked for by name (SDL_RENDER_DRIVER) is taken as it is.
// `why` says which it is and why.
SDL_Renderer* createRenderer(SDL_Window* window, std::string& why) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
#ifdef __EMSCRIPTEN__
    bool named = true;  // the page's WebGL, whatever draws it: the browser chose
#else
    bool named = asked && *asked;
    if (!named && !hasGpuDevice()) {
        why = "software (no graphics device for an accelerated one)";
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
#endif
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    if (r && SDL_GetRendererInfo(r, &info) == 0) why = info.name;
    if (r && named) {
        if (asked && *asked) why += std::string(" (asked for by SDL_RENDER_DRIVER=") + asked + ")";
    } else if (const char* rasteriser = r ? softwareRasteriser(r) : nullptr) {
        why = std::string("software (the accelerated one, ") + info.name + ", is " + rasteriser +
              ", a software rasteriser)";
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    if (!r) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (why.empty()) why = "software (no accelerated one)";
    }
    return r;
}
}  // namespace

// The mouse has id -1, which no finger can have, since finger ids are masked to be non-negative.
// mouseDown must be the same variable from call to call: it turns motion into a drag and pairs
// each release with its press.
std::optional<PointerInput> pointerFromSdl(const SDL_Event& ev, int windowWidth, int windowHeight, bool& mouseDown) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            mouseDown = true;
            return PointerInput{-1, TouchPhase::Began, double(ev.button.x), double(ev.button.y)};
        case SDL_MOUSEMOTION:
            // Motion without a press is mere hovering and is not reported.
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return std::nullopt;
            return PointerInput{-1, TouchPhase::Moved, double(ev.motion.x), double(ev.motion.y)};
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a reported press, so Ended never comes from the mouse
            // without Began.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT || !mouseDown)
                return std::nullopt;
            mouseDown = false;
            return PointerInput{-1, TouchPhase::Ended, double(ev.button.x), double(ev.button.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
            // The mask makes SDL's 64-bit finger id fit a non-negative int. Finger positions come
            // as fractions of the window: 0.5 in a window 800 points wide is 400.
            return PointerInput{static_cast<int>(ev.tfinger.fingerId & 0x7FFFFFFF), phase, ev.tfinger.x * windowWidth,
                                ev.tfinger.y * windowHeight};
        }
        default: return std::nullopt;
    }
}

Window::Window(const EngineOptions& options) : windowedSize_{options.windowWidth, options.windowHeight} {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (!options.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window asked for larger than the display would only be cut by it (and one of thousands
    // of pixels a side takes minutes to draw in software). The default size is left to the
    // window manager, and a web page's canvas to the page.
    SDL_DisplayMode display{};
    if (options.windowed && options.windowSizeAsked && SDL_GetDesktopDisplayMode(0, &display) == 0 &&
        (options.windowWidth > display.w || options.windowHeight > display.h))
        throw std::runtime_error("a window of " + std::to_string(options.windowWidth) + "x" +
                                 std::to_string(options.windowHeight) + " does not fit the display, which is " +
                                 std::to_string(display.w) + "x" + std::to_string(display.h));
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowWidth, options.windowHeight, flags);
    if (!window_) throw std::runtime_error(SDL_GetError());
    SDL_Renderer* r = createRenderer(window_, rendererChoice_);
    if (!r) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(SDL_GetError());
    }
    renderer_ = std::make_unique<Renderer>(r, SDL_GetWindowPixelFormat(window_));
    // Without vsync nothing else holds the drawing to the display's pace.
    SDL_RendererInfo info{};
    bool vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    if (!vsync) {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(window_);
        int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                     ? mode.refresh_rate
                     : 60;
        drawIntervalMs_ = 1000.0 / hz;
    }
}

std::string Window::probe() {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    if (!window) return std::string("window: none (") + SDL_GetError() + ")\n";
    std::string why;
    if (SDL_Renderer* r = createRenderer(window, why)) SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    return std::string("video driver: ") + SDL_GetCurrentVideoDriver() + "\nrenderer: " + why + "\n";
}

Window::~Window() {
    // The renderer draws into the window, so it has to go first; left to member destruction, it
    // would outlive the window.
    renderer_.reset();
    SDL_DestroyWindow(window_);
}

Window::Size Window::outputSize() const {
    Size s;
    SDL_GetRendererOutputSize(renderer_->get(), &s.width, &s.height);
    return s;
}

Point Window::toStage(Point windowPoint, const Viewport& viewport) const {
    // They start at 1 so that the divisions stay defined should SDL leave them unset.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_->get(), &ow, &oh);
    // Window points become device pixels first, as the two differ on high-density displays. With
    // 800 points across 1600 pixels, x = 100 is pixel 200; a viewport at 40 with factor 2 puts it
    // at stage 80. Points beside the stage give values outside it, negative ones included.
    double px = windowPoint.x * ow / ww, py = windowPoint.y * oh / wh;
    return {(px - viewport.x) / viewport.factor, (py - viewport.y) / viewport.factor};
}

void Window::show(DisplayObject& stage, const Viewport& viewport) {
    SDL_Renderer* r = renderer_->get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect stageArea{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                       static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))};
    SDL_RenderSetClipRect(r, &stageArea);
    Matrix toDevice{viewport.factor, 0, 0, viewport.factor, viewport.x, viewport.y};
    RenderSupport support(*renderer_, toDevice, viewport.factor);
    support.draw(stage, Matrix{}, 1);
    support.flush();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderPresent(r);
}

void Window::setIcon(std::span<const std::byte> png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // An image that cannot be decoded leaves the icon as it was. SDL copies the icon's pixels, so
    // the surface can be freed.
    if (SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

void Window::leaveFullScreen() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window_, 0);
}

WindowMode Window::mode() const {
    return {(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0, windowedSize_.width,
            windowedSize_.height};
}

void Window::setMode(const WindowMode& mode) {
    windowedSize_ = {mode.width, mode.height};
    SDL_SetWindowFullscreen(window_, mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!mode.fullScreen) {
        SDL_SetWindowSize(window_, mode.width, mode.height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void Window::poll(WindowEvents& to) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: to.closed(); break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)))
                            SDL_GetWindowSize(window_, &windowedSize_.width, &windowedSize_.height);
                        to.resized();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED: to.exposed(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: to.deactivated(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: to.activated(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: to.contextLost(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                if (auto p = pointerFromSdl(ev, ww, wh, mouseDown_))
                    to.pointer(p->id, p->phase, {p->windowX, p->windowY});
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_F11) {
                    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                if (const char* name = keyName(ev.key.keysym.sym, ev.key.keysym.mod)) to.key(name);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
                if (const char* name = gamepads_.handle(ev)) to.key(name);
                break;
            default: break;
        }
    }
}

void Window::waitForEvents(double ms) {
    // SDL waits on the window system's connection where it can; with a controller attached it
    // would look for events every millisecond instead, where a plain sleep costs less.
    if (SDL_NumJoysticks() > 0)
        SDL_Delay(static_cast<Uint32>(std::ceil(ms)));
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(ms)));
}

#ifdef __EMSCRIPTEN__
void Window::leavePointersToPage() {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEMOTION, SDL_MOUSEWHEEL, SDL_FINGERDOWN,
                        SDL_FINGERUP, SDL_FINGERMOTION})
        SDL_EventState(type, SDL_IGNORE);
}
#endif

OffscreenCamera::~OffscreenCamera() { release(); }

void OffscreenCamera::release() {
    // The renderer goes before the surface it draws into. Both members are left null, so a further
    // call does nothing.
    renderer_.reset();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

Renderer* OffscreenCamera::renderer(int width, int height) {
    // A surface of the same size is reused with its renderer and the textures uploaded to it;
    // another size starts afresh.
    if (surface_ && (surface_->w != width || surface_->h != height)) release();
    if (!surface_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = Renderer::into(surface_);
    }
    return renderer_.get();
}

std::optional<std::string> OffscreenCamera::png(DisplayObject& object, int width, int height) {
    Renderer* renderer = this->renderer(width, height);
    if (!renderer) return std::nullopt;
    SDL_Renderer* r = renderer->get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    RenderSupport support(*renderer, Matrix{}, 1);
    support.draw(object, object.transformationMatrix().inverted(), 1);
    support.flush();
    SDL_RenderPresent(r);
    // Room for the pixels uncompressed, each row's filter byte and the chunks around them.
    std::string bytes(static_cast<size_t>(width) * height * 4 + height + 65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    const bool saved = IMG_SavePNG_RW(surface_, rw, 0) == 0;
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (!saved || size <= 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(size));
    return bytes;
}

}  // namespace engine
