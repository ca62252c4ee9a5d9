#include "DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Container.h"
#include "Stage.h"

namespace engine {

namespace {
// The frame notice goes only to objects that listen for it: they are kept here, and put in
// tree order (a container before its children, in child order) again only when the tree or
// the set of listeners has changed since the last tick.
std::vector<DisplayObject*> frameListeners;
std::uint64_t treeVersion = 1, listenersVersion = 1, joinCount = 0;

struct Ordered {
    DisplayObject* root = nullptr;
    std::uint64_t tree = 0, listeners = 0;
    std::vector<DisplayObject*> objects;
} ordered;

// One running broadcast: those still to be told, and which of them is being told now.
struct Broadcast {
    DisplayObject* root = nullptr;
    std::vector<DisplayObject*> queue;
    size_t at = 0;
    std::uint64_t startJoin = 0;  // objects that joined later were not in the tree at the start
};
Broadcast* active = nullptr;

bool under(const DisplayObject* o, const DisplayObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Whether `a` comes before `b` in the tree: an ancestor before its descendants, then child order.
bool treeBefore(const DisplayObject* a, const DisplayObject* b) {
    constexpr int kDepth = 256;
    const DisplayObject* pa[kDepth];
    const DisplayObject* pb[kDepth];
    int na = 0, nb = 0;
    for (const DisplayObject* o = a; o && na < kDepth; o = o->parent()) pa[na++] = o;
    for (const DisplayObject* o = b; o && nb < kDepth; o = o->parent()) pb[nb++] = o;
    int i = na - 1, j = nb - 1;
    while (i >= 0 && j >= 0 && pa[i] == pb[j]) --i, --j;
    if (i < 0) return j >= 0;  // a is b or an ancestor of b
    if (j < 0) return false;   // b is an ancestor of a
    const Container* parent = pa[i]->parent();
    if (!parent || parent != pb[j]->parent()) return std::less<>{}(a, b);  // separate trees
    return parent->childIndex(pa[i]) < parent->childIndex(pb[j]);
}
}  // namespace

DisplayObject::~DisplayObject() {
    if (std::erase(frameListeners, this) > 0) ++listenersVersion;
}

void DisplayObject::treeChanged() { ++treeVersion; }

void DisplayObject::joined(DisplayObject* object) {
    object->joinedAt_ = ++joinCount;
    ++treeVersion;
}

void DisplayObject::listeningChanged(const std::string& type, bool listening) {
    if (type != event_type::kEnterFrame) return;
    ++listenersVersion;
    if (!listening) {
        std::erase(frameListeners, this);
        return;
    }
    frameListeners.push_back(this);
    // A whole walk of the tree would still reach an object that was there when the broadcast
    // began and comes after the one being told now: so this one is told in this tick too.
    if (!active || !under(this, active->root)) return;
    for (const DisplayObject* o = this; o != active->root; o = o->parent())
        if (o->joinedAt_ > active->startJoin) return;
    auto& q = active->queue;
    if (active->at < q.size() && !treeBefore(q[active->at], this)) return;
    auto rest = q.begin() + static_cast<std::ptrdiff_t>(std::min(active->at + 1, q.size()));
    if (std::find(rest, q.end(), this) != q.end()) return;
    q.insert(std::upper_bound(rest, q.end(), this, treeBefore), this);
}

void broadcastEnterFrame(DisplayObject* root) {
    if (ordered.root != root || ordered.tree != treeVersion || ordered.listeners != listenersVersion) {
        ordered.objects.clear();
        for (DisplayObject* o : frameListeners)
            if (under(o, root)) ordered.objects.push_back(o);
        std::sort(ordered.objects.begin(), ordered.objects.end(), treeBefore);
        ordered.root = root;
        ordered.tree = treeVersion;
        ordered.listeners = listenersVersion;
    }
    static Broadcast top;  // its queue keeps its room from tick to tick
    Broadcast nested;
    Broadcast& b = active ? nested : top;
    Broadcast* outer = active;
    b.root = root;
    b.queue.assign(ordered.objects.begin(), ordered.objects.end());
    b.startJoin = joinCount;
    active = &b;
    struct Restore {
        Broadcast* outer;
        ~Restore() { active = outer; }
    } restore{outer};
    for (b.at = 0; b.at < b.queue.size(); ++b.at) {
        DisplayObject* o = b.queue[b.at];
        if (!o->hasEventListener(event_type::kEnterFrame)) continue;
        Event e(event_type::kEnterFrame);
        o->dispatchEvent(e);
    }
}

Matrix DisplayObject::transformationMatrix() const {
    // Most objects are not turned: spare them the trigonometry (bounds are asked for often).
    double cs = rotation_ == 0 ? 1 : std::cos(rotation_), sn = rotation_ == 0 ? 0 : std::sin(rotation_);
    // translate(x, y) * rotate * scale * translate(-pivot)
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
    m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
    m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
    return m;
}

double DisplayObject::width() const { return boundsIn(parent_).width; }
double DisplayObject::height() const { return boundsIn(parent_).height; }

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix m;
    for (const DisplayObject* o = this; o && o != space; o = o->parent_) m = o->transformationMatrix() * m;
    return m;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    return transformTo(space).transformRect(localBounds());
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool DisplayObject::onStage() const { return dynamic_cast<const Stage*>(root()) != nullptr; }

bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return onStage();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
    event.target_ = this;
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    // The chain is fixed before the first listener runs, as a listener may move the object.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
    for (DisplayObject* o : chain) {
        o->invokeListeners(event);
        if (event.stopped()) break;
    }
}

}  // namespace engine
