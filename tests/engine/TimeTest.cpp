#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Juggler.h"
#include "engine/Picture.h"
#include "engine/Quad.h"

using namespace engine;

namespace {
constexpr double kTick = 1.0 / 60.0;
void run(Juggler& j, int ticks) {
    for (int i = 0; i < ticks; ++i) j.advanceTime(kTick);
}
}  // namespace

TEST(Ease, ValuesAtChosenRatios) {
    struct Case {
        Ease ease;
        double ratio, expected;
    } cases[] = {
        {Ease::Linear, 0.25, 0.25},         {Ease::EaseOut, 0.0, 0.0},
        {Ease::EaseOut, 0.5, 0.75},         {Ease::EaseOut, 1.0, 1.0},
        {Ease::EaseOutBounce, 0.0, 0.0},    {Ease::EaseOutBounce, 1.0, 1.0},
        {Ease::EaseOutBounce, 0.2, 0.3025}, {Ease::EaseOutBounce, 0.5, 0.765625},
        {Ease::EaseOutBounce, 0.8, 0.94},
    };
    for (const Case& c : cases) EXPECT_NEAR(applyEase(c.ease, c.ratio), c.expected, 1e-6) << c.ratio;
}

TEST(Tween, StartsNextTickFromWhereTheObjectIsAndEndsExactly) {
    Juggler j;
    Quad q(10, 10);
    q.setX(100);
    int started = 0, completed = 0;
    j.tween(&q, 0.5, Ease::Linear).to(Prop::X, 200).onStart([&] { ++started; }).onComplete([&] { ++completed; });
    // Had the tween noted x = 100 when it was made, it would be at 150 half-way; leaving from 0 it
    // is at 100.
    q.setX(0);  // moved before the tween starts: it leaves from here
    run(j, 1);
    EXPECT_EQ(started, 0) << "added in this tick: first advanced in the next";
    run(j, 15);
    EXPECT_NEAR(q.x(), 100, 1e-9) << "15 of 30 ticks";
    EXPECT_EQ(started, 1);
    run(j, 15);
    // Compared far more strictly than half-way: the last tick must set the target itself, not a
    // sum of steps that comes close to it.
    EXPECT_DOUBLE_EQ(q.x(), 200);
    EXPECT_EQ(completed, 1);
    run(j, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(j.hasTweens(&q));
}

TEST(Tween, DelayHoldsTheStartAndTheStartCallbackSetsTheStartState) {
    Juggler j;
    Quad q(10, 10);
    q.setAlpha(0.5);
    j.tween(&q, 0.3).delay(0.3).fadeTo(0).onStart([&] { q.setAlpha(1); });
    // The delay of 0.3 s is 18 ticks, so after the one that does not count and 17 more it has one
    // left.
    run(j, 1 + 17);
    EXPECT_DOUBLE_EQ(q.alpha(), 0.5) << "still in the delay";
    run(j, 1 + 9);
    // The callback runs before the start value is read, so alpha goes from 1 to 0 and is at 0.5
    // after 9 of 18 ticks. Read earlier, the start would be 0.5 and the value here 0.25.
    EXPECT_NEAR(q.alpha(), 0.5, 1e-6) << "half-way from the start state set at the start";
}

TEST(Tween, ANewTweenOfAPropertyReplacesTheRunningOne) {
    Juggler j;
    Quad q(10, 10);
    int oldCompleted = 0;
    j.tween(&q, 1.0).to(Prop::X, 600).to(Prop::Alpha, 0).onComplete([&] { ++oldCompleted; });
    run(j, 1 + 30);
    EXPECT_NEAR(q.x(), 300, 1e-6);
    j.tween(&q, 0.5).to(Prop::X, 0);
    // The first of these ticks moves only the old tween, which needs 30 more for its alpha; the
    // new one then takes 30 to bring x from 300 to 0.
    run(j, 1 + 30);
    EXPECT_NEAR(q.x(), 0, 1e-9) << "the new tween owns x";
    EXPECT_NEAR(q.alpha(), 0, 1e-9) << "the old tween still ran alpha to its end";
    EXPECT_EQ(oldCompleted, 1);

    // Replacing every property of a tween drops it without its completion.
    int dropped = 0;
    j.tween(&q, 1.0).to(Prop::Y, 100).onComplete([&] { ++dropped; });
    run(j, 2);
    j.tween(&q, 0.1).to(Prop::Y, 5);
    // 90 ticks are more than the 60 of the replaced tween, so its completion would have come by
    // now if it were still alive.
    run(j, 90);
    EXPECT_DOUBLE_EQ(q.y(), 5);
    EXPECT_EQ(dropped, 0);
}

TEST(DelayedCall, NeverRunsInTheTickThatScheduledItAndKeepsOrder) {
    Juggler j;
    std::vector<int> order;
    j.delayCall(0.1, [&] { order.push_back(3); });
    j.delayCall(0.0001, [&] {
        order.push_back(1);
        // Scheduled from inside the juggler: waits for the next tick even with no delay.
        j.delayCall(0, [&] { order.push_back(2); });
    });
    run(j, 1);
    EXPECT_TRUE(order.empty()) << "scheduled in this tick";
    run(j, 1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    run(j, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // These are ticks 4 to 6 since the start; the call at 0.1 s is due in the seventh.
    run(j, 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    run(j, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "0.1 s is six ticks after the tick that scheduled it";
    CallId cancelled = j.delayCall(0.001, [&] { order.push_back(99); });
    j.cancel(cancelled);
    run(j, 3);
    EXPECT_EQ(order.back(), 3);
}

TEST(DelayedCall, ScheduledDuringATickBeforeTheJugglerRunsWaitsForTheNextTick) {
    // A juggler alone sends no enter-frame event, so scheduling in the middle of a tick takes a
    // whole engine.
    auto e = testing_support::headlessEngine();
    int calls = 0;
    auto* q = e->stage().add<Quad>(1, 1);
    bool scheduled = false;
    q->addEventListener(event_type::kEnterFrame, [&](Event&) {
        if (scheduled) return;
        scheduled = true;
        e->juggler().delayCall(0.0001, [&] { ++calls; });
    });
    e->tick();
    // The delay is far shorter than a tick, so only the rule about the tick that scheduled it
    // holds the call back.
    EXPECT_EQ(calls, 0);
    e->tick();
    EXPECT_EQ(calls, 1);
}

// What a frame listener asks to run after the notice waits until every listener of that tick
// has been told, and runs before the tick's tweens and deferred calls; asked for outside a notice, it runs at once.
TEST(AfterFrameNotice, RunsOnceEveryListenerOfTheTickWasToldAndBeforeTheJuggler) {
    auto e = testing_support::headlessEngine();
    std::vector<std::string> order;
    auto* first = e->stage().add<Quad>(1, 1);
    auto* second = e->stage().add<Quad>(1, 1);
    first->addEventListener(event_type::kEnterFrame, [&](Event&) {
        order.push_back("first");
        e->afterFrameNotice([&] { order.push_back("after"); });
        // A deferred call runs in the juggler of the next tick.
        if (order.size() == 1) e->juggler().delayCall(0.0001, [&] { order.push_back("juggler"); });
    });
    second->addEventListener(event_type::kEnterFrame, [&](Event&) { order.push_back("second"); });
    e->tick();
    e->tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "after", "first", "second", "after", "juggler"}));
    e->afterFrameNotice([&] { order.push_back("now"); });
    EXPECT_EQ(order.back(), "now");
}

TEST(LoadingStep, KeepsItsTickOrRunsSoonerOldestFirst) {
    Juggler j;
    std::vector<std::string> order;
    // Each step schedules the next link when it runs, so a chain has one step waiting at a time.
    // Name and count are copied because the step runs after this call has returned; chain and
    // order are references and must outlive the steps.
    std::function<void(std::string, int)> chain = [&](std::string name, int left) {
        j.loadingStep([&, name, left] {
            order.push_back(name + std::to_string(left));
            if (left > 1) chain(name, left - 1);
        });
    };
    // Left to the ticks, a step is a deferred call: one link of a chain per tick.
    chain("a", 2);
    run(j, 1);
    EXPECT_TRUE(order.empty()) << "scheduled in this tick";
    run(j, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a2"}));
    run(j, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "a1"}));

    // Run sooner, chains go back to back, taking turns oldest first; other calls keep their tick.
    order.clear();
    bool plain = false;
    chain("a", 2);
    j.delayCall(0.0001, [&] { plain = true; });
    chain("b", 2);
    // Each run puts the next link behind those already waiting, so a2 leaves a1 behind b2. The
    // loop ends when no step is left.
    while (j.runLoadingStep()) {
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a2", "b2", "a1", "b1"}));
    EXPECT_FALSE(plain);
    // The first tick is the one the plain call was scheduled in; it runs in the second.
    run(j, 2);
    EXPECT_TRUE(plain);
    EXPECT_EQ(order.size(), 4u) << "no step runs twice";
}

TEST(MovieClip, LoopsOnTheJugglerClockAtItsRate) {
    auto atlas = testing_support::makeAtlas(
        "pilko-atlas 1\nframe run0000 0 0 10 10\nframe run0001 10 0 10 10\nframe run0002 20 0 10 10\n");
    MovieClip clip(atlas->getTextures("run"), 40);
    Juggler j;
    j.add(&clip);
    j.add(&clip);  // adding twice does not double its speed
    run(j, 1);     // the tick it was added in
    // The ticks add up from row to row: 16.7 ms is frame 0, 33.3 frame 1, 50 frame 2, 66.7 still
    // frame 2, 83.3 is past the 75 ms loop and back at 0, and 116.7 is 41.7 into the second loop,
    // frame 1. At double speed the first row would already show frame 1.
    struct Case {
        int ticks;
        int frame;
    } cases[] = {{1, 0}, {1, 1}, {1, 2}, {1, 2}, {1, 0}, {2, 1}};  // 25 ms frames, 16.7 ms ticks
    for (const Case& c : cases) {
        run(j, c.ticks);
        EXPECT_EQ(clip.currentFrame(), c.frame);
    }
    EXPECT_EQ(clip.frame().name, "run000" + std::to_string(clip.currentFrame()));
}
