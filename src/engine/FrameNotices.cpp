/*
 * Sends the frame event to a tree's listening objects from a cached order, rebuilt only when
 * stale. Each broadcast runs on its own copy of that order, which startedListening may extend
 * while listeners run; joined records newcomers so that they are kept out. Broadcasts started by
 * listeners form a chain through outer, with active_ the innermost.
 */
#include "FrameNotices.h"

#include <algorithm>
#include <functional>

#include "Container.h"

namespace engine {

namespace {
// Whether `a` comes before `b` in the tree: an ancestor before its descendants, then child order.
// (An object removed from the tree during a broadcast may still be in its queue.)
bool treeBefore(const DisplayObject* a, const DisplayObject* b) {
    constexpr int kDepth = 256;
    const DisplayObject* pa[kDepth];
    const DisplayObject* pb[kDepth];
    int na = 0, nb = 0;
    for (const DisplayObject* o = a; o && na < kDepth; o = o->parent()) pa[na++] = o;
    for (const DisplayObject* o = b; o && nb < kDepth; o = o->parent()) pb[nb++] = o;
    // Both paths run from the object up to its root, so comparing from their ends descends from
    // the root to where they part.
    int i = na - 1, j = nb - 1;
    while (i >= 0 && j >= 0 && pa[i] == pb[j]) --i, --j;
    if (i < 0) return j >= 0;  // a is b or an ancestor of b
    if (j < 0) return false;   // b is an ancestor of a
    const Container* parent = pa[i]->parent();
    if (!parent || parent != pb[j]->parent()) return std::less<>{}(a, b);  // separate trees
    return parent->childIndex(pa[i]) < parent->childIndex(pb[j]);
}

void collectListeners(DisplayObject* o, std::vector<DisplayObject*>& out) {
    if (o->listensForFrames()) out.push_back(o);
    if (auto* c = dynamic_cast<Container*>(o))
        for (int i = 0, n = c->numChildren(); i < n; ++i) collectListeners(c->childAt(i), out);
}
}  // namespace

void FrameNotices::putInOrder() {
    order_.clear();
    collectListeners(&root_, order_);
    stale_ = false;
}

void FrameNotices::broadcast() {
    if (stale_) putInOrder();
    Broadcast nested;
    // A nested broadcast needs its own queue, because the outer one is still walking top_.
    Broadcast& b = active_ ? nested : top_;
    b.queue.assign(order_.begin(), order_.end());
    b.joined.clear();
    b.outer = active_;
    active_ = &b;
    struct Restore {
        FrameNotices& notices;
        // Runs even when a listener throws, so active_ never keeps pointing at a finished
        // broadcast.
        ~Restore() { notices.active_ = notices.active_->outer; }
    } restore{*this};
    // Indexed, with the size read anew each turn, because a listener may cause an insertion that
    // moves the queue's storage.
    for (b.at = 0; b.at < b.queue.size(); ++b.at) {
        DisplayObject* o = b.queue[b.at];
        // An earlier listener may have made this one stop listening after the queue was copied.
        if (!o->listensForFrames()) continue;
        Event e(event_type::kEnterFrame);
        o->dispatchEvent(e);
    }
}

void FrameNotices::joined(DisplayObject* object) {
    stale_ = true;
    // The object is new to the outer broadcasts too, not just the innermost.
    for (Broadcast* b = active_; b; b = b->outer) b->joined.push_back(object);
}

bool FrameNotices::joinedDuring(const Broadcast& b, const DisplayObject* object) const {
    if (b.joined.empty()) return false;
    // Only the top of an added subtree is recorded, so the ancestors are searched as well.
    for (const DisplayObject* o = object; o && o != &root_; o = o->parent())
        if (std::find(b.joined.begin(), b.joined.end(), o) != b.joined.end()) return true;
    return false;
}

void FrameNotices::startedListening(DisplayObject* object) {
    stale_ = true;
    if (!active_ || joinedDuring(*active_, object)) return;
    auto& q = active_->queue;
    // The object being told now, and those before it in the tree, have had their turn.
    if (active_->at < q.size() && !treeBefore(q[active_->at], object)) return;
    auto rest = q.begin() + static_cast<std::ptrdiff_t>(std::min(active_->at + 1, q.size()));
    // One that stopped and started again may still be queued, and would otherwise be told twice.
    if (std::find(rest, q.end(), object) != q.end()) return;
    q.insert(std::upper_bound(rest, q.end(), object, treeBefore), object);
}

}  // namespace engine
