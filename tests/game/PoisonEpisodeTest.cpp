// The poison episode, played headless through the router: the hit screen, the advice screen
// and the second-chance screen, for every poison kind.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameText.h"
#include "engine/Clock.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "events/NavigationEvent.h"
#include "objects/BadBrother.h"
#include "objects/speakBubblesExplain.h"
#include "play/Step.h"
#include "screens/HitPoison.h"
#include "screens/HitPoisonExplain.h"
#include "screens/HitPoisonResponse.h"
#include "screens/InGame.h"
#include "screens/Welcome.h"
#include "screens/gameIntro.h"

namespace {

// What each kind must show and say.
struct Kind {
    // Also the index the tests pass to hand() and poisonPicture(), so it must stay within 0 to 5
    // and be unique to its row.
    int kind;
    const char* hand;     // the brother's hand picture
    const char* heading;  // shown exactly so
    const char* voice;    // the voice file whose [heading], [lead] and [advice] are shown
    const char* poison;   // the poison picture beside the heading
    const char* line;     // the voice line read aloud
};
// The tests that loop over this table play a whole episode for each row. A new kind needs a row
// here and a higher bound in visibleHands() and visiblePoisons(), which count six pictures.
const Kind kKinds[] = {
    {0, "itemHand0000", "Rengøringsmiddel", "Gift_rengoringsmidler", "PoisonBundle00000", "gamePoisonCleaning"},
    {1, "itemHand0001", "Medicin", "Gift_medicin", "PoisonBundle10000", "gamePoisonMedicin"},
    {2, "itemHand0002", "Vitaminpiller", "Gift_vitaminpiller", "PoisonBundle20000", "gamePoisonVitamin"},
    {3, "itemHand0003", "Cigaretskodder", "Gift_cigaretskodder", "PoisonBundle30000", "gamePoisonCigarets"},
    {4, "itemHand0004", "Kemikalier", "Gift_kemikalier", "PoisonBundle40000", "gamePoisonChemicals"},
    {5, "itemHand0005", "Flasker med ukendt indhold", "Gift_ukendt", "PoisonBundle50000", "gamePoisonUnknown"},
};

class PoisonEpisode : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        loadAll();
        raiseChangeScreen(*main->screen<Welcome>(), "playIntro");
        ticks(1);
        raiseChangeScreen(*main->screen<gameIntro>(), "play");
        ticks(1);
        ASSERT_EQ(visibleScreen(), "InGame");
    }
    // The next tick touches poison of `kind` with a life to spare: play stops, one life is
    // taken, "hitPoison" goes up with the kind. Every episode here takes the first life, so a
    // game holds as many episodes as a test needs.
    void touchPoison(int kind) {
        poisonNextTick(kind);
        main->session().state.LivesLeft = play::LivesTotal;
        main->session().state.safeTimeCount = 0;
        engine::AudioSystem::takeLog();
        ticks(1);
    }
    // The episode's own sounds (the game's music and effects left out).
    static std::vector<std::string> voice(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        std::copy_if(names.begin(), names.end(), std::back_inserter(out),
                     [](const std::string& n) { return n.rfind("gamePoison", 0) == 0; });
        return out;
    }
    HitPoison& hit() { return *main->screen<HitPoison>(); }
    HitPoisonExplain& explain() { return *main->screen<HitPoisonExplain>(); }
    HitPoisonResponse& response() { return *main->screen<HitPoisonResponse>(); }
    static int ticksOf(const engine::Sound& s) { return static_cast<int>(std::ceil(s.durationMs() / engine::kTickMs)); }
    static std::vector<int> visibleHands(const BadBrother& b) {
        std::vector<int> v;
        for (int k = 0; k < 6; ++k)
            if (b.hand(k)->visible()) v.push_back(k);
        return v;
    }
    static std::vector<int> visiblePoisons(const speakBubblesExplain& p) {
        std::vector<int> v;
        for (int k = 0; k < 6; ++k)
            if (p.poisonPicture(k)->visible()) v.push_back(k);
        return v;
    }
};

}  // namespace

TEST_F(PoisonEpisode, EachKindShowsItsOwnHandTextsPictureAndVoice) {
    // One game, one episode after another: each shows its own kind alone.
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.heading);
        touchPoison(k.kind);
        ASSERT_EQ(visibleScreen(), "HitPoison");
        BadBrother& brother = *hit().badBrother;
        EXPECT_EQ(visibleHands(brother), std::vector<int>{k.kind});
        EXPECT_EQ(brother.hand(k.kind)->frame().name, k.hand);
        engine::Rect boy = brother.poisonBoy->stageBounds(), hand = brother.hand(k.kind)->stageBounds();
        // Both rectangles are in stage coordinates, so the difference is the hand's offset from
        // the boy wherever the brother stands. With the boy at x = 200 the hand has to start at x
        // = 350.
        EXPECT_DOUBLE_EQ(hand.x - boy.x, 150);
        EXPECT_DOUBLE_EQ(hand.y - boy.y, 150);
        // Each takeLog() also clears the log. The exact comparisons on the following screens
        // depend on that: without this call the stop line would turn up again beside the advice
        // line.
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), std::vector<std::string>{"gamePoisonStop"});

        press("Videre");
        ASSERT_EQ(visibleScreen(), "HitPoisonExplain");
        EXPECT_FALSE(hit().badBrother->hand(k.kind)->visible()) << "the hit screen hides its hand";
        speakBubblesExplain& panel = *explain().panel;
        EXPECT_EQ(panel.heading->text(), k.heading);
        EXPECT_EQ(panel.lead->text(), GameText::get(k.voice, "lead"));
        EXPECT_EQ(panel.advice->text(), GameText::get(k.voice, "advice"));
        EXPECT_EQ(visiblePoisons(panel), std::vector<int>{k.kind});
        EXPECT_EQ(panel.poisonPicture(k.kind)->frame().name, k.poison);
        // Kind 4 is the chemicals row; for the other five this picture has to stay hidden.
        EXPECT_EQ(panel.giftCollected->visible(), k.kind == 4);
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), std::vector<std::string>{k.line});
        EXPECT_TRUE(explain().readLoud->reading());

        press("Videre");
        ASSERT_EQ(visibleScreen(), "HitPoisonResponse");
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), std::vector<std::string>{"gamePoisonResponse"});
        press("Videre");
        ASSERT_EQ(visibleScreen(), "InGame");
    }
}

TEST_F(PoisonEpisode, TheHazardSymbolsComeAndGoWithTheChemicals) {
    // The order covers the changes that matter on a reused panel: 0 to 4 turns the symbols on, 4
    // to 5 turns them off, 4 to 4 keeps them, and 4 to 1 turns them off after a repeat.
    struct Step {
        int kind;
        bool symbols;
    } steps[] = {{0, false}, {4, true}, {5, false}, {4, true}, {4, true}, {1, false}};
    for (const Step& s : steps) {
        touchPoison(s.kind);
        press("Videre");
        ASSERT_EQ(visibleScreen(), "HitPoisonExplain");
        EXPECT_EQ(explain().panel->giftCollected->visible(), s.symbols) << "kind " << s.kind;
        EXPECT_EQ(visiblePoisons(*explain().panel), std::vector<int>{s.kind});
        // Two presses, past the second-chance screen and back to the game, where the next
        // touchPoison() starts.
        press("Videre");
        press("Videre");
    }
}

TEST_F(PoisonEpisode, ContinueDuringAVoiceLineStopsIt) {
    touchPoison(2);
    press("Videre");
    // Held from before the screen is left, so that the very same playback can be asked afterwards
    // whether it has stopped.
    auto advice = explain().readLoud->channel();
    ASSERT_TRUE(advice && advice->playing());
    // Drops the start of the advice line, which would otherwise stand beside the response in
    // log.played below.
    engine::AudioSystem::takeLog();

    press("Videre");
    EXPECT_FALSE(advice->playing());
    auto log = engine::AudioSystem::takeLog();
    EXPECT_EQ(voice(log.stopped), std::vector<std::string>{"gamePoisonVitamin"});
    EXPECT_EQ(voice(log.played), std::vector<std::string>{"gamePoisonResponse"}) << "the next line plays alone";
    EXPECT_FALSE(explain().readLoud->reading()) << "back to the start button for next time";
    auto chance = response().readLoud->channel();
    ASSERT_TRUE(chance && chance->playing());

    press("Videre");
    EXPECT_FALSE(chance->playing());
    EXPECT_EQ(voice(engine::AudioSystem::takeLog().stopped), std::vector<std::string>{"gamePoisonResponse"});
    EXPECT_EQ(visibleScreen(), "InGame");
}

TEST_F(PoisonEpisode, ASecondEpisodePlaysItsLinesAgainFromTheStart) {
    // The two sounds are fetched for their lengths; the playback itself is watched through the
    // channels of the read-aloud toggles.
    const engine::Sound& advice = Sounds::poisonAdvice(3);
    const engine::Sound& chance = Sounds::gamePoisonResponse();
    // The first episode is left half-way through each line.
    touchPoison(3);
    press("Videre");
    ticks(ticksOf(advice) / 2);
    press("Videre");
    ticks(ticksOf(chance) / 2);
    press("Videre");

    touchPoison(3);
    press("Videre");
    auto second = explain().readLoud->channel();
    ASSERT_TRUE(second && second->playing());
    // Together with the 15 ticks below this brackets the end of the line. For a line of 300 ticks
    // it must still play after 290 and be over after 305.
    ticks(ticksOf(advice) - 10);
    EXPECT_TRUE(second->playing()) << "a line resumed half-way would have ended by now";
    EXPECT_TRUE(explain().readLoud->reading());
    ticks(15);
    EXPECT_FALSE(second->playing());
    EXPECT_FALSE(explain().readLoud->reading()) << "the toggle flips back when the line ends";

    press("Videre");
    auto again = response().readLoud->channel();
    ASSERT_TRUE(again && again->playing());
    ticks(ticksOf(chance) - 10);
    EXPECT_TRUE(again->playing());
    ticks(15);
    EXPECT_FALSE(response().readLoud->reading());
}

TEST_F(PoisonEpisode, TheStopCallHeedsMutingTheVoiceLinesDoNot) {
    struct Case {
        bool muted;
        std::vector<std::string> onHit;
    } cases[] = {{false, {"gamePoisonStop"}}, {true, {}}};
    for (const Case& c : cases) {
        // Set before touchPoison(), because the stop call is logged as the hit screen opens. The
        // advice and response lines are expected in both rounds, with the same log entries whether
        // muted or not.
        Sounds::setMuted(c.muted);
        touchPoison(5);
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), c.onHit) << "muted " << c.muted;
        press("Videre");
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), std::vector<std::string>{"gamePoisonUnknown"});
        EXPECT_TRUE(explain().readLoud->channel()->playing()) << "muted " << c.muted;
        press("Videre");
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), std::vector<std::string>{"gamePoisonResponse"});
        press("Videre");
    }
}

TEST_F(PoisonEpisode, TheReadAloudTogglesStopAndReplay) {
    touchPoison(0);
    press("Videre");
    struct Screenful {
        const char* name;
        const char* line;
    } screens[] = {{"HitPoisonExplain", "gamePoisonCleaning"}, {"HitPoisonResponse", "gamePoisonResponse"}};
    for (const Screenful& s : screens) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(visibleScreen(), s.name);
        // Both screens have a toggle of the same type, so one set of checks serves both. The rows
        // must stay in screen order, since the "Videre" at the end of the loop body leads from the
        // first screen to the second.
        ReadAloud& toggle = visibleScreen() == "HitPoisonExplain" ? *explain().readLoud : *response().readLoud;
        ASSERT_TRUE(toggle.reading());
        EXPECT_FALSE(toggle.startBtn->visible());
        // Drops the line that began when the screen opened, so the checks below see what the stop
        // and start buttons do and nothing earlier.
        engine::AudioSystem::takeLog();
        press("readLoudBtnStop");
        EXPECT_FALSE(toggle.reading());
        EXPECT_TRUE(toggle.startBtn->visible());
        EXPECT_FALSE(toggle.channel()->playing());
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().stopped), std::vector<std::string>{s.line});
        press("readLoudBtnStart");
        EXPECT_TRUE(toggle.reading());
        EXPECT_EQ(voice(engine::AudioSystem::takeLog().played), std::vector<std::string>{s.line});
        EXPECT_TRUE(toggle.channel()->playing());
        press("Videre");
    }
    EXPECT_EQ(visibleScreen(), "InGame");
}

TEST_F(PoisonEpisode, EveryTextFitsItsBoxAndItsBubble) {
    // The texts are edited as content; a line too long or a block too tall must show here.
    auto fits = [](const engine::TextField& t) {
        engine::TextLayout l = t.layout();
        return l.width <= t.boxWidth() && l.height <= t.boxHeight();
    };
    auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    auto textRect = [](const engine::TextField& t) {
        engine::Rect r = t.textBounds();
        engine::Point p = t.localToGlobal({r.x, r.y});
        return engine::Rect{p.x, p.y, r.width, r.height};
    };
    auto named = [](engine::Container& c, const std::string& name) -> engine::DisplayObject& {
        for (engine::DisplayObject* o : c.children())
            if (o->name() == name) return *o;
        throw std::runtime_error("no " + name);
    };
    const engine::Rect stage{0, 0, 1024, 768};
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.heading);
        touchPoison(k.kind);
        press("Videre");
        speakBubblesExplain& panel = *explain().panel;
        for (engine::TextField* t : {panel.heading, panel.lead, panel.advice}) {
            EXPECT_TRUE(fits(*t)) << t->name();
            EXPECT_TRUE(inside(textRect(*t), stage)) << t->name();
        }
        EXPECT_TRUE(inside(textRect(*panel.heading), named(explain(), "textBobble01").stageBounds()));
        EXPECT_TRUE(inside(textRect(*panel.lead), named(explain(), "textBobble02").stageBounds()));
        EXPECT_TRUE(inside(textRect(*panel.advice), named(explain(), "textBobble02").stageBounds()));
        press("Videre");
        press("Videre");
    }
    touchPoison(0);
    press("Videre");
    press("Videre");
    for (engine::TextField* t : {response().reminder, response().chance, response().instruction}) {
        EXPECT_TRUE(fits(*t)) << t->name();
        EXPECT_DOUBLE_EQ(t->boxHeight(), t->layout().height + 10) << t->name();
    }
    EXPECT_TRUE(inside(textRect(*response().reminder), named(response(), "textBobble01").stageBounds()));
    EXPECT_TRUE(inside(textRect(*response().chance), named(response(), "textBobble02").stageBounds()));
    EXPECT_TRUE(inside(textRect(*response().instruction), named(response(), "textBobble02").stageBounds()));
    EXPECT_EQ(response().chance->text(), "Du får lige \nen chance til.");
    EXPECT_EQ(response().instruction->text(), "Tryk på pilen, \nnår du er klar.");
}

TEST_F(PoisonEpisode, TheBrotherShowsOneHandAtATimeAndRefusesOtherKinds) {
    touchPoison(1);
    BadBrother& brother = *hit().badBrother;
    // Switches the same brother directly, with no screen change or clean-up in between, so
    // initialize() itself has to hide the previous hand.
    for (int kind : {4, 0, 5}) {
        brother.initialize(kind);
        EXPECT_EQ(visibleHands(brother), std::vector<int>{kind});
    }
    brother.disposeTemporarily();
    EXPECT_TRUE(visibleHands(brother).empty());
    // The valid kinds are 0 to 5, so these are the nearest values on either side.
    for (int kind : {-1, 6}) EXPECT_THROW(brother.initialize(kind), std::out_of_range) << kind;
    // The hands were changed directly on the brother, last to 5 and then to none. The advice
    // screen still has to show kind 1, the one the episode began with.
    press("Videre");
    for (int kind : {-1, 6}) EXPECT_THROW(explain().panel->initialize(kind), std::out_of_range) << kind;
    EXPECT_EQ(visiblePoisons(*explain().panel), std::vector<int>{1}) << "a refused kind changes nothing";
}
