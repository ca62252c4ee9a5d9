// What a family hears in a busy stretch of the real game, rendered by the engine's mixer
// into memory one tick at a time (so every run gives the same samples): the story intro cut
// short by "Start spil", a poison hit whose "Videre" is pressed while the stop call still
// sounds, the advice cut short, a game lost to poison with its game-over line, a new game
// played by the autoplayer with a pause and a continue in it.

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "Autoplayer.h"
#include "GameAutomation.h"
#include "GameFixture.h"
#include "engine/Audio.h"

namespace {
// The first game is the family's way through (tests/e2e/family.pilko), lost to poison, with
// the first stop call cut by "Videre" at once; then a game of the autoplayer's, paused once.
constexpr const char* kBusyStretch = R"(
wait 120
press "Start spil"
wait 30
press "Start spil"
wait 90
tap 500 500
wait 140
tap 500 500
wait 160
press Videre
wait 60
press Videre
wait 30
press Videre
wait 1
tap 500 500
wait 45
tap 500 500
wait 225
wait 60
press Videre
wait 60
press Videre
wait 30
press Videre
wait 1
tap 500 500
wait 120
tap 500 500
wait 225
wait 60
press Videre
wait 60
press Videre
wait 30
press Videre
wait 1
tap 500 500
wait 200
wait 60
press "Spil igen"
wait 60
press "Start spil"
wait 5
autoplay on
wait 900
autoplay off
press pauseBtn
wait 60
press continueBtn
autoplay on
wait 900
)";

// A step into or out of silence on a bus larger than this is a click: a sound cut off, or
// switched on, in the middle of its wave (about -40 dB of full scale).
constexpr float kLargestEdge = 0.01f;

class MixTest : public GameFixture {};

TEST_F(MixTest, ABusyStretchNeverClipsClicksOrSpeaksTwice) {
    engine::AudioSystem::setCapture(true);
    registerGameAutomation(*star, *main);
    Autoplayer autoplayer(*main);
    star->automation().setAutoplayer([&autoplayer](bool on) { autoplayer.setEnabled(on); });
    std::istringstream script(kBusyStretch);
    star->automation().loadScript(script);

    long fullScale = 0, cuts = 0;
    int mostVoices = 0, tick = 0;
    float last[engine::AudioSystem::kBuses][2] = {};
    std::string firstCut;
    std::vector<std::string> played, stopped;
    while (star->automation().beforeTick()) {
        star->tick();
        ++tick;
        mostVoices = std::max(mostVoices, engine::AudioSystem::sounding(engine::SoundKind::Voice));
        engine::AudioSystem::Capture c = engine::AudioSystem::takeCapture();
        ASSERT_EQ(c.mix.size(), 735u * 2) << "one tick of stereo samples";
        for (std::int16_t s : c.mix) fullScale += std::abs(s) >= 32767;
        for (int b = 0; b < engine::AudioSystem::kBuses; ++b) {
            const auto& bus = c.buses[static_cast<size_t>(b)];
            for (size_t i = 0; i < bus.size(); ++i) {
                float& previous = last[b][i % 2];
                bool edge = (previous == 0) != (bus[i] == 0);
                if (edge && std::fabs(bus[i] - previous) > kLargestEdge) {
                    if (cuts++ == 0) firstCut = "bus " + std::to_string(b) + " at tick " + std::to_string(tick);
                }
                previous = bus[i];
            }
        }
        engine::AudioSystem::Log log = engine::AudioSystem::takeLog();
        played.insert(played.end(), log.played.begin(), log.played.end());
        stopped.insert(stopped.end(), log.stopped.begin(), log.stopped.end());
    }
    ASSERT_EQ(star->automation().exitStatus(), 0);
    auto has = [](const std::vector<std::string>& v, const char* name) {
        return std::find(v.begin(), v.end(), name) != v.end();
    };
    // The stretch holds what it is meant to.
    ASSERT_TRUE(has(stopped, "gameIntro")) << "the intro cut short";
    ASSERT_TRUE(has(stopped, "gamePoisonStop")) << "the stop call cut by Videre";
    ASSERT_TRUE(has(stopped, "gamePoisonChemicals")) << "the advice cut short";
    ASSERT_TRUE(has(played, "gamePoisonGameOver")) << "a game lost";
    ASSERT_GT(std::count(played.begin(), played.end(), std::string("gameGutAir")), 20) << "fruit in a row";

    EXPECT_EQ(fullScale, 0) << "samples at full scale";
    EXPECT_EQ(cuts, 0) << "clicks, the first on " << firstCut;
    EXPECT_EQ(mostVoices, 1) << "voice lines at once";
}
}  // namespace
