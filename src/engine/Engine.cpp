#include "Engine.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "Audio.h"
#include "Automation.h"
#include "RenderSupport.h"
#include "Storage.h"
#include "Texture.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
constexpr int kMaxCatchUpTicks = 4;  // after a stall, slow down instead of racing
// A drawing may come this much early against the refresh interval, so timer jitter does not
// push every other frame to the next tick.
constexpr double kDrawSlackMs = 1;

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
        case SDLK_F11: return "f11";
        default: return nullptr;
    }
}

// Without a display SDL falls back to a driver that shows nothing, and the game would run
// unseen. Such a driver is only right when asked for by name (SDL_VIDEODRIVER).
void requireDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && std::strstr(asked, driver)) return;
    SDL_Quit();
    throw std::runtime_error("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                             "use --headless to run without one");
}
}  // namespace

std::optional<PointerInput> pointerFromSdl(const SDL_Event& ev, int windowWidth, int windowHeight, bool& mouseDown) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            mouseDown = true;
            return PointerInput{-1, TouchPhase::Began, double(ev.button.x), double(ev.button.y)};
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return std::nullopt;
            return PointerInput{-1, TouchPhase::Moved, double(ev.motion.x), double(ev.motion.y)};
        case SDL_MOUSEBUTTONUP:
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
            return PointerInput{static_cast<int>(ev.tfinger.fingerId & 0x7FFFFFFF), phase,
                                ev.tfinger.x * windowWidth, ev.tfinger.y * windowHeight};
        }
        default:
            return std::nullopt;
    }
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

Viewport fitShowAll(double stageWidth, double stageHeight, double screenWidth, double screenHeight) {
    Viewport v;
    v.factor = std::min(screenWidth / stageWidth, screenHeight / stageHeight);
    v.width = stageWidth * v.factor;
    v.height = stageHeight * v.factor;
    v.x = (screenWidth - v.width) / 2;
    v.y = (screenHeight - v.height) / 2;
    return v;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
#ifdef __GLIBC__
    // Pictures come and go in buffers of megabytes (decoding, text, uploads). Each gets its own
    // mapping, so that what it frees goes back to the system instead of staying in the heap,
    // which glibc would otherwise grow for them after the first such buffer is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    input_.setFocusRing(&focus_);
    if (options_.headless) {
        auto vc = std::make_unique<VirtualClock>();
        virtualClock_ = vc.get();
        clock_ = std::move(vc);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's software renderer draws into the window's surface; left to itself, SDL shows that
    // surface through an OpenGL texture, which loads a whole GL driver (tens of megabytes, and
    // a CPU rasteriser where there is no GPU) for one copy a frame. The plain path is cheaper.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse press is one touch, not two
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // fingers also send mouse events; those are skipped below
    if (options_.headless) {
        if (SDL_Init(0) != 0) throw std::runtime_error(SDL_GetError());
        viewport_ = fitShowAll(kStageWidth, kStageHeight, kStageWidth, kStageHeight);
        Texture::setNativeFormat(SDL_PIXELFORMAT_ARGB8888);  // the offscreen surface's
    } else {
        // The window's class names the game to the desktop (its entry's StartupWMClass).
        setenv("SDL_VIDEO_X11_WMCLASS", options_.windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.windowClass.c_str(), 0);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(SDL_GetError());
        requireDisplay();
        clock_ = std::make_unique<RealClock>();
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        if (!options_.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.windowWidth, options_.windowHeight, flags);
        if (!window_) throw std::runtime_error(SDL_GetError());
        Texture::setNativeFormat(SDL_GetWindowPixelFormat(window_));
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        refit();
        // Without vsync nothing else holds the drawing to the display's pace.
        SDL_RendererInfo info{};
        bool vsync = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        if (!vsync) {
            SDL_DisplayMode mode{};
            int display = SDL_GetWindowDisplayIndex(window_);
            int hz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : 60;
            drawIntervalMs_ = 1000.0 / hz;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    AudioSystem::open(*clock_, !options_.headless);
    std::filesystem::path data = options_.dataDir;
    if (data.empty()) {
        // Without one (no HOME, or it cannot be written) the store keeps the best in memory;
        // a shared folder such as /tmp would let other users plant files in it.
        if (char* pref = SDL_GetPrefPath("Hjertebo", "PilkoGrabsnut")) {
            data = pref;
            SDL_free(pref);
        }
    }
    KeyValueStore::setFolder(data);
    automation_ = std::make_unique<Automation>(*this);
    currentEngine = this;
}

Engine::~Engine() {
    if (currentEngine == this) currentEngine = nullptr;
    // Display objects may hold GPU textures: let them go before the renderers.
    while (stage_.numChildren() > 0) stage_.removeChild(stage_.childAt(0));
    AudioSystem::close();
    RenderSupport::forgetRenderer(offscreenRenderer_);
    RenderSupport::forgetRenderer(renderer_);
    if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

void Engine::stop() {
    running_ = false;
    input_.clear();
}

void Engine::notifyDeactivate() {
    if (!active_) return;
    active_ = false;
    Event e(event_type::kDeactivate);
    nativeStage_.dispatchEvent(e);
}

void Engine::notifyActivate() {
    if (active_) return;
    active_ = true;
    Event e(event_type::kActivate);
    nativeStage_.dispatchEvent(e);
}

void Engine::setWindowIcon(std::span<const std::byte> png) {
    if (!window_) return;
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    if (SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
}

std::string Engine::manufacturer() const { return SDL_GetPlatform(); }

SDL_Point Engine::screenSize() const {
    if (options_.headless) return {static_cast<int>(kStageWidth), static_cast<int>(kStageHeight)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void Engine::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (options_.headless) return;
#ifdef __EMSCRIPTEN__
    // In a web page: a new tab, which gets no handle on the game's page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return;
#endif
    // A full-screen game would hide the browser.
    if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) SDL_SetWindowFullscreen(window_, 0);
    SDL_OpenURL(url.c_str());
}

std::vector<std::string> Engine::takeOpenedUrls() {
    auto out = std::move(openedUrls_);
    openedUrls_.clear();
    return out;
}

void Engine::refit() {
    if (!renderer_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    viewport_ = fitShowAll(kStageWidth, kStageHeight, w, h);
}

Point Engine::windowToStage(double wx, double wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    double px = wx * ow / ww, py = wy * oh / wh;
    return {(px - viewport_.x) / viewport_.factor, (py - viewport_.y) / viewport_.factor};
}

void Engine::handleEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quit(0);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        refit();
                        needsDraw_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED: needsDraw_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: notifyDeactivate(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: notifyActivate(); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: notifyDeactivate(); break;
            case SDL_APP_DIDENTERFOREGROUND: notifyActivate(); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                if (handleLostContext_) Texture::invalidateAll();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                if (auto p = pointerFromSdl(ev, ww, wh, mouseDown_))
                    input_.push(p->id, p->phase, windowToStage(p->windowX, p->windowY));
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_F11 && window_) {
                    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                if (const char* name = keyName(ev.key.keysym.sym, ev.key.keysym.mod)) input_.pushKey(name);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
                if (const char* name = gamepads_.handle(ev)) input_.pushKey(name);
                break;
            default: break;
        }
    }
}

void Engine::tick() {
    if (running_) {
        input_.process(stage_);
        broadcastEnterFrame(&stage_);
        juggler_.advanceTime(kTickMs / 1000.0);
        focus_.update();
    } else {
        input_.clear();
    }
    AudioSystem::update();
    ++ticks_;
    if (virtualClock_) virtualClock_->advanceTick();
}

void Engine::quit(int status) {
    quit_ = true;
    exitStatus_ = status;
}

int Engine::run() {
#ifdef __EMSCRIPTEN__
    return runInBrowser();
#endif
    if (options_.headless) {
        bool scripted = automation_->hasScript();
        while (!quit_) {
            if (scripted && !automation_->beforeTick()) break;
            tick();
        }
        return quit_ ? exitStatus_ : automation_->exitStatus();
    }
    while (!quit_) {
        runFrame();
        double wait = msUntilNextFrame();
        if (!quit_ && wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait)));
    }
    return exitStatus_;
}

void Engine::runFrame() {
    handleEvents();
    double now = clock_->timerMs();
    if (lastPassMs_ < 0) lastPassMs_ = now;
    pendingMs_ += now - lastPassMs_;
    lastPassMs_ = now;
    int due = static_cast<int>(pendingMs_ / kTickMs);
    if (due > kMaxCatchUpTicks) {
        due = kMaxCatchUpTicks;
        pendingMs_ = 0;
    } else {
        pendingMs_ -= due * kTickMs;
    }
    bool scripted = automation_->hasScript();
    for (int i = 0; i < due && !quit_; ++i) {
        if (scripted && !automation_->beforeTick()) {
            quit(automation_->exitStatus());
            break;
        }
        tick();
        needsDraw_ = true;
    }
    if (quit_) return;
    if (due > 0) runLoadingSteps();
    if (needsDraw_ && clock_->timerMs() - lastDrawMs_ >= drawIntervalMs_ - kDrawSlackMs) render();
}

double Engine::msUntilNextFrame() const {
    if (!renderer_) return 0;
    double now = clock_->timerMs();
    double wait = kTickMs - (pendingMs_ + (now - lastPassMs_));
    if (needsDraw_) wait = std::min(wait, lastDrawMs_ + drawIntervalMs_ - kDrawSlackMs - now);
    return std::max(0.0, wait);
}

void Engine::runLoadingSteps() {
    if (!running_) return;
    double until = clock_->timerMs() + kLoadingBudgetMs;
    while (clock_->timerMs() < until && juggler_.runLoadingStep()) {
    }
}

void Engine::drawNow() {
    if (renderer_) render();
}

void Engine::render() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Only the stage is drawn: what stands beside it (a room scrolling in, a button waiting to
    // slide in) stays out of the empty strips of the fit.
    SDL_Rect stageArea{static_cast<int>(std::lround(viewport_.x)), static_cast<int>(std::lround(viewport_.y)),
                       static_cast<int>(std::lround(viewport_.width)), static_cast<int>(std::lround(viewport_.height))};
    SDL_RenderSetClipRect(renderer_, &stageArea);
    Matrix toDevice{viewport_.factor, 0, 0, viewport_.factor, viewport_.x, viewport_.y};
    RenderSupport support(renderer_, toDevice, viewport_.factor);
    stage_.render(support, Matrix{}, 1);
    support.flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    ++framesDrawn_;
    lastDrawMs_ = clock_->timerMs();
    needsDraw_ = false;
    if (options_.onPresent) options_.onPresent();
}

SDL_Renderer* Engine::offscreenRenderer(int width, int height) {
    if (offscreen_ && (offscreen_->w != width || offscreen_->h != height)) {
        RenderSupport::forgetRenderer(offscreenRenderer_);
        SDL_DestroyRenderer(offscreenRenderer_);
        SDL_FreeSurface(offscreen_);
        offscreen_ = nullptr;
        offscreenRenderer_ = nullptr;
    }
    if (!offscreen_) {
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        offscreenRenderer_ = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_) : nullptr;
    }
    return offscreenRenderer_;
}

bool Engine::saveShot(const std::filesystem::path& file) {
    return saveShot(stage_, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), file);
}

bool Engine::saveShot(DisplayObject& object, int width, int height, const std::filesystem::path& file) {
    SDL_Renderer* r = offscreenRenderer(width, height);
    if (!r) return false;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    RenderSupport support(r, Matrix{}, 1);
    // The object is drawn in its own coordinates, wherever it stands.
    object.render(support, object.transformationMatrix().inverted(), 1);
    support.flush();
    SDL_RenderPresent(r);
    return IMG_SavePNG(offscreen_, file.c_str()) == 0;
}

}  // namespace engine
