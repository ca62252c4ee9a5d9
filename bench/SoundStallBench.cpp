// The slowest frame tick from the front page to the first tick of a game, the way a family
// gets there: the front page's "Start spil", the story intro (whose voice is the first sound
// of the run), the intro's "Start spil", the game. An audio device is open (SDL's dummy
// driver), so sounds are made and played as on a real machine; the game runs on its virtual
// clocks, so every run takes the same way, with its ticks paced at 60 a second as in a window.
// Besides the slowest tick of all, it reports the slowest of the ticks that start or stop a
// sound. Sounds are made once a run, so each repetition is a fresh process: run it several
// times (or with farm-bench) for a spread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Main.h"
#include "Pilko.h"
#include "engine/Audio.h"
#include "engine/Automation.h"
#include "engine/Engine.h"

namespace {
bool showing(Main& main, const std::string& screen) {
    auto v = main.visibleScreens();
    return std::any_of(v.begin(), v.end(), [&](const auto* s) { return s->name() == screen; });
}
}  // namespace

static void BM_SlowestTickFrontPageToGame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = std::filesystem::temp_directory_path() / "pilko-sound-bench";
    auto star = std::make_unique<engine::Engine>(o);
    engine::AudioSystem heard(star->clock(), true);
    if (!engine::AudioSystem::audible()) {
        state.SkipWithError("no audio device");
        return;
    }
    engine::AudioSystem::setLogging(true);  // to tell the ticks that start or stop a sound
    auto pilko = std::make_unique<Pilko>(*star);
    Main& main = pilko->root();

    using Clock = std::chrono::steady_clock;
    double slowest = 0, slowestWithSound = 0;
    int ticks = 0;
    // Ticks come at 60 a second, as in a window, so that work the game leaves to other threads
    // (the audio device, pictures decoding) has the time it has there.
    auto nextTick = Clock::now();
    auto timedTick = [&] {
        std::this_thread::sleep_until(nextTick);
        nextTick = std::max(nextTick + std::chrono::microseconds(16667), Clock::now());
        auto t0 = Clock::now();
        star->tick();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        engine::AudioSystem::Log log = engine::AudioSystem::takeLog();
        if (showing(main, "Welcome") || ticks > 0) {
            slowest = std::max(slowest, ms);
            if (!log.played.empty() || !log.stopped.empty()) slowestWithSound = std::max(slowestWithSound, ms);
            ++ticks;
        }
    };
    auto pressWhenThere = [&](const std::string& screen, const std::string& button) {
        for (int i = 0; i < 5000; ++i) {
            if (showing(main, screen)) {
                if (engine::DisplayObject* b = star->automation().findPressable(button)) {
                    engine::Rect r = b->stageBounds();
                    engine::Point c{r.x + r.width / 2, r.y + r.height / 2};
                    star->input().push(1, engine::TouchPhase::Began, c);
                    star->input().push(1, engine::TouchPhase::Ended, c);
                    timedTick();
                    return true;
                }
            }
            timedTick();
        }
        return false;
    };
    for (auto _ : state) {
        bool reached = pressWhenThere("Welcome", "Start spil") && pressWhenThere("gameIntro", "Start spil");
        for (int i = 0; reached && i < 600 && !showing(main, "InGame"); ++i) timedTick();
        if (!reached || !showing(main, "InGame")) {
            state.SkipWithError("the game did not start");
            break;
        }
        timedTick();  // the first game tick
    }
    state.counters["slowest_tick_ms"] = slowest;
    state.counters["slowest_sound_tick_ms"] = slowestWithSound;  // of the ticks that start or stop a sound
    state.counters["ticks"] = ticks;
    pilko.reset();
    star.reset();
}
BENCHMARK(BM_SlowestTickFrontPageToGame)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
