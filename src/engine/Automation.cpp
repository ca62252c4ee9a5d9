#include "Automation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <sstream>

#include "Audio.h"
#include "Button.h"
#include "Container.h"
#include "Engine.h"

namespace engine {

Automation::Automation(Engine& engine) : engine_(engine) {}

std::optional<std::string> Automation::loadScript(const std::string& path) {
    if (path == "-") {
        loadScript(std::cin);
        return std::nullopt;
    }
    // A FIFO is opened as any reader opens one: waiting for its writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    std::optional<std::string> error;
    if (::fstat(fd, &st) != 0)
        error = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        error = "it is a folder";
    else if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
        error = "it is neither a file nor a pipe";
    std::string text;
    for (char buf[4096]; !error;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = std::strerror(errno);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > kMaxScriptBytes) error = "it is larger than 16 MiB";
    }
    ::close(fd);
    if (error) return error;
    std::istringstream in(text);
    loadScript(in);
    return std::nullopt;
}

// Lines are appended and next_ stays, so without clearScript() a second script follows the first
// and its line numbers count on from there.
void Automation::loadScript(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) lines_.push_back(line);
    // Makes hasScript() true even for an empty script.
    loaded_ = true;
    // The sounds played are part of the dump; without a script nobody reads them.
    AudioSystem::setLogging(true);
}

void Automation::clearScript() {
    lines_.clear();
    next_ = 0;
    waitTicks_ = 0;
    waitFor_.reset();
    loaded_ = false;
    exitStatus_ = 0;
}

void Automation::addSection(const std::string& key, std::function<nlohmann::json()> fill) {
    sections_.emplace_back(key, std::move(fill));
}
void Automation::setVisibleScreens(std::function<std::vector<DisplayObject*>()> screens) {
    screens_ = std::move(screens);
}
void Automation::setAutoplayer(std::function<void(bool)> autoplay) { autoplay_ = std::move(autoplay); }
void Automation::setSoundState(std::function<nlohmann::json()> state) { soundState_ = std::move(state); }

bool Automation::fail(int number, const std::string& reason) {
    std::cerr << "script line " << number << ": " << printable(reason) << '\n';
    exitStatus_ = 2;
    next_ = lines_.size();
    waitFor_.reset();
    return false;
}

bool Automation::beforeTick() {
    for (;;) {
        if (waitTicks_ > 0) {
            --waitTicks_;
            return true;
        }
        if (waitFor_) {
            if (findPressable(waitFor_->name)) {
                waitFor_.reset();
            } else if (waitFor_->ticksLeft == 0) {
                return fail(waitFor_->line, "waitfor: nothing named " + waitFor_->name + " after " +
                                                std::to_string(waitFor_->ticks) + " ticks");
            } else {
                --waitFor_->ticksLeft;
                return true;
            }
        }
        if (next_ >= lines_.size()) return false;
        size_t index = next_++;
        if (!execute(lines_[index], static_cast<int>(index + 1))) return false;
        // A line that ends the run (Ctrl+Q, the window's close) ends the script too.
        if (engine_.quitting()) return false;
    }
}

// Both phases carry the same id, which Button::onTouch() needs to match the end of a touch to its
// beginning. No tick passes between the two pushes.
void Automation::tapAt(double x, double y) {
    engine_.input().push(0x7FFF0000, TouchPhase::Began, {x, y});
    engine_.input().push(0x7FFF0000, TouchPhase::Ended, {x, y});
}

namespace {
// An ancestor that is hidden or untouchable rules the object out, so the walk goes up to the root.
bool visibleAndTouchable(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible() || !o->touchable()) return false;
    return true;
}
// Parents come before their children, and siblings in child order. A hidden object drops its whole
// subtree, while an untouchable one is still listed, because dump() shows those too.
void collectNamed(DisplayObject* o, std::vector<DisplayObject*>& out) {
    if (!o->visible()) return;
    if (!o->name().empty() && *o->automationKind()) out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o))
        for (DisplayObject* child : c->children()) collectNamed(child, out);
}
}  // namespace

bool Automation::execute(const std::string& raw, int number) {
    std::string line = withoutComment(raw);
    std::vector<std::string> w = splitCommand(line);
    if (w.empty()) {
        if (line.find('"') != std::string::npos) return fail(number, "unterminated quote");
        return true;
    }
    const std::string& cmd = w[0];
    auto args = [&](size_t n) { return w.size() == n + 1; };
    if (cmd == "wait") {
        std::optional<long> n = args(1) ? readTicks(w[1]) : std::nullopt;
        if (!n) return fail(number, "wait needs a tick count from 0 to " + std::to_string(kMaxWaitTicks));
        waitTicks_ = *n;
        return true;
    }
    if (cmd == "tap") {
        std::optional<double> x, y;
        if (args(2)) x = readCoordinate(w[1]), y = readCoordinate(w[2]);
        if (!x || !y) return fail(number, "tap needs X Y (stage coordinates)");
        tapAt(*x, *y);
        return true;
    }
    if (cmd == "touch") {
        std::optional<int> id;
        std::optional<double> x, y;
        if (args(4)) id = readTouchId(w[1]), x = readCoordinate(w[3]), y = readCoordinate(w[4]);
        if (!id || !x || !y) return fail(number, "touch needs ID PHASE X Y (a whole ID, stage coordinates)");
        TouchPhase phase;
        if (w[2] == "began")
            phase = TouchPhase::Began;
        else if (w[2] == "moved")
            phase = TouchPhase::Moved;
        else if (w[2] == "ended")
            phase = TouchPhase::Ended;
        else
            return fail(number, "unknown touch phase " + w[2]);
        engine_.input().push(*id, phase, {*x, *y});
        return true;
    }
    if (cmd == "press") {
        if (!args(1)) return fail(number, "press needs a NAME");
        DisplayObject* o = findPressable(w[1]);
        if (!o) return fail(number, "nothing to press named " + w[1]);
        Rect r = o->stageBounds();
        const Point centre{r.x + r.width / 2, r.y + r.height / 2};
        // A touch there would be dropped: no finger reaches beyond the stage.
        if (!engine_.stage().localBounds().contains(centre))
            return fail(number, "the centre of " + w[1] + " lies off the stage");
        tapAt(centre.x, centre.y);
        return true;
    }
    if (cmd == "waitfor") {
        std::optional<long> ticks = args(1) ? std::optional<long>(kWaitForTicks) : std::nullopt;
        if (args(2)) ticks = readTicks(w[2]);
        if (!ticks)
            return fail(number,
                        "waitfor needs a NAME and at most a tick count from 0 to " + std::to_string(kMaxWaitTicks));
        waitFor_ = WaitFor{w[1], *ticks, *ticks, number};
        return true;
    }
    if (cmd == "key") {
        static constexpr const char* known[] = {"space", "return", "up", "down", "left",  "right",
                                                "tab",   "escape", "p",  "f11",  "ctrl_q"};
        if (!args(1) || std::find(std::begin(known), std::end(known), w[1]) == std::end(known))
            return fail(number, "key needs one of space, return, up, down, left, right, tab, escape, p, f11, ctrl_q");
        engine_.pressKey(w[1]);
        return true;
    }
    if (cmd == "button") {
        // As from a connected game controller: the same key names the engine gives its buttons.
        static constexpr const char* known[] = {"a", "b", "start", "up", "down", "left", "right"};
        if (!args(1) || std::find(std::begin(known), std::end(known), w[1]) == std::end(known))
            return fail(number, "button needs one of a, b, start, up, down, left, right");
        engine_.input().pushKey("button_" + w[1]);
        return true;
    }
    if (cmd == "autoplay") {
        if (!args(1) || (w[1] != "on" && w[1] != "off")) return fail(number, "autoplay needs on or off");
        if (!autoplay_) return fail(number, "there is no autoplayer");
        autoplay_(w[1] == "on");
        return true;
    }
    if (cmd == "deactivate" && args(0)) {
        engine_.notifyDeactivate();
        return true;
    }
    if (cmd == "activate" && args(0)) {
        engine_.notifyActivate();
        return true;
    }
    if (cmd == "close" && args(0)) {
        engine_.requestClose();
        return true;
    }
    if (cmd == "dump" && args(0)) {
        std::cout << dump().dump() << std::endl;
        return true;
    }
    if (cmd == "shot") {
        if (!args(1)) return fail(number, "shot needs a FILE");
        if (auto error = engine_.saveShot(w[1])) return fail(number, "shot: " + *error);
        return true;
    }
    if (cmd == "quit" && args(0)) {
        exitStatus_ = 0;
        next_ = lines_.size();
        engine_.quit(0);
        return false;
    }
    return fail(number, "cannot read: " + raw);
}

DisplayObject* Automation::findPressable(const std::string& name) {
    std::vector<DisplayObject*> all;
    collectNamed(&engine_.stage(), all);
    // Going backwards meets later siblings and children before what lies beneath them. Name and
    // label are both tried before moving on, so a label on a higher button beats a name on a lower
    // object.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        DisplayObject* o = *it;
        if (!visibleAndTouchable(o)) continue;
        if (o->name() == name) return o;
        if (auto* b = dynamic_cast<Button*>(o); b && b->label() == name) return o;
    }
    return nullptr;
}

std::string Automation::screenShown() const {
    std::vector<DisplayObject*> screens = screens_ ? screens_() : std::vector<DisplayObject*>{};
    return screens.empty() ? std::string() : screens.back()->name();
}

nlohmann::json Automation::dump() {
    using nlohmann::json;
    json out = json::object();
    out["tick"] = engine_.tickCount();
    out["timeMs"] = std::llround(engine_.clock().timerMs());
    std::vector<DisplayObject*> screens = screens_ ? screens_() : std::vector<DisplayObject*>{};
    out["screen"] = screens.empty() ? json(nullptr) : json(screens.back()->name());
    json visible = json::array(), ui = json::array();
    auto rounded = [](double v) { return std::round(v * 100) / 100; };
    for (DisplayObject* s : screens) {
        visible.push_back(s->name());
        std::vector<DisplayObject*> named;
        collectNamed(s, named);
        for (DisplayObject* o : named) {
            Rect r = o->stageBounds();
            ui.push_back({{"name", o->name()},
                          {"kind", o->automationKind()},
                          {"text", o->automationText()},
                          {"x", rounded(r.x)},
                          {"y", rounded(r.y)},
                          {"w", rounded(r.width)},
                          {"h", rounded(r.height)},
                          {"alpha", rounded(o->alpha())}});
        }
    }
    out["visible"] = visible;
    out["ui"] = ui;
    for (auto& [key, fill] : sections_) {
        json value = fill();
        if (!value.is_discarded()) out[key] = std::move(value);
    }
    AudioSystem::Log log = AudioSystem::takeLog();
    json sounds = soundState_ ? soundState_() : json::object();
    sounds["played"] = log.played;
    sounds["stopped"] = log.stopped;
    out["sounds"] = sounds;
    out["urls"] = engine_.takeOpenedUrls();
    return out;
}

}  // namespace engine
