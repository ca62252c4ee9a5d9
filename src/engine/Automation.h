#pragma once
// Driving the game without a person: the script commands and the state dump of the
// automation contract (docs/automation.md).
//
// The engine calls beforeTick() before every frame tick; it runs script commands until one
// needs frames to pass (wait, waitfor) or the script ends.

#include <functional>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptWords.h"

namespace engine {

class DisplayObject;
class Engine;

class Automation {
public:
    explicit Automation(Engine& engine);

    // Reads the script from a file, or from standard input for "-". A regular file, a FIFO or
    // a pipe (the shell's <(…)) is read to its end; a folder or a device is refused. Nothing
    // when read, otherwise why not.
    std::optional<std::string> loadScript(const std::string& path);
    void loadScript(std::istream& in);
    bool hasScript() const { return !lines_.empty() || loaded_; }
    // Forgets the script and how it ended, as if none had been given (the browser's page runs
    // one script after another).
    void clearScript();
    // Runs commands up to the next wait (or while a waitfor waits). False when the script has ended (exitStatus tells
    // how).
    bool beforeTick();
    int exitStatus() const { return exitStatus_; }

    // A part of the dump, filled by whoever owns that state ("main", "game", ...). A part that
    // only exists at times returns a discarded value (json::value_t::discarded) when absent.
    void addSection(const std::string& key, std::function<nlohmann::json()> fill);
    // The screens shown now, bottom to top; their names are their class names.
    void setVisibleScreens(std::function<std::vector<DisplayObject*>()> screens);
    // Turns the autoplayer on or off; without one, "autoplay" commands fail.
    void setAutoplayer(std::function<void(bool)> autoplay);
    // Extra state for the "sounds" key (for example whether music plays).
    void setSoundState(std::function<nlohmann::json()> state);

    nlohmann::json dump();
    // The class name of the screen on top (the dump's "screen"); empty before the first.
    std::string screenShown() const;
    // The visible, touchable object named `name` (or labelled so), topmost first; nullptr if none.
    DisplayObject* findPressable(const std::string& name);

private:
    bool execute(const std::string& line, int number);
    bool fail(int number, const std::string& reason);
    void tapAt(double x, double y);

    static constexpr long kWaitForTicks = 600;  // how long a waitfor waits when it does not say
    static constexpr size_t kMaxScriptBytes = 16 << 20;

    // A waitfor that has not found its object yet.
    struct WaitFor {
        std::string name;
        long ticks, ticksLeft;
        int line;
    };

    Engine& engine_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    long waitTicks_ = 0;
    std::optional<WaitFor> waitFor_;
    bool loaded_ = false;
    int exitStatus_ = 0;
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> sections_;
    std::function<std::vector<DisplayObject*>()> screens_;
    std::function<void(bool)> autoplay_;
    std::function<nlohmann::json()> soundState_;
};

}  // namespace engine
