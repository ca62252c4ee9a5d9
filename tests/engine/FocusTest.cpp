// The focus ring: which buttons it offers and in what order, how keys move and press, when it
// hides, and where it goes when its button does.

#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "engine/Button.h"
#include "engine/Focus.h"
#include "engine/Quad.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "engine/sdl/Gamepad.h"

using namespace engine;

namespace {
// The ring refers to the stage and the input, so it is declared after both and is destroyed before
// them.
struct FocusFixture : ::testing::Test {
    std::unique_ptr<TextureAtlas> atlas = testing_support::makeAtlas("pilko-atlas 1\nframe btn0000 0 0 200 100\n");
    Stage stage{1024, 768};
    TouchInput input;
    FocusRing ring{stage, input};
    std::vector<std::string> triggered;

    void SetUp() override {
        // Connects the two, so that keys pushed into the input reach the ring during process.
        input.setFocusRing(&ring);
        // Records the names of pressed buttons in order, caught at the stage as their events
        // bubble up.
        stage.addEventListener(event_type::kTriggered, [this](Event& e) {
            triggered.push_back(static_cast<DisplayObject*>(e.target())->name());
        });
    }
    // A 100 × 50 button (the frame at scale 1) at (x, y) in `parent`.
    Button* button(Container& parent, const std::string& name, double x, double y) {
        auto* b = parent.add<Button>(*atlas->getTexture("btn0000"));
        b->setName(name);
        b->setPosition(x, y);
        return b;
    }
    // What the engine does in a tick: input, then the ring follows.
    void keys(std::initializer_list<const char*> names) {
        // All the names are queued first and handled in one tick, so {"left", "space"} moves and
        // presses within the same process call.
        for (const char* k : names) input.pushKey(k);
        input.process(stage);
        ring.update();
    }
    void tick() {
        // A tick without keys. It delivers what an earlier tick left queued, such as the ring's
        // own tap, and lets the ring react to changes in the tree.
        input.process(stage);
        ring.update();
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (Button* b : ring.buttons()) out.push_back(b->name());
        return out;
    }
    std::string focusedName() const { return ring.focused() ? ring.focused()->name() : "(none)"; }
};
}  // namespace

TEST_F(FocusFixture, OffersTheReachableButtonsInReadingOrder) {
    // Two rows whose buttons stand a little out of line, added out of order.
    button(stage, "rowTwoRight", 600, 412);
    button(stage, "rowOneRight", 700, 95);
    button(stage, "rowTwoLeft", 100, 400);
    button(stage, "rowOneLeft", 50, 110);
    button(stage, "rowOneMiddle", 400, 100);
    button(stage, "hidden", 300, 300)->setVisible(false);
    button(stage, "untouchable", 300, 500)->setTouchable(false);
    // Covers x -300 to -200, wholly left of the stage.
    button(stage, "offStage", -300, 300);
    auto* group = stage.add<Container>();
    // The button's own flag stays on; it is out of reach because its group is hidden.
    button(*group, "inHiddenGroup", 800, 600);
    group->setVisible(false);
    button(stage, "covered", 100, 650);
    // Spans y 640 to 740 and so hides the button at 650 to 700. It must be added after that button
    // to lie on top of it.
    stage.add<Quad>(1024, 100)->setY(640);  // a panel over it takes its taps
    EXPECT_EQ(order(),
              (std::vector<std::string>{"rowOneLeft", "rowOneMiddle", "rowOneRight", "rowTwoLeft", "rowTwoRight"}));
}

TEST_F(FocusFixture, KeysMoveTheRingAndWrapRound) {
    button(stage, "a", 100, 100);
    button(stage, "b", 300, 100);
    button(stage, "c", 100, 300);
    // The ring's place carries over from row to row, so the order of the rows matters. Reading
    // order is a, b, c, and arrows step along it instead of aiming at a neighbour: "down" from c
    // wraps to a. The pair "button_right", "button_down" goes from a over b to c.
    struct Case {
        std::initializer_list<const char*> keys;
        const char* focused;
    } cases[] = {
        {{"tab"}, "a"},  // the first key only shows the ring
        {{"tab"}, "b"},
        {{"right"}, "c"},
        {{"down"}, "a"},  // past the last: the first again
        {{"left"}, "c"},
        {{"up"}, "b"},
        {{"backtab"}, "a"},
        {{"button_right", "button_down"}, "c"},
        {{"button_left", "button_up"}, "a"},
        {{"f11"}, "a"},  // not a key of the ring
    };
    for (const Case& c : cases) {
        keys(c.keys);
        EXPECT_EQ(focusedName(), c.focused) << *c.keys.begin();
        EXPECT_TRUE(ring.shown());
    }
    EXPECT_TRUE(triggered.empty()) << "moving presses nothing";
}

TEST_F(FocusFixture, PressKeysTapTheButtonInTheRingOrTheScreensFirstChoice) {
    button(stage, "backBtn", 10, 10);
    button(stage, "other", 300, 300);
    button(stage, "playBtn", 600, 600);
    // Names in order of preference. No button here is called "continueBtn", so the choice falls to
    // "playBtn".
    ring.setPreferred({"continueBtn", "playBtn"});
    ring.setBackNames({"backBtn"});
    // The rows build on each other. "return" leaves the ring on playBtn, "left" takes it back to
    // other, and "button_a" then presses other again. The back keys press backBtn wherever the
    // ring stands.
    struct Case {
        std::initializer_list<const char*> keys;
        std::vector<std::string> pressed;
    } cases[] = {
        {{"return"}, {"playBtn"}},  // no ring yet: the preferred button
        {{"left", "space"}, {"other"}}, {{"button_a"}, {"other"}},
        {{"escape"}, {"backBtn"}},      {{"button_b"}, {"backBtn"}},
    };
    for (const Case& c : cases) {
        triggered.clear();
        keys(c.keys);
        tick();  // the ring's tap arrives in the next tick, as a touch would
        EXPECT_EQ(triggered, c.pressed) << *c.keys.begin();
    }
}

// One story in four steps, so the rows can't be reordered. With playBtn hidden, the first "return"
// shows the ring on a and the second presses a. After a touch has hidden the ring, the third only
// shows it again; the fourth presses playBtn, since it can now be reached.
TEST_F(FocusFixture, EnterWithNoRingInSightPressesOnlyAFirstChoice) {
    auto* a = button(stage, "a", 100, 100);
    auto* play = button(stage, "playBtn", 300, 100);
    play->setVisible(false);  // still loading
    ring.setPreferred({"playBtn"});
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> pressed;
        const char* focused;
    } cases[] = {
        {"no first choice: the ring shows", [] {}, {}, "a"},
        {"the ring in sight: pressed", [] {}, {"a"}, "a"},
        {"hidden by a touch: shown again where it was", [&] { ring.pointerUsed(); }, {}, "a"},
        {"a new screen's first choice: pressed at once",
         [&] {
             // Hides the ring first, as the row is about "return" with no ring in sight.
             ring.pointerUsed();
             a->setVisible(false);
             play->setVisible(true);
         },
         {"playBtn"},
         "playBtn"},
    };
    for (const Case& c : cases) {
        c.before();
        triggered.clear();
        keys({"return"});
        // Needed before the check: the tap made by the key is delivered a tick later.
        tick();
        EXPECT_EQ(triggered, c.pressed) << c.what;
        EXPECT_EQ(focusedName(), c.focused) << c.what;
        EXPECT_TRUE(ring.shown()) << c.what;
    }
}

TEST_F(FocusFixture, EscapeWithoutAWayBackIsLeftAlone) {
    button(stage, "only", 100, 100);
    ring.setBackNames({"backBtn"});
    // The result says whether the ring used the key, so false leaves it for others. A back name is
    // set, but no button on the stage carries it.
    EXPECT_FALSE(ring.handleKey("escape"));
    EXPECT_FALSE(ring.handleKey("p"));
    EXPECT_TRUE(ring.handleKey("tab"));
}

TEST_F(FocusFixture, HidesWhenTouchedOrWhenAListenerTakesTheKey) {
    button(stage, "a", 100, 100);
    button(stage, "b", 300, 100);
    keys({"tab"});
    ASSERT_TRUE(ring.shown());
    // The touch lands on bare stage, far from both buttons: the ring hides for a touch anywhere,
    // not just on a button.
    input.push(1, TouchPhase::Began, {900, 700});
    input.push(1, TouchPhase::Ended, {900, 700});
    tick();
    EXPECT_FALSE(ring.shown()) << "a touch";
    EXPECT_FALSE(ring.frame()->visible());
    keys({"tab"});
    EXPECT_EQ(focusedName(), "a") << "the next key shows it where it was";

    // A listener that uses a key (the game's jump) keeps it from the ring.
    stage.on<KeyEvent>(event_type::kKeyDown, [](KeyEvent& e) {
        if (e.key() == "space") e.stopPropagation();
    });
    triggered.clear();
    // The ring is in sight on a, so without the listener this would press a. Here the ring gets no
    // key, presses nothing and also hides.
    keys({"space"});
    tick();
    EXPECT_FALSE(ring.shown());
    EXPECT_TRUE(triggered.empty());
}

TEST_F(FocusFixture, FollowsItsButtonAwayToWhatTookItsPlace) {
    auto* screenA = stage.add<Container>();
    // This button and the next share one position and take turns being visible, as the two halves
    // of a toggle do.
    auto* start = button(*screenA, "readStart", 100, 100);
    auto* stop = button(*screenA, "readStop", 100, 100);
    button(*screenA, "next", 500, 100);
    stop->setVisible(false);
    auto* screenB = stage.add<Container>();
    button(*screenB, "elsewhere", 100, 100);
    button(*screenB, "playBtn", 500, 500);
    screenB->setVisible(false);
    // Named as first choice from the start, but out of reach while screenB is hidden, so the first
    // "tab" goes to readStart.
    ring.setPreferred({"playBtn"});

    keys({"tab"});
    ASSERT_EQ(focusedName(), "readStart");
    // The button called next stays reachable during this swap, so the screen is still the same and
    // the place decides.
    start->setVisible(false);
    stop->setVisible(true);
    tick();
    EXPECT_EQ(focusedName(), "readStop") << "the other half of a toggle, in the same place";

    // Now none of the buttons offered before is left. The one called elsewhere stands exactly
    // where readStop stood, so following the place would pick it.
    screenA->setVisible(false);
    screenB->setVisible(true);
    tick();
    EXPECT_EQ(focusedName(), "playBtn") << "a new screen: its first choice, not what stands in the same place";
    EXPECT_TRUE(ring.shown());

    // The ring is drawn around its button, over everything, and never takes a touch.
    const DisplayObject* frame = ring.frame();
    ASSERT_NE(frame, nullptr);
    // The last child is drawn on top. The update has to keep the frame there although screens were
    // added to the stage as well.
    EXPECT_EQ(stage.childIndex(frame), stage.numChildren() - 1);
    Rect f = frame->stageBounds(), b = ring.focused()->stageBounds();
    EXPECT_LT(f.x, b.x);
    EXPECT_LT(f.y, b.y);
    EXPECT_GT(f.right(), b.right());
    EXPECT_GT(f.bottom(), b.bottom());
    // A point just inside the frame's corner goes through to the stage. If the frame took touches,
    // it would block the taps meant for what lies below it.
    EXPECT_EQ(stage.hitTest({f.x + 1, f.y + 1}), &stage);
}

TEST(Gamepad, ButtonsTheGameUsesBecomeKeysOthersNothing) {
    struct Case {
        int button;
        const char* key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "button_a"},
        {SDL_CONTROLLER_BUTTON_B, "button_b"},
        {SDL_CONTROLLER_BUTTON_START, "button_start"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "button_up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "button_down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "button_left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "button_right"},
        {SDL_CONTROLLER_BUTTON_BACK, "escape"},
        {SDL_CONTROLLER_BUTTON_GUIDE, "escape"},
        {SDL_CONTROLLER_BUTTON_X, nullptr},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, nullptr},
    };
    Gamepads pads;
    for (const Case& c : cases) {
        SDL_Event down{};
        down.type = SDL_CONTROLLERBUTTONDOWN;
        down.cbutton.button = static_cast<Uint8>(c.button);
        const char* key = pads.handle(down);
        EXPECT_STREQ(key, c.key) << c.button;
        SDL_Event up = down;
        up.type = SDL_CONTROLLERBUTTONUP;
        EXPECT_EQ(pads.handle(up), nullptr) << "a press counts once";
    }
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 7;  // never plugged in
    EXPECT_EQ(pads.handle(removed), nullptr);
    EXPECT_EQ(pads.connected(), 0);
}

TEST(Gamepad, AControllerPluggedInWhileRunningIsHeardUntilPulledOut) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Gamepads pads;
    std::vector<std::string> keys;
    // Empties SDL's queue through the pads. It has to run after every change to the device, since
    // the pads learn of it from events alone.
    auto pump = [&] {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (const char* k = pads.handle(ev)) keys.emplace_back(k);
    };
    // Clears what starting the subsystem has queued. The count of 1 expected below relies on no
    // other controller being attached.
    pump();
    // SDL's virtual controller, with every button and axis, stands in for one plugged in.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // Sets one bit for each button number from 0 up to the maximum less one, to mark them all as
    // present.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "test pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    EXPECT_EQ(pads.connected(), 1);
    // Attaching gives a device index, while the lookup needs an instance id. The lookup finds only
    // joysticks that are open, so a result shows that the pads opened this one.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr) << "opened when plugged in";
    for (int button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_DPAD_DOWN}) {
        SDL_JoystickSetVirtualButton(stick, button, 1);
        // Setting a virtual button only stores its state; the update turns it into an event for
        // pump to fetch.
        SDL_JoystickUpdate();
        pump();
        SDL_JoystickSetVirtualButton(stick, button, 0);
        SDL_JoystickUpdate();
        pump();
    }
    // The X button was pressed as well but has no key, and releases add nothing.
    EXPECT_EQ(keys, (std::vector<std::string>{"button_a", "button_down"}));

    // The left stick: one step each time it is pushed well over to a side.
    struct Move {
        int axis, value;
        const char* key;  // nullptr: none
    } moves[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 30000, "button_right"},
        {SDL_CONTROLLER_AXIS_LEFTX, 32000, nullptr},  // still over there
        {SDL_CONTROLLER_AXIS_LEFTX, 10000, nullptr},  // not back yet
        {SDL_CONTROLLER_AXIS_LEFTX, 0, nullptr},
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, "button_right"},
        {SDL_CONTROLLER_AXIS_LEFTX, -30000, "button_left"},  // straight over to the other side
        {SDL_CONTROLLER_AXIS_LEFTY, -30000, "button_up"},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, nullptr},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, "button_down"},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, nullptr},  // the other stick is not used
        {SDL_CONTROLLER_AXIS_LEFTY, 12000, nullptr},   // a gentle push
    };
    for (const Move& m : moves) {
        keys.clear();
        SDL_JoystickSetVirtualAxis(stick, m.axis, static_cast<Sint16>(m.value));
        SDL_JoystickUpdate();
        pump();
        EXPECT_EQ(keys, m.key ? std::vector<std::string>{m.key} : std::vector<std::string>{})
            << "axis " << m.axis << " at " << m.value;
    }
    // Takes the device index from the attach call, not the instance id. The count drops once pump
    // has passed on the removal event.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(pads.connected(), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
