#pragma once
// A whole headless game for tests: engine, entry, router, with a fresh data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameText.h"
#include "Main.h"
#include "Pilko.h"
#include "Sounds.h"
#include "engine/Audio.h"
#include "engine/Automation.h"
#include "engine/Engine.h"
#include "engine/Storage.h"
#include "events/NavigationEvent.h"
#include "play/Step.h"
#include "screens/InGame.h"

class GameFixture : public ::testing::Test {
protected:
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> star;
    std::unique_ptr<Pilko> pilko;
    Main* main = nullptr;
    // The language the game shows and speaks; set before SetUp.
    std::string language = GameText::kSourceLanguage;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() / ("pilko-game-test-" + std::to_string(::getpid()) + "-" +
                                                            info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        star = std::make_unique<engine::Engine>(options);
        engine::AudioSystem::setLogging(true);  // tests read the sounds played, as the dump does
        pilko = std::make_unique<Pilko>(*star, language);
        main = &pilko->root();
    }
    void TearDown() override {
        pilko.reset();
        star.reset();
        std::filesystem::remove_all(dataDir);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) star->tick();
    }
    // Runs frames until every start-up step has run and the house is complete.
    void loadAll(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (main->loaded()) return;
            star->tick();
        }
        FAIL() << "start-up did not finish";
    }
    // Loads everything and starts a game as the story intro's "Start spil" would.
    void startGame() {
        loadAll();
        NavigationEvent toIntro(NavigationEvent::CHANGE_SCREEN, {"playIntro"}, true);
        main->dispatchEvent(toIntro);
        NavigationEvent play(NavigationEvent::CHANGE_SCREEN, {"play"}, true);
        main->dispatchEvent(play);
        ticks(1);
    }
    // Taps the visible, touchable object of that name or label, and runs one frame.
    void press(const std::string& name) {
        engine::DisplayObject* o = star->automation().findPressable(name);
        ASSERT_NE(o, nullptr) << "nothing to press named " << name;
        engine::Rect r = o->stageBounds();
        star->input().push(1, engine::TouchPhase::Began, {r.x + r.width / 2, r.y + r.height / 2});
        star->input().push(1, engine::TouchPhase::Ended, {r.x + r.width / 2, r.y + r.height / 2});
        star->tick();
    }
    // Brings the first poison of that kind in the house to the boy's front, so that the next
    // tick of play touches it: the house moves so that the poison stands under him, and he
    // stands (or falls) where it stands.
    void poisonNextTick(int kind) {
        const play::Course& course = *main->screen<InGame>()->course;
        for (int slot = course.firstSlot; slot < course.endSlot; ++slot) {
            const int scene = course.sceneAt(slot);
            for (const play::CourseItem& item : course.scenes[static_cast<size_t>(scene)].items) {
                if (item.kind != play::ItemKind::Poison || item.type != kind) continue;
                play::PlayState& s = main->session().state;
                s._currFrame = slot;
                s.left = scene;
                s.right = course.sceneAt(course.nextSlot(slot));
                s.leftX = play::heroX - item.x;
                s.rightX = s.leftX + play::kSceneWidth;
                s.ActiveFrame = 0;
                s.heroY = item.y + 10;
                s.alreadyHit = false;
                s.spent.reset(static_cast<size_t>(item.id));
                return;
            }
        }
        FAIL() << "no poison of kind " << kind;
    }
    // The class name of the one visible screen ("" if none or several).
    std::string visibleScreen() const {
        auto v = main->visibleScreens();
        return v.size() == 1 ? v[0]->name() : std::string();
    }
};
