#pragma once
// Searching tap timings with the rules of play. From a moment of play, every choice between
// tapping and not tapping is tried on the game's state of play (put back between tries), and
// states already seen are not tried again.
//
// Two users: the course checker, which proves for each room and speed that every fruit can be
// collected, that a way through touches no poison and that no obstacle traps the boy; and the
// autoplayer, which picks the taps that collect the most fruit without touching poison.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "play/Step.h"

class InGame;

struct PlayKey {
    std::int64_t a, b, c;
    bool operator==(const PlayKey&) const = default;
};
struct PlayKeyHash {
    size_t operator()(const PlayKey& k) const {
        auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
        return static_cast<size_t>(u(k.a) * 1000003u ^ u(k.b) * 998244353u ^ u(k.c) * 1000000007u);
    }
};

class CourseSearch {
public:
    explicit CourseSearch(InGame& game);

    // One tick of play, on the game's state.
    void step();
    // What decides the future of play now: positions, the hero's motion and crash counters,
    // and, with `withItems`, which items are left and the fruit streak (they decide the score,
    // not the way the boy moves).
    PlayKey key(bool withItems) const;

    // What the checker found for one room at one speed.
    struct SceneReport {
        int scene = 0, speed = 0;
        int fruits = 0, fruitsReachable = 0;
        bool passWithoutPoison = false;
        bool noTrap = false;
        int states = 0;
        std::vector<std::string> missedFruit;  // "kind@x,y" of fruit no path collects
        std::string trapAt;                    // where the boy can no longer get through
        bool ok() const { return fruitsReachable == fruits && passWithoutPoison && noTrap; }
        std::string describe() const;
    };
    // Puts `scene` in front of the boy as the cycle brings it in from the right, at `speed`,
    // with him running on the floor, and searches every way through it.
    SceneReport checkScene(int scene, int speed);

    // The autoplayer's plan: for each coming tick, the state expected before it and whether to
    // tap. It collects the most fruit points without poison until the house has moved
    // `horizon` pixels on. The game is left as it was.
    struct PlannedTick {
        PlayKey key;
        bool tap;
    };
    std::vector<PlannedTick> bestPlan(double horizon);

private:
    void placeScene(int scene, int speed, double offset);
    bool tap();
    double targetNow(int scene);
    InGame& game;
    play::Events last;
    double targetX = 0;
};
