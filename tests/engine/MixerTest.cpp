// The mixer on steady test signals, where any step in the output is the mixer's own doing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Mixer.h"

namespace {
using engine::Mixer;

// A steady level, or (counting) one that rises by 1e-6 a frame, so that where it goes on
// after a pause shows whether it kept its place. `frames` < 0: endless.
class TestSource : public engine::AudioSource {
public:
    TestSource(float level, bool counting, long frames) : level_(level), counting_(counting), frames_(frames) {}
    int read(float* stereo, int frames) override {
        // A limited source hands out what is left and then 0: with 441 frames in all, a read of
        // 1000 gives 441 and the next one 0, which tells the reader that it has ended.
        int n = frames_ < 0 ? frames : static_cast<int>(std::min<long>(frames, frames_ - pos_));
        for (int i = 0; i < n; ++i) {
            // Counted from the start of the source, not of this read, so the ramp runs on unbroken
            // however the reads are cut. The level is ignored when counting.
            float v = counting_ ? static_cast<float>(pos_ + i) * 1e-6f : level_;
            stereo[2 * i] = stereo[2 * i + 1] = v;
        }
        pos_ += n;
        return n;
    }
    void rewind() override { pos_ = 0; }

private:
    float level_;
    bool counting_;
    long frames_;
    long pos_ = 0;
};

std::unique_ptr<engine::AudioSource> steady(float level = 0.5f, long frames = -1) {
    return std::make_unique<TestSource>(level, false, frames);
}

// The left channel of `ms` of output.
std::vector<float> render(Mixer& m, double ms) {
    // At 44100 frames a second, 10 ms makes 441 frames; a fraction of a frame is dropped.
    int frames = static_cast<int>(ms * Mixer::kRate / 1000);
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m.render(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[static_cast<size_t>(i)] = out[2 * static_cast<size_t>(i)];
    return left;
}

// The largest jump between neighbouring samples, with `before` standing ahead of the first one.
// Passing 0 counts a jump out of silence, passing s.front() leaves the beginning out. s must not
// be empty, since front() is read unchecked.
float largestStep(float before, const std::vector<float>& s) {
    float step = std::fabs(s.front() - before);
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

void append(std::vector<float>& to, const std::vector<float>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Every change of level, on a steady 0.5: no step larger than a fade's, and the level it
// settles at. A change may render some output of its own on the way.
struct Change {
    const char* what;
    // Gets the output so far, so that whatever it renders on the way is appended and the step
    // check also covers the joints between the pieces.
    std::function<void(Mixer&, Mixer::VoiceId, std::vector<float>&)> apply;
    float settles;
};
const Change kChanges[] = {
    {"stop", [](Mixer& m, Mixer::VoiceId v, std::vector<float>&) { m.stop(v, 40); }, 0},
    {"pause", [](Mixer& m, Mixer::VoiceId v, std::vector<float>&) { m.pause(v, 60); }, 0},
    {"pause and resume",
     [](Mixer& m, Mixer::VoiceId v, std::vector<float>& out) {
         m.pause(v, 60);
         // 100 ms outlasts the 60 ms fade, so the resume sets out from silence.
         append(out, render(m, 100));
         m.resume(v, 40);
     },
     0.5f},
    {"resume halfway through the fade",
     [](Mixer& m, Mixer::VoiceId v, std::vector<float>& out) {
         m.pause(v, 60);
         // Only 30 of the 60 ms have passed, so the resume must turn the fade round from the level
         // it has reached; beginning again at silence or at full level would show as a step.
         append(out, render(m, 30));
         m.resume(v, 40);
     },
     0.5f},
    {"stop while paused",
     [](Mixer& m, Mixer::VoiceId v, std::vector<float>& out) {
         m.pause(v, 60);
         append(out, render(m, 100));
         m.stop(v, 40);
     },
     0},
    {"a lower gain", [](Mixer& m, Mixer::VoiceId v, std::vector<float>&) { m.setGain(v, 0.25, 20); }, 0.125f},
};

class MixerChangeTest : public ::testing::TestWithParam<Change> {};

TEST_P(MixerChangeTest, ChangesLevelWithoutAStep) {
    const Change& c = GetParam();
    Mixer m;
    // The second argument is the bus, the third the number of repeats and the last the fade-in in
    // milliseconds; with 0 the voice is at its full level from the first frame.
    Mixer::VoiceId v = m.start(steady(), 0, 0, 1, 0);
    std::vector<float> out = render(m, 10);
    ASSERT_FLOAT_EQ(out.back(), 0.5f);
    c.apply(m, v, out);
    append(out, render(m, 200));
    // The sudden start at 0.5 is left out by passing the first sample as `before`. A change
    // without a fade would jump by up to 0.5, far over the limit.
    EXPECT_LT(largestStep(out.front(), out), 0.002f) << c.what;
    EXPECT_FLOAT_EQ(out.back(), c.settles) << c.what;
}
// GoogleTest takes only letters, digits and underscores in these names and wants each one once, so
// a new row needs a distinct `what` made of letters, digits and spaces.
INSTANTIATE_TEST_SUITE_P(Changes, MixerChangeTest, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string n = info.param.what;
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

TEST(MixerTest, StartsFromSilenceOverItsFadeIn) {
    Mixer m;
    m.start(steady(), 0, 0, 1, 40);
    std::vector<float> out = render(m, 100);
    EXPECT_LT(largestStep(0, out), 0.002f);
    EXPECT_FLOAT_EQ(out.back(), 0.5f);
}

TEST(MixerTest, APausedVoiceGoesOnWhereItWas) {
    Mixer m;
    Mixer::VoiceId v = m.start(std::make_unique<TestSource>(0, true, -1), 0, 0, 1, 0);
    float reached = render(m, 500).back();
    m.pause(v, 60);
    // Only the first 60 ms of this second move the source on; for the other 940 ms it has to stand
    // still.
    render(m, 1000);
    m.resume(v, 40);
    float back = render(m, 100).back();
    // Where it fell silent (60 ms on) and 100 ms more; neither from the start nor run on.
    EXPECT_NEAR(back, reached + 0.16f * Mixer::kRate * 1e-6f, 2e-6f);
}

TEST(MixerTest, SuspendingFadesTheWholeMixAndHoldsItsPlace) {
    Mixer m;
    m.start(std::make_unique<TestSource>(0, true, -1), 0, 0, 1, 0);
    m.start(steady(0.25f), 2, 0, 1, 0);
    std::vector<float> out = render(m, 100);
    m.suspend(true, 60);
    append(out, render(m, 500));
    EXPECT_FLOAT_EQ(out.back(), 0) << "silent in the background";
    // Kept out of `out` and checked by itself: it is silent like the samples on both sides, so the
    // joined signal has no gap that could hide a step.
    float held = render(m, 10).back();
    m.suspend(false, 40);
    append(out, render(m, 100));
    EXPECT_FLOAT_EQ(held, 0);
    EXPECT_LT(largestStep(out.front(), out), 0.002f);
    // 100 ms, the 60 ms fade and 100 ms after coming back: the counting voice kept its place.
    EXPECT_NEAR(out.back(), 0.25f + 0.26f * Mixer::kRate * 1e-6f, 1e-4f);
}

TEST(MixerTest, StoppingEndsTheVoiceWithoutAnEndNotice) {
    Mixer m;
    Mixer::VoiceId v = m.start(steady(), 1, 0, 1, 0);
    render(m, 10);
    m.stop(v, 40);
    // The count drops as soon as stop is called, though the 40 ms fade has yet to be rendered.
    EXPECT_EQ(m.sounding(1), 0) << "on its way out";
    render(m, 100);
    EXPECT_TRUE(m.takeEnded().empty());
    std::vector<float> out = render(m, 10);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0; }));
}

TEST(MixerTest, LoopsThenNoticesTheEnd) {
    Mixer m;
    Mixer::VoiceId v = m.start(steady(0.5f, 441), 2, 2, 1, 0);  // 10 ms, three times
    // 50 ms is 2205 frames, of which three passes of 441 fill 1323. Counting exact 0.5 values
    // shows that no frame is lost or faded where one pass meets the next.
    std::vector<float> out = render(m, 50);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0.5f), 3 * 441);
    // The id comes once, after the last pass, not once for each pass.
    EXPECT_EQ(m.takeEnded(), std::vector<Mixer::VoiceId>{v});
    EXPECT_EQ(m.sounding(2), 0);
}

TEST(MixerTest, CountsWhatSoundsOnEachBus) {
    Mixer m;
    Mixer::VoiceId a = m.start(steady(), 0, 0, 1, 0);
    m.start(steady(), 0, 0, 1, 0);
    Mixer::VoiceId c = m.start(steady(), 2, 0, 1, 0);
    // Nothing is rendered in this test, so both counts must change with the calls themselves and
    // not when the fades are over.
    m.pause(c, 40);
    m.stop(a, 40);
    EXPECT_EQ(m.sounding(0), 1);
    EXPECT_EQ(m.sounding(2), 0) << "paused";
}

TEST(MixerTest, ASourceAtTwiceTheRateLastsHalfAsLongAndRisesTwiceAsFast) {
    for (double rate : {0.5, 1.0, 2.0}) {
        auto source = engine::atRate(std::make_unique<TestSource>(0, true, 10000), rate);
        // Room for 40000 stereo frames: at rate 0.5 the source lasts about 20000, and the last
        // read may still ask for 1000 beyond them.
        std::vector<float> out(2 * 40000);
        int got = 0;
        while (int n = source->read(out.data() + 2 * got, 1000)) got += n;
        EXPECT_NEAR(got, 10000 / rate, 2) << rate;
        // Output frame 1000 comes from source frame 1000 * rate, so at rate 2 it holds 0.002.
        EXPECT_NEAR(out[2 * 1000], 1000 * rate * 1e-6, 1e-9) << rate;
        source->rewind();
        EXPECT_EQ(source->read(out.data(), 1), 1) << "again from the start";
        EXPECT_FLOAT_EQ(out[0], 0) << rate;
    }
}

// The sum of loud voices bends below full scale, and bends smoothly.
TEST(MixerTest, TheLimiterKeepsClearOfFullScale) {
    for (float x : {0.5f, 0.8f, 0.9f, 1.0f, 1.5f, 2.0f, 4.0f, 100.0f}) {
        EXPECT_LE(Mixer::limit(x), 0.99f) << x;
        EXPECT_FLOAT_EQ(Mixer::limit(-x), -Mixer::limit(x)) << x;
        EXPECT_LE(Mixer::limit(x + 0.01f) - Mixer::limit(x), 0.01f) << "never steeper than the signal";
    }
    EXPECT_FLOAT_EQ(Mixer::limit(0.8f), 0.8f);
    Mixer m;
    // The four voices add up to 2.4, so it is the limiter that has to bring the mix under 0.99.
    for (int i = 0; i < 4; ++i) m.start(steady(0.6f), 2, 0, 1, 0);
    std::vector<float> out = render(m, 10);
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 0.99f);
}
}  // namespace
