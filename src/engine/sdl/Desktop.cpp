// The engine as a desktop program: its own loop, threads, and the system browser (what its host
// allows is in DesktopHost.cpp).

#include "Platform.h"
#include "Window.h"
#include "engine/Automation.h"
#include "engine/Engine.h"

namespace engine {

int Engine::run() {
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

void Engine::openUrlInHost(const std::string& url) {
    if (window_) window_->leaveFullScreen();
    platform::openInBrowser(url);
}

}  // namespace engine
