#include "Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Audio.h"
#include "Automation.h"
#include "FileWriting.h"
#include "Storage.h"
#include "sdl/Platform.h"
#include "sdl/Window.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
constexpr int kMaxCatchUpTicks = 4;  // after a stall, slow down instead of racing
// A drawing may come this much early against the refresh interval, so timer jitter does not
// push every other frame to the next tick.
constexpr double kDrawSlackMs = 1;
}  // namespace

// What the window reports, passed on to the stage, the input and the loop.
class Engine::HeardFromWindow : public WindowEvents {
public:
    explicit HeardFromWindow(Engine& engine) : engine_(engine) {}
    void closed() override { engine_.requestClose(); }
    void resized() override {
        engine_.refit();
        engine_.needsDraw_ = true;
    }
    void exposed() override { engine_.needsDraw_ = true; }
    void deactivated() override { engine_.notifyDeactivate(); }
    void activated() override { engine_.notifyActivate(); }
    // Each texture makes its GPU copy again.
    void contextLost() override {
        engine_.window_->renderer().contextLost();
        engine_.needsDraw_ = true;
    }
    void pointer(int id, TouchPhase phase, Point windowPoint) override {
        engine_.input_.push(id, phase, engine_.window_->toStage(windowPoint, engine_.viewport_));
    }
    void key(const char* name) override { engine_.pressKey(name); }

private:
    Engine& engine_;
};

Viewport fitShowAll(double stageWidth, double stageHeight, double screenWidth, double screenHeight) {
    Viewport v;
    v.factor = std::min(screenWidth / stageWidth, screenHeight / stageHeight);
    v.width = stageWidth * v.factor;
    v.height = stageHeight * v.factor;
    v.x = (screenWidth - v.width) / 2;
    v.y = (screenHeight - v.height) / 2;
    return v;
}

std::string describeWindow() {
    try {
        platform::start(true, EngineOptions{}.windowClass);
    } catch (const std::exception& e) {
        return std::string("window: none (") + e.what() + ")\n";
    }
    return Window::probe();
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
    platform::start(!options_.headless, options_.windowClass);
    camera_ = std::make_unique<OffscreenCamera>();
    if (options_.headless) {
        viewport_ = fitShowAll(kStageWidth, kStageHeight, kStageWidth, kStageHeight);
    } else {
        clock_ = std::make_unique<RealClock>();
        window_ = std::make_unique<Window>(options_);
        drawIntervalMs_ = window_->drawIntervalMs();
        refit();
    }
    audio_ = std::make_unique<AudioSystem>(*clock_, !options_.headless);
    std::filesystem::path data = options_.dataDir;
    // Without one (no HOME, or it cannot be written) the store keeps the best in memory;
    // a shared folder such as /tmp would let other users plant files in it.
    if (data.empty()) data = platform::userDataFolder();
    stores_ = std::make_unique<StoreFolder>(data);
    automation_ = std::make_unique<Automation>(*this);
    currentEngine = this;
}

Engine::~Engine() {
    if (currentEngine == this) currentEngine = nullptr;
    // Display objects may hold GPU textures: let them go before the renderers.
    while (stage_.numChildren() > 0) stage_.removeChild(stage_.childAt(0));
    audio_.reset();
    camera_.reset();
    window_.reset();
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
    if (window_) window_->setIcon(png);
}

WindowMode Engine::windowMode() const {
    if (window_) return window_->mode();
    return {!options_.windowed, options_.windowWidth, options_.windowHeight};
}

void Engine::setWindowMode(const WindowMode& mode) {
    if (window_) window_->setMode(mode);
}

void Engine::pressKey(const std::string& name) {
    if (name == "ctrl_q")
        quit(0);
    else
        input_.pushKey(name);
}

void Engine::requestClose() {
    if (!nativeStage_.hasEventListener(event_type::kCloseRequest)) {
        quit(0);
        return;
    }
    Event e(event_type::kCloseRequest);
    nativeStage_.dispatchEvent(e);
}

void Engine::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (options_.headless) return;
#ifdef __EMSCRIPTEN__
    // In a web page: a new tab, which gets no handle on the game's page; a call goes to the
    // phone's dialler, and the page stays where it is.
    EM_ASM(
        {
            var address = UTF8ToString($0);
            if (address.startsWith("tel:"))
                window.location.href = address;
            else
                window.open(address, "_blank", "noopener");
        },
        url.c_str());
    return;
#endif
    if (window_) window_->leaveFullScreen();
    platform::openInBrowser(url);
}

std::vector<std::string> Engine::takeOpenedUrls() {
    auto out = std::move(openedUrls_);
    openedUrls_.clear();
    return out;
}

double Engine::widestStageWidth() const {
    if (!window_) return viewport_.width;
    Window::Size output = window_->outputSize();
    double wide = std::max(output.width, output.height), narrow = std::min(output.width, output.height);
    return fitShowAll(kStageWidth, kStageHeight, wide, narrow).width;
}

void Engine::refit() {
    if (!window_) return;
    Window::Size output = window_->outputSize();
    viewport_ = fitShowAll(kStageWidth, kStageHeight, output.width, output.height);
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
        if (!quit_ && wait > 0) window_->waitForEvents(wait);
    }
    return exitStatus_;
}

void Engine::runFrame() {
    if (window_) {
        HeardFromWindow heard(*this);
        window_->poll(heard);
    }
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
    }
    if (quit_) return;
    if (due > 0) runLoadingSteps();
    if (stage_.changedSinceDrawn()) needsDraw_ = true;
    if (needsDraw_ && clock_->timerMs() - lastDrawMs_ >= drawIntervalMs_ - kDrawSlackMs) render();
}

double Engine::msUntilNextFrame() const {
    if (!window_) return 0;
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
    if (window_) render();
}

void Engine::render() {
    window_->show(stage_, viewport_);
    stage_.forgetChanges();
    ++framesDrawn_;
    lastDrawMs_ = clock_->timerMs();
    needsDraw_ = false;
    if (options_.onPresent) options_.onPresent();
}

std::optional<std::string> Engine::saveShot(const std::filesystem::path& file) {
    return saveShot(stage_, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), file);
}

void Engine::recordDrawsInto(std::vector<DrawRecord>* records) {
    if (window_) window_->renderer().recordInto(records);
}

std::optional<std::string> Engine::saveShot(DisplayObject& object, int width, int height,
                                            const std::filesystem::path& file) {
    std::optional<std::string> png = camera_->png(object, width, height);
    if (!png) return "cannot draw the picture";
    return writeRegularFile(file, *png);
}

}  // namespace engine
