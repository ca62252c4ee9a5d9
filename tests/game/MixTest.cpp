// What a family hears in a busy stretch of the real game, rendered by the engine's mixer
// into memory one tick at a time (so every run gives the same samples): the story intro cut
// short by "Start spil", a poison hit whose "Videre" is pressed while the stop call still
// sounds, the advice cut short, a game lost to poison with its game-over line, a new game
// played by the autoplayer with a pause and a continue in it, the app sent to the background
// and back, and the sound switched off and on. Every bus and the sum are searched for clicks
// and measured for loudness, and the limiter is watched.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <string>

#include "Autoplayer.h"
#include "GameAutomation.h"
#include "GameFixture.h"
#include "Loudness.h"
#include "engine/Audio.h"
#include "engine/Mixer.h"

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

// The game in the background and back, and the sound switched off and on again in the pause
// overlay, in the middle of play.
constexpr const char* kAwayAndMuted = R"(
autoplay off
deactivate
wait 30
activate
wait 2
press soundBtn
wait 30
press soundBtn
wait 10
press continueBtn
autoplay on
wait 600
)";

// Where the limiter starts to bend the sum (Mixer::limit): a sample past it has been limited.
constexpr float kLimiterKnee = 0.8f;

// Finds clicks in one channel of one signal: a sample where the wave's slope changes far more
// than anywhere else within 1.5 ms (a sound cut off, switched on or turned down mid-wave bends
// the slope at once; a wave's own movement, even a high chime, changes it smoothly). The test
// is on the second difference, so a loud low wave cannot hide a click by moving fast.
class ClickFinder {
public:
    void add(float x) {
        const float bend = std::fabs(x - 2 * last_ + beforeLast_);
        beforeLast_ = last_;
        last_ = x;
        window_.push_back(bend);
        if (window_.size() < kWindow) return;
        const float middle = window_[kReach];
        if (middle >= kFloor) {
            float around = 0;
            for (size_t k = 0; k < kWindow; ++k)
                if (k + 1 < kReach || k > kReach + 1) around = std::max(around, window_[k]);
            if (middle > kFactor * around) ++clicks_;
        }
        window_.pop_front();
    }
    long clicks() const { return clicks_; }

private:
    static constexpr size_t kReach = 66;  // 1.5 ms at 44.1 kHz
    static constexpr size_t kWindow = 2 * kReach + 1;
    static constexpr float kFloor = 0.002f;  // quieter than this is not heard as a click (-54 dB)
    static constexpr float kFactor = 4;
    std::deque<float> window_;
    float last_ = 0, beforeLast_ = 0;
    long clicks_ = 0;
};

// One signal (a bus, or the sum as the device gets it): its clicks per channel and its loudness.
struct Signal {
    explicit Signal(const char* what) : name(what) {}
    const char* name;
    std::array<ClickFinder, 2> channels{};
    loudness::Meter meter;
    long tickOfFirstClick = -1;
    void add(const float* stereo, size_t frames, long tick) {
        long before = clicks();
        for (size_t i = 0; i < frames; ++i) {
            channels[0].add(stereo[2 * i]);
            channels[1].add(stereo[2 * i + 1]);
            meter.add(stereo[2 * i], stereo[2 * i + 1]);
        }
        if (tickOfFirstClick < 0 && clicks() > before) tickOfFirstClick = tick;
    }
    long clicks() const { return channels[0].clicks() + channels[1].clicks(); }
};

class MixTest : public GameFixture {};

TEST_F(MixTest, ABusyStretchIsEvenAndNeverLimitsHardClicksOrSpeaksTwice) {
    engine::AudioSystem::setCapture(true);
    registerGameAutomation(*star, *main);
    Autoplayer autoplayer(*main);
    star->automation().setAutoplayer([&autoplayer](bool on) { autoplayer.setEnabled(on); });
    std::istringstream script(std::string(kBusyStretch) + kAwayAndMuted);
    star->automation().loadScript(script);

    std::array<Signal, engine::AudioSystem::kBuses + 1> signals{
        {Signal("voice bus"), Signal("music bus"), Signal("effects bus"), Signal("the sum")}};
    long samples = 0, limited = 0;
    float deepest = 1;  // the smallest share of a sample the limiter left
    int mostVoices = 0;
    long tick = 0;
    std::vector<std::string> played, stopped;
    std::vector<float> sum(735 * 2), bent(735 * 2);
    while (star->automation().beforeTick()) {
        star->tick();
        ++tick;
        mostVoices = std::max(mostVoices, engine::AudioSystem::sounding(engine::SoundKind::Voice));
        engine::AudioSystem::Capture c = engine::AudioSystem::takeCapture();
        ASSERT_EQ(c.mix.size(), 735u * 2) << "one tick of stereo samples";
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int b = 0; b < engine::AudioSystem::kBuses; ++b) {
            const auto& bus = c.buses[static_cast<size_t>(b)];
            signals[static_cast<size_t>(b)].add(bus.data(), 735, tick);
            for (size_t i = 0; i < bus.size(); ++i) sum[i] += bus[i];
        }
        for (size_t i = 0; i < sum.size(); ++i) {
            ++samples;
            const float x = std::fabs(sum[i]);
            if (x > kLimiterKnee) ++limited, deepest = std::min(deepest, engine::Mixer::limit(x) / x);
            bent[i] = c.mix[i] / 32768.0f;
        }
        signals.back().add(bent.data(), 735, tick);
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
    ASSERT_TRUE(has(played, "gameJumpHint")) << "the guide's hint";
    ASSERT_GT(std::count(played.begin(), played.end(), std::string("gameGutAir")), 20) << "fruit in a row";

    // The limiter only catches the odd peak, and gently.
    EXPECT_LT(static_cast<double>(limited) / static_cast<double>(samples), 1e-4) << limited << " samples limited";
    EXPECT_GT(deepest, 0.9f) << "the limiter took a sample down to " << deepest << " of itself";
    for (const Signal& s : signals) EXPECT_EQ(s.clicks(), 0) << s.name << ", the first at tick " << s.tickOfFirstClick;
    EXPECT_EQ(mostVoices, 1) << "voice lines at once";

    // Voice, music and effects at even levels, and the whole near -17 LUFS.
    std::array<double, 3> bus{};
    for (size_t b = 0; b < bus.size(); ++b) bus[b] = signals[b].meter.integrated();
    const auto [quietest, loudest] = std::minmax_element(bus.begin(), bus.end());
    EXPECT_LE(*loudest - *quietest, 2.0) << "voice " << bus[0] << ", music " << bus[1] << ", effects " << bus[2]
                                         << " LUFS, the sum " << signals.back().meter.integrated();
    EXPECT_NEAR(signals.back().meter.integrated(), -17, 1.5) << "the whole mix, LUFS";
}
}  // namespace
