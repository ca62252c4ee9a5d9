#include "Pilko.h"

#include <memory>

#include "Assets.h"
#include "Constants.h"
#include "Main.h"
#include "Sounds.h"
#include "engine/Audio.h"
#include "engine/Embedded.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "events/SoundSetting.h"

Pilko::Pilko(engine::Engine& engine, const std::string& language) : catalogues_(language), star(engine) {
    auto& native = star.nativeStage();
    deactivateListener =
        native.addEventListener(engine::event_type::kDeactivate, [this](engine::Event&) { stage_deactivateHandler(); });

    // The launch picture covers the stage until the root exists. Only the chosen one is made.
    const char* launchKey = scaleFactor(star.widestStageWidth()) == 2 ? "launch@2x.png" : "launch.png";
    std::unique_ptr<engine::Texture> launchTexture;
    engine::Frame launchFrame;
    engine::Picture* launch = nullptr;
    if (const engine::EmbeddedFile* f = engine::findEmbedded(launchKey)) {
        launchTexture = engine::Texture::fromImage(f->bytes, 1);
        launchFrame = {
            "launch", launchTexture.get(), {0, 0, launchTexture->pixelWidth(), launchTexture->pixelHeight()}};
        launch = star.stage().add<engine::Picture>(launchFrame);
        launch->setScale(Constants::STAGE_WIDTH / launchFrame.width(), Constants::STAGE_HEIGHT / launchFrame.height());
        // Shown now, before the atlases are ready; the window keeps it until the front page's
        // first drawing replaces it.
        star.drawNow();
    }
    // Then the atlases decode on other threads (sooner, they would slow the launch picture's way
    // to the screen, sharing memory with it), while the main thread makes the screens.
    Assets::preload();
    if (const engine::EmbeddedFile* icon = engine::findEmbedded("icon_256.png")) star.setWindowIcon(icon->bytes);

    // The sound switch as the player left it last time.
    Sounds::setMuted(SoundSetting::muted());
    // Keys and a game controller reach every button; these names are the screens' usual first
    // choice and their ways back (the result screens' way back is to the front page).
    star.focus().setPreferred({"quitNoBtn", "continueBtn", "playBtn", "againBtn"});
    // An open parent gate is left before its page.
    star.focus().setBackNames({"gateBackBtn", "backBtn", "frontBtn"});

    main_ = star.stage().add<Main>();
    if (launch) star.stage().removeChild(launch);
    star.start();
}

Pilko::~Pilko() {
    star.nativeStage().removeEventListener(deactivateListener);
    star.nativeStage().removeEventListener(activateListener);
    // The game's display objects hold the catalogues' pictures and sounds.
    star.stage().removeChild(main_);
}

void Pilko::stage_deactivateHandler() {
    star.stop();
    engine::AudioSystem::suspend();
    auto& native = star.nativeStage();
    native.removeEventListener(deactivateListener);
    activateListener =
        native.addEventListener(engine::event_type::kActivate, [this](engine::Event&) { stage_activateHandler(); });
}

void Pilko::stage_activateHandler() {
    auto& native = star.nativeStage();
    deactivateListener =
        native.addEventListener(engine::event_type::kDeactivate, [this](engine::Event&) { stage_deactivateHandler(); });
    native.removeEventListener(activateListener);
    engine::AudioSystem::resume();
    star.start();
}
