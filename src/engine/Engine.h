#pragma once
// The running app: window or offscreen surface, the 1024 × 768 stage fitted into it, the
// fixed 60 Hz frame tick, input, the platform services and the automation script.
//
// Within a tick: queued touches and keys first, then the frame notice through the display
// tree (a container before its children, in child order), then what its listeners asked to
// run after it (afterFrameNotice), then tweens, deferred calls and animations, then the
// end-of-sound check.
//
// With a window, one pass of the loop (runFrame) runs the ticks that are due, then loading
// steps within a time budget, then draws, but only when something shown on the stage changed
// (or the window needs its picture again), and no more often than the display refreshes: a
// still screen is ticked but not drawn. Between passes the loop waits for the window's events
// until the next tick is due.
//
// Game code reaches the running engine through Engine::current(); tests make a headless one.
// The window, the renderer, the audio device and the decoders are SDL's, behind sdl/: no
// header the game includes names an SDL type.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Clock.h"
#include "Event.h"
#include "Focus.h"
#include "Font.h"
#include "Geometry.h"
#include "Juggler.h"
#include "Stage.h"
#include "TextMirror.h"
#include "Touch.h"

namespace engine {

class AudioSystem;
class Automation;
struct DrawRecord;
class OffscreenCamera;
class StoreFolder;
class Window;
// Closes what the backend opened (sdl/EngineWindow.cpp), whose types the engine's core does
// not see.
struct BackendClose {
    void operator()(Window* window) const;
    void operator()(OffscreenCamera* camera) const;
};

// The "showAll" fit: one uniform factor, centred; the strips left over stay empty.
struct Viewport {
    double x = 0, y = 0, width = 0, height = 0;
    double factor = 1;  // device pixels per stage unit
};
Viewport fitShowAll(double stageWidth, double stageHeight, double screenWidth, double screenHeight);

// How the window stands: full screen, or a window of the given size in points (kept while full
// screen, for the way back).
struct WindowMode {
    bool fullScreen = true;
    int width = 1024, height = 768;
    bool operator==(const WindowMode&) const = default;
};

// Which video driver and renderer a window on this machine is drawn with, and why, one line
// each; found with a hidden window, before any engine runs.
std::string describeWindow();

struct EngineOptions {
    bool headless = false;  // offscreen software rendering, virtual clocks, no audio device
    bool windowed = false;  // a resizable window instead of full screen
    int windowWidth = 1024;
    int windowHeight = 768;
    bool windowSizeAsked = false;  // given by the player: refused when larger than the display
    std::string title = "Pilko Grabsnut";
    // How the desktop knows the window (X11 class, Wayland app id): the desktop entry's name.
    std::string windowClass = "dk.hjertebo.PilkoGrabsnut";
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::string scriptPath;         // empty: no script; "-": standard input
    // Called right after each picture is shown in the window (benchmarks time start-up with it).
    std::function<void()> onPresent;
};

class Engine {
public:
    static constexpr double kStageWidth = 1024;
    static constexpr double kStageHeight = 768;

    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine made last and not yet destroyed.
    static Engine& current();

    Stage& stage() { return stage_; }
    Juggler& juggler() { return juggler_; }
    TouchInput& input() { return input_; }
    // Keyboard and controller access to the buttons on the stage.
    FocusRing& focus() { return focus_; }
    const Clock& clock() const { return *clock_; }
    Automation& automation() { return *automation_; }
    const EngineOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }

    // Where the stage is drawn, in device pixels (renderer output, not window points).
    const Viewport& viewport() const { return viewport_; }
    // The stage's width in device pixels when fitted into the output turned to its wider side:
    // a phone held upright is turned to play, so pictures are chosen for that.
    double widestStageWidth() const;

    // The operating system's "deactivate" and "activate" notices are dispatched here.
    EventDispatcher& nativeStage() { return nativeStage_; }
    void notifyDeactivate();
    void notifyActivate();

    // A stopped engine gives display objects no frame ticks and no input.
    void start() { running_ = true; }
    void stop();
    bool running() const { return running_; }

    // The window's icon (a PNG); nothing happens without a window.
    void setWindowIcon(std::span<const std::byte> png);
    // The window's mode now (headless: as the options ask), and a change of it (nothing
    // happens without a window).
    WindowMode windowMode() const;
    void setWindowMode(const WindowMode& mode);

    // A key from the window or a script: Ctrl+Q ("ctrl_q") ends the run at once, any other
    // goes to the stage at the next tick.
    void pressKey(const std::string& name);
    // The window's close: the listeners of kCloseRequest on nativeStage() decide what
    // happens; with none, the run ends.
    void requestClose();

    // Platform services.
    void openUrl(const std::string& url);  // in the system browser; headless only records it
    std::vector<std::string> takeOpenedUrls();

    // The engine running now, or nullptr (a display object outliving its engine asks).
    static Engine* currentIfAny();

    // One frame tick.
    void tick();
    std::uint64_t tickCount() const { return ticks_; }
    // The milliseconds of the clock the running tick stands for: one frame tick, and after a
    // stall the first tick of the catch-up also carries the time the loop dropped rather than
    // tick through. Headless always one frame tick.
    double tickMs() const { return tickMs_; }
    // `call` runs when the frame notice that runs now has reached every listener, before the
    // tweens and deferred calls of the tick; at once when none runs. What a listener asks for
    // that changes the tree's shape (a screen shown in place of another) thus waits for the
    // notice to end, and every listener of one notice sees the same tree.
    void afterFrameNotice(std::function<void()> call);
    // Runs frames until quit() or the script ends; returns the exit status. Each host has its
    // own (sdl/Desktop.cpp; in a web page sdl/Browser.cpp, where the page's event loop runs the frames).
    int run();
    void quit(int status);
    bool quitting() const { return quit_; }
    // One pass of the windowed loop: input, the ticks now due (at most a few after a stall),
    // loading steps within the frame's budget, and a drawing if the stage changed since the
    // last one and the refresh rate allows. run() calls it in a loop; a host with its own frame callback calls it once
    // a frame instead.
    void runFrame();
    // How long until runFrame has something to do, in milliseconds (0: at once).
    double msUntilNextFrame() const;
    // Draws the stage into the window and shows it now (the launch picture, before the
    // loop starts). Nothing happens without a window.
    void drawNow();
    // Drawings shown in the window so far.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // While set, every rectangle drawn in the window is also recorded (benchmarks replay a
    // frame from these; see sdl/Renderer.h).
    void recordDrawsInto(std::vector<DrawRecord>* records);
    // Time a windowed frame may spend on loading steps after its ticks.
    static constexpr double kLoadingBudgetMs = 12;

    // Draws the stage into a 1024 × 768 PNG, the regular file `file` (created or replaced; see
    // writeRegularFile). Nothing when written, otherwise why not.
    std::optional<std::string> saveShot(const std::filesystem::path& file);
    // Draws any display object (for example one room) into a PNG of the given size.
    std::optional<std::string> saveShot(DisplayObject& object, int width, int height,
                                        const std::filesystem::path& file);

    // The page's side, in a web page only (sdl/Browser.cpp). A pointer phase at a point of the
    // canvas in CSS pixels.
    void browserPointer(int id, TouchPhase phase, double cssX, double cssY);
    // Headless: runs the script's ticks for up to budgetMs of real time.
    void browserScriptStep(double budgetMs);
    // Tells the page that the script has ended, with its status, and forgets it.
    void browserScriptEnded();
    // Hands the page the screen shown and its text (TextMirror.h) when either has changed.
    void browserShareText();

private:
    // The host's way to open an address: the system browser, or a new tab of the web page.
    void openUrlInHost(const std::string& url);
    // The platform, the offscreen camera and (with a window) the window: sdl/EngineWindow.cpp.
    void openBackend();
    static std::filesystem::path defaultDataFolder();
    // Hands what the window reports to the stage, the input and the loop.
    void pollWindow();
    class HeardFromWindow;
    void refit();
    void render();
    void runLoadingSteps();

    EngineOptions options_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    Stage stage_{kStageWidth, kStageHeight};
    Juggler juggler_;
    TouchInput input_;
    FocusRing focus_{stage_, input_};
    EventDispatcher nativeStage_;
    std::unique_ptr<Automation> automation_;
    std::unique_ptr<Window, BackendClose> window_;  // none headless
    std::unique_ptr<OffscreenCamera, BackendClose> camera_;
    std::unique_ptr<AudioSystem> audio_;
    FontRegistry fonts_;  // the text fields find their fonts here
    std::unique_ptr<StoreFolder> stores_;
    Viewport viewport_;
    std::vector<std::string> openedUrls_;
    std::uint64_t ticks_ = 0;
    std::uint64_t framesDrawn_ = 0;
    bool inFrameNotice_ = false;
    double tickMs_ = kTickMs;
    std::vector<std::function<void()>> afterFrameNotice_;
    // Pacing of the windowed loop, on the real clock.
    double lastPassMs_ = -1;  // when runFrame last counted time (-1: not yet)
    double pendingMs_ = 0;    // time not yet turned into ticks
    double lastDrawMs_ = -1e9;
    double drawIntervalMs_ = 0;  // 0 when vsync paces the drawing
    bool needsDraw_ = true;      // the stage changed (or the window was exposed) since the last drawing
    bool running_ = true;
    bool active_ = true;
    bool quit_ = false;
    int exitStatus_ = 0;
    // What the page was last handed (browserShareText).
    std::string sharedScreen_;
    std::vector<MirrorEntry> sharedText_;
};

}  // namespace engine
