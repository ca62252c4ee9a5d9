#include "Focus.h"

#include <algorithm>

#include "Button.h"
#include "Quad.h"
#include "Stage.h"
#include "Touch.h"

namespace engine {

namespace {
constexpr double kGap = 6;  // between the button's bounds and the ring
constexpr double kEdgeWidth = 2;
constexpr double kInnerWidth = 5;
constexpr Color kEdgeColor = 0x3B1E40;
constexpr Color kInnerColor = 0xFFD84A;

bool isOneOf(const std::string& key, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return key == n; });
}

Point centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

bool touchableChain(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible() || !o->touchable()) return false;
    return true;
}

void collectButtons(DisplayObject* o, std::vector<Button*>& out) {
    if (!o->visible() || !o->touchable()) return;
    if (auto* b = dynamic_cast<Button*>(o)) out.push_back(b);
    if (auto* c = dynamic_cast<Container*>(o))
        for (DisplayObject* child : c->children()) collectButtons(child, out);
}

// Rows from top to bottom: a button whose centre lies within the height of a row's first
// button joins that row. Within a row, left to right.
void readingOrder(std::vector<Button*>& buttons) {
    struct Entry {
        Button* button;
        Rect bounds;
        int row = 0;
    };
    std::vector<Entry> entries;
    for (Button* b : buttons) entries.push_back({b, b->stageBounds()});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return centre(a.bounds).y < centre(b.bounds).y; });
    int row = -1;
    Rect rowFirst;
    for (Entry& e : entries) {
        double cy = centre(e.bounds).y;
        if (row < 0 || cy > rowFirst.bottom()) {
            ++row;
            rowFirst = e.bounds;
        }
        e.row = row;
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.row != b.row ? a.row < b.row : a.bounds.x < b.bounds.x;
    });
    for (size_t i = 0; i < entries.size(); ++i) buttons[i] = entries[i].button;
}
}  // namespace

FocusRing::FocusRing(Stage& stage, TouchInput& input) : stage_(stage), input_(input) {}

const DisplayObject* FocusRing::frame() const { return frame_; }

bool FocusRing::reachable(const Button* button) const {
    if (!button || !button->onStage() || !touchableChain(button)) return false;
    Point c = centre(button->stageBounds());
    if (!stage_.localBounds().contains(c)) return false;
    return stage_.hitTest(c) == button;
}

std::vector<Button*> FocusRing::buttons() const {
    std::vector<Button*> all, out;
    collectButtons(&stage_, all);
    for (Button* b : all)
        if (reachable(b)) out.push_back(b);
    readingOrder(out);
    return out;
}

Button* FocusRing::firstOf(const std::vector<Button*>& buttons) const {
    for (const std::string& name : preferred_)
        for (Button* b : buttons)
            if (b->name() == name) return b;
    return buttons.empty() ? nullptr : buttons.front();
}

// What takes the ring when its button has gone: a sibling now standing where it stood (the
// other half of a toggle), or else the screen's first button.
Button* FocusRing::successor(const std::vector<Button*>& buttons) const {
    if (focused_) {
        Point c = centre(focusedBounds_);
        for (Button* b : buttons)
            if (b->parent() == focusedParent_ && b->stageBounds().contains(c)) return b;
    }
    return firstOf(buttons);
}

bool FocusRing::handleKey(const std::string& key) {
    bool next = isOneOf(key, {"tab", "right", "down", "button_right", "button_down"});
    bool previous = isOneOf(key, {"backtab", "left", "up", "button_left", "button_up"});
    bool activate = isOneOf(key, {"return", "space", "button_a"});
    bool back = isOneOf(key, {"escape", "button_b"});
    if (!next && !previous && !activate && !back) return false;

    std::vector<Button*> list = buttons();
    if (back) {
        for (const std::string& name : backNames_)
            for (Button* b : list)
                if (b->name() == name) {
                    press(b);
                    return true;
                }
        return false;
    }
    if (list.empty()) return false;
    auto at = std::find(list.begin(), list.end(), focused_);
    bool inSight = shown_ && at != list.end();
    Button* target = nullptr;
    if (at == list.end()) {
        // No ring on this screen yet: the first key shows it on the screen's first button.
        target = successor(list);
    } else if (activate || !shown_) {
        // A hidden ring shows again where it was before it moves.
        target = *at;
    } else {
        auto index = static_cast<long>(at - list.begin());
        auto n = static_cast<long>(list.size());
        target = list[static_cast<size_t>(((next ? index + 1 : index - 1) % n + n) % n)];
    }
    focused_ = target;
    focusedParent_ = target->parent();
    focusedBounds_ = target->stageBounds();
    shown_ = true;
    // With no ring in sight, Enter presses only a screen's first choice ("Start spil", "Videre");
    // anything else it first shows, so that nothing unseen is pressed.
    if (activate && (inSight || isPreferred(target))) press(target);
    place();
    return true;
}

bool FocusRing::isPreferred(const Button* button) const {
    return std::find(preferred_.begin(), preferred_.end(), button->name()) != preferred_.end();
}

void FocusRing::press(Button* button) {
    Point c = centre(button->stageBounds());
    input_.push(kTouchId, TouchPhase::Began, c);
    input_.push(kTouchId, TouchPhase::Ended, c);
}

void FocusRing::update() {
    if (!shown_) {
        if (frame_) frame_->setVisible(false);
        return;
    }
    if (!reachable(focused_)) {
        Button* next = successor(buttons());
        focused_ = next;
        if (next) {
            focusedParent_ = next->parent();
            focusedBounds_ = next->stageBounds();
        }
    } else {
        focusedBounds_ = focused_->stageBounds();
    }
    place();
}

void FocusRing::place() {
    if (!frame_) {
        frame_ = stage_.add<Container>();
        frame_->setTouchable(false);
        for (int i = 0; i < 8; ++i) frame_->add<Quad>(1, 1, i < 4 ? kEdgeColor : kInnerColor);
    }
    frame_->setVisible(shown());
    if (!shown()) return;
    if (stage_.childIndex(frame_) != stage_.numChildren() - 1) stage_.moveToTop(frame_);
    // Four bars around the button: a bright band between two dark edges, seen on any ground.
    const Rect& b = focusedBounds_;
    constexpr double kBand = 2 * kEdgeWidth + kInnerWidth;
    auto bars = [&](int first, double inset, double thickness) {
        double x = b.x - kGap - kBand + inset, y = b.y - kGap - kBand + inset;
        double w = b.width + 2 * (kGap + kBand - inset), h = b.height + 2 * (kGap + kBand - inset);
        Rect r[4] = {{x, y, w, thickness},
                     {x, y + h - thickness, w, thickness},
                     {x, y + thickness, thickness, h - 2 * thickness},
                     {x + w - thickness, y + thickness, thickness, h - 2 * thickness}};
        for (int i = 0; i < 4; ++i) {
            auto* q = static_cast<Quad*>(frame_->childAt(first + i));
            q->setPosition(r[i].x, r[i].y);
            q->setSize(r[i].width, r[i].height);
        }
    };
    bars(0, 0, kBand);
    bars(4, kEdgeWidth, kInnerWidth);
}

}  // namespace engine
