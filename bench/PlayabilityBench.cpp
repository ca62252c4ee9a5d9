// Who can win the game: simulated players of three ages and the autoplayer play seeded whole
// games in both modes, on the rules of play alone (play::step on the house's course, with the
// episodes and the pause overlay left after a few seconds, which does not count as play), and
// a table per profile and mode says how it went.
//
// A simulated player sees only what the stage shows at the present tick: the furniture, the
// fruit and poison not yet taken on the two scenes in view, Pilko's height and how fast the
// house comes. He notices a piece of furniture in Pilko's way, or poison at his height, when it
// will reach him within his look-ahead, and taps after his reaction time (drawn from a normal
// distribution), unless he misses it altogether; he taps for fruit above Pilko now and then,
// holds back while poison hangs in the way of a jump, and taps at random now and then. He
// never tries a tap on a copy of the game: he does not know where a jump will land.
//   playability_bench [--games N] [--seed S]        (20 games per profile and mode unless told)

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameContext.h"
#include "engine/Engine.h"
#include "play/Autopilot.h"
#include "play/HouseCourse.h"
#include "play/Step.h"

namespace {
using play::Course;
using play::PlayState;
using play::Rect;

struct Profile {
    const char* name;
    double reactionMs, reactionSdMs;
    double missed;           // share of hazards never reacted to
    double lookAheadMs;      // how soon a hazard must reach Pilko for him to notice it
    double fruitTaps;        // share of fruit above Pilko he taps for
    double randomPerMinute;  // taps for no reason
};

// Reaction times and misses of a child of about four, of about seven, and of a grown-up; each
// notices a hazard so early that his average tap comes 150 ms before it reaches Pilko, the
// moment that clears the most furniture for a player without spread.
constexpr Profile kProfiles[] = {
    {"young", 600, 200, 0.15, 750, 0.3, 6},
    {"older", 400, 120, 0.08, 550, 0.4, 3},
    {"adult", 250, 60, 0.03, 400, 0.5, 1},
};

constexpr double kTicksPerMs = play::kTicksPerSecond / 1000.0;

// A hazard or fruit in view: its rectangle on the stage and what it is.
struct Seen {
    enum Kind { Furniture, Poison, Fruit } kind;
    Rect r;
    int key;  // unique over the house: an obstacle's or an item's id
};

std::vector<Seen> onStage(const PlayState& s, const Course& course) {
    std::vector<Seen> seen;
    for (const auto& [scene, x] : {std::pair{s.left, s.leftX}, std::pair{s.right, s.rightX}}) {
        const play::CourseScene& room = course.scenes.at(static_cast<size_t>(scene));
        for (size_t i = 0; i < room.obstacles.size(); ++i) {
            Rect r = room.obstacles[i];
            r.x += x;
            seen.push_back({Seen::Furniture, r, room.obstacleIds[i]});
        }
        for (const play::CourseItem& item : room.items) {
            if (s.spent.test(static_cast<size_t>(item.id))) continue;  // taken: no longer shown
            Rect r = item.hit;
            r.x += x;
            seen.push_back({item.kind == play::ItemKind::Poison ? Seen::Poison : Seen::Fruit, r, 100000 + item.id});
        }
    }
    return seen;
}

class SimulatedPlayer {
public:
    SimulatedPlayer(const Profile& p, const Course& course, unsigned seed) : p(p), course(course), random(seed) {}

    bool tapNow(const PlayState& s, long tick) {
        const Rect hero = play::heroFrontBox(0);  // only its x extent is used
        const double front = play::heroX + hero.x + hero.width;
        const Rect body = bodyAt(s.heroY);
        const double reach = play::rulesOf(s.mode).jumpHeight + 60;
        bool poisonOverhead = false;
        // Thrown back, he sees everything come again.
        if (s.speed <= 0) noticed.clear();
        for (const Seen& o : onStage(s, course)) {
            const double ahead = o.r.x - front;
            if (ahead < -o.r.width || s.speed <= 0) continue;
            const double ticksAway = ahead / s.speed;
            const bool atHeight = o.r.y < body.y + body.height && o.r.y + o.r.height > body.y;
            const bool above = o.r.y + o.r.height <= body.y && o.r.y + o.r.height > body.y - reach;
            if (o.kind == Seen::Poison && above && ticksAway < 40) poisonOverhead = true;
            if (ticksAway > p.lookAheadMs * kTicksPerMs || noticed.count(o.key)) continue;
            noticed.insert(o.key);
            if (o.kind == Seen::Fruit ? !(above && chance(p.fruitTaps)) : !atHeight || chance(p.missed)) continue;
            taps.push_back(tick + reactionTicks());
        }
        // Pilko creeping before poison is seen as a hazard of its own, each time anew after a
        // tap that did not come.
        const bool standing = lastLeftX && std::abs(*lastLeftX - s.leftX) < s.speed / 2 && s.speed > 0;
        lastLeftX = s.leftX;
        if (standing && tick >= nextStandingLook) {
            nextStandingLook = tick + static_cast<long>(p.lookAheadMs * kTicksPerMs);
            if (!chance(p.missed)) taps.push_back(tick + reactionTicks());
        }
        if (!standing) nextStandingLook = 0;
        if (chance(p.randomPerMinute / (60.0 * play::kTicksPerSecond))) taps.push_back(tick);
        bool tap = false;
        for (auto it = taps.begin(); it != taps.end();)
            if (*it <= tick) {
                tap = true;
                it = taps.erase(it);
            } else {
                ++it;
            }
        return tap && !poisonOverhead;
    }

    // The house was interrupted (an episode, the pause overlay): what he was about to do is
    // forgotten, and what he saw is seen afresh.
    void forget() {
        taps.clear();
        lastLeftX.reset();
        noticed.clear();
    }

private:
    Rect bodyAt(double heroY) const {
        Rect r = course.heroRgt;
        r.y += heroY;
        return r;
    }
    long reactionTicks() {
        const double ms = std::max(100.0, std::normal_distribution<>(p.reactionMs, p.reactionSdMs)(random));
        return static_cast<long>(ms * kTicksPerMs);
    }
    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; }

    const Profile& p;
    const Course& course;
    std::mt19937 random;
    std::set<int> noticed;
    std::vector<long> taps;  // ticks at which his hand comes down
    std::optional<double> lastLeftX;
    long nextStandingLook = 0;
};

struct Totals {
    int games = 0, lost = 0, poisons = 0, crashes = 0, stuck = 0;
    long fruitOffered = 0, fruitCollected = 0;
    double secondsPlayed = 0;
};

// One whole game, tap by tap from `tapNow`; `interrupted` when play stops for an episode or the
// pause overlay.
template <class TapNow, class Interrupted>
void playGame(const Course& course, play::Mode mode, TapNow tapNow, Interrupted interrupted, Totals& t) {
    PlayState s = play::newGame(course, PlayState{}, mode);
    // Fruit offered: what each scene brings in as it enters (fresh), and the first pair's.
    auto offer = [&](int scene) {
        for (const play::CourseItem& item : course.scenes.at(static_cast<size_t>(scene)).items)
            t.fruitOffered += item.kind == play::ItemKind::Fruit;
    };
    offer(s.left);
    offer(s.right);
    long tick = 0;
    for (;; ++tick) {
        const bool tap = tapNow(s, tick);
        const play::Events ev = play::step(s, course, {tap});
        if (ev.timeOver) break;
        if (ev.crash) ++t.crashes;
        if (ev.fruit) ++t.fruitCollected;
        if (ev.stuck || ev.stuckHint) ++t.stuck;
        if (ev.stuck) {
            play::resume(s);
            interrupted();
        }
        if (ev.poison) {
            ++t.poisons;
            if (ev.poison->gameOver) {
                ++t.lost;
                break;
            }
            play::playAfterDead(s);
            interrupted();
        }
        if (ev.forward) offer(s.right);
    }
    ++t.games;
    t.secondsPlayed += static_cast<double>(tick) / play::kTicksPerSecond;
}

void printRow(const char* who, play::Mode mode, const Totals& t) {
    const double n = t.games;
    std::printf("| %-10s | %-6s | %7.2f | %5d/%-3d | %5.0f %% | %7.1f | %5.2f | %5.0f s |\n", who,
                mode == play::Mode::Easy ? "easy" : "normal", t.poisons / n, t.lost, t.games,
                t.fruitOffered ? 100.0 * t.fruitCollected / t.fruitOffered : 0.0, t.crashes / n, t.stuck / n,
                t.secondsPlayed / n);
}
}  // namespace

int main(int argc, char** argv) {
    int games = 20;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--games") games = std::stoi(argv[i + 1]);
        if (opt == "--seed") seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    }
    GameContext catalogues;
    engine::EngineOptions o;
    o.headless = true;
    engine::Engine star(o);
    const Course& course = play::houseCourse();

    std::printf("playability benchmark: %d games per profile and mode, seeds %u to %u\n", games, seed,
                seed + static_cast<unsigned>(games) - 1);
    std::printf("| profile    | mode   | poisons | lost      | fruit   | crashes | stuck | played  |\n");
    std::printf("|------------|--------|---------|-----------|---------|---------|-------|---------|\n");
    for (play::Mode mode : {play::Mode::Normal, play::Mode::Easy}) {
        for (const Profile& p : kProfiles) {
            Totals t;
            for (int g = 0; g < games; ++g) {
                SimulatedPlayer player(p, course, seed + static_cast<unsigned>(g));
                playGame(
                    course, mode, [&](const PlayState& s, long tick) { return player.tapNow(s, tick); },
                    [&] { player.forget(); }, t);
            }
            printRow(p.name, mode, t);
        }
        // The autoplayer plays the same game every time: one game stands for all.
        Totals t;
        play::Autopilot pilot(course);
        playGame(
            course, mode, [&](const PlayState& s, long) { return pilot.tapNow(s); }, [&] { pilot.forget(); }, t);
        printRow("autoplayer", mode, t);
    }
    return 0;
}
