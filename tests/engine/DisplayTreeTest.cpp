#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "TestSupport.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/DrawList.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "engine/sdl/Window.h"

using namespace engine;

// A tree draws into a plain list, which any renderer can consume: what is visible, in tree
// order, placed and faded by its containers, hidden and fully transparent objects left out.
TEST(DrawList, ATreeListsWhatItShowsInOrderPlacedAndFadedByItsContainers) {
    Stage stage(1024, 768);
    auto* back = stage.add<Quad>(1024, 768, 0x112233);
    auto* group = stage.add<Container>();
    group->setPosition(100, 50);
    group->setAlpha(0.5);
    auto* inner = group->add<Quad>(10, 20, 0xFF0000);
    inner->setPosition(5, 5);
    inner->setCornerColor(3, 0x00FF00);
    group->add<Quad>(30, 30)->setVisible(false);
    group->add<Quad>(30, 30)->setAlpha(0);
    stage.add<Quad>(1, 1)->setAlpha(0.25);
    DrawList list;
    stage.render(list, Matrix{}, 1);
    ASSERT_EQ(list.items().size(), 3u);
    const DrawList::Item& first = list.items()[0];
    EXPECT_EQ(first.texture, nullptr);
    EXPECT_EQ(first.width, back->width());
    EXPECT_EQ(first.corners[0], 0x112233u);
    const DrawList::Item& second = list.items()[1];
    EXPECT_EQ(second.m.apply({0, 0}).x, 105);
    EXPECT_EQ(second.m.apply({0, 0}).y, 55);
    EXPECT_EQ(second.alpha, 0.5);
    EXPECT_EQ(second.corners[0], 0xFF0000u);
    EXPECT_EQ(second.corners[3], 0x00FF00u);
    EXPECT_EQ(list.items()[2].alpha, 0.25);
}

TEST(HitTest, TopmostVisibleTouchableObjectWins) {
    Stage stage(1024, 768);
    auto* bottom = stage.add<Quad>(100, 100);
    auto* top = stage.add<Quad>(100, 100);
    EXPECT_EQ(stage.hitTest({50, 50}), top);

    // Each row sets all three properties, so nothing is left over from the row before. When the
    // top quad drops out, the equally large bottom quad gets the hit, not the stage.
    struct Case {
        const char* what;
        bool topVisible, topTouchable;
        double topAlpha;
        DisplayObject* expected;
    } cases[] = {
        {"alpha 0 stays touchable", true, true, 0.0, top},
        {"invisible takes no touch", false, true, 1.0, bottom},
        {"untouchable takes no touch", true, false, 1.0, bottom},
    };
    for (const Case& c : cases) {
        top->setVisible(c.topVisible);
        top->setTouchable(c.topTouchable);
        top->setAlpha(c.topAlpha);
        EXPECT_EQ(stage.hitTest({50, 50}), c.expected) << c.what;
    }
}

// The group stands at (100, 100) and the inner quad at (10, 10) within it, so the quad covers 110
// to 160 on both axes of the stage. The point (120, 120) lies in it, while (105, 105) is past the
// group's origin but short of the quad.
TEST(HitTest, ContainerRulesApplyToTheWholeSubtree) {
    Stage stage(1024, 768);
    auto* under = stage.add<Quad>(200, 200);
    auto* group = stage.add<Container>();
    auto* inner = group->add<Quad>(50, 50);
    inner->setPosition(10, 10);
    group->setPosition(100, 100);
    EXPECT_EQ(stage.hitTest({120, 120}), inner);
    EXPECT_EQ(stage.hitTest({105, 105}), under) << "container bounds are not a hit by themselves";
    // The inner quad's own flags stay on throughout, so a miss can come only from the group.
    // Touchable is turned on again before visible goes off, to test one flag at a time.
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest({120, 120}), under);
    group->setTouchable(true);
    group->setVisible(false);
    EXPECT_EQ(stage.hitTest({120, 120}), under);
    EXPECT_EQ(stage.hitTest({500, 500}), &stage) << "empty stage area hits the stage";
}

TEST(HitTest, FollowsScalePivotRotationAndMirroring) {
    Stage stage(1024, 768);
    auto* q = stage.add<Quad>(100, 50);
    q->setPosition(300, 300);
    q->setScale(-2, 2);  // mirrored: covers x 100..300
    // Local x from 0 to 100 times -2, added to 300, gives 300 down to 100; local y from 0 to 50
    // doubled gives 300 to 400. The next point, x 350, is where the quad would lie if the sign of
    // the scale were lost.
    EXPECT_EQ(stage.hitTest({150, 320}), q);
    EXPECT_NE(stage.hitTest({350, 320}), q);
    Rect b = q->stageBounds();
    // The bounds must come out with a positive width: x is the smaller edge, 100, although the
    // quad's own origin lies at 300.
    EXPECT_DOUBLE_EQ(b.x, 100);
    EXPECT_DOUBLE_EQ(b.width, 200);
    EXPECT_DOUBLE_EQ(b.height, 100);

    q->setScale(1, 1);
    // The position says where the pivot lands on the stage. Measured from the pivot the corners
    // are 50 and 25 away; a quarter turn swaps these, so x runs over 300 ± 25 and y over 300 ± 50.
    q->setPivot(50, 25);
    q->setRotation(M_PI / 2);  // a 50 wide, 100 high block centred on (300, 300)
    b = q->stageBounds();
    // Compared with a tolerance, because the cosine of M_PI / 2 is not exactly zero in floating
    // point.
    EXPECT_NEAR(b.x, 275, 1e-9);
    EXPECT_NEAR(b.y, 250, 1e-9);
    EXPECT_NEAR(b.width, 50, 1e-9);
    EXPECT_NEAR(b.height, 100, 1e-9);
    // These two points tell the turned block from an unturned one, which would cover x 250 to 350
    // and y 275 to 325 and so give the opposite answers.
    EXPECT_EQ(stage.hitTest({290, 340}), q);
    EXPECT_NE(stage.hitTest({340, 290}), q);
}

TEST(Container, AddingOnTopAndMovingToTop) {
    Stage stage(1024, 768);
    auto* a = stage.add<Quad>(10, 10);
    auto* b = stage.add<Quad>(10, 10);
    auto* c = stage.add<Quad>(10, 10);
    // Indexes count from 0 at the bottom, and add puts each new child last, which is the top.
    EXPECT_EQ(stage.childIndex(c), 2);
    stage.moveToTop(a);
    EXPECT_EQ(stage.children(), (std::vector<DisplayObject*>{b, c, a}));
    // removeChild hands ownership back to the caller. The result has to be kept in a variable, or
    // b would be destroyed here and the reads of it below would be invalid.
    auto owned = stage.removeChild(b);
    EXPECT_EQ(owned.get(), b);
    EXPECT_EQ(b->parent(), nullptr);
    // Removing something that is no longer a child yields null and leaves the list as it is.
    EXPECT_EQ(stage.removeChild(b), nullptr);
}

TEST(Container, ItsRevisionTurnsWithTheChildrenShownAndOnlyThen) {
    Stage stage(1024, 768);
    auto* a = stage.add<Container>();
    auto* b = stage.add<Quad>(10, 10);
    auto* grandchild = a->add<Quad>(10, 10);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool turns;
    } cases[] = {
        {"a child hidden", [&] { a->setVisible(false); }, true},
        {"hidden again", [&] { a->setVisible(false); }, false},
        {"a child shown", [&] { a->setVisible(true); }, true},
        {"a child moved to the top", [&] { stage.moveToTop(a); }, true},
        {"a child added", [&] { stage.add<Quad>(1, 1); }, true},
        {"a child removed", [&] { stage.removeChild(b); }, true},
        {"a child made transparent", [&] { a->setAlpha(0); }, false},
        {"a grandchild hidden", [&] { grandchild->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        auto before = stage.childrenRevision();
        c.act();
        EXPECT_EQ(stage.childrenRevision() != before, c.turns) << c.what;
    }
}

// The window draws a frame only when the stage says something shown changed since the last.
TEST(Changes, WhatShowsMarksTheStageAndWhatDoesNotShowLeavesItStill) {
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe a0000 0 0 20 20\nframe b0000 20 0 20 20\n");
    const Frame& a = *atlas->getTexture("a0000");
    const Frame& b = *atlas->getTexture("b0000");
    struct Parts {
        Stage stage{1024, 768};
        Container* layer;
        Quad* quad;
        Picture* picture;
        TextField* text;
        Button* button;
        Container* hidden;
        Quad* inHidden;
        Container* clear;
        Quad* inClear;
    };
    using Act = std::function<void(Parts&)>;
    struct Case {
        const char* what;
        Act act;
        bool shows;
    } cases[] = {
        {"a move", [](Parts& p) { p.quad->setX(5); }, true},
        {"a turn", [](Parts& p) { p.layer->setRotation(0.1); }, true},
        {"a scale", [](Parts& p) { p.picture->setScale(2); }, true},
        {"a pivot", [](Parts& p) { p.picture->setPivot(1, 1); }, true},
        {"an alpha", [](Parts& p) { p.quad->setAlpha(0.5); }, true},
        {"hiding", [](Parts& p) { p.quad->setVisible(false); }, true},
        {"showing a hidden layer", [](Parts& p) { p.hidden->setVisible(true); }, true},
        {"a colour", [](Parts& p) { p.quad->setColor(0x123456); }, true},
        {"a corner colour", [](Parts& p) { p.quad->setCornerColor(2, 0x123456); }, true},
        {"a size", [](Parts& p) { p.quad->setSize(3, 4); }, true},
        {"another picture", [&b](Parts& p) { p.picture->setFrame(b); }, true},
        {"a text", [](Parts& p) { p.text->setText("nyt"); }, true},
        {"a text colour", [](Parts& p) { p.text->setColor(0xFF0000); }, true},
        {"a button's label", [](Parts& p) { p.button->setLabel("Videre"); }, true},
        {"a picture's caption",
         [](Parts& p) {
             p.picture->setCaption("PAUSE", {}, 12, 0xFFFFFF, {0, 0, 20, 20});
         },
         true},
        {"a child added", [](Parts& p) { p.layer->add<Quad>(1, 1); }, true},
        {"a child removed", [](Parts& p) { p.layer->removeChild(p.quad); }, true},
        {"a child moved to the top", [](Parts& p) { p.layer->moveToTop(p.quad); }, true},
        {"the same position again", [](Parts& p) { p.quad->setPosition(0, 0); }, false},
        {"the same text again", [](Parts& p) { p.text->setText("tekst"); }, false},
        {"the same picture again", [&a](Parts& p) { p.picture->setFrame(a); }, false},
        {"the top child moved to the top", [](Parts& p) { p.layer->moveToTop(p.hidden); }, false},
        {"a name", [](Parts& p) { p.quad->setName("x"); }, false},
        {"touchability", [](Parts& p) { p.quad->setTouchable(false); }, false},
        {"a move in a hidden layer", [](Parts& p) { p.inHidden->setX(7); }, false},
        {"a hidden layer made transparent", [](Parts& p) { p.hidden->setAlpha(0.5); }, false},
        {"a move in a transparent layer", [](Parts& p) { p.inClear->setX(7); }, false},
        {"a transparent layer made opaque", [](Parts& p) { p.clear->setAlpha(1); }, true},
    };
    for (const Case& c : cases) {
        Parts p;
        p.layer = p.stage.add<Container>();
        p.quad = p.layer->add<Quad>(10, 10);
        p.picture = p.layer->add<Picture>(a);
        p.text = p.layer->add<TextField>(100, 20, "tekst");
        p.button = p.layer->add<Button>(a);
        p.hidden = p.layer->add<Container>();
        p.inHidden = p.hidden->add<Quad>(10, 10);
        p.hidden->setVisible(false);
        p.clear = p.stage.add<Container>();
        p.inClear = p.clear->add<Quad>(10, 10);
        p.clear->setAlpha(0);
        p.stage.forgetChanges();
        ASSERT_FALSE(p.stage.changedSinceDrawn()) << c.what;
        c.act(p);
        EXPECT_EQ(p.stage.changedSinceDrawn(), c.shows) << c.what;
    }
}

// The words of a picture's art, drawn as text: changing them shows, but like the art they
// name nothing to the automation.
TEST(Changes, APicturesCaptionShowsItsChangesAndNamesNothing) {
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe a0000 0 0 20 20\n");
    const Frame& a = *atlas->getTexture("a0000");
    Stage stage{1024, 768};
    auto* picture = stage.add<Picture>(a);
    TextField& caption = picture->setCaption("PAUSE", {}, 12, 0xFFFFFF, {0, 0, 20, 20});
    EXPECT_EQ(picture->caption(), &caption);
    EXPECT_EQ(picture->automationText(), "");
    stage.forgetChanges();
    caption.setText("PAUSE!");
    EXPECT_TRUE(stage.changedSinceDrawn());
}

// Changes in a hidden part are kept until it shows again, and a drawing forgets them all.
TEST(Changes, AHiddenPartShownAgainAndADrawingInBetween) {
    Stage stage(1024, 768);
    auto* screen = stage.add<Container>();
    auto* hero = screen->add<Quad>(10, 10);
    screen->setVisible(false);
    stage.forgetChanges();
    hero->setX(1);
    hero->setX(2);
    EXPECT_FALSE(stage.changedSinceDrawn()) << "a hidden screen's animation";
    screen->setVisible(true);
    EXPECT_TRUE(stage.changedSinceDrawn());
    stage.forgetChanges();
    EXPECT_FALSE(stage.changedSinceDrawn());
    hero->setX(3);
    EXPECT_TRUE(stage.changedSinceDrawn()) << "what was marked while hidden was forgotten with the drawing";
    stage.forgetChanges();
    auto moved = screen->removeChild(hero);
    stage.forgetChanges();
    static_cast<Quad*>(moved.get())->setX(4);
    stage.addChild(std::move(moved));
    stage.forgetChanges();
    hero->setY(5);
    EXPECT_TRUE(stage.changedSinceDrawn()) << "a child moved to another parent";
}

TEST(Events, BubblingReachesEveryAncestorUntilStopped) {
    Stage stage(1024, 768);
    auto* outer = stage.add<Container>();
    auto* inner = outer->add<Container>();
    auto* leaf = inner->add<Quad>(1, 1);
    std::vector<std::string> seen;
    // The target stays the leaf all the way up, while currentTarget is the object whose listeners
    // are running.
    stage.addEventListener("ping", [&](Event& e) {
        seen.push_back("stage");
        EXPECT_EQ(e.target(), leaf);
        EXPECT_EQ(e.currentTarget(), &stage);
    });
    outer->addEventListener("ping", [&](Event&) { seen.push_back("outer"); });
    // The id is kept because removeEventListener takes it to drop this one listener again further
    // down.
    ListenerId innerId = inner->addEventListener("ping", [&](Event&) { seen.push_back("inner"); });

    Event bubbling("ping", true);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer", "stage"}));

    seen.clear();
    // The leaf has no listener itself, so an event that does not bubble is heard by nobody.
    Event local("ping", false);
    leaf->dispatchEvent(local);
    EXPECT_TRUE(seen.empty()) << "a non-bubbling event stays on its target";

    seen.clear();
    inner->removeEventListener(innerId);
    // The outer container now has two listeners: the first records, this one stops the event. The
    // record still shows "outer", since the event did arrive there, but no "stage"; "inner" is
    // absent because its listener was removed.
    outer->addEventListener("ping", [&](Event& e) { e.stopPropagation(); });
    Event stopped("ping", true);
    leaf->dispatchEvent(stopped);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer"}));
}

TEST(Events, ListenersChangedDuringDispatch) {
    EventDispatcher d;
    int first = 0, second = 0, added = 0;
    // Declared before the first listener, which captures it by reference. It gets its real value
    // only after that listener is registered, but before the dispatch that reads it.
    ListenerId secondId = 0;
    d.addEventListener("x", [&](Event&) {
        ++first;
        d.removeEventListener(secondId);
        d.addEventListener("x", [&](Event&) { ++added; });
    });
    secondId = d.addEventListener("x", [&](Event&) { ++second; });
    Event e("x");
    d.dispatchEvent(e);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "removed by an earlier listener";
    EXPECT_EQ(added, 0) << "added during the dispatch: waits for the next event";
    // The first listener runs again here and adds another counter. The one added in the first
    // dispatch now fires and the new one waits in turn, so the count is 1 and not 2.
    Event again("x");
    d.dispatchEvent(again);
    EXPECT_EQ(added, 1);
}

TEST(Events, AddedToStageOncePerJoiningParentsFirst) {
    Stage stage(1024, 768);
    std::vector<std::string> order;
    // Built off the stage, so the listeners are in place before addChild makes the whole subtree
    // join and sends the notices.
    auto group = std::make_unique<Container>();
    auto* child = group->add<Quad>(1, 1);
    group->addEventListener(event_type::kAddedToStage, [&](Event&) { order.push_back("group"); });
    child->addEventListener(event_type::kAddedToStage, [&](Event&) { order.push_back("child"); });
    Container* g = stage.addChild(std::move(group));
    EXPECT_EQ(order, (std::vector<std::string>{"group", "child"}));
    // A child added while building in the handler gets its notice once, at its own adding.
    int late = 0;
    auto builder = std::make_unique<Container>();
    // Taken before the move below, which leaves builder empty. The handler captures this pointer
    // by value.
    Container* b = builder.get();
    builder->addEventListener(event_type::kAddedToStage, [&, b](Event&) {
        // The builder is already on the stage when its handler runs, so the quad gets its notice
        // inside add, before it has a listener. Were it told a second time by the walk that is
        // still under way, late would become 1.
        auto* q = b->add<Quad>(1, 1);
        q->addEventListener(event_type::kAddedToStage, [&](Event&) { ++late; });
    });
    g->addChild(std::move(builder));
    EXPECT_EQ(late, 0) << "listener attached after its own notice";
    EXPECT_EQ(b->numChildren(), 1);
}

// The walk goes depth first: a container, then all below it, then its next sibling. So a1 comes
// before b although b is a direct child of the stage.
TEST(Events, EnterFrameReachesContainersBeforeChildrenInChildOrder) {
    Stage stage(1024, 768);
    std::vector<std::string> order;
    auto* a = stage.add<Container>();
    auto* a1 = a->add<Quad>(1, 1);
    auto* b = stage.add<Quad>(1, 1);
    a->addEventListener(event_type::kEnterFrame, [&](Event&) { order.push_back("a"); });
    a1->addEventListener(event_type::kEnterFrame, [&](Event&) { order.push_back("a1"); });
    b->addEventListener(event_type::kEnterFrame, [&](Event&) { order.push_back("b"); });
    a->setVisible(false);  // hidden objects still get the frame notice
    broadcastEnterFrame(&stage);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a1", "b"}));
}

TEST(Events, EnterFrameListenersChangedDuringATickAsAWholeWalkOfTheTreeWould) {
    // Stage: a (with child a1), b, c. During a's notice something changes; then two ticks.
    struct Case {
        const char* what;
        // Gets the stage, then a, a1, b and c in that order, then the record, so that listeners
        // added by the change can write to it too.
        std::function<void(Stage&, Container*, Quad*, Quad*, Quad*, std::vector<std::string>&)> duringA;
        // Both ticks in one list: {"a", "b", "c", "a", "b", "c"} is a, b, c told twice.
        std::vector<std::string> expected;
    };
    // The name is captured by value because the parameter is gone when the listener runs. The
    // record is captured by reference and has to outlive the ticks.
    auto listen = [](DisplayObject* o, std::string name, std::vector<std::string>& order) {
        return o->addEventListener(event_type::kEnterFrame, [&order, name](Event&) { order.push_back(name); });
    };
    const std::vector<Case> cases = {
        {"nothing changes",
         [](Stage&, Container*, Quad*, Quad*, Quad*, std::vector<std::string>&) {},
         {"a", "b", "a", "b"}},
        {"a later object starts listening: told in this tick",
         [&](Stage&, Container*, Quad*, Quad*, Quad* c, std::vector<std::string>& order) { listen(c, "c", order); },
         {"a", "b", "c", "a", "b", "c"}},
        {"an earlier object starts listening: told from the next tick",
         [&](Stage&, Container* a, Quad*, Quad*, Quad*, std::vector<std::string>& order) {
             // The object being told does not run a listener added during its own notice, so the
             // first tick gives a, b and the second a, a-again, b.
             listen(a, "a-again", order);
         },
         {"a", "b", "a", "a-again", "b"}},
        {"a child of the one being told starts listening: told in this tick",
         [&](Stage&, Container*, Quad* a1, Quad*, Quad*, std::vector<std::string>& order) { listen(a1, "a1", order); },
         {"a", "a1", "b", "a", "a1", "b"}},
        {"a later object stops listening: not told",
         [](Stage&, Container*, Quad*, Quad* b, Quad*, std::vector<std::string>&) {
             b->removeEventListeners(event_type::kEnterFrame);
         },
         {"a", "a"}},
        {"a new object that listens: told from the next tick",
         [&](Stage& stage, Container*, Quad*, Quad*, Quad*, std::vector<std::string>& order) {
             // The new quad stands after b in child order, yet it is passed over in this tick.
             // This differs from c, which was in the tree when the tick began and is told at once.
             auto* d = stage.add<Quad>(1, 1);
             listen(d, "d", order);
         },
         {"a", "b", "a", "b", "d"}},
        {"an object moved to the top: in its new place from the next tick",
         [](Stage& stage, Container* a, Quad*, Quad*, Quad*, std::vector<std::string>&) { stage.moveToTop(a); },
         {"a", "b", "b", "a"}},
    };
    for (const Case& c : cases) {
        Stage stage(1024, 768);
        std::vector<std::string> order;
        auto* a = stage.add<Container>();
        auto* a1 = a->add<Quad>(1, 1);
        auto* b = stage.add<Quad>(1, 1);
        auto* cq = stage.add<Quad>(1, 1);
        // Lets the change happen in the first tick only. Without it the second tick would, for
        // instance, add a second d or move a again.
        bool changed = false;
        a->addEventListener(event_type::kEnterFrame, [&](Event&) {
            order.push_back("a");
            if (changed) return;
            changed = true;
            c.duringA(stage, a, a1, b, cq, order);
        });
        listen(b, "b", order);
        broadcastEnterFrame(&stage);
        broadcastEnterFrame(&stage);
        EXPECT_EQ(order, c.expected) << c.what;
    }
}

namespace {
// Two trees of their own (roots a, b, c, like a test's or a second stage's), told in turn.
// Pieces a and b of each listen; a listener may run a step once, the first time it is told.
struct TwoTrees {
    // Plain containers with no stage above them: the broadcast accepts any container as its root.
    // They own the pieces.
    Container roots[2];
    // Indexed by tree, then piece. The pointers do not own anything, so once a case has destroyed
    // a piece its entry must not be used.
    Quad* pieces[2][3]{};
    std::vector<std::string> told;
    // Steps waiting to run, keyed by a listener's name such as "A.a".
    std::map<std::string, std::function<void()>> once;

    // Piece c of each tree is created but does not listen, so that a case can make it start later.
    TwoTrees() {
        for (int t = 0; t < 2; ++t)
            for (int p = 0; p < 3; ++p) pieces[t][p] = roots[t].add<Quad>(1, 1);
        for (int t = 0; t < 2; ++t)
            for (int p = 0; p < 2; ++p) listen(t, p);
    }
    void listen(int tree, int piece) {
        // Tree 1 and piece 2 give "B.c". The name is fixed here, so a piece that later moves to
        // the other tree is still recorded under its old one.
        std::string name = std::string(1, "AB"[tree]) + "." + "abc"[piece];
        // The listeners keep a pointer to this object, so it must stay where it is and not be
        // copied or moved once built.
        pieces[tree][piece]->addEventListener(event_type::kEnterFrame, [this, name](Event&) {
            told.push_back(name);
            // Taken out of the map before it runs, which makes it run once only and lets the step
            // itself put new steps into the map, as the last case below does. The extracted node
            // keeps the function alive during the call.
            auto step = once.extract(name);
            if (step) step.mapped()();
        });
    }
};
}  // namespace

TEST(Events, EnterFrameOfTwoTreesKeepsToEachTree) {
    // A and B are told in turn, twice; each case changes something while A.a is first told.
    struct Case {
        const char* what;
        std::function<void(TwoTrees&)> duringA;
        // What both rounds record, in one list. For the piece moved into A, round one is A.a, A.b,
        // B.a, with B.b told by neither tree; round two is A.a, A.b, B.b, B.a, with the piece now
        // last in A.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](TwoTrees&) {}, {"A.a", "A.b", "B.a", "B.b", "A.a", "A.b", "B.a", "B.b"}},
        {"a piece of B starts listening: B tells it from its next notice, A never",
         [](TwoTrees& t) { t.listen(1, 2); },
         {"A.a", "A.b", "B.a", "B.b", "B.c", "A.a", "A.b", "B.a", "B.b", "B.c"}},
        {"a later piece of A starts listening: told in this notice of A, not by B",
         [](TwoTrees& t) { t.listen(0, 2); },
         {"A.a", "A.b", "A.c", "B.a", "B.b", "A.a", "A.b", "A.c", "B.a", "B.b"}},
        {"B's first piece moves to its top: only B's order changes",
         [](TwoTrees& t) { t.roots[1].moveToTop(t.pieces[1][0]); },
         {"A.a", "A.b", "B.b", "B.a", "A.a", "A.b", "B.b", "B.a"}},
        {"a listening piece of B moves into A: A tells it from its next notice, B no more",
         [](TwoTrees& t) { t.roots[0].addChild(t.roots[1].removeChild(t.pieces[1][1])); },
         {"A.a", "A.b", "B.a", "A.a", "A.b", "B.b", "B.a"}},
        {"a listening piece of B is destroyed",
         [](TwoTrees& t) { t.roots[1].removeChild(t.pieces[1][1]).reset(); },
         {"A.a", "A.b", "B.a", "A.a", "A.b", "B.a"}},
        {"B is told inside A's notice and a listener of B starts a later piece of A listening",
         [](TwoTrees& t) {
             // The change starts a full broadcast of B in the middle of A's. B.a and B.b are told,
             // B.b makes A.c listen, and then A's walk goes on with A.b and the new A.c. The inner
             // broadcast must not disturb the place the outer one has reached.
             t.once["B.b"] = [&t] { t.listen(0, 2); };
             broadcastEnterFrame(&t.roots[1]);
         },
         {"A.a", "B.a", "B.b", "A.b", "A.c", "B.a", "B.b", "A.a", "A.b", "A.c", "B.a", "B.b"}},
    };
    for (const Case& c : cases) {
        TwoTrees trees;
        // Runs the first time A.a is told, which is at the very start of round one.
        trees.once["A.a"] = [&] { c.duringA(trees); };
        for (int round = 0; round < 2; ++round) {
            broadcastEnterFrame(&trees.roots[0]);
            broadcastEnterFrame(&trees.roots[1]);
        }
        EXPECT_EQ(trees.told, c.expected) << c.what;
    }
}

namespace {
struct ButtonFixture : ::testing::Test {
    // Declared before the stage and so destroyed after it and the button it holds. The frame's 100
    // × 40 become 50 × 20 units.
    std::unique_ptr<TextureAtlas> atlas = testing_support::makeAtlas("pilko-atlas 1\nframe btn0000 0 0 100 40\n");
    Stage stage{1024, 768};
    TouchInput input;
    Button* button = nullptr;
    int triggered = 0;
    void SetUp() override {
        button = stage.add<Button>(*atlas->getTexture("btn0000"), "Start spil");
        button->setPosition(100, 100);  // 50 × 20 units at scale 1
        // Listens on the stage, not the button, so it also relies on the trigger event bubbling up
        // with the button as its target.
        stage.addEventListener(event_type::kTriggered, [this](Event& e) {
            EXPECT_EQ(e.target(), button);
            ++triggered;
        });
    }
};
}  // namespace

// The button covers x 100 to 150 and y 100 to 120, so (110, 110) and (120, 115) are on it and
// (300, 300) is not.
TEST_F(ButtonFixture, TriggersOnlyWhenReleasedInsideAfterPressingOnIt) {
    struct Case {
        const char* what;
        Point down, up;
        int expected;
    } cases[] = {
        {"press and release inside", {110, 110}, {120, 115}, 1},
        {"released outside", {110, 110}, {300, 300}, 0},
        {"began outside, released inside", {300, 300}, {110, 110}, 0},
    };
    for (const Case& c : cases) {
        // One button and one counter serve all rows.
        triggered = 0;
        input.push(1, TouchPhase::Began, c.down);
        // Press and release are processed apart, as in two ticks. The shared id 1 makes them one
        // touch.
        input.process(stage);
        input.push(1, TouchPhase::Ended, c.up);
        input.process(stage);
        EXPECT_EQ(triggered, c.expected) << c.what;
        EXPECT_FALSE(button->pressed()) << c.what;
    }
}

TEST_F(ButtonFixture, LooksPressedWhileHeldAndHiddenButtonsIgnoreTouches) {
    input.push(1, TouchPhase::Began, {110, 110});
    input.process(stage);
    EXPECT_TRUE(button->pressed());
    // Moving off the button does not end the touch: back on it, the button looks pressed again and
    // the release counts.
    input.push(1, TouchPhase::Moved, {400, 400});
    input.process(stage);
    EXPECT_FALSE(button->pressed()) << "dragged off";
    input.push(1, TouchPhase::Moved, {111, 111});
    input.process(stage);
    EXPECT_TRUE(button->pressed()) << "dragged back";
    input.push(1, TouchPhase::Ended, {111, 111});
    input.process(stage);
    EXPECT_EQ(triggered, 1);

    button->setVisible(false);
    // A new touch, with press and release in one process call. The count stays at the 1 from the
    // first touch.
    input.push(2, TouchPhase::Began, {110, 110});
    input.push(2, TouchPhase::Ended, {110, 110});
    input.process(stage);
    EXPECT_EQ(triggered, 1);
}

TEST(Touch, PressesInTheStripsBesideTheStageHitNothing) {
    Stage stage(1024, 768);
    auto* full = stage.add<Quad>(1024, 768);
    int touches = 0;
    // Touches on the quad bubble to the stage, and touches on bare stage would arrive here as
    // well, so a count of 0 means the press had no target at all.
    stage.addEventListener(event_type::kTouch, [&](Event&) { ++touches; });
    TouchInput input;
    input.push(1, TouchPhase::Began, {-20, 300});
    input.push(1, TouchPhase::Ended, {-20, 300});
    input.push(2, TouchPhase::Began, {500, 800});
    input.process(stage);
    EXPECT_EQ(touches, 0);
    input.push(3, TouchPhase::Began, {500, 300});
    input.push(3, TouchPhase::Moved, {-50, 300});  // keeps its target when it leaves
    input.push(3, TouchPhase::Ended, {-50, 300});
    std::vector<DisplayObject*> targets;
    // Registered after the pushes but before process, which is early enough because nothing is
    // delivered until then. One entry comes in per phase.
    stage.on<TouchEvent>(event_type::kTouch, [&](TouchEvent& e) { targets.push_back(e.touch().target); });
    input.process(stage);
    EXPECT_EQ(targets, (std::vector<DisplayObject*>{full, full, full}));
}

TEST(Touch, AFingerIsOnePressNotAlsoAMousePress) {
    // Whether the mouse button is held, kept by the caller between calls and updated by
    // pointerFromSdl.
    bool down = false;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 of 800 is 400 and 0.25 of 600 is
    // 150.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    auto p = pointerFromSdl(finger, 800, 600, down);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->phase, TouchPhase::Began);
    EXPECT_DOUBLE_EQ(p->windowX, 400);
    EXPECT_DOUBLE_EQ(p->windowY, 150);

    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse events it makes out of touches with this id. Without the check one tap
    // would count as two presses.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    synthetic.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(pointerFromSdl(synthetic, 800, 600, down)) << "the mouse copy of a finger";

    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = 0;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 10;
    mouse.button.y = 20;
    auto m = pointerFromSdl(mouse, 800, 600, down);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->id, -1);
    EXPECT_TRUE(down);
    SDL_Event motion{};
    // The same motion event is sent twice, here and after the release; the held state alone
    // decides whether it counts.
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = 0;
    EXPECT_TRUE(pointerFromSdl(motion, 800, 600, down)) << "drag while held";
    SDL_Event up = mouse;
    up.type = SDL_MOUSEBUTTONUP;
    EXPECT_EQ(pointerFromSdl(up, 800, 600, down)->phase, TouchPhase::Ended);
    EXPECT_FALSE(pointerFromSdl(motion, 800, 600, down)) << "hover is no touch";
}
