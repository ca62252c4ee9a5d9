#include "play/Autopilot.h"

#include <optional>

#include "play/Step.h"

namespace play {
namespace {
// How far ahead a plan looks at the most, in ticks.
constexpr int kMaxDepth = 400;
}  // namespace

// One plan: the best value of each state until the horizon, found once per state. Between two
// states where a tap could start a jump, play runs without a choice (a jump or a fall), so
// those ticks are run through without being looked up; their values add up in the same order
// as tick by tick.
class Autopilot::Planner {
public:
    Planner(Autopilot& pilot, const PlayState& from)
        : course(pilot.course), memo(pilot.seen), values(pilot.values), from(from) {
        memo.clear();
        values.clear();
    }

    // Distance the house has moved on since `from`, across scene changes either way.
    double moved(const PlayState& s) const {
        return from.leftX - s.leftX + kSceneWidth * course.slotsAfter(from._currFrame, s._currFrame);
    }
    bool beyond(const PlayState& s, int depth) const { return moved(s) >= kHorizon || depth > kMaxDepth; }

    // One tick from `s`: what it gains (of equal ways, the calmer one); and whether it ends
    // the way: poison and getting stuck with a loss that outweighs any fruit, a crash into
    // furniture with a loss of its own, the end of the countdown without one. A way that runs
    // into furniture is not followed through the push-back: the boy is meant to jump clear,
    // and a crash is worth it only for fruit that outweighs its loss, or where no way avoids
    // it. The ways searched skip the score's totals (`tallied`); the plan, whose states are
    // compared with the game's, is stepped whole.
    struct Tick {
        double gain;
        bool end;
    };
    Tick tick(PlayState& s, bool tap, bool tallied = false) {
        const double before = s.scorePoints;
        const bool wasHit = s.alreadyHit;
        const Events& ev = events;
        step(s, course, {.tap = tap, .tallied = tallied}, events);
        double gain = s.scorePoints - before;
        if (tap) gain -= 0.01;
        if (ev.poison) return {gain - 1e9, true};
        if (ev.stuck || ev.stuckHint) return {gain - 1e7, true};
        if (!wasHit && s.alreadyHit) return {gain - 40, true};
        return {gain, ev.timeOver};
    }

    // The value of tapping or waiting at `s`, `depth` ticks after `from`; nothing if a tap
    // cannot start a jump now.
    std::optional<double> action(const PlayState& s, bool tap, int depth) {
        PlayState next = s;
        if (tap && !canJump(next)) return std::nullopt;
        const std::size_t first = gains.size();
        Tick t = tick(next, tap);
        gains.push_back(t.gain);
        int d = depth + 1;
        while (!t.end && isJumping(next.motion) && !beyond(next, d)) {
            t = tick(next, false);
            gains.push_back(t.gain);
            ++d;
        }
        double value = t.end ? 0 : best(next, d);
        for (std::size_t i = gains.size(); i-- > first;) value = gains[i] + value;
        gains.resize(first);
        return value;
    }

    double best(const PlayState& s, int depth) { return chosen(s, depth).value; }

    // The best choice at `s` (a tap only where it gains more than waiting), valued once.
    // Beyond the horizon a state is worth nothing, and not kept.
    Choice chosen(const PlayState& s, int depth) {
        if (beyond(s, depth)) return {};
        const auto [id, fresh] = memo.insert(key(s));
        if (!fresh) return values[static_cast<std::size_t>(id)];
        values.push_back({});
        Choice result{*action(s, false, depth), false};
        if (mayGainByTapping(s, result.value))
            if (const std::optional<double> tap = action(s, true, depth); tap && *tap > result.value)
                result = {*tap, true};
        values[static_cast<std::size_t>(id)] = result;
        return result;
    }

    // Whether a tap at `s` could be worth more than waiting, which is worth `wait`. Only fruit
    // gains and a tap costs, so a tap cannot beat waiting where waiting gains at least all the
    // fruit the boy could still meet before the horizon, each at the highest streak bonus (ten
    // times): then its jump is not searched. (A way ends at a crash or a throw-back, so the
    // house moves only on from `s`, unless it is thrown back already. The margin, half a tap's
    // cost, is far above the rounding of the sums.)
    bool mayGainByTapping(const PlayState& s, double wait) const {
        if (s.alreadyHit || s.speed < 0 || wait < -0.005) return true;
        const double front = heroX + course.heroRgt.x, ahead = front + course.heroRgt.width + kHorizon - moved(s);
        const int next = course.sceneAt(course.nextSlot(course.nextSlot(s._currFrame)));
        // Fruit taken stays out of reach, unless a scene's fruit comes back before the horizon: the
        // scene that enters next comes fresh, and a lap brings back every scene's.
        const bool lap = course.nextSlot(s._currFrame) == course.firstSlot;
        double reachable = 0;
        for (const auto& [scene, x] :
             {std::pair{s.left, s.leftX}, std::pair{s.right, s.rightX}, std::pair{next, s.rightX + kSceneWidth}}) {
            const bool fresh = lap || scene == next;
            const CourseScene& room = course.scenes.at(static_cast<std::size_t>(scene));
            for (std::size_t i : room.near(front - 1 - x, ahead + 1 - x).items) {
                const CourseItem& item = room.items()[i];
                if (item.kind == ItemKind::Fruit && (fresh || !s.spent.test(static_cast<std::size_t>(item.id))) &&
                    x + item.hit.right() > front - 1 && x + item.hit.x < ahead + 1) {
                    reachable += 10.0 * item.points;
                    if (wait < reachable - 0.005) return true;
                }
            }
        }
        return false;
    }

    // Follows the best choices from `from` on. Every state of play that gives a choice on
    // the way was valued while searching (or is valued now), so following costs one look-up
    // a choice: the state a plan reaches says how deep it is (its countdown), so its value
    // is the one the search found.
    std::vector<PlannedTick> plan() {
        std::vector<PlannedTick> ticks;
        PlayState s = from;
        for (int depth = 0; !beyond(s, depth); ++depth) {
            // In a jump or a fall a tap cannot start one.
            const bool tapNow = !isJumping(s.motion) && chosen(s, depth).tap;
            ticks.push_back({s, tapNow});
            if (tick(s, tapNow, true).end) break;
        }
        return ticks;
    }

private:
    // The score so far does not change what the coming ticks can still gain, and `onGround`
    // is read afresh at the start of every tick.
    static PlayState key(PlayState s) {
        s.scoreDistance = s.scorePoints = s.totalScore = 0;
        s.onGround = true;
        return s;
    }

    const Course& course;
    StateIndex& memo;
    std::vector<Choice>& values;  // by the memo's numbers
    std::vector<double> gains;    // of the ticks being run through, for adding up in order
    Events events;                // of the last tick
    const PlayState& from;
};

std::vector<Autopilot::PlannedTick> Autopilot::bestPlan(const PlayState& from) { return Planner(*this, from).plan(); }

bool Autopilot::tapNow(const PlayState& now) {
    if (planned >= plan.size() / 2 || !(plan[planned].state == now)) {
        plan = bestPlan(now);
        planned = 0;
    }
    return planned < plan.size() && plan[planned++].tap;
}

}  // namespace play
