#include "objects/CourseSearch.h"

#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/Engine.h"
#include "objects/BgLayer.h"
#include "objects/GameBackground.h"
#include "objects/Hero.h"
#include "objects/ItemFruit.h"
#include "objects/PlaySnapshot.h"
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

// Puts the game back and drops what trying added to the juggler (pop-ups, fades).
struct Rehearsal {
    InGame& game;
    engine::Juggler& juggler = engine::Engine::current().juggler();
    size_t mark = juggler.checkpoint();
    PlaySnapshot start = PlaySnapshot::take(game);
    explicit Rehearsal(InGame& g) : game(g) { game.rehearsal = true; }
    ~Rehearsal() {
        start.restore(game);
        juggler.rollback(mark);
        game.rehearsal = false;
        game.rehearsalPoisoned = game.rehearsalStuck = false;
    }
};

std::int64_t bits(std::initializer_list<bool> flags) {
    std::int64_t b = 0;
    for (bool f : flags) b = (b << 1) | (f ? 1 : 0);
    return b;
}
}  // namespace

CourseSearch::CourseSearch(InGame& g) : game(g) {}

void CourseSearch::step() {
    game.onGameTick();
    game.bg->onEnterFrame();
}

PlayKey CourseSearch::key(bool withItems) const {
    const GameBackground& bg = *game.bg;
    const Hero& h = *game.hero;
    std::int64_t items = 0;
    int n = 0;
    if (withItems)
        for (BgLayer* scene : bg._arr)
            for (Item* it : scene->_itemArr) items ^= static_cast<std::int64_t>(it->active()) << (n++ % 40);
    std::int64_t a = (static_cast<std::int64_t>(std::lround(bg._arr[0]->x())) + 100000) * 64 + bg._currFrame;
    a = a * 4096 + static_cast<std::int64_t>(std::lround(h.y()) + 1000);
    std::int64_t b = static_cast<std::int64_t>(std::lround(game.jumpSpeed * 1000)) * 256 +
                     bits({h.isJumping(), h.falling(), h.onLedge(), h.alreadyHit(), game.pause, game.safeTime});
    b = b * 64 + game.heroXcrashMovementTemp;
    b = b * 64 + game.heroXcrashMovement;
    std::int64_t c = items * 16 + game.rdyForPause;
    c = c * 1024 + static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(game._lastObject) % 1021);
    if (withItems) c = (c * 16 + game.FruitInRow) * 8 + game.PrevFruit;
    return {a, b, c};
}

void CourseSearch::placeScene(int scene, int speed, double offset) {
    GameBackground& bg = *game.bg;
    int slot = 0;
    for (int s = 1; s < 32; ++s)
        if (bg._arrBgsOrder[static_cast<size_t>(s)] == scene) {
            slot = s;
            break;
        }
    int previous = (slot + 31) % 32;
    BgLayer* left = bg.sceneAtSlot(previous);
    target = bg.sceneAtSlot(slot);
    for (BgLayer* s : bg._arrBgs) s->setVisible(false);
    bg._currFrame = previous;
    bg.currFrameLvl = previous;
    bg._round = speed - 9;
    bg.speed = speed;
    bg.pause = false;
    bg._arr = {left, target};
    target->setX(play::heroX + kEntryMargin + offset);
    left->setX(target->x() - 1152);
    for (BgLayer* s : {left, target}) {
        s->setVisible(true);
        s->ctrlItems("reset");
        s->ctrlItems("play");
    }
    // The room before counts for its furniture only: its items are judged with that room.
    for (Item* it : left->_itemArr) it->restore({false, true, false, false});
    bg.ActiveFrame = 0;
    Hero& h = *game.hero;
    h.setY(play::groundYpos);
    h.setFreeze(false);
    h.setIsJumping(false);
    h.setFalling(false);
    h.setOnLedge(false);
    h.setAlreadyHit(false);
    h.setIsStanding(false);
    game.pause = false;
    game.heroXcrashMovement = game.heroXcrashMovementTemp = 0;
    game.rdyForPause = 0;
    game.setSafeTimeCount(0);
    game.jumpSpeed = play::jumpSpeedLimit;
    game.firstNavi = false;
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
    placeScene(scene, speed, 0);
    std::vector<ItemFruit*> fruit;
    for (Item* it : target->_itemArr)
        if (auto* f = dynamic_cast<ItemFruit*>(it)) fruit.push_back(f);
    report.fruits = static_cast<int>(fruit.size());
    std::vector<bool> reached(fruit.size(), false);

    // Every reachable state, explored once, with where each of its two choices leads; then,
    // backwards from the states that pass the room, which states can still pass it.
    constexpr int kPass = -1, kDead = -2;
    auto searchFrom = [&](double offset, bool poisonIgnored, bool& anyPass, bool& trapFound) {
        placeScene(scene, speed, offset);
        if (poisonIgnored) game.setSafeTimeCount(1 << 30);
        std::unordered_map<PlayKey, int, PlayKeyHash> ids;
        std::vector<std::array<int, 2>> next;  // per state: where waiting and tapping lead
        std::vector<PlaySnapshot> open;        // states still to explore, with their ids
        std::vector<int> openIds;
        auto visit = [&]() -> int {
            PlayKey k = key(false);
            if (auto it = ids.find(k); it != ids.end()) return it->second;
            int id = static_cast<int>(next.size());
            ids.emplace(k, id);
            next.push_back({kDead, kDead});
            open.push_back(PlaySnapshot::take(game));
            openIds.push_back(id);
            return id;
        };
        visit();
        while (!open.empty() && next.size() < kMaxStates) {
            PlaySnapshot state = std::move(open.back());
            int id = openIds.back();
            open.pop_back();
            openIds.pop_back();
            for (int action = 0; action < 2; ++action) {
                state.restore(game);
                game.rehearsalPoisoned = game.rehearsalStuck = false;
                if (action == 1 && !game.playerJumpTap()) continue;
                step();
                for (size_t i = 0; i < fruit.size(); ++i)
                    if (!fruit[i]->active() && !poisonIgnored) reached[i] = true;
                int to = game.rehearsalPoisoned ? kDead : target->x() <= kPassedX ? kPass : visit();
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
            Item* f = fruit[i];
            report.missedFruit.push_back(std::to_string(f->itemType()) + "@" + std::to_string(std::lround(f->x())) +
                                         "," + std::to_string(std::lround(f->y())));
        }
    }
    return report;
}

std::vector<CourseSearch::PlannedTick> CourseSearch::bestPlan(double horizon) {
    Rehearsal rehearsal(game);
    const double startX = game.bg->_arr[0]->x();
    const int startFrame = game.bg->_currFrame;
    // Distance the house has moved since now, across scene changes.
    auto moved = [&] {
        int frames = (game.bg->_currFrame - startFrame + 32) % 32;
        return startX - game.bg->_arr[0]->x() + 1152.0 * frames;
    };
    std::unordered_map<PlayKey, double, PlayKeyHash> value;
    std::function<double(int)> best;
    // The score of one action from `from` and the best way on after it; nullopt if the action
    // cannot be taken (no jump during a jump).
    auto tryAction = [&](const PlaySnapshot& from, int action, int depth) -> std::optional<double> {
        from.restore(game);
        game.rehearsalPoisoned = game.rehearsalStuck = false;
        if (action == 1 && !game.playerJumpTap()) return std::nullopt;
        double before = game.scorePoints;
        bool wasHit = game.hero->alreadyHit();
        step();
        double gain = game.scorePoints - before;
        if (!wasHit && game.hero->alreadyHit()) gain -= 40;  // a crash costs time and distance
        if (action == 1) gain -= 0.01;                        // of equal ways, the calmer one
        if (game.rehearsalPoisoned) return gain - 1e9;
        if (game.rehearsalStuck) return gain - 1e7;
        return gain + best(depth + 1);
    };
    best = [&](int depth) -> double {
        PlayKey k = key(true);
        if (auto it = value.find(k); it != value.end()) return it->second;
        if (moved() >= horizon || depth > 400) return value[k] = 0;
        PlaySnapshot here = PlaySnapshot::take(game);
        double result = -1e18;
        for (int action = 0; action < 2; ++action)
            if (auto v = tryAction(here, action, depth)) result = std::max(result, *v);
        here.restore(game);
        return value[k] = result;
    };
    // Follow the best choices from now on; the values found make each choice cheap.
    std::vector<PlannedTick> plan;
    for (int depth = 0; moved() < horizon && depth <= 400; ++depth) {
        PlaySnapshot here = PlaySnapshot::take(game);
        PlayKey k = key(true);
        auto wait = tryAction(here, 0, depth);
        auto tap = tryAction(here, 1, depth);
        bool tapNow = tap && (!wait || *tap > *wait);
        plan.push_back({k, tapNow});
        here.restore(game);
        game.rehearsalPoisoned = game.rehearsalStuck = false;
        if (tapNow) game.playerJumpTap();
        step();
        if (game.rehearsalPoisoned || game.rehearsalStuck) break;
    }
    return plan;
}
