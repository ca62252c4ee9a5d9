#include "Autoplayer.h"

#include "GameText.h"
#include "Main.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Quad.h"
#include "screens/InGame.h"

Autoplayer::Autoplayer(Main& m) : main(m) {
    main.addEventListener(engine::event_type::kEnterFrame, [this](engine::Event&) { onFrame(); });
}

void Autoplayer::setEnabled(bool on) {
    enabled_ = on;
    if (autopilot) autopilot->forget();
}

void Autoplayer::press(const char* name) {
    auto& star = engine::Engine::current();
    engine::DisplayObject* o = star.automation().findPressable(name);
    if (!o) return;
    engine::Rect r = o->stageBounds();
    engine::Point centre{r.x + r.width / 2, r.y + r.height / 2};
    star.input().push(0x7FFE0000, engine::TouchPhase::Began, centre);
    star.input().push(0x7FFE0000, engine::TouchPhase::Ended, centre);
    if (tapObserver) tapObserver(centre, star.tickCount() + 1);
}

void Autoplayer::jump(InGame& game) {
    if (!game.playerJumpTap()) return;
    if (!tapObserver) return;
    engine::Rect r = game.playerJump->stageBounds();
    tapObserver({r.x + r.width / 2, r.y + r.height / 2}, engine::Engine::current().tickCount());
}

void Autoplayer::onFrame() {
    if (!enabled_) return;
    const auto& screens = main.visibleScreens();
    if (screens.size() != 1) return;
    const engine::DisplayObject* screen = screens[0];
    if (screen != lastScreen) {
        lastScreen = screen;
        InGame* const gameScreen = main.screen<InGame>();
        shownGame = screen == gameScreen ? gameScreen : nullptr;
        ticksOnScreen = 0;
        if (autopilot) autopilot->forget();
    }
    ++ticksOnScreen;
    if (shownGame) {
        const play::Session& session = main.session();
        if (session.paused()) {
            if (session.overlayShown() && ticksOnScreen % kLookTicks == 0) press("continueBtn");
            if (autopilot) autopilot->forget();
            return;
        }
        if (!autopilot) autopilot.emplace(*shownGame->course);
        if (autopilot->tapNow(session.state)) jump(*shownGame);
        return;
    }
    if (ticksOnScreen < kLookTicks) return;
    ticksOnScreen = 0;
    // Each screen's way on into the next game.
    for (const std::string& name : {tr("Start spil"), tr("Videre"), tr("Spil igen")}) {
        if (engine::Engine::current().automation().findPressable(name)) {
            press(name.c_str());
            return;
        }
    }
}
