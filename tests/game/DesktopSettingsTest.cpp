// What the player or a developer sets for the next runs: the sound switch and the window's
// mode, each kept in its own store, and the house's slot readout, shown only when asked for.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "events/EasyModeSetting.h"
#include "events/SoundSetting.h"
#include "events/WindowSetting.h"
#include "events/localStore.h"
#include "objects/GameBackground.h"
#include "objects/pauseSplash.h"
#include "screens/InGame.h"

class DesktopSettings : public GameFixture {
protected:
    // A new run on the same data folder: nothing kept in memory, the stores read from the device.
    void restart() {
        pilko.reset();
        star.reset();
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        star = std::make_unique<engine::Engine>(options);
        pilko = std::make_unique<Pilko>(*star);
        main = &pilko->root();
    }
};

TEST_F(DesktopSettings, TheSoundSwitchIsKeptBetweenRunsApartFromTheHighScore) {
    struct Case {
        int presses;  // of the sound switch in the pause overlay
        bool mutedNextRun;
    } cases[] = {{1, true}, {2, false}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(dataDir);  // a first run
        restart();
        startGame();
        press("pauseBtn");
        for (int i = 0; i < c.presses; ++i) press("soundBtn");
        restart();
        EXPECT_EQ(Sounds::muted(), c.mutedNextRun) << c.presses;
        startGame();
        press("pauseBtn");
        EXPECT_EQ(main->screen<InGame>()->pauseOverlay->soundOn->visible(), !c.mutedNextRun)
            << "the switch shows the kept setting";
        EXPECT_FALSE(engine::KeyValueStore(localStore::kStoreName).get(SoundSetting::kKey))
            << "the high score's store holds only the high score";
    }
}

TEST_F(DesktopSettings, TheModeSwitchIsKeptBetweenRunsAndEachModeKeepsItsOwnBest) {
    // A store of before the easy mode: its best is the normal game's.
    engine::KeyValueStore old(localStore::kStoreName);
    old.set(localStore::kKey, "950");
    old.flush();
    restart();
    loadAll();
    EXPECT_FALSE(EasyModeSetting::easy()) << "the normal game unless chosen";
    press("easyModeBtn");
    EXPECT_TRUE(localStore::keepIfBest(700, true));
    restart();
    EXPECT_TRUE(EasyModeSetting::easy());
    startGame();
    EXPECT_EQ(main->session().state.mode, play::Mode::Easy);
    EXPECT_EQ(main->session().state.speed, 6) << "the easy mode's first lap";
    EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), "000700") << "the easy best";
    EXPECT_EQ(localStore().getLocalStore(), 950) << "the normal best as it was";
    restart();
    loadAll();
    press("easyModeBtn");
    restart();
    startGame();
    EXPECT_EQ(main->session().state.mode, play::Mode::Normal);
    EXPECT_EQ(main->screen<InGame>()->highScoreTxt->text(), "000950");
    EXPECT_EQ(localStore(true).getLocalStore(), 700);
}

TEST_F(DesktopSettings, AnUnreadableSoundSettingMeansSoundOn) {
    for (const char* stored : {"", "yes", "2", "0"}) {
        engine::KeyValueStore store(SoundSetting::kStoreName);
        store.set(SoundSetting::kKey, stored);
        store.flush();
        restart();
        EXPECT_FALSE(Sounds::muted()) << stored;
    }
}

TEST_F(DesktopSettings, TheWindowModeIsKeptBetweenRunsAndAnUnreadableOneIsNone) {
    for (const engine::WindowMode& mode : {engine::WindowMode{false, 1280, 960}, engine::WindowMode{true, 800, 600}}) {
        WindowSetting::store(mode);
        restart();
        EXPECT_EQ(WindowSetting::stored(), mode) << mode.fullScreen;
    }
    struct Case {
        const char *fullScreen, *width, *height;
    } unreadable[] = {
        {"yes", "1280", "960"}, {"1", "1280x", "960"}, {"0", "100", "960"},
        {"0", "1280", "99999"}, {"0", "", "960"},      {"0", "-1280", "960"},
    };
    for (const Case& c : unreadable) {
        engine::KeyValueStore store(WindowSetting::kStoreName);
        store.set("fullScreen", c.fullScreen);
        store.set("width", c.width);
        store.set("height", c.height);
        store.flush();
        restart();
        EXPECT_FALSE(WindowSetting::stored()) << c.fullScreen << ' ' << c.width << 'x' << c.height;
    }
    EXPECT_FALSE(engine::KeyValueStore(SoundSetting::kStoreName).get("fullScreen"))
        << "the sound's store stays its own";
}

TEST_F(DesktopSettings, TheSlotReadoutShowsOnlyWhenAskedFor) {
    for (bool asked : {false, true}) {
        restart();
        main->showSlotReadout(asked);
        startGame();
        ticks(5);
        engine::TextField* readout = main->screen<InGame>()->bg->currScreen;
        ASSERT_NE(readout, nullptr);
        EXPECT_EQ(readout->visibleOnStage(), asked);
        EXPECT_EQ(readout->text(), "0 - Bryggers") << "kept up to date either way";
    }
}
