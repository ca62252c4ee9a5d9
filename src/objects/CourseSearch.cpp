#include "objects/CourseSearch.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "play/Step.h"
#include "screens/InGame.h"

namespace {
// The scene in front of the boy starts this far to his right, so that he can already be on
// his way up when it arrives, as when he comes from the room before.
constexpr double kEntryMargin = 300;
constexpr double kEntryOffsets[] = {0, 4, 8};
// A room is passed once it no longer lies under the boy.
constexpr double kPassedX = play::heroX - 1152 - 20;
// More states than any room has: the search gives up on judging traps.
constexpr size_t kMaxStates = 2000000;

// Tries moves on the game's state of play and puts it back afterwards. The countdown does not
// run out while trying: a plan near the end of the game is made as any other.
struct Rehearsal {
    InGame& game;
    play::PlayState start = game.state;
    explicit Rehearsal(InGame& g) : game(g) { game.state.timeLeftTicks = std::numeric_limits<int>::max(); }
    ~Rehearsal() { game.state = start; }
};

std::int64_t bits(std::initializer_list<bool> flags) {
    std::int64_t b = 0;
    for (bool f : flags) b = (b << 1) | (f ? 1 : 0);
    return b;
}
}  // namespace

CourseSearch::CourseSearch(InGame& g) : game(g) {}

void CourseSearch::step() { last = play::step(game.state, *game.course, {}); }

bool CourseSearch::tap() { return play::playerJumpTap(game.state); }

PlayKey CourseSearch::key(bool withItems) const {
    const play::PlayState& s = game.state;
    std::int64_t items = 0;
    int n = 0;
    if (withItems)
        for (int scene : {s.left, s.right})
            for (const play::CourseItem& it : game.course->scenes[static_cast<size_t>(scene)].items)
                items ^= static_cast<std::int64_t>(!s.spent.test(static_cast<size_t>(it.id))) << (n++ % 40);
    std::int64_t a = (static_cast<std::int64_t>(std::lround(s.leftX)) + 100000) * 64 + s._currFrame;
    a = a * 4096 + static_cast<std::int64_t>(std::lround(s.heroY) + 1000);
    std::int64_t b = static_cast<std::int64_t>(std::lround(s.jumpSpeed * 1000)) * 256 +
                     bits({play::isJumping(s.motion), play::falling(s.motion), play::onLedge(s.motion), s.alreadyHit,
                           false, s.safeTime()});
    b = b * 64 + s.heroXcrashMovementTemp;
    b = b * 64 + s.heroXcrashMovement;
    std::int64_t c = items * 16 + s.rdyForPause;
    c = c * 1024 + (s._lastObject + 1);
    if (withItems) c = (c * 16 + s.FruitInRow) * 8 + s.PrevFruit;
    return {a, b, c};
}

void CourseSearch::placeScene(int scene, int speed, double offset) {
    const play::Course& course = *game.course;
    int slot = 0;
    for (int s = 1; s < 32; ++s)
        if (course.sceneAt(s) == scene) {
            slot = s;
            break;
        }
    int previous = (slot + 31) % 32;
    play::PlayState& s = game.state;
    s._currFrame = previous;
    s.currFrameLvl = previous;
    s._round = speed - 9;
    s.speed = speed;
    s.left = course.sceneAt(previous);
    s.right = scene;
    s.rightX = play::heroX + kEntryMargin + offset;
    s.leftX = s.rightX - 1152;
    targetX = s.rightX;
    // The room before counts for its furniture only: its items are judged with that room.
    for (const play::CourseItem& it : course.scenes[static_cast<size_t>(s.left)].items)
        s.spent.set(static_cast<size_t>(it.id));
    for (const play::CourseItem& it : course.scenes[static_cast<size_t>(scene)].items)
        s.spent.reset(static_cast<size_t>(it.id));
    s.ActiveFrame = 0;
    s.heroY = play::groundYpos;
    s.motion = play::HeroMotion::Running;
    s.alreadyHit = false;
    s.heroXcrashMovement = s.heroXcrashMovementTemp = 0;
    s.rdyForPause = 0;
    s.safeTimeCount = 0;
    s.jumpSpeed = play::jumpSpeedLimit;
}

// Where the room being checked is now: the pair's x while it is one of them, else where it
// was last.
double CourseSearch::targetNow(int scene) {
    const play::PlayState& s = game.state;
    if (s.right == scene)
        targetX = s.rightX;
    else if (s.left == scene)
        targetX = s.leftX;
    return targetX;
}

std::string CourseSearch::SceneReport::describe() const {
    std::ostringstream out;
    out << "scene " << scene << " speed " << speed << ": fruit " << fruitsReachable << "/" << fruits
        << (passWithoutPoison ? ", a way without poison" : ", NO WAY WITHOUT POISON")
        << (noTrap ? ", no trap" : ", A TRAP") << " (" << states << " states)";
    for (const std::string& m : missedFruit) out << " missed " << m;
    if (!trapAt.empty()) out << " trap at " << trapAt;
    return out.str();
}

CourseSearch::SceneReport CourseSearch::checkScene(int scene, int speed) {
    SceneReport report;
    report.scene = scene;
    report.speed = speed;
    Rehearsal rehearsal(game);
    std::vector<const play::CourseItem*> fruit;
    for (const play::CourseItem& it : game.course->scenes[static_cast<size_t>(scene)].items)
        if (it.kind == play::ItemKind::Fruit) fruit.push_back(&it);
    report.fruits = static_cast<int>(fruit.size());
    std::vector<bool> reached(fruit.size(), false);

    // Every reachable state, explored once, with where each of its two choices leads; then,
    // backwards from the states that pass the room, which states can still pass it.
    constexpr int kPass = -1, kDead = -2;
    auto searchFrom = [&](double offset, bool poisonIgnored, bool& anyPass, bool& trapFound) {
        placeScene(scene, speed, offset);
        if (poisonIgnored) game.state.safeTimeCount = 1 << 30;
        std::unordered_map<PlayKey, int, PlayKeyHash> ids;
        std::vector<std::array<int, 2>> next;  // per state: where waiting and tapping lead
        std::vector<play::PlayState> open;     // states still to explore, with their ids
        std::vector<int> openIds;
        auto visit = [&]() -> int {
            PlayKey k = key(false);
            if (auto it = ids.find(k); it != ids.end()) return it->second;
            int id = static_cast<int>(next.size());
            ids.emplace(k, id);
            next.push_back({kDead, kDead});
            open.push_back(game.state);
            openIds.push_back(id);
            return id;
        };
        visit();
        while (!open.empty() && next.size() < kMaxStates) {
            play::PlayState state = open.back();
            int id = openIds.back();
            open.pop_back();
            openIds.pop_back();
            for (int action = 0; action < 2; ++action) {
                game.state = state;
                targetNow(scene);
                if (action == 1 && !tap()) continue;
                step();
                for (size_t i = 0; i < fruit.size(); ++i)
                    if (game.state.spent.test(static_cast<size_t>(fruit[i]->id)) && !poisonIgnored) reached[i] = true;
                int to = last.poison ? kDead : targetNow(scene) <= kPassedX ? kPass : visit();
                next[static_cast<size_t>(id)][static_cast<size_t>(action)] = to;
                if (to == kPass) anyPass = true;
            }
        }
        report.states += static_cast<int>(next.size());
        // Which states can still pass: repeat until nothing changes (the graph may have loops).
        std::vector<char> canPass(next.size(), 0);
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t i = next.size(); i-- > 0;) {
                if (canPass[i]) continue;
                for (int to : next[i])
                    if (to == kPass || (to >= 0 && canPass[static_cast<size_t>(to)])) {
                        canPass[i] = 1;
                        changed = true;
                        break;
                    }
            }
        }
        if (!open.empty()) return;  // too many states to judge: no verdict on traps
        for (size_t i = 0; i < next.size() && poisonIgnored; ++i) {
            if (canPass[i]) continue;
            trapFound = true;
            report.trapAt = "state " + std::to_string(i) + " of " + std::to_string(next.size());
            break;
        }
    };
    // The house reaches the room at whatever point of a tick's move it happens to be: try a
    // few. A fruit counts if some entry collects it; the way through and the absence of traps
    // must hold for every entry.
    report.passWithoutPoison = true;
    report.noTrap = true;
    for (double offset : kEntryOffsets) {
        bool pass = false, trapWithPoison = false, ignoredPass = false, trap = false;
        searchFrom(offset, false, pass, trapWithPoison);
        searchFrom(offset, true, ignoredPass, trap);
        report.passWithoutPoison = report.passWithoutPoison && pass;
        report.noTrap = report.noTrap && ignoredPass && !trap;
    }
    for (size_t i = 0; i < fruit.size(); ++i) {
        if (reached[i]) {
            ++report.fruitsReachable;
        } else {
            const play::CourseItem* f = fruit[i];
            report.missedFruit.push_back(std::to_string(f->type) + "@" + std::to_string(std::lround(f->x)) + "," +
                                         std::to_string(std::lround(f->y)));
        }
    }
    return report;
}

std::vector<CourseSearch::PlannedTick> CourseSearch::bestPlan(double horizon) {
    Rehearsal rehearsal(game);
    const double startX = game.state.leftX;
    const int startFrame = game.state._currFrame;
    // Distance the house has moved since now, across scene changes.
    auto moved = [&] {
        int frames = (game.state._currFrame - startFrame + 32) % 32;
        return startX - game.state.leftX + 1152.0 * frames;
    };
    std::unordered_map<PlayKey, double, PlayKeyHash> value;
    std::function<double(int)> best;
    // The score of one action from `from` and the best way on after it; nullopt if the action
    // cannot be taken (no jump during a jump).
    auto tryAction = [&](const play::PlayState& from, int action, int depth) -> std::optional<double> {
        game.state = from;
        if (action == 1 && !tap()) return std::nullopt;
        double before = game.state.scorePoints;
        bool wasHit = game.state.alreadyHit;
        step();
        double gain = game.state.scorePoints - before;
        if (!wasHit && game.state.alreadyHit) gain -= 40;  // a crash costs time and distance
        if (action == 1) gain -= 0.01;                     // of equal ways, the calmer one
        if (last.poison) return gain - 1e9;
        if (last.stuck) return gain - 1e7;
        return gain + best(depth + 1);
    };
    best = [&](int depth) -> double {
        PlayKey k = key(true);
        if (auto it = value.find(k); it != value.end()) return it->second;
        if (moved() >= horizon || depth > 400) return value[k] = 0;
        const play::PlayState here = game.state;
        double result = -1e18;
        for (int action = 0; action < 2; ++action)
            if (auto v = tryAction(here, action, depth)) result = std::max(result, *v);
        game.state = here;
        return value[k] = result;
    };
    // Follow the best choices from now on; the values found make each choice cheap.
    std::vector<PlannedTick> plan;
    for (int depth = 0; moved() < horizon && depth <= 400; ++depth) {
        const play::PlayState here = game.state;
        PlayKey k = key(true);
        auto wait = tryAction(here, 0, depth);
        auto tapped = tryAction(here, 1, depth);
        bool tapNow = tapped && (!wait || *tapped > *wait);
        plan.push_back({k, tapNow});
        game.state = here;
        if (tapNow) tap();
        step();
        if (last.poison || last.stuck) break;
    }
    return plan;
}
