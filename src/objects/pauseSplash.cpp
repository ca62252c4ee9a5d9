#include "objects/pauseSplash.h"

#include "Assets.h"
#include "GameText.h"
#include "Sounds.h"
#include "engine/Button.h"
#include "engine/Picture.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "events/SoundSetting.h"
#include "objects/Parts.h"

pauseSplash::pauseSplash() {
    setName("pauseSplash");
    // The listener needs its own id to remove itself, but the id is known only after registration;
    // the shared holder lets the lambda read it later.
    auto id = std::make_shared<engine::ListenerId>();
    *id = addEventListener(engine::event_type::kAddedToStage, [this, id](engine::Event&) {
        removeEventListener(*id);
        build();
    });
}

void pauseSplash::build() {
    // Centred on its own origin; the overlay is shown at double size, and its panel twice
    // that, so the buttons sit roomily on it.
    auto* bg = add<engine::Picture>(Assets::layout("pauseBg0000"));
    bg->setScale(2);
    bg->setPosition(-bg->frame().width(), -bg->frame().height());
    // Clear of the sound switch at its left end.
    parts::addArtWords(*bg, tr("PAUSE"), {150, 200, 46, 34, 0xFFFFFF});
    auto* off = add<engine::Picture>(Assets::layout("soundOff0000"));
    soundOn = add<engine::Picture>(Assets::layout("soundOn0000"));
    for (engine::Picture* p : {off, soundOn}) p->setPosition(bg->x() + 16, bg->y() + 16);
    soundOn->setVisible(!Sounds::muted());
    // An invisible button a little larger than the sound pictures takes the taps on them.
    soundBtn = add<engine::Button>(Assets::layout("pauseBtn0000"));
    soundBtn->setName("soundBtn");
    soundBtn->setPosition(off->x() - 5, off->y() - 5);
    soundBtn->setAlpha(0);
    continueBtn = add<engine::Button>(Assets::layout("continueBtn0000"));
    continueBtn->setName("continueBtn");
    continueBtn->setPosition(-continueBtn->frame().width() / 2, -28);
    // Right of the arrow drawn at its left end.
    parts::addArtWords(*continueBtn, tr("Fortsæt"), {174, 240, 54, 40, 0xFFFFFF});
    endgameBtn = add<engine::Button>(Assets::layout("endgameBtn0000"));
    endgameBtn->setName("endgameBtn");
    endgameBtn->setPosition(-endgameBtn->frame().width() / 2, 36);
    parts::addArtWords(*endgameBtn, tr("Afslut spil"), {150, 280, 56, 40, 0xFFFFFF});
    addEventListener(engine::event_type::kTriggered, [this](engine::Event& e) { onButton(e); });
}

void pauseSplash::onButton(engine::Event& e) {
    if (e.target() == continueBtn) {
        e.stopPropagation();
        engine::Event c(CONTINUE, true);
        dispatchEvent(c);
    } else if (e.target() == endgameBtn) {
        e.stopPropagation();
        raiseChangeScreen(*this, nav::kWelcomeFromGame);
    } else if (e.target() == soundBtn) {
        e.stopPropagation();
        bool nowMuted = !Sounds::muted();
        Sounds::setMuted(nowMuted);
        SoundSetting::setMuted(nowMuted);
        soundOn->setVisible(!nowMuted);
    }
}
