// The game beside a bare SDL program doing the same work, in one run, pair by pair:
//
// - frame: a stretch of play (the autoplayer's taps), frame by frame: the game ticks, and when
//   anything on the stage changed it draws the frame into the window and shows it, with the
//   texts it renders and the textures it makes; the bare loop then replays the SDL calls that
//   drawing made, as it made them (the same textures and blend modes, a copy for each picture
//   and for each gradient the software renderer copies, a fill for each solid rectangle, a
//   texture made of each size the frame made). Main-thread CPU time of each.
// - screens: the front page and the story intro drawn frame after frame (whether anything on
//   them changed or not), against the bare loop replaying each frame's calls the same way.
// - tick: one logic tick of a game in play (its taps found beforehand by the autoplayer, so
//   that its planning is not counted), against a loop that only moves the same numbers: two
//   scenes' positions, the hero's height and speed, the score, the clock.
// - start-up: the shipped program (pilko, or --game PATH) from exec to its first picture in
//   the window, against a bare program that opens the same window with the renderer the game
//   chose and shows the launch picture, both timed by the present probe (PresentProbe.cpp);
//   besides, when the front page is first drawn and when the whole house is built.
// - still screens: the shipped program's processor time, all threads, on screens where
//   nothing moves, in SDL's software renderer and in its OpenGL one.
//
// Prints min / median / worst decile / max of each and of the ratios. Needs a display; the
// figures in docs/benchmarks.md were taken under Xvfb at 1024 × 768:
//   SDL_AUDIODRIVER=dummy xvfb-run -s '-screen 0 1024x768x24' paired_bench [--reps N] [--game PATH]
//   [--only startup|tick|frame|screens|still] (--help says so)

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Autoplayer.h"
#include "BenchStats.h"
#include "ChildProcess.h"
#include "Main.h"
#include "Pilko.h"
#include "engine/Automation.h"
#include "engine/Embedded.h"
#include "engine/Engine.h"
#include "engine/sdl/RenderSupport.h"
#include "screens/InGame.h"

// Every allocation of this program is counted, to tell how many a tick makes.
namespace {
std::size_t allocations = 0;
}
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using bench::monotonicMs;
using bench::ratios;
using bench::row;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

engine::EngineOptions options(bool headless) {
    engine::EngineOptions o;
    o.headless = headless;
    o.windowed = true;
    o.windowWidth = 1024;
    o.windowHeight = 768;
    o.dataDir = std::filesystem::temp_directory_path() / ("pilko-paired-bench-" + std::to_string(::getpid()));
    return o;
}

bool inPlay(Main& main) {
    InGame* game = main.screen<InGame>();
    return game && game->visible() && !main.session().paused();
}

// ---- frame ----

// Replays one frame's recorded calls as the engine made them: the same textures with their
// blend modes, each picture a copy, each fill a fill, a gradient on the software renderer a
// copy of its worked-out pixels (as the engine draws it), and each texture the frame made
// (a text's new pixels) made as well, of its size, and let go at the end of the frame. A room
// the engine composed once and copies is drawn from its pieces, as a plain program draws it.
void bareFrame(SDL_Renderer* r, const std::vector<engine::DrawRecord>& records, Uint32 textureFormat) {
    static std::vector<Uint32> blank;
    std::vector<SDL_Texture*> made;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const engine::DrawRecord& d : records) {
        if (d.layerCopy) continue;
        auto rgb = [](engine::Color c, int shift) { return static_cast<Uint8>((c >> shift) & 0xFF); };
        switch (d.kind) {
            case engine::DrawRecord::Kind::Upload: {
                SDL_Texture* t = SDL_CreateTexture(r, textureFormat, SDL_TEXTUREACCESS_STATIC, d.src.w, d.src.h);
                blank.resize(static_cast<size_t>(d.src.w) * static_cast<size_t>(d.src.h));
                SDL_UpdateTexture(t, nullptr, blank.data(), d.src.w * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                made.push_back(t);
                break;
            }
            case engine::DrawRecord::Kind::Kept: break;  // what the engine keeps; a plain program does not
            case engine::DrawRecord::Kind::Picture:
                SDL_SetTextureBlendMode(d.texture, d.blend);
                SDL_SetTextureColorMod(d.texture, rgb(d.tint, 16), rgb(d.tint, 8), rgb(d.tint, 0));
                SDL_SetTextureAlphaMod(d.texture, d.alpha);
                if (d.degrees == 0 && !d.flipped)
                    SDL_RenderCopyF(r, d.texture, &d.src, &d.dst);
                else
                    SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, d.degrees, nullptr,
                                      d.flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
                break;
            case engine::DrawRecord::Kind::Fill:
                SDL_SetRenderDrawBlendMode(r, d.blend);
                SDL_SetRenderDrawColor(r, rgb(d.corners[0], 16), rgb(d.corners[0], 8), rgb(d.corners[0], 0), d.alpha);
                SDL_RenderFillRectF(r, &d.dst);
                break;
            case engine::DrawRecord::Kind::Gradient: {  // only where the engine draws it as geometry
                SDL_Vertex v[4];
                float xs[4] = {d.dst.x, d.dst.x + d.dst.w, d.dst.x, d.dst.x + d.dst.w};
                float ys[4] = {d.dst.y, d.dst.y, d.dst.y + d.dst.h, d.dst.y + d.dst.h};
                for (int i = 0; i < 4; ++i)
                    v[i] = {{xs[i], ys[i]},
                            {rgb(d.corners[i], 16), rgb(d.corners[i], 8), rgb(d.corners[i], 0), d.alpha},
                            {0, 0}};
                int idx[6] = {0, 1, 2, 1, 3, 2};
                SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
                break;
            }
        }
    }
    SDL_RenderPresent(r);
    for (SDL_Texture* t : made) SDL_DestroyTexture(t);
}

// One frame drawn by the engine, its SDL calls recorded, then replayed by the bare loop into
// the same window: each side's main-thread CPU is added to `game` and `bare`.
struct PairedDrawing {
    SDL_Renderer* renderer = nullptr;  // the engine's: the one window of this process
    Uint32 textureFormat = SDL_PIXELFORMAT_ARGB8888;
    std::vector<engine::DrawRecord> records;

    PairedDrawing() {
        for (Uint32 id = 1; id < 16 && !renderer; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) renderer = SDL_GetRenderer(w);
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0)
            textureFormat = info.texture_formats[0];
    }
    const std::vector<engine::DrawRecord>& draw(engine::Engine& star, std::vector<double>& game,
                                                std::vector<double>& bare) {
        records.clear();
        star.recordDrawsInto(&records);
        double t0 = threadCpuMs();
        star.drawNow();
        double t1 = threadCpuMs();
        star.recordDrawsInto(nullptr);
        bareFrame(renderer, records, textureFormat);
        double t2 = threadCpuMs();
        game.push_back(t1 - t0);
        bare.push_back(t2 - t1);
        return records;
    }
};

// A stretch of play, frame by frame as the window shows it: the game ticks (not timed; the
// tick has its own figure), then draws the frame if anything on the stage changed, its texts
// rendered and uploaded as they change, recording its calls; the bare loop then replays that
// frame's calls. Main-thread CPU of each drawing.
void frames(int count) {
    engine::Engine star(options(false));
    Pilko pilko(star);
    Main& main = pilko.root();
    Autoplayer autoplayer(main);
    autoplayer.setEnabled(true);
    // Into a game and a little way through the house, without drawing.
    int inGame = 0;
    for (int i = 0; i < 20000 && inGame < 300; ++i) {
        star.tick();
        if (inPlay(main)) ++inGame;
    }
    if (inGame < 300) {
        std::printf("frame: never got into a game\n");
        return;
    }
    for (int i = 0; i < 3; ++i) star.drawNow();  // the pictures uploaded
    PairedDrawing paired;
    if (!paired.renderer) {
        std::printf("frame: no window\n");
        return;
    }
    std::vector<double> game, bare;
    int pictures = 0, fills = 0, uploads = 0, kept = 0, layerCopies = 0, stillTicks = 0;
    for (int i = 0; i < count && inPlay(main); ++i) {
        star.tick();
        if (!star.stage().changedSinceDrawn()) {
            ++stillTicks;
            continue;
        }
        const auto& records = paired.draw(star, game, bare);
        for (const auto& d : records)
            ++(d.layerCopy                                   ? layerCopies
               : d.kind == engine::DrawRecord::Kind::Picture ? pictures
               : d.kind == engine::DrawRecord::Kind::Upload  ? uploads
               : d.kind == engine::DrawRecord::Kind::Kept    ? kept
                                                             : fills);
    }
    double n = std::max<double>(1, static_cast<double>(game.size()));
    std::printf(
        "frame (%zu frames of play drawn, %d ticks without a change; a frame: %.1f pictures, %.1f fills and "
        "gradients, %.2f textures made of texts and pictures, %.2f more made to keep; the game copies %.2f "
        "composed rooms instead of their pieces)\n",
        game.size(), stillTicks, pictures / n, fills / n, uploads / n, kept / n, layerCopies / n);
    row("game, main-thread CPU", game, "ms", 3);
    row("bare loop, main-thread CPU", bare, "ms", 3);
    row("game / bare", ratios(game, bare), "x", 3);
}

// A screen drawn again and again as the window shows it: each frame's main-thread CPU beside
// the bare loop replaying that frame's calls (whatever moves on it moves; nothing need).
void screenFrames(engine::Engine& star, const char* name, int count) {
    PairedDrawing paired;
    if (!paired.renderer) return;
    std::vector<double> game, bare;
    int uploads = 0, kept = 0;
    for (int i = 0; i < count; ++i) {
        star.tick();
        for (const auto& d : paired.draw(star, game, bare)) {
            uploads += d.kind == engine::DrawRecord::Kind::Upload;
            kept += d.kind == engine::DrawRecord::Kind::Kept;
        }
    }
    std::printf("  %s: %.2f textures made a frame of texts and pictures, %.2f more made to keep\n", name,
                uploads / static_cast<double>(count), kept / static_cast<double>(count));
    std::string what = std::string(name) + ", game";
    row(what.c_str(), game, "ms", 3);
    what = std::string(name) + ", bare loop";
    row(what.c_str(), bare, "ms", 3);
    what = std::string(name) + ", game / bare";
    row(what.c_str(), ratios(game, bare), "x", 3);
}

// The front page and the story intro (its voice playing), each drawn frame after frame.
void screens(int count) {
    engine::Engine star(options(false));
    Pilko pilko(star);
    std::istringstream script("waitfor \"Start spil\" 20000\n");
    star.automation().loadScript(script);
    for (int i = 0; i < 20000 && star.automation().beforeTick(); ++i) star.tick();
    for (int i = 0; i < 120; ++i) star.tick();  // the front page's entrance played
    std::printf("screens (%d frames each, drawn whether anything changed or not)\n", count);
    screenFrames(star, "front page", count);
    std::istringstream press("press \"Start spil\"\n");
    star.automation().clearScript();
    star.automation().loadScript(press);
    while (star.automation().beforeTick()) star.tick();
    for (int i = 0; i < 60; ++i) star.tick();
    screenFrames(star, "story intro", count);
}

// ---- tick ----

// What a tick moves, and nothing else.
struct BareNumbers {
    double left = 0, right = 1152, speed = 9, heroY = 651, rise = 0, score = 0, clockMs = 0;
};
void bareTick(BareNumbers& n, bool tap) {
    n.clockMs += engine::kTickMs;
    n.score += n.speed * 0.015;
    n.left -= n.speed;
    n.right -= n.speed;
    if (n.right <= 0) {
        n.left = n.right;
        n.right = n.left + 1152;
    }
    if (tap && n.heroY >= 651) n.rise = -20;
    n.heroY += n.rise;
    n.rise += 1;
    if (n.heroY >= 651) n.heroY = 651, n.rise = 0;
}

// Headless: the autoplayer plays until `playTicks` ticks of play have passed; prints the tick
// at which play began and every tick in which it tapped in play.
int recordTaps(int playTicks) {
    engine::Engine star(options(true));
    Pilko pilko(star);
    Main& main = pilko.root();
    Autoplayer autoplayer(main);
    std::optional<std::uint64_t> start;
    autoplayer.setTapObserver([&](engine::Point, std::uint64_t tick) {
        if (start && inPlay(main)) std::printf("tap %llu\n", static_cast<unsigned long long>(tick));
    });
    autoplayer.setEnabled(true);
    for (int i = 0; i < 100000 && (!start || star.tickCount() < *start + playTicks); ++i) {
        if (!start && inPlay(main)) {
            start = star.tickCount();
            std::printf("start %llu\n", static_cast<unsigned long long>(*start));
        }
        star.tick();
    }
    if (start) std::printf("score %.0f\n", main.session().state.totalScore);
    return start ? 0 : 1;
}

// Headless: the same game again, the autoplayer only up to the start of play and the taps
// replayed from there; blocks of 60 ticks are timed beside the bare loop.
int timeTicks(std::uint64_t start, const std::set<std::uint64_t>& taps, double expectedScore, int playTicks) {
    engine::Engine star(options(true));
    Pilko pilko(star);
    Main& main = pilko.root();
    Autoplayer autoplayer(main);
    autoplayer.setEnabled(true);
    while (star.tickCount() < start) star.tick();
    autoplayer.setEnabled(false);
    InGame& game = *main.screen<InGame>();
    constexpr int kBlock = 60;
    std::vector<double> gameUs, bareUs, news;
    BareNumbers numbers;
    while (star.tickCount() < start + playTicks && inPlay(main)) {
        std::size_t allocated = allocations;
        double t0 = threadCpuMs();
        for (int i = 0; i < kBlock; ++i) {
            if (taps.count(star.tickCount())) game.playerJumpTap();
            star.tick();
        }
        double t1 = threadCpuMs();
        news.push_back(static_cast<double>(allocations - allocated) / kBlock);
        std::uint64_t first = star.tickCount() - kBlock;
        for (int i = 0; i < kBlock; ++i) {
            bareTick(numbers, taps.count(first + i) > 0);
            asm volatile("" : : "g"(&numbers) : "memory");  // every tick's numbers really moved
        }
        double t2 = threadCpuMs();
        gameUs.push_back((t1 - t0) * 1000 / kBlock);
        bareUs.push_back((t2 - t1) * 1000 / kBlock);
    }
    for (double g : gameUs) std::printf("game %.4f\n", g);
    for (double b : bareUs) std::printf("bare %.4f\n", b);
    for (double n : news) std::printf("new %.4f\n", n);
    std::printf("match %d\n", main.session().state.totalScore == expectedScore || !inPlay(main) ? 1 : 0);
    return 0;
}

// ---- child processes ----

std::string self;
// The shipped game timed for start-up and still screens (--game PATH: another build of it).
std::string shippedGame = PILKO_BENCH_GAME;

// Runs this program with `args`; returns what it printed and when (monotonic ms) it was started.
std::pair<std::string, double> child(const std::vector<std::string>& args) {
    bench::ChildRun run = bench::runChild(self, args);
    return {run.output, run.startedMs};
}

std::optional<double> value(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    for (std::string k; in >> k;) {
        double v = 0;
        if (!(in >> v)) break;
        if (k == key) return v;
    }
    return std::nullopt;
}

void ticks(int playTicks) {
    auto [recorded, unused] = child({"--record-taps", std::to_string(playTicks)});
    (void)unused;
    std::optional<double> start = value(recorded, "start"), score = value(recorded, "score");
    if (!start || !score) {
        std::printf("tick: the autoplayer never got into a game\n");
        return;
    }
    std::vector<std::string> args{"--time-ticks", std::to_string(playTicks), std::to_string(*start),
                                  std::to_string(*score)};
    std::istringstream in(recorded);
    int taps = 0;
    for (std::string k, v; in >> k >> v;)
        if (k == "tap") args.push_back(v), ++taps;
    auto [timed, unused2] = child(args);
    (void)unused2;
    std::vector<double> game, bare, news;
    std::istringstream t(timed);
    for (std::string k; t >> k;) {
        double v = 0;
        t >> v;
        if (k == "game") game.push_back(v);
        if (k == "bare") bare.push_back(v);
        if (k == "new") news.push_back(v);
    }
    std::printf("tick (%zu blocks of 60 ticks of play, %d jumps; replayed %s)\n", game.size(), taps,
                value(timed, "match").value_or(0) == 1 ? "as recorded" : "DIFFERENTLY from the recording");
    row("game tick, CPU", game, "us", 3);
    row("bare loop tick, CPU", bare, "us", 4);
    row("game / bare", ratios(game, bare), "x", 0);
    row("game: allocations per tick", news, "", 2);
}

// In a window: prints when (monotonic ms) the first picture was shown, when the front page
// was first drawn and when the whole house was built.
int startupGame() {
    Main* main = nullptr;
    engine::Engine* running = nullptr;
    int presents = 0;
    bool frontDrawn = false;
    engine::EngineOptions o = options(false);
    o.onPresent = [&] {
        double now = monotonicMs();
        if (++presents == 1) std::printf("first %.3f\n", now);
        if (main && !frontDrawn) {
            frontDrawn = true;
            std::printf("front %.3f\n", now);
        }
        if (main && main->_GameLoad == 22 && main->_GameLoad1 == 1) {
            std::printf("house %.3f\n", now);
            std::fflush(stdout);
            running->quit(0);
        }
    };
    engine::Engine star(o);
    running = &star;
    Pilko pilko(star);
    main = &pilko.root();
    return star.run();
}

// The bare program: the same window and renderer, the launch picture, shown.
int startupBare() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                     SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    const engine::EmbeddedFile* f = engine::findEmbedded("launch.png");
    if (!w || !r || !f) return 1;
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(f->bytes.data(), static_cast<int>(f->bytes.size())), 1);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    SDL_RenderPresent(r);
    std::printf("first %.3f\n", monotonicMs());
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}

// Exec to the first picture shown, of `program` with `args`, timed by the present probe.
std::optional<double> firstPresent(const std::string& program, const std::vector<std::string>& args) {
    setenv("LD_PRELOAD", PILKO_BENCH_PROBE, 1);
    bench::ChildRun run = bench::runChild(program, args);
    unsetenv("LD_PRELOAD");
    if (auto v = value(run.output, "presented")) return *v - run.startedMs;
    return std::nullopt;
}

// The renderer the game gets here ("software", "opengl", ...), as its --version --verbose says.
std::string gameRenderer() {
    std::string said = bench::runChild(shippedGame, {"--version", "--verbose"}).output;
    size_t at = said.find("renderer: ");
    if (at == std::string::npos) return {};
    std::istringstream words(said.substr(at + 10));
    std::string name;
    words >> name;
    return name;
}

void startup(int reps) {
    std::vector<double> game, bare, front, house;
    const std::string data = options(true).dataDir.string();
    // The bare window draws with the renderer the game chose (unless one is asked for by name).
    const std::string renderer = gameRenderer();
    const bool named = std::getenv("SDL_RENDER_DRIVER") != nullptr;
    for (int i = 0; i < reps + 1; ++i) {  // the first pair warms the disk cache and is not counted
        auto g = firstPresent(shippedGame, {"--windowed", "1024x768", "--data-dir", data});
        if (!named) setenv("SDL_RENDER_DRIVER", renderer.c_str(), 1);
        auto b = firstPresent(self, {"--startup-bare"});
        if (!named) unsetenv("SDL_RENDER_DRIVER");
        auto [in, inStart] = child({"--startup-game"});
        if (i == 0) continue;
        if (g) game.push_back(*g);
        if (b) bare.push_back(*b);
        if (auto v = value(in, "front")) front.push_back(*v - inStart);
        if (auto v = value(in, "house")) house.push_back(*v - inStart);
    }
    std::printf("start-up (%d pairs, from exec; renderer %s)\n", reps, renderer.c_str());
    row("game (pilko): first picture shown", game, "ms", 1);
    row("bare window: launch picture shown", bare, "ms", 1);
    row("game / bare", ratios(game, bare), "x", 3);
    row("game: front page drawn", front, "ms", 1);
    row("game: whole house built", house, "ms", 1);
}
// ---- still screens ----

// Processor time of every thread of the process, in milliseconds (the scheduler's own count,
// in nanoseconds: the clock ticks of /proc/PID/stat are too coarse for a still screen).
double processCpuMs(pid_t pid) {
    double ns = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

// The shipped game in a window, led by a script to a screen where nothing moves and left
// there; its processor time is read once a second for `seconds` seconds, in each renderer.
void stillScreens(int seconds) {
    struct Screen {
        const char* name;
        const char* script;
    } screens[] = {
        {"front page", ""},
        {"hub", "wait 120\npress firstHelpBtn\n"},
        {"information page", "wait 120\npress firstHelpBtn\nwait 30\npress giftBtn0000\n"},
        {"story intro, voice ended", "wait 120\npress \"Start spil\"\nwait 30\npress readLoudBtnStop\n"},
        {"pause overlay", "wait 120\npress \"Start spil\"\nwait 30\npress \"Start spil\"\nwait 100\nkey p\n"},
    };
    const std::filesystem::path dir = options(true).dataDir;
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "still.pilko").string();
    std::printf("still screens (processor time of the whole game in a window, %d one-second samples, after 6 s)\n",
                seconds);
    for (const char* renderer : {"software", "opengl"}) {
        for (const Screen& s : screens) {
            std::ofstream(script) << s.script << "wait 1000000\n";
            std::vector<std::string> words{shippedGame,  "--windowed", "1024x768", "--data-dir",
                                           dir.string(), "--script",   script};
            std::vector<char*> argv;
            for (auto& w : words) argv.push_back(w.data());
            argv.push_back(nullptr);
            setenv("SDL_RENDER_DRIVER", renderer, 1);
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            int rc = posix_spawn(&pid, words[0].c_str(), &quiet, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&quiet);
            unsetenv("SDL_RENDER_DRIVER");
            if (rc != 0) continue;
            usleep(6'000'000);
            std::vector<double> percent;
            double last = processCpuMs(pid);
            for (int i = 0; i < seconds; ++i) {
                usleep(1'000'000);
                double now = processCpuMs(pid);
                percent.push_back((now - last) / 10.0);
                last = now;
            }
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            std::string what = std::string(s.name) + ", " + renderer;
            row(what.c_str(), percent, "% of a core", 1);
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (!a.empty() && a[0] == "--record-taps") return recordTaps(std::stoi(a.at(1)));
        if (!a.empty() && a[0] == "--time-ticks") {
            std::set<std::uint64_t> taps;
            for (size_t i = 4; i < a.size(); ++i) taps.insert(std::stoull(a[i]));
            return timeTicks(std::stoull(a.at(2)), taps, std::stod(a.at(3)), std::stoi(a.at(1)));
        }
        if (!a.empty() && a[0] == "--startup-game") return startupGame();
        if (!a.empty() && a[0] == "--startup-bare") return startupBare();
        if (!a.empty() && (a[0] == "--help" || a[0] == "-h")) {
            std::printf(
                "usage: paired_bench [--reps N] [--game PATH] [--only SECTION]\n"
                "  --reps N        repetitions of each figure (default 10)\n"
                "  --game PATH     the shipped program timed for start-up and still screens (default %s)\n"
                "  --only SECTION  one section: startup, tick, frame, screens or still\n"
                "Needs a display, e.g. SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24' paired_bench\n",
                PILKO_BENCH_GAME);
            return 0;
        }
        int reps = 10;
        std::string only;
        for (size_t i = 0; i + 1 < a.size(); i += 2) {
            if (a[i] == "--reps") reps = std::stoi(a[i + 1]);
            if (a[i] == "--game") shippedGame = a[i + 1];
            if (a[i] == "--only") only = a[i + 1];
        }
        auto wanted = [&](const char* section) { return only.empty() || only == section; };
        std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as it is measured
        std::printf("paired benchmark: %d repetitions\n", reps);
        if (wanted("startup")) startup(reps);
        if (wanted("tick")) ticks(3600);
        if (wanted("frame")) frames(reps * 60);
        if (wanted("screens")) screens(reps * 30);
        if (wanted("still")) stillScreens(reps);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "paired_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
