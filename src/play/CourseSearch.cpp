#include "play/CourseSearch.h"

#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "play/StateIndex.h"
#include "play/Step.h"

namespace play {
namespace {
// The scene in front of the boy starts this far to his right, so that he can already be on
// his way up when it arrives, as when he comes from the room before.
constexpr double kEntryMargin = 300;
constexpr double kEntryOffsets[] = {0, 4, 8};
// A room is passed once it no longer lies under the boy.
constexpr double kPassedX = heroX - kSceneWidth - 20;
// More states than any room has: the search gives up on judging traps.
constexpr size_t kMaxStates = 2000000;
// Safe time that outlasts any search: the boy runs through poison.
constexpr int kAlwaysSafe = 1 << 30;

// The checker judges ways, not scores. The score, the streak and the clock (which no room
// runs out) stay at their start; so do the fruit's flags: the first item met decides whether
// it is spent or not, so they change nothing of the way, and a fruit counts as reached when a
// way meets it; `onGround` is read afresh at the start of every tick. Ways that differ only
// there are one state; what is left decides the way on.
void keepWayOnly(PlayState& s, const std::bitset<kMaxItems>& poison, bool poisonIgnored) {
    s.onGround = true;
    s.scoreDistance = s.scorePoints = s.totalScore = 0;
    s.FruitInRow = s.PrevFruit = 0;
    s.timeLeftMs = rulesOf(s.mode).countdownMs;
    s.spent &= poison;
    if (poisonIgnored) s.safeTimeCount = kAlwaysSafe;
}

}  // namespace

std::string CourseSearch::SceneReport::describe() const {
    std::ostringstream out;
    out << (mode == Mode::Easy ? "easy " : "") << "scene " << scene << " speed " << speed << ": fruit "
        << fruitsReachable << "/" << fruits
        << (passWithoutPoison ? ", a way without poison" : ", NO WAY WITHOUT POISON")
        << (noTrap ? ", no trap" : ", A TRAP") << " (" << states << " states)";
    for (const std::string& m : missedFruit) out << " missed " << m;
    if (!trapAt.empty()) out << " trap at " << trapAt;
    return out.str();
}

namespace {
// The search of one room at one speed: every reachable state, explored once, with where each
// of its two choices leads; then, backwards from the states that pass the room, which states
// can still pass it. Poison ends a way; getting stuck does not (the player goes on from the
// pause overlay).
class RoomSearch {
public:
    RoomSearch(const Course& course, int scene, int speed, Mode mode, StateIndex& states,
               std::vector<std::array<int, 2>>& next)
        : course(course), scene(scene), speed(speed), mode(mode), states(states), next(next) {
        for (int s = 1; s < static_cast<int>(course.order.size()); ++s)
            if (course.sceneAt(s) == scene) {
                slot = s;
                break;
            }
        for (const CourseItem& item : course.scenes.at(static_cast<size_t>(scene)).items())
            if (item.kind == ItemKind::Fruit) fruit.push_back(&item);
        for (const CourseScene& room : course.scenes)
            for (const CourseItem& item : room.items())
                if (item.kind == ItemKind::Poison) poison.set(static_cast<size_t>(item.id));
        reached.assign(fruit.size(), false);
    }

    // What one entry found: a way that passes the room, and (with poison ignored, when every
    // state was explored) a state from which no way passes it.
    struct Outcome {
        bool pass = false;
        std::optional<std::string> trapAt;
    };

    // The house reaches the room at whatever point of a tick's move it happens to be: try a
    // few. A fruit counts if some entry collects it; the way through and the absence of traps
    // must hold for every entry.
    CourseSearch::SceneReport report() {
        CourseSearch::SceneReport r;
        r.mode = mode;
        r.scene = scene;
        r.speed = speed;
        r.fruits = static_cast<int>(fruit.size());
        r.passWithoutPoison = true;
        r.noTrap = true;
        for (double offset : kEntryOffsets) {
            const Outcome withPoison = searchFrom(offset, false, r);
            const Outcome poisonIgnored = searchFrom(offset, true, r);
            r.passWithoutPoison = r.passWithoutPoison && withPoison.pass;
            r.noTrap = r.noTrap && poisonIgnored.pass && !poisonIgnored.trapAt;
            if (poisonIgnored.trapAt) r.trapAt = *poisonIgnored.trapAt;
        }
        for (size_t i = 0; i < fruit.size(); ++i) {
            if (reached[i]) {
                ++r.fruitsReachable;
            } else {
                const CourseItem& f = *fruit[i];
                r.missedFruit.push_back(std::to_string(f.type) + "@" + std::to_string(std::lround(f.x)) + "," +
                                        std::to_string(std::lround(f.y)));
            }
        }
        return r;
    }

private:
    static constexpr int kPass = -1, kDead = -2;

    // The room under test: the cycle keeps the x of its pair only, and the room is never more
    // than a slot or two from the pair's left scene.
    double roomX(const PlayState& s) const { return s.leftX + kSceneWidth * course.slotsAfter(s._currFrame, slot); }

    // The boy on the floor, the room coming in from the right; the room before counts for its
    // furniture only (its items are judged with that room).
    PlayState entry(double offset, bool poisonIgnored) const {
        const int previous = course.previousSlot(slot);
        PlayState s;
        s._currFrame = previous;
        s.currFrameLvl = previous - course.firstSlot;
        s.mode = mode;
        s._round = lapOf(rulesOf(mode), speed);
        s.speed = speed;
        s.left = course.sceneAt(previous);
        s.right = scene;
        s.rightX = heroX + kEntryMargin + offset;
        s.leftX = s.rightX - kSceneWidth;
        s.jumpSpeed = rulesOf(mode).jumpSpeedLimit;
        for (const CourseItem& item : course.scenes.at(static_cast<size_t>(s.left)).items())
            s.spent.set(static_cast<size_t>(item.id));
        for (const CourseItem& item : course.scenes.at(static_cast<size_t>(scene)).items())
            s.spent.reset(static_cast<size_t>(item.id));
        keepWayOnly(s, poison, poisonIgnored);
        return s;
    }

    int visit(const PlayState& s) {
        auto [id, fresh] = states.insert(s);
        if (fresh) {
            next.push_back({kDead, kDead});
            open.push_back(id);
        }
        return id;
    }

    // Every state reachable from the entry, with where waiting and tapping lead; whether some
    // way passes the room.
    bool explore(double offset, bool poisonIgnored) {
        states.clear();
        next.clear();
        open.clear();
        bool anyPass = false;
        visit(entry(offset, poisonIgnored));
        while (!open.empty() && next.size() < kMaxStates) {
            const int id = open.back();
            open.pop_back();
            for (int action = 0; action < 2; ++action) {
                PlayState s = states[id];
                if (action == 1 && !canJump(s)) continue;
                step(s, course, {action == 1}, events);
                for (size_t i = 0; i < fruit.size(); ++i)
                    if (s.spent.test(static_cast<size_t>(fruit[i]->id)) && !poisonIgnored) reached[i] = true;
                keepWayOnly(s, poison, poisonIgnored);
                int to = events.poison ? kDead : roomX(s) <= kPassedX ? kPass : visit(s);
                next[static_cast<size_t>(id)][static_cast<size_t>(action)] = to;
                anyPass = anyPass || to == kPass;
            }
        }
        return anyPass;
    }

    // Which explored states can still pass: repeated until nothing changes (the graph may have
    // loops).
    std::vector<char> canPass() const {
        std::vector<char> can(next.size(), 0);
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t i = next.size(); i-- > 0;) {
                if (can[i]) continue;
                for (int to : next[i])
                    if (to == kPass || (to >= 0 && can[static_cast<size_t>(to)])) {
                        can[i] = 1;
                        changed = true;
                        break;
                    }
            }
        }
        return can;
    }

    Outcome searchFrom(double offset, bool poisonIgnored, CourseSearch::SceneReport& r) {
        Outcome out;
        out.pass = explore(offset, poisonIgnored);
        r.states += static_cast<int>(next.size());
        const std::vector<char> can = canPass();
        if (!open.empty() || !poisonIgnored) return out;  // too many states to judge: no verdict on traps
        for (size_t i = 0; i < next.size(); ++i)
            if (!can[i]) {
                out.trapAt = "state " + std::to_string(i) + " of " + std::to_string(next.size());
                break;
            }
        return out;
    }

    const Course& course;
    const int scene, speed;
    const Mode mode;
    int slot = 0;
    std::vector<const CourseItem*> fruit;
    std::vector<bool> reached;  // per fruit: some way with poison collects it
    std::bitset<kMaxItems> poison;
    StateIndex& states;
    std::vector<std::array<int, 2>>& next;  // per state: where waiting and tapping lead
    std::vector<int> open;                  // states still to explore
    Events events;                          // of the last tick
};
}  // namespace

CourseSearch::SceneReport CourseSearch::checkScene(int scene, int speed, Mode mode) {
    if (lapOf(rulesOf(mode), speed) < 0) throw std::invalid_argument("no lap runs at speed " + std::to_string(speed));
    return RoomSearch(course, scene, speed, mode, seen, ways).report();
}

}  // namespace play
