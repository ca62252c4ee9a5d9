#include "Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Audio.h"
#include "Automation.h"
#include "FileWriting.h"
#include "Storage.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
constexpr int kMaxCatchUpTicks = 4;  // after a stall, slow down instead of racing
// A drawing may come this much early against the refresh interval, so timer jitter does not
// push every other frame to the next tick.
constexpr double kDrawSlackMs = 1;
}  // namespace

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
    if (options_.headless) {
        viewport_ = fitShowAll(kStageWidth, kStageHeight, kStageWidth, kStageHeight);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    openBackend();
    audio_ = std::make_unique<AudioSystem>(*clock_, !options_.headless);
    std::filesystem::path data = options_.dataDir;
    // Without one (no HOME, or it cannot be written) the store keeps the best in memory;
    // a shared folder such as /tmp would let other users plant files in it.
    if (data.empty()) data = defaultDataFolder();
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

Engine* Engine::currentIfAny() { return currentEngine; }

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
    if (!options_.headless) openUrlInHost(url);
}

std::vector<std::string> Engine::takeOpenedUrls() {
    auto out = std::move(openedUrls_);
    openedUrls_.clear();
    return out;
}

void Engine::tick() {
    if (running_) {
        input_.process(stage_);
        inFrameNotice_ = true;
        broadcastEnterFrame(&stage_);
        inFrameNotice_ = false;
        for (auto& call : std::exchange(afterFrameNotice_, {})) call();
        juggler_.advanceTime(kTickMs / 1000.0);
        focus_.update();
    } else {
        input_.clear();
    }
    AudioSystem::update();
    ++ticks_;
    if (virtualClock_) virtualClock_->advanceTick();
}

void Engine::afterFrameNotice(std::function<void()> call) {
    if (inFrameNotice_)
        afterFrameNotice_.push_back(std::move(call));
    else
        call();
}

void Engine::quit(int status) {
    quit_ = true;
    exitStatus_ = status;
}

void Engine::runFrame() {
    pollWindow();
    double now = clock_->timerMs();
    if (lastPassMs_ < 0) lastPassMs_ = now;
    pendingMs_ += now - lastPassMs_;
    lastPassMs_ = now;
    int due = static_cast<int>(pendingMs_ / kTickMs);
    double droppedMs = 0;
    if (due > kMaxCatchUpTicks) {
        due = kMaxCatchUpTicks;
        droppedMs = pendingMs_ - due * kTickMs;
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
        tickMs_ = kTickMs + (i == 0 ? droppedMs : 0);
        tick();
        tickMs_ = kTickMs;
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

std::optional<std::string> Engine::saveShot(const std::filesystem::path& file) {
    return saveShot(stage_, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight), file);
}

}  // namespace engine
