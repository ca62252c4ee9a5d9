// The engine in a web page: the windowed loop runs one pass per animation frame; the page
// (web/page.js) delivers the pointers, the lifecycle notices and the automation scripts
// through the functions exported below, and hears back through Module.pilko* callbacks.

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <sstream>

#include "Window.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Host.h"

namespace engine {

namespace host {
bool playerCanQuit() { return false; }
bool hasThreads() { return false; }
void storeWritten() { EM_ASM(Module.pilkoStorageWritten();); }
}  // namespace host

void Engine::openUrlInHost(const std::string& url) {
    // A new tab, which gets no handle on the game's page; a call goes to the phone's dialler,
    // and the page stays where it is.
    EM_ASM(
        {
            var address = UTF8ToString($0);
            if (address.startsWith("tel:"))
                window.location.href = address;
            else
                window.open(address, "_blank", "noopener");
        },
        url.c_str());
}

int Engine::run() {
    if (window_) window_->leavePointersToPage();
    EM_ASM(Module.pilkoStarted(););
    // Headless, ticks run only while a script does (browserScriptStep); nothing is drawn but shots.
    if (options_.headless) emscripten_unwind_to_js_event_loop();
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto& engine = *static_cast<Engine*>(self);
            engine.runFrame();
            engine.browserShareText();
            if (engine.quit_) engine.browserScriptEnded();
        },
        this, 0, true);
    return 0;  // not reached: the page's event loop carries on from here
}

void Engine::browserPointer(int id, TouchPhase phase, double cssX, double cssY) {
    // Headless, the canvas is the stage.
    input_.push(id, phase, window_ ? window_->toStage({cssX, cssY}, viewport_) : Point{cssX, cssY});
}

void Engine::browserScriptStep(double budgetMs) {
    const double until = emscripten_get_now() + budgetMs;
    while (emscripten_get_now() < until) {
        if (quit_ || !automation_->beforeTick()) {
            browserScriptEnded();
            return;
        }
        tick();
    }
}

void Engine::browserShareText() {
    std::string screen = automation_->screenShown();
    std::vector<MirrorEntry> text = textMirror(stage_);
    if (screen == sharedScreen_ && text == sharedText_) return;
    nlohmann::json message = {{"screen", screen}, {"entries", mirrorJson(text)}};
    sharedScreen_ = std::move(screen);
    sharedText_ = std::move(text);
    EM_ASM({ Module.pilkoText(UTF8ToString($0)); }, message.dump().c_str());
}

void Engine::browserScriptEnded() {
    // "quit" ends the script, not the page.
    int status = automation_->exitStatus();
    quit_ = false;
    automation_->clearScript();
    EM_ASM({ Module.pilkoScriptEnded($0); }, status);
}

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void pilko_pointer(int id, int phase, double x, double y) {
    static constexpr engine::TouchPhase kPhases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                     engine::TouchPhase::Ended};
    if (phase < 0 || phase > 2) return;
    engine::Engine::current().browserPointer(id, kPhases[phase], x, y);
}

EMSCRIPTEN_KEEPALIVE void pilko_deactivate() { engine::Engine::current().notifyDeactivate(); }
EMSCRIPTEN_KEEPALIVE void pilko_activate() { engine::Engine::current().notifyActivate(); }

// Starts a script; it runs in the frame loop, or headless by pilko_script_step.
EMSCRIPTEN_KEEPALIVE void pilko_script_start(const char* text) {
    auto& automation = engine::Engine::current().automation();
    automation.clearScript();
    std::istringstream in(text);
    automation.loadScript(in);
}

EMSCRIPTEN_KEEPALIVE void pilko_script_step(double budgetMs) { engine::Engine::current().browserScriptStep(budgetMs); }
}
