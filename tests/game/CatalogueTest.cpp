#include <cmath>
#include <fstream>

#include "Assets.h"
#include "GameFixture.h"
#include "Pilko.h"
#include "Sounds.h"
#include "engine/Embedded.h"
#include "engine/Mixer.h"
#include "events/localStore.h"
#include "screens/InGame.h"

TEST(Entry, LaunchPictureChoice) {
    // The factor changes at exactly 1536, one and a half times 1024: 1535.9 still gives 1 and 1536
    // gives 2.
    struct Width {
        double width;
        int factor;
    } widths[] = {{1024, 1}, {1535.9, 1}, {1536, 2}, {2048, 2}, {1440, 1}};
    for (const auto& w : widths) EXPECT_EQ(Pilko::scaleFactor(w.width), w.factor) << w.width;
}

TEST_F(GameFixture, MusicNeverPlaysTwiceAndMutingStopsIt) {
    auto log = [] { return engine::AudioSystem::takeLog(); };
    // Drops whatever was logged while the game was set up.
    log();
    Sounds::playMusic();
    Sounds::playMusic();
    EXPECT_TRUE(Sounds::isPlaying());
    // Both calls came before this one reading of the log, so a second start would show up as a
    // second "gameBg".
    EXPECT_EQ(log().played, (std::vector<std::string>{"gameBg"}));
    Sounds::setMuted(true);
    EXPECT_FALSE(Sounds::isPlaying());
    EXPECT_EQ(log().stopped, (std::vector<std::string>{"gameBg"}));
    Sounds::playMusic();
    EXPECT_FALSE(Sounds::isPlaying()) << "muted: no music";
    Sounds::setMuted(false);
    EXPECT_FALSE(Sounds::isPlaying()) << "unmuting starts nothing";
    Sounds::stopMusic();
    // The stop caused by muting was taken from the log above, so an entry here could come only
    // from the later calls.
    EXPECT_TRUE(log().stopped.empty()) << "stopping silence does nothing";
    Sounds::playMusic();
    EXPECT_TRUE(Sounds::isPlaying());
}

TEST_F(GameFixture, MutedEffectsAreSilentButVoiceLinesPlay) {
    engine::AudioSystem::takeLog();
    Sounds::setMuted(true);
    Sounds::playEffect(Sounds::gameGutAir());
    Sounds::playEffect(Sounds::gameObstacle());
    // Played directly on the sound, not through playEffect, which holds back the two effects above
    // while muted.
    auto voice = Sounds::gameIntro().play();
    EXPECT_EQ(engine::AudioSystem::takeLog().played, (std::vector<std::string>{"gameIntro"}));
    EXPECT_TRUE(voice->playing());
    int ended = 0;
    voice->addEventListener(engine::event_type::kSoundComplete, [&](engine::Event&) { ++ended; });
    // The cast drops the fraction of a tick, and the two extra ticks make up for it: a line of
    // 100.7 ticks is given 102.
    ticks(static_cast<int>(Sounds::gameIntro().durationMs() / engine::kTickMs) + 2);
    EXPECT_EQ(ended, 1) << "a silent run still ends the line after its duration";
}

// The rules of the mix, whoever plays what: what still sounds afterwards, and what was cut.
TEST_F(GameFixture, TheMixKeepsOneVoiceAndALimitPerEffect) {
    struct Case {
        const char* what;
        std::vector<engine::Sound*> plays;
        engine::SoundKind kind;
        // How many sounds of `kind` are still counted one tick after the last play; sounds of
        // other kinds are left out, as the music is in the last case.
        int sounding;
        std::vector<std::string> stopped;
    };
    const Case cases[] = {
        {"a new voice line fades out the one speaking",
         {&Sounds::gameIntro(), &Sounds::gamePoisonStop()},
         engine::SoundKind::Voice,
         1,
         {"gameIntro"}},
        {"two chimes ring, a third fades out the oldest",
         {&Sounds::gameGutAir(), &Sounds::gameGutAir(), &Sounds::gameGutAir()},
         engine::SoundKind::Effect,
         2,
         {"gameGutAir"}},
        {"the warning rings once at a time",
         {&Sounds::gameBadAir(), &Sounds::gameBadAir()},
         engine::SoundKind::Effect,
         1,
         {"gameBadAir"}},
        {"each effect has its own limit",
         {&Sounds::gameObstacle(), &Sounds::gameGutAir(), &Sounds::gameObstacle(), &Sounds::gameGutAir()},
         engine::SoundKind::Effect,
         4,
         {}},
        {"music and a voice line are apart",
         {&Sounds::gameBg(), &Sounds::gameIntro()},
         engine::SoundKind::Voice,
         1,
         {}},
    };
    for (const Case& c : cases) {
        engine::AudioSystem fresh(star->clock(), false);  // nothing playing yet
        engine::AudioSystem::setCapture(true);
        engine::AudioSystem::setLogging(true);
        for (engine::Sound* s : c.plays) s->play();
        ticks(1);
        EXPECT_EQ(engine::AudioSystem::sounding(c.kind), c.sounding) << c.what;
        EXPECT_EQ(engine::AudioSystem::takeLog().stopped, c.stopped) << c.what;
    }
}

// Where in the track the music bus is: the frame of the track (within `near` ± 3) whose next
// 500 frames match the bus from frame `at` on, at the music's volume (0.72, Sounds.cpp); -1 if
// none does.
long musicPosition(const std::vector<float>& bus, size_t at, long near) {
    static auto track = engine::decodeVorbis(engine::findEmbedded("baggrundsmusik.ogg")->bytes);
    for (long p = std::max(0L, near - 3); p <= near + 3; ++p) {
        bool same = true;
        for (size_t i = 0; i < 500 && same; ++i)
            for (size_t c = 0; c < 2; ++c)
                same = same && std::fabs(bus[2 * (at + i) + c] -
                                         0.72f * track->samples[2 * (static_cast<size_t>(p) + i) + c]) < 1e-4f;
        if (same) return p;
    }
    return -1;
}

TEST_F(GameFixture, MusicGoesOnAfterAPauseAndStartsOverInANewGame) {
    engine::AudioSystem::setCapture(true);
    startGame();
    InGame* game = main->screen<InGame>();
    constexpr size_t kTick = 735, kFadeIn = 1764, kPauseFade = 2646;
    auto music = [] { return engine::AudioSystem::takeCapture().buses[static_cast<size_t>(engine::SoundKind::Music)]; };
    std::vector<float> first = music();
    ASSERT_GE(first.size(), 2 * kTick);
    EXPECT_EQ(musicPosition(first, first.size() / 2 - kTick + 200, 200), 200) << "the game starts it from the top";

    ticks(120);
    game->myPauseGame();
    ticks(60);
    music();
    game->myUnPauseGame();
    ticks(10);
    long paused = 121 * kTick + kPauseFade;  // played, and read on while fading out
    EXPECT_NEAR(musicPosition(music(), kFadeIn, static_cast<long>(paused + kFadeIn)), paused + kFadeIn, 3)
        << "the continue goes on where the pause left it";

    game->myPauseGame();
    NavigationEvent end(NavigationEvent::CHANGE_SCREEN, {"welcomeFromGame"}, true);
    main->dispatchEvent(end);
    ticks(30);
    NavigationEvent toIntro(NavigationEvent::CHANGE_SCREEN, {"playIntro"}, true);
    main->dispatchEvent(toIntro);
    NavigationEvent play(NavigationEvent::CHANGE_SCREEN, {"play"}, true);
    main->dispatchEvent(play);
    music();
    ticks(1);
    EXPECT_EQ(musicPosition(music(), 200, 200), 200) << "a new game starts it from the top again";
}

TEST(Chime, RisesAStepWithEachFruitInARowUpToTheOctave) {
    struct Step {
        int inRow;
        double semitones;
    } steps[] = {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {4, 5}, {5, 7}, {7, 11}, {8, 12}, {10, 12}, {40, 12}};
    // Twelve semitones double the pitch: 2 in a row gives 2^(2/12), about 1.122, and 8 in a row
    // gives 2. From there the pitch stays, and 0 sounds like 1.
    for (const Step& s : steps)
        EXPECT_DOUBLE_EQ(Sounds::chimePitch(s.inRow), std::pow(2.0, s.semitones / 12)) << s.inRow;
}

// Fruit that come in quick succession ring one chime, not a layer of them: the next rings
// 300 ms after the last at the soonest.
TEST_F(GameFixture, FruitChimesKeepAGapBetweenThem) {
    engine::AudioSystem::takeLog();
    auto chimes = [] {
        auto played = engine::AudioSystem::takeLog().played;
        return std::count(played.begin(), played.end(), "gameGutAir");
    };
    Sounds::playFruitChime(1);
    EXPECT_EQ(chimes(), 1);
    ticks(17);  // 283 ms
    Sounds::playFruitChime(2);
    EXPECT_EQ(chimes(), 0) << "too soon after the last";
    ticks(1);  // 300 ms
    Sounds::playFruitChime(3);
    EXPECT_EQ(chimes(), 1) << "the gap is over";
}

TEST_F(GameFixture, EverySoundExistsWithARealDuration) {
    auto all = Sounds::all();
    ASSERT_EQ(all.size(), 16u);
    for (auto& [field, sound] : all) {
        EXPECT_GT(sound->durationMs(), 100) << field;
        if (field == "gameObstacle" || field == "gameGutAir" || field == "gameBadAir") {
            EXPECT_LT(sound->durationMs(), 600) << field;
        }
    }
    EXPECT_GE(Sounds::gameBg().durationMs(), 30000);
}

TEST_F(GameFixture, HighScoreStore) {
    EXPECT_EQ(localStore().getLocalStore(), 0) << "first run";
    localStore().setLocalStore(0);
    EXPECT_EQ(localStore().getLocalStore(), 0) << "a stored 0 reads like a missing one";
    localStore().setLocalStore(950);
    ASSERT_TRUE(engine::StoreFolder::current().finishSaves(engine::StoreFolder::kQuitWait));  // the app ends
    engine::StoreFolder restarted(dataDir);                                                   // and starts again
    EXPECT_EQ(localStore().getLocalStore(), 950);

    struct Stored {
        const char* text;
        int value;
    };
    // Beyond the range of a score nothing is read (a store holding such a text is damaged).
    const Stored stored[] = {{"12.9", 12},      {"2147483647", 2147483647},
                             {"-3.7", 0},       {"4294967297", 0},
                             {"2147483648", 0}, {"3000000000", 0},
                             {"abc", 0},        {"12abc", 0},
                             {" 12", 0},        {"", 0}};
    for (const auto& s : stored) {
        engine::KeyValueStore raw(localStore::kStoreName);
        raw.set(localStore::kKey, s.text);
        EXPECT_EQ(localStore().getLocalStore(), s.value) << s.text;
    }
    // A damaged file reads as no high score.
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "HighscorePoison0.store") << "pilko-store 1\nHighScore=95";
    engine::StoreFolder restartedAgain(dataDir);
    EXPECT_EQ(localStore().getLocalStore(), 0);
}

TEST_F(GameFixture, ANewBestIsAScoreStrictlyAboveTheStoredOne) {
    struct Case {
        const char* stored;  // nullptr: nothing stored yet
        int score;
        bool kept;
        int after;
    } cases[] = {
        {nullptr, 0, false, 0},  {nullptr, 1, true, 1}, {"500", 499, false, 500}, {"500", 500, false, 500},
        {"500", 501, true, 501}, {"0", 0, false, 0},    {"abc", 7, true, 7},
    };
    const auto file = engine::KeyValueStore(localStore::kStoreName).path();
    for (const Case& c : cases) {
        const std::string stored = c.stored ? c.stored : "nothing";
        std::filesystem::remove(file);
        engine::StoreFolder freshRun(dataDir);
        // In memory only, so that the file shows whether the rule wrote.
        if (c.stored) engine::KeyValueStore(localStore::kStoreName).set(localStore::kKey, c.stored);
        EXPECT_EQ(localStore::keepIfBest(c.score), c.kept) << stored << " " << c.score;
        ASSERT_TRUE(freshRun.finishSaves(engine::StoreFolder::kQuitWait));
        EXPECT_EQ(std::filesystem::exists(file), c.kept) << "written only when kept: " << c.score;
        EXPECT_EQ(localStore().getLocalStore(), c.after) << stored << " " << c.score;
    }
}

TEST_F(GameFixture, AtlasesAndTheFontAreMadeOnce) {
    // Start-up has to be complete before the counts are taken, or its own textures would be
    // counted as made by the calls below.
    loadAll();
    int textures = Assets::texturesMade(), fonts = Assets::fontsMade();
    EXPECT_EQ(&Assets::getAtlasLayout(), &Assets::getAtlasLayout());
    EXPECT_EQ(&Assets::getFont(), &Assets::getFont());
    Assets::getAtlasCharacter();
    Assets::getAtlasElements();
    EXPECT_EQ(Assets::texturesMade(), textures);
    EXPECT_EQ(Assets::fontsMade(), fonts);
    EXPECT_EQ(fonts, 1);
    auto run = Assets::getAtlasCharacter().getTextures("run");
    ASSERT_GE(run.size(), 8u);
    // Names must rise strictly, so the frames of the run come in name order and none comes twice.
    for (size_t i = 1; i < run.size(); ++i) EXPECT_LT(run[i - 1]->name, run[i]->name);
}

// The sounds played are logged for the automation's dump only, and never without bound.
TEST_F(GameFixture, TheSoundLogIsKeptOnlyForTheAutomationAndIsBounded) {
    engine::AudioSystem::takeLog();
    const size_t plays = engine::AudioSystem::kMaxLogged * 3;
    for (size_t i = 0; i < plays; ++i) Sounds::gameGutAir().play()->stop();
    engine::AudioSystem::Log log = engine::AudioSystem::takeLog();
    EXPECT_LE(log.played.size(), engine::AudioSystem::kMaxLogged);
    // A log that was simply emptied at the limit could pass the check above; this one asks that at
    // least half the limit remains.
    EXPECT_GE(log.played.size(), engine::AudioSystem::kMaxLogged / 2) << "the latest are kept";
    EXPECT_LE(log.stopped.size(), engine::AudioSystem::kMaxLogged);

    engine::AudioSystem::setLogging(false);  // a run without a script
    Sounds::gameGutAir().play()->stop();
    log = engine::AudioSystem::takeLog();
    EXPECT_TRUE(log.played.empty());
    EXPECT_TRUE(log.stopped.empty());
}
