#pragma once
// The frame notice of one display tree: which of its objects listen for "enterFrame", in tree
// order (a container before its children, in child order), and the broadcast telling them.
//
// The root the notice is sent to keeps one (made the first time it is sent there), so two trees
// never share an order or a running broadcast. The tree tells it of every change (a child
// added, removed or moved, an object that starts or stops listening, a listener destroyed); the
// order is walked out again only on the next broadcast after such a change, so a tick that
// changes nothing does not walk the tree.

#include <cstddef>
#include <vector>

namespace engine {

class DisplayObject;

class FrameNotices {
public:
    explicit FrameNotices(DisplayObject& root) : root_(root) {}
    FrameNotices(const FrameNotices&) = delete;
    FrameNotices& operator=(const FrameNotices&) = delete;

    // Sends one notice to each listener of the tree, in tree order.
    void broadcast();

    // The tree changed shape, or an object in it stopped listening.
    void treeChanged() { stale_ = true; }
    // `object` (with its subtree) was just added to a container of the tree.
    void joined(DisplayObject* object);
    // `object`, in the tree, just started listening. A whole walk of the tree would still reach
    // it if it was there when the running broadcast began and comes after the one being told
    // now: then it is told in this broadcast too.
    void startedListening(DisplayObject* object);

private:
    // One running broadcast: those still to be told, which of them is being told now, and the
    // objects that joined since it began (they, and their subtrees, were not in the tree then).
    struct Broadcast {
        std::vector<DisplayObject*> queue;
        std::size_t at = 0;
        std::vector<const DisplayObject*> joined;
        Broadcast* outer = nullptr;  // the broadcast it runs inside, if a listener started it
    };
    bool joinedDuring(const Broadcast& b, const DisplayObject* object) const;
    void putInOrder();

    DisplayObject& root_;
    std::vector<DisplayObject*> order_;  // the listeners, in tree order
    bool stale_ = true;
    Broadcast top_;  // the outermost broadcast; its vectors keep their room from tick to tick
    Broadcast* active_ = nullptr;
};

}  // namespace engine
