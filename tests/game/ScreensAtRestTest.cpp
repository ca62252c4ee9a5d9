// Every screen and page at rest, read as a family reads it: each text's glyphs inside what it
// is written on (the stage, its button, its bubble or bar) and not cut by its own box, apart
// from every other text, and in colours that stand out from what lies behind them; and the
// buttons apart from each other; every bubble's tail ending on the sister, who says every line,
// and no bubble drawn over her; the characters and the bubbles wholly on the stage, and no
// button over a character. A failure names the screen and the field.

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "GameText.h"
#include "ScreenReading.h"
#include "engine/Picture.h"
#include "objects/ItemPoison.h"
#include "screens/InGame.h"
#include "screens/InfoPage.h"
#include "screens/OtherDangers.h"
#include "screens/ParentGate.h"
#include "screens/Screen.h"
#include "screens/undersideA.h"
#include "screens/undersideA_0.h"
#include "screens/undersideA_1.h"
#include "screens/undersideA_2.h"
#include "screens/undersideA_3.h"
#include "screens/undersideA_4.h"
#include "screens/undersideA_5.h"
#include "screens/undersideB_0.h"
#include "screens/undersideB_1.h"
#include "screens/undersideB_2.h"

namespace {

using reading::kH;
using reading::kW;
using reading::Raster;
using reading::Writing;

// Glyph coverage that counts as ink, and as the solid middle of a stroke.
constexpr int kInk = 96;
constexpr int kSolid = 192;
// Glyphs keep this far inside the edge of what they are written on, clear of its outline.
constexpr int kInset = 5;
// Two texts keep at least this far apart.
constexpr int kApart = 3;
// How far the soft edge of a cover reaches (pictures shown at double size soften over two or
// three pixels).
constexpr int kSoftEdge = 4;
// Anti-aliased edges of pictures behind a text may fall short; no more of its strokes than this.
constexpr double kWeakShare = 0.01;

struct Fixture;
struct State {
    const char* name;
    std::function<void(Fixture&)> reach;
};
void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

struct Fixture : GameFixture {
    void TestBody() override {}
    using GameFixture::language;
    using GameFixture::loadAll;
    using GameFixture::main;
    using GameFixture::poisonNextTick;
    using GameFixture::press;
    using GameFixture::SetUp;
    using GameFixture::star;
    using GameFixture::startGame;
    using GameFixture::TearDown;
    using GameFixture::ticks;
    InGame& game() { return *main->screen<InGame>(); }
    void touchPoison(int kind) {
        poisonNextTick(kind);
        ticks(1);
    }
    template <class Page>
    void showPage() {
        loadAll();
        InfoPage* page = main->screen<Page>();
        for (engine::DisplayObject* v : main->visibleScreens()) static_cast<Screen*>(v)->disposeTemporarily();
        page->initialize();
        ticks(90);  // the signs have faded in
    }
    void episode(int kind, int screens) {
        startGame();
        ticks(30);
        touchPoison(kind);
        for (int i = 1; i < screens; ++i) press(tr("Videre"));
        ticks(60);
    }
};

const State kStates[] = {
    {"FrontPageLoading", [](Fixture& f) { f.ticks(3); }},
    {"FrontPage", [](Fixture& f) { f.loadAll(), f.ticks(5); }},
    {"IntroLoading",
     [](Fixture& f) {
         while (f.main->stepsDone() < 17) f.ticks(1);
         f.press(tr("Start spil"));
         f.ticks(2);
     }},
    {"Intro",
     [](Fixture& f) {
         f.loadAll();
         f.press(tr("Start spil"));
         f.ticks(30);
     }},
    {"Game", [](Fixture& f) { f.startGame(), f.ticks(40); }},
    {"GamePaused",
     [](Fixture& f) {
         f.startGame(), f.ticks(40);
         f.press("pauseBtn");
         f.ticks(5);
     }},
    {"PoisonHit", [](Fixture& f) { f.episode(0, 1); }},
    {"AdviceCleaning", [](Fixture& f) { f.episode(0, 2); }},
    {"AdviceMedicine", [](Fixture& f) { f.episode(1, 2); }},
    {"AdviceVitamins", [](Fixture& f) { f.episode(2, 2); }},
    {"AdviceCigarettes", [](Fixture& f) { f.episode(3, 2); }},
    {"AdviceChemicals", [](Fixture& f) { f.episode(4, 2); }},
    {"AdviceUnknownBottle", [](Fixture& f) { f.episode(5, 2); }},
    {"SecondChance", [](Fixture& f) { f.episode(1, 3); }},
    {"GameOver",
     [](Fixture& f) {
         f.startGame(), f.ticks(10);
         f.main->session().state.LivesLeft = 0;
         f.main->session().state.totalScore = 123456;
         f.touchPoison(2);
         f.ticks(150);  // the new-best badge has risen
     }},
    {"GameWon",
     [](Fixture& f) {
         f.startGame(), f.ticks(10);
         f.main->session().state.scorePoints = 123456;
         f.main->session().state.timeLeftMs = 0;
         f.ticks(600);  // the count has ended and the badge has risen
     }},
    {"InfoHub", [](Fixture& f) { f.showPage<undersideA>(); }},
    {"PoisoningWhat", [](Fixture& f) { f.showPage<undersideA_0>(); }},
    {"PoisoningPrevent", [](Fixture& f) { f.showPage<undersideA_1>(); }},
    {"PoisoningAccident", [](Fixture& f) { f.showPage<undersideA_2>(); }},
    {"CorrosionWhat", [](Fixture& f) { f.showPage<undersideA_3>(); }},
    {"CorrosionPrevent", [](Fixture& f) { f.showPage<undersideA_4>(); }},
    {"CorrosionAccident", [](Fixture& f) { f.showPage<undersideA_5>(); }},
    {"CampaignPage", [](Fixture& f) { f.showPage<undersideB_0>(); }},
    {"AboutFoundation", [](Fixture& f) { f.showPage<undersideB_1>(); }},
    {"AboutHotline", [](Fixture& f) { f.showPage<undersideB_2>(); }},
    {"OtherBatteries", [](Fixture& f) { f.showPage<undersideA_6>(); }},
    {"OtherCapsules", [](Fixture& f) { f.showPage<undersideA_7>(); }},
    {"OtherNicotine", [](Fixture& f) { f.showPage<undersideA_8>(); }},
    {"OtherPlants", [](Fixture& f) { f.showPage<undersideA_9>(); }},
    {"ParentGate",
     [](Fixture& f) {
         f.showPage<undersideA_2>();
         f.press("callHotlineBtn");
     }},
};

// What the family sees of one screen: its texts, drawn alone and unclipped, and what lies
// behind them.
struct Reading {
    std::vector<Writing> writings;
    std::vector<engine::Button*> buttons;
    std::vector<Raster> ink, drawn;  // unclipped, and as the field draws itself
    Raster behind, seen;             // the stage without its texts, and as it is
};

Reading read(Fixture& f, reading::Camera& camera) {
    Reading r;
    for (engine::DisplayObject* screen : f.main->visibleScreens()) {
        // An open parent gate shades its page: only the gate is there to be read and pressed.
        auto* page = dynamic_cast<InfoPage*>(screen);
        if (const ParentGate* gate = page ? page->openGate() : nullptr)
            reading::collect(const_cast<ParentGate&>(*gate), screen->name(), r.writings, r.buttons);
        else
            reading::collect(*screen, screen->name(), r.writings, r.buttons);
    }
    for (const Writing& w : r.writings) {
        r.ink.push_back(reading::unclippedInk(camera, w));
        r.drawn.push_back(reading::inkAsDrawn(camera, w));
    }
    auto stage = [&] {
        return camera.take([&](engine::RenderSupport& s) { s.draw(f.star->stage(), engine::Matrix{}, 1); });
    };
    r.seen = stage();
    reading::withoutWritings(r.writings, [&] { r.behind = stage(); });
    return r;
}

std::string box(int x0, int y0, int x1, int y1) {
    std::ostringstream os;
    os << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
    return os.str();
}

// Where each bubble's tail ends, as shares of its frame's width and height (from its art).
struct Tail {
    const char* frame;
    double x, y;
};
constexpr Tail kTails[] = {
    {"speakBubbleClean0000", 42.0 / 480, 254.0 / 260},      {"speakBubbleClean_020000", 6.0 / 420, 250.0 / 300},
    {"speakBubbleCleanRound0000", 76.0 / 380, 175.0 / 180}, {"speakBubbleClean_030000", 440.0 / 480, 314.0 / 320},
    {"stopBobble0000", 258.0 / 280, 172.0 / 180},
};

// The pictures of one screen that the checks of people and bubbles look at.
struct Figures {
    std::vector<engine::Picture*> sister, boy, bubbles;
    std::vector<engine::Button*> buttons;
};
void gather(engine::DisplayObject& o, Figures& f) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* b = dynamic_cast<engine::Button*>(&o)) f.buttons.push_back(b);
    if (auto* p = dynamic_cast<engine::Picture*>(&o)) {
        const std::string& frame = p->frame().name;
        if (frame.starts_with("sister")) f.sister.push_back(p);
        if (frame.starts_with("boy") || frame.starts_with("poisonBoy")) f.boy.push_back(p);
        if (frame.find("Bubble") != std::string::npos || frame.find("Bobble") != std::string::npos)
            f.bubbles.push_back(p);
    }
    if (auto* c = dynamic_cast<engine::Container*>(&o))
        for (engine::DisplayObject* child : c->children()) gather(*child, f);
}
bool inside(engine::Point p, const engine::Rect& r) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.right() && p.y <= r.bottom();
}
std::string where(const engine::Picture* p) {
    std::string owner = p->parent() && !p->parent()->name().empty() ? p->parent()->name() + "/" : "";
    return owner + p->name();
}

// Each screen in each language of the game: a text that does not fit fails with its language
// (in the test's name), its screen and its field.
using Case = std::tuple<State, std::string>;

class ScreensAtRest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        fixture.language = std::get<1>(GetParam());
        fixture.SetUp();
        std::get<0>(GetParam()).reach(fixture);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(fixture.main->visibleScreens().empty());
        r = read(fixture, camera);
        for (const Writing& w : r.writings) {
            if (w.container)
                containers.emplace(w.container, camera.alone(const_cast<engine::DisplayObject&>(*w.container)));
        }
        // The story's screens; in play the pause overlay lies over the running boy on purpose.
        for (engine::DisplayObject* screen : fixture.main->visibleScreens())
            if (screen->name() != "InGame") gather(*screen, figures);
        for (engine::Button* b : r.buttons) {
            std::string label = b->label();
            b->labelField().setText("");
            buttonArt.push_back(camera.alone(*b));
            b->labelField().setText(label);
        }
    }
    void TearDown() override { fixture.TearDown(); }
    Raster seenWithout(size_t i) {
        std::vector<Writing> one{r.writings[i]};
        Raster out;
        reading::withoutWritings(one, [&] {
            out = camera.take([&](engine::RenderSupport& s) { s.draw(fixture.star->stage(), engine::Matrix{}, 1); });
        });
        return out;
    }
    Fixture fixture;
    reading::Camera camera;
    Reading r;
    std::map<const engine::DisplayObject*, Raster> containers;
    std::vector<Raster> buttonArt;
    Figures figures;
};

TEST_P(ScreensAtRest, EveryTextLiesWholeInsideWhatItIsWrittenOn) {
    ASSERT_FALSE(r.writings.empty());
    for (size_t i = 0; i < r.writings.size(); ++i) {
        const Writing& w = r.writings[i];
        const Raster& ink = r.ink[i];
        const Raster* on = w.container ? &containers.at(w.container) : nullptr;
        // A field that wraps clips what it draws to its box: no glyph may reach beyond it.
        const engine::TextField& f = *w.field;
        engine::Matrix toBox = (w.parentToStage * f.transformationMatrix()).inverted();
        int cut = 0, outside = 0;
        int x0 = kW, y0 = kH, x1 = -1, y1 = -1, cx0 = kW, cy0 = kH, cx1 = -1, cy1 = -1;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (ink.alpha(x, y) < kInk) continue;
                engine::Point p = toBox.apply({x + 0.5, y + 0.5});
                if (f.wrap() && (p.x < -1 || p.y < -1 || p.x > f.boxWidth() + 1 || p.y > f.boxHeight() + 1)) {
                    ++cut;
                    cx0 = std::min(cx0, x), cy0 = std::min(cy0, y), cx1 = std::max(cx1, x), cy1 = std::max(cy1, y);
                }
                bool inside = x >= kInset && y >= kInset && x < kW - kInset && y < kH - kInset;
                for (int dy = -kInset; inside && on && dy <= kInset; ++dy)
                    for (int dx = -kInset; inside && dx <= kInset; ++dx) inside = on->alpha(x + dx, y + dy) >= 128;
                if (inside) continue;
                ++outside;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
        EXPECT_EQ(cut, 0) << w.where << ": glyphs cut off by the edge of its own box, " << box(cx0, cy0, cx1, cy1);
        EXPECT_EQ(outside, 0) << w.where << ": glyphs outside "
                              << (w.container ? "what it is written on (" + w.container->name() + ")" : "the stage")
                              << " or over its edge, " << box(x0, y0, x1, y1);
    }
}

TEST_P(ScreensAtRest, TextsKeepApart) {
    std::vector<int> owner(static_cast<size_t>(kW * kH), -1);
    std::set<std::pair<int, int>> met;
    for (size_t i = 0; i < r.writings.size(); ++i) {
        const Raster& ink = r.ink[i];
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (ink.alpha(x, y) < kInk) continue;
                for (int dy = -kApart; dy <= kApart; ++dy) {
                    for (int dx = -kApart; dx <= kApart; ++dx) {
                        int qx = x + dx, qy = y + dy;
                        if (qx < 0 || qy < 0 || qx >= kW || qy >= kH) continue;
                        int o = owner[static_cast<size_t>(qy * kW + qx)];
                        if (o >= 0 && o != static_cast<int>(i)) met.insert({o, static_cast<int>(i)});
                    }
                }
            }
        }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (ink.alpha(x, y) >= kInk) owner[static_cast<size_t>(y * kW + x)] = static_cast<int>(i);
    }
    for (auto [a, b] : met)
        ADD_FAILURE() << r.writings[static_cast<size_t>(a)].where << " and " << r.writings[static_cast<size_t>(b)].where
                      << " run into each other";
}

TEST_P(ScreensAtRest, EveryTextStandsOutFromWhatLiesBehindIt) {
    for (size_t i = 0; i < r.writings.size(); ++i) {
        const Writing& w = r.writings[i];
        // Bold text (all of ours) of 24 px and more needs 3 : 1, smaller text 4.5 : 1.
        double size = reading::stageSize(w);
        double needed = size >= 24 - 1e-9 ? 3.0 : 4.5;
        // Where something drawn later covers the text (the pause overlay over the house), the
        // stage looks the same without it: the text is not seen there, nor read at the soft
        // edge of the cover.
        Raster without = seenWithout(i);
        auto covered = [&](int x, int y) {
            for (int dy = -kSoftEdge; dy <= kSoftEdge; ++dy)
                for (int dx = -kSoftEdge; dx <= kSoftEdge; ++dx) {
                    int qx = std::clamp(x + dx, 0, kW - 1), qy = std::clamp(y + dy, 0, kH - 1);
                    if (r.drawn[i].alpha(qx, qy) >= kInk && r.seen.at(qx, qy) == without.at(qx, qy)) return true;
                }
            return false;
        };
        int samples = 0, weak = 0;
        double worst = 100;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (r.drawn[i].alpha(x, y) < kSolid || covered(x, y)) continue;
                std::uint32_t under = r.behind.at(x, y) & 0xFFFFFF;
                std::uint32_t text = reading::blend(w.field->color(), under, w.alpha);
                double c = reading::contrast(text, under);
                ++samples;
                worst = std::min(worst, c);
                if (c < needed) ++weak;
            }
        }
        if (samples == 0) continue;  // wholly covered
        EXPECT_LE(weak, kWeakShare * samples)
            << w.where << ": " << weak << " of " << samples << " samples below " << needed << " : 1 (size " << size
            << ", colour #" << std::hex << w.field->color() << std::dec << ", weakest " << worst << " : 1)";
    }
}

TEST_P(ScreensAtRest, ButtonsStandApart) {
    for (size_t i = 0; i < r.buttons.size(); ++i) {
        for (size_t j = i + 1; j < r.buttons.size(); ++j) {
            int both = 0;
            for (size_t p = 0; p < buttonArt[i].px.size(); ++p)
                if ((buttonArt[i].px[p] >> 24) >= 128 && (buttonArt[j].px[p] >> 24) >= 128) ++both;
            EXPECT_EQ(both, 0) << r.buttons[i]->name() << " and " << r.buttons[j]->name() << " overlap";
        }
    }
}

TEST_P(ScreensAtRest, EveryBubbleSpeaksFromTheSisterAndLeavesHerFree) {
    for (engine::Picture* bubble : figures.bubbles) {
        const Tail* tail = nullptr;
        for (const Tail& t : kTails)
            if (bubble->frame().name == t.frame) tail = &t;
        if (!tail) {
            ADD_FAILURE() << where(bubble) << ": a bubble whose tail is not known (" << bubble->frame().name << ")";
            continue;
        }
        const engine::Point tip =
            bubble->localToGlobal({tail->x * bubble->frame().width(), tail->y * bubble->frame().height()});
        bool onSister = false, onBoy = false;
        for (engine::Picture* p : figures.sister) onSister = onSister || inside(tip, p->stageBounds());
        for (engine::Picture* p : figures.boy) onBoy = onBoy || inside(tip, p->stageBounds());
        EXPECT_TRUE(onSister && !onBoy) << where(bubble) << ": its tail ends at (" << tip.x << ", " << tip.y << "), "
                                        << (onBoy ? "on the boy" : "") << (onSister ? "" : " not on the sister");
        const Raster art = camera.alone(*bubble);
        for (engine::Picture* sister : figures.sister) {
            const Raster her = camera.alone(*sister);
            int over = 0;
            for (size_t i = 0; i < art.px.size(); ++i) over += (art.px[i] >> 24) >= 128 && (her.px[i] >> 24) >= 128;
            EXPECT_EQ(over, 0) << where(bubble) << " is drawn over the sister (" << over << " pixels)";
        }
    }
}

TEST_P(ScreensAtRest, CharactersAndBubblesStandWhollyOnTheStage) {
    for (const auto* group : {&figures.sister, &figures.boy, &figures.bubbles}) {
        for (engine::Picture* p : *group) {
            const engine::Rect b = p->stageBounds();
            EXPECT_TRUE(b.x >= -0.5 && b.y >= -0.5 && b.right() <= kW + 0.5 && b.bottom() <= kH + 0.5)
                << where(p) << " reaches off the stage: (" << b.x << ", " << b.y << ") to (" << b.right() << ", "
                << b.bottom() << ")";
        }
    }
}

TEST_P(ScreensAtRest, NoButtonStandsOverACharacter) {
    for (engine::Button* button : figures.buttons) {
        for (const auto* group : {&figures.sister, &figures.boy})
            for (engine::Picture* p : *group)
                EXPECT_FALSE(button->stageBounds().overlaps(p->stageBounds()))
                    << button->name() << " stands over " << where(p);
    }
}

TEST_P(ScreensAtRest, EveryTextIsInTheScreensLanguage) {
    // Danish is the source; a shipped translation leaves no Danish on any screen: no Danish
    // letter, and no field showing what it shows in Danish, but for the names and the words
    // both languages write alike.
    if (fixture.language == GameText::kSourceLanguage) return;
    Fixture danish;
    danish.SetUp();
    std::get<0>(GetParam()).reach(danish);
    Reading inDanish = read(danish, camera);
    std::map<std::string, std::string> danishText;
    for (const Writing& w : inDanish.writings) danishText[w.where] = w.field->text();
    danish.TearDown();
    const std::set<std::string> alike = {"PILKO GRABSNUT", "Hjertebo", "DUDEVAVIDI", "SUPER!",
                                         "POINTS:",        "TOTAL:",   "PAUSE"};
    for (const Writing& w : r.writings) {
        const std::string& text = w.field->text();
        for (const char* letter : {"æ", "ø", "å", "Æ", "Ø", "Å"})
            EXPECT_EQ(text.find(letter), std::string::npos) << w.where << " \"" << text << "\"";
        // A score or a count ("2 points", "+ 3x") may read alike.
        bool letters = false, digits = false;
        for (unsigned char c : text) letters |= std::isalpha(c) != 0, digits |= std::isdigit(c) != 0;
        const bool words = letters && !digits;
        auto same = danishText.find(w.where);
        if (words && same != danishText.end() && same->second == text && !alike.count(text) &&
            text.find("www.") == std::string::npos && text.rfind("VERSION", 0) != 0)
            ADD_FAILURE() << w.where << " \"" << text << "\" is still Danish";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensAtRest,
                         ::testing::Combine(::testing::ValuesIn(kStates), ::testing::ValuesIn(GameText::languages())),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
