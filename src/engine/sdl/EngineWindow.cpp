// The engine's side of the platform, the window and the offscreen camera: what the engine
// asks of SDL, kept out of Engine.cpp so that the engine's core includes no SDL header.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform.h"
#include "Window.h"
#include "engine/Audio.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/FileWriting.h"
#include "engine/Storage.h"

namespace engine {

// What the window reports, passed on to the stage, the input and the loop.
class Engine::HeardFromWindow : public WindowEvents {
public:
    explicit HeardFromWindow(Engine& engine) : engine_(engine) {}
    void closed() override { engine_.requestClose(); }
    void terminated() override { engine_.quit(0); }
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

std::string describeWindow() {
    try {
        platform::start(true, EngineOptions{}.windowClass);
    } catch (const std::exception& e) {
        return std::string("window: none (") + e.what() + ")\n";
    }
    return Window::probe();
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

void Engine::refit() {
    if (!window_) return;
    Window::Size output = window_->outputSize();
    viewport_ = fitShowAll(kStageWidth, kStageHeight, output.width, output.height);
}

double Engine::widestStageWidth() const {
    if (!window_) return viewport_.width;
    Window::Size output = window_->outputSize();
    double wide = std::max(output.width, output.height), narrow = std::min(output.width, output.height);
    return fitShowAll(kStageWidth, kStageHeight, wide, narrow).width;
}

void Engine::render() {
    window_->show(stage_, viewport_);
    stage_.forgetChanges();
    ++framesDrawn_;
    lastDrawMs_ = clock_->timerMs();
    needsDraw_ = false;
    if (options_.onPresent) options_.onPresent();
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

void BackendClose::operator()(Window* window) const { delete window; }
void BackendClose::operator()(OffscreenCamera* camera) const { delete camera; }

void Engine::openBackend() {
    platform::start(!options_.headless, options_.windowClass);
    camera_.reset(new OffscreenCamera());
    if (options_.headless) return;
    window_.reset(new Window(options_));
    drawIntervalMs_ = window_->drawIntervalMs();
    refit();
}

std::filesystem::path Engine::defaultDataFolder() { return platform::userDataFolder(); }

void Engine::pollWindow() {
    if (!window_) return;
    HeardFromWindow heard(*this);
    window_->poll(heard);
}

}  // namespace engine
