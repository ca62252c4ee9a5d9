#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestSupport.h"
#include "engine/Automation.h"
#include "engine/Button.h"
#include "engine/Quad.h"

using namespace engine;

TEST(Script, SplitsWordsAndQuotedNames) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"wait 10", {"wait", "10"}},
        {"  press   \"Til forsiden\"  ", {"press", "Til forsiden"}},
        {"touch 1 began 10 20", {"touch", "1", "began", "10", "20"}},
        {"press \"open", {}},
        {"", {}},
    };
    // Quotes keep a name with spaces as one word and are dropped themselves. A quote left open
    // empties the whole result, so the words before it are not used either.
    for (const Case& c : cases) EXPECT_EQ(splitCommand(c.line), c.words) << c.line;
}

namespace {
// Gives back the engine's exit status: 0 for a script that ended or quit, 2 for one stopped by a
// bad line.
int runScript(Engine& e, const std::string& text) {
    std::istringstream in(text);
    e.automation().loadScript(in);
    return e.run();
}
}  // namespace

TEST(Script, BadLinesStopWithStatusTwo) {
    const char* bad[] = {"wait x\n", "tap 1\n", "fly away\n", "press nothing-here\n", "autoplay on\n", "key q\n",
                         "touch 1 hover 2 3\n", "wait 1.5\n", "button x\n", "button\n", "key backtab\n",
                         // numbers out of range, not finite, or not whole words
                         "wait 1e19\n", "wait 99999999999\n", "wait -1\n", "wait 5x\n", "wait \"\"\n",
                         "touch 1e19 began 1 2\n", "touch 4294967296 began 1 2\n", "touch 1.5 began 1 2\n",
                         "tap 1e400 2\n", "tap nan 1\n", "tap 1 inf\n", "tap 1e300 1\n", "touch 1 began 2 -1e9\n",
                         "waitfor\n", "waitfor playBtn x\n", "waitfor playBtn -1\n", "waitfor playBtn 5 6\n"};
    for (const char* line : bad) {
        auto e = testing_support::headlessEngine();
        EXPECT_EQ(runScript(*e, std::string("wait 2\n") + line + "wait 5\n"), 2) << line;
        EXPECT_EQ(e->tickCount(), 2u) << "stops at the bad line: " << line;
    }
}

TEST(Script, AnEchoedBadLineCannotDriveTheTerminal) {
    auto e = testing_support::headlessEngine();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runScript(*e,
                        "wait 1\nfly \x1b[2J\x07"
                        "away\r\n"),
              2);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("script line 2"), std::string::npos) << said;
    EXPECT_NE(said.find("fly \\x1b[2J\\x07away\\x0d"), std::string::npos) << said;
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](char c) { return c != '\n' && std::iscntrl(static_cast<unsigned char>(c)); }),
              0);
}

// A file, a FIFO or a pipe (the shell's <(…)) is a script, read to its end; a folder, a device
// or a missing file is not, and says why.
TEST(Script, AFileAFifoOrAPipeIsAScriptAFolderOrADeviceIsNot) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pilko-script-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "good.pilko") << "wait 3\n";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "good.pilko", dir / "link.pilko");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ASSERT_EQ(::write(pipeFds[1], "wait 3\n", 7), 7);
    ::close(pipeFds[1]);
    // The FIFO's writer comes when the game opens it to read, as a shell's would.
    std::thread fifoWriter([&] { std::ofstream(dir / "fifo") << "wait 1\nwait 2\n"; });
    struct Case {
        std::filesystem::path path;
        const char* refused;  // why, or nullptr: read, and it runs three ticks
    };
    const Case cases[] = {
        {dir / "good.pilko", nullptr},
        {dir / "link.pilko", nullptr},
        {dir / "fifo", nullptr},
        {"/dev/fd/" + std::to_string(pipeFds[0]), nullptr},
        {dir, "it is a folder"},
        {dir / "missing.pilko", "No such file"},
        {"/dev/zero", "neither a file nor a pipe"},
    };
    for (const Case& c : cases) {
        auto e = testing_support::headlessEngine();
        std::optional<std::string> error = e->automation().loadScript(c.path.string());
        if (c.refused) {
            ASSERT_TRUE(error) << c.path;
            EXPECT_NE(error->find(c.refused), std::string::npos) << c.path << ": " << *error;
        } else {
            ASSERT_FALSE(error) << c.path << ": " << *error;
            EXPECT_EQ(e->run(), 0) << c.path;
            EXPECT_EQ(e->tickCount(), 3u) << c.path;
        }
    }
    fifoWriter.join();
    ::close(pipeFds[0]);
    std::filesystem::remove_all(dir);
}

TEST(Script, WaitsCommentsAndQuit) {
    auto e = testing_support::headlessEngine();
    EXPECT_EQ(runScript(*e, "# a comment\nwait 3 # three ticks\n\nwait 2\n"), 0);
    EXPECT_EQ(e->tickCount(), 5u);
    // Five ticks at 60 a second make 5 * 1000 / 60, about 83.3 ms, whatever real time has passed.
    EXPECT_NEAR(e->clock().timerMs(), 5 * 1000.0 / 60.0, 1e-9);
    auto q = testing_support::headlessEngine();
    EXPECT_EQ(runScript(*q, "wait 1\nquit\nwait 100\n"), 0);
    // The quit ends the run after the first tick, so the wait of 100 is not reached.
    EXPECT_EQ(q->tickCount(), 1u);
}

TEST(Script, KeyAndButtonCommandsArriveAsKeysOnTheStage) {
    auto e = testing_support::headlessEngine();
    std::vector<std::string> seen;
    e->stage().on<KeyEvent>(event_type::kKeyDown, [&](KeyEvent& k) { seen.push_back(k.key()); });
    EXPECT_EQ(runScript(*e, "key tab\nkey left\nbutton a\nbutton start\nbutton down\nkey down\nwait 1\n"), 0);
    // Gamepad buttons arrive as key events with the prefix "button_", which keeps the button
    // "down" apart from the arrow key "down".
    EXPECT_EQ(seen, (std::vector<std::string>{"tab", "left", "button_a", "button_start", "button_down", "down"}));
}

TEST(Script, PressTapsTheVisibleButtonByNameOrLabelAndShotDrawsTheStage) {
    auto e = testing_support::headlessEngine();
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe btn0000 0 0 200 100\n");
    auto* bg = e->stage().add<Quad>(1024, 768, 0x00FF00);
    bg->setName("greenBg");
    // Has the same label as the visible button and is added before it, so a search that took the
    // first match without looking at visibility would press this one.
    auto* hidden = e->stage().add<Button>(*atlas->getTexture("btn0000"), "Videre");
    hidden->setVisible(false);
    auto* shown = e->stage().add<Button>(*atlas->getTexture("btn0000"), "Videre");
    shown->setName("playBtn");
    shown->setPosition(400, 300);
    int presses = 0;
    shown->addEventListener(event_type::kTriggered, [&](Event&) { ++presses; });
    hidden->addEventListener(event_type::kTriggered, [&](Event&) { ADD_FAILURE() << "hidden button pressed"; });
    // The script looks for buttons and the dump for objects in the screens named here; the test
    // has no screens of its own and gives the stage.
    e->automation().setVisibleScreens([&] { return std::vector<DisplayObject*>{&e->stage()}; });
    e->automation().addSection("main", [] { return nlohmann::json{{"firstTime", true}}; });

    std::string shot = std::filesystem::temp_directory_path() / ("pilko-shot-" + std::to_string(::getpid()) + ".png");
    testing::internal::CaptureStdout();
    // Presses once by label and once by name, with a tick after each, which is why the dump
    // reports tick 2.
    int status = runScript(*e, "press Videre\nwait 1\npress playBtn\nwait 1\ndump\nshot " + shot + "\n");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(presses, 2);

    auto dump = nlohmann::json::parse(out);
    EXPECT_EQ(dump["tick"], 2);
    EXPECT_EQ(dump["main"]["firstTime"], true);
    // The green quad is visible and named but has no kind, and the other button is hidden, so one
    // entry is left.
    ASSERT_EQ(dump["ui"].size(), 1u) << "only visible, named objects of a kind: " << dump["ui"].dump();
    EXPECT_EQ(dump["ui"][0]["name"], "playBtn");
    EXPECT_EQ(dump["ui"][0]["kind"], "button");
    EXPECT_EQ(dump["ui"][0]["text"], "Videre");
    EXPECT_EQ(dump["ui"][0]["x"], 400);
    // The frame is 200 pixels wide in the atlas and 100 units on the stage.
    EXPECT_EQ(dump["ui"][0]["w"], 100);

    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1024);
    EXPECT_EQ(png->h, 768);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        Uint8 r, g, b, a;
        // The pitch is in bytes and a pixel takes four, so pitch / 4 is the number of pixels from
        // one row to the next.
        SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r, &g, &b, &a);
        return std::array<int, 3>{r, g, b};
    };
    EXPECT_EQ(pixel(10, 10), (std::array<int, 3>{0, 255, 0})) << "background";
    // The button's corner is at (400, 300), so this point lies 4 units inside it.
    EXPECT_EQ(pixel(404, 304), (std::array<int, 3>{255, 0, 0})) << "the red button, beside its label";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(shot);
}

// What a script is told about the buttons it reaches for: a button whose centre lies off the
// stage cannot be pressed (a touch there is dropped), and waitfor waits, tick by tick, for a
// button to be shown and fails with its line once its ticks are over.
TEST(Script, PressAndWaitforReachOnlyWhatATouchCanReach) {
    struct Case {
        const char* script;
        int status;
        unsigned ticks;
        const char* said;  // on standard error, or nullptr: nothing
        int presses;
    };
    const Case cases[] = {
        {"press edgeBtn\n", 2, 0, "script line 1: the centre of edgeBtn lies off the stage", 0},
        {"press playBtn\nwait 1\n", 0, 1, nullptr, 1},
        {"waitfor playBtn\npress playBtn\nwait 1\n", 0, 1, nullptr, 1},       // there already: no tick passes
        {"waitfor laterBtn 20\npress laterBtn\nwait 1\n", 0, 7, nullptr, 1},  // shown in the sixth tick
        {"wait 1\nwaitfor laterBtn 3\n", 2, 4, "script line 2: waitfor: nothing named laterBtn after 3 ticks", 0},
    };
    for (const Case& c : cases) {
        auto e = testing_support::headlessEngine();
        auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe btn0000 0 0 200 100\n");
        auto* edge = e->stage().add<Button>(*atlas->getTexture("btn0000"), "Om");
        edge->setName("edgeBtn");
        edge->setPosition(990, 700);  // 100 wide: its centre (1040, 725) beyond the stage's right edge
        auto* play = e->stage().add<Button>(*atlas->getTexture("btn0000"), "Spil");
        play->setName("playBtn");
        auto* later = e->stage().add<Button>(*atlas->getTexture("btn0000"), "Senere");
        later->setName("laterBtn");
        later->setPosition(300, 300);
        later->setVisible(false);
        int presses = 0;
        for (Button* b : {edge, play, later}) b->addEventListener(event_type::kTriggered, [&](Event&) { ++presses; });
        e->stage().addEventListener(event_type::kEnterFrame, [&](Event&) {
            if (e->tickCount() == 5) later->setVisible(true);  // five ticks done
        });
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runScript(*e, c.script), c.status) << c.script;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(e->tickCount(), c.ticks) << c.script;
        EXPECT_EQ(presses, c.presses) << c.script;
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << c.script << said;
        } else {
            EXPECT_EQ(said, "") << c.script;
        }
    }
}

// A shot writes a regular file, created or replaced; it never writes through a link, into a
// device or into a folder that takes no new files, and a shot that cannot be written fails
// its line.
TEST(Script, AShotWritesOnlyARegularFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pilko-shot-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "old.png") << "old";
    std::ofstream(dir / "victim") << "precious";
    std::filesystem::create_symlink(dir / "victim", dir / "link.png");
    struct Case {
        std::string file;
        const char* refused;  // why, or nullptr: written
    };
    const Case cases[] = {
        {(dir / "new.png").string(), nullptr},
        {(dir / "old.png").string(), nullptr},
        {(dir / "link.png").string(), "is not a regular file"},
        {"/dev/full", "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {dir.string(), "is not a regular file"},
        {"/proc/self/comm", "cannot create"},
        {(dir / "no" / "such.png").string(), "cannot create"},
    };
    for (const Case& c : cases) {
        auto e = testing_support::headlessEngine();
        ::testing::internal::CaptureStderr();
        const int status = runScript(*e, "wait 1\nshot \"" + c.file + "\"\n");
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (c.refused) {
            EXPECT_EQ(status, 2) << c.file;
            EXPECT_NE(said.find("script line 2: shot: "), std::string::npos) << c.file << ": " << said;
            EXPECT_NE(said.find(c.refused), std::string::npos) << c.file << ": " << said;
        } else {
            EXPECT_EQ(status, 0) << c.file << ": " << said;
            SDL_Surface* png = IMG_Load(c.file.c_str());
            ASSERT_NE(png, nullptr) << c.file;
            EXPECT_EQ(png->w, 1024);
            SDL_FreeSurface(png);
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(c.file))) << c.file;
        }
    }
    std::ifstream victim(dir / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "precious") << "a link's target";
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "left behind: " << entry.path();
    std::filesystem::remove_all(dir);
}

// Four ticks are made, two of them while stopped. The tick counter takes all four, but the quad
// sees just the first and the last.
TEST(Engine, StoppedEngineGivesNoTicksOrInputButKeepsCounting) {
    auto e = testing_support::headlessEngine();
    int frames = 0, touches = 0;
    auto* q = e->stage().add<Quad>(1024, 768);
    q->addEventListener(event_type::kEnterFrame, [&](Event&) { ++frames; });
    q->addEventListener(event_type::kTouch, [&](Event&) { ++touches; });
    e->tick();
    e->stop();
    // Queued between stop() and start(); it must not turn up as a late touch in the tick after the
    // restart.
    e->input().push(1, TouchPhase::Began, {5, 5});
    e->tick();
    e->tick();
    e->start();
    e->tick();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(touches, 0) << "input queued while stopped is dropped";
    EXPECT_EQ(e->tickCount(), 4u);
}

TEST(Engine, DeactivateAndActivateNoticesAreSentOnceEach) {
    auto e = testing_support::headlessEngine();
    std::vector<std::string> seen;
    e->nativeStage().addEventListener(event_type::kDeactivate, [&](Event&) { seen.push_back("off"); });
    e->nativeStage().addEventListener(event_type::kActivate, [&](Event&) { seen.push_back("on"); });
    e->notifyActivate();  // already active
    e->notifyDeactivate();
    e->notifyDeactivate();
    e->notifyActivate();
    // Four calls give two notices: the engine starts out active, so the first call changes
    // nothing, and the repeated deactivation is swallowed.
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on"}));
}
