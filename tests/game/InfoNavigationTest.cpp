#include <algorithm>
#include <string>
#include <vector>

#include "InfoFixture.h"
#include "Links.h"

namespace {
class InfoNavigationTest : public InfoFixture {
protected:
    void SetUp() override {
        InfoFixture::SetUp();
        // The page pointers can still be null while start-up is creating the screens, so loading
        // is finished before a test calls advice() or reads a tab.
        loadAll();
    }
};
}  // namespace

TEST_F(InfoNavigationTest, EveryTabRaisesItsIdAndOwnTabsRaiseNothing) {
    auto className = [](int page) { return "undersideA_" + std::to_string(page); };
    struct Row {
        int page, tab;
        const char* id;  // empty: the page's own tab
        int target;
    } rows[] = {
        {0, 0, "", 0},
        {0, 1, "toUndersideA_1from0", 1},
        {0, 2, "toUndersideA_2from0", 2},
        {1, 0, "toUndersideA_0from1", 0},
        {1, 1, "", 1},
        {1, 2, "toUndersideA_2from1", 2},
        {2, 0, "toUndersideA_0from2", 0},
        {2, 1, "toUndersideA_1from2", 1},
        {2, 2, "", 2},
        {3, 0, "", 3},
        {3, 1, "toUndersideA_4from3", 4},
        {3, 2, "toUndersideA_5from3", 5},
        {4, 0, "toUndersideA_3from4", 3},
        {4, 1, "", 4},
        {4, 2, "toUndersideA_5from4", 5},
        {5, 0, "toUndersideA_3from5", 3},
        {5, 1, "toUndersideA_4from5", 4},
        {5, 2, "", 5},
        {6, 0, "", 6},
        {6, 1, "toUndersideA_7from6", 7},
        {6, 3, "toUndersideA_9from6", 9},
        {7, 0, "toUndersideA_6from7", 6},
        {7, 1, "", 7},
        {7, 2, "toUndersideA_8from7", 8},
        {8, 3, "toUndersideA_9from8", 9},
        {8, 2, "", 8},
        {9, 0, "toUndersideA_6from9", 6},
        {9, 2, "toUndersideA_8from9", 8},
        {9, 3, "", 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("page " + std::to_string(r.page) + " tab " + std::to_string(r.tab));
        showOnly(advice(r.page));
        tap(advice(r.page)->tab(r.tab));
        if (*r.id) {
            EXPECT_EQ(raised, std::vector<std::string>{r.id});
        } else {
            EXPECT_TRUE(raised.empty());
        }
        EXPECT_EQ(visibleScreen(), className(r.target));
    }
}

TEST_F(InfoNavigationTest, OwnTabIsMarkedAndTheOthersAreNot) {
    for (int n = 0; n < kAdvicePages; ++n) {
        advice(n)->build();
        const int first = n < 3 ? 0 : n < 6 ? 3 : 6;
        const std::string art = n < 6 ? "faneBtn" : "faneBtnSmall";
        ASSERT_EQ(advice(n)->tabCount(), n < 6 ? 3 : 4);
        for (int i = 0; i < advice(n)->tabCount(); ++i) {
            engine::Button* t = advice(n)->tab(i);
            bool own = first + i == n;
            EXPECT_EQ(t->name(), art + (own ? "0000" : "0001")) << n << " " << i;
            EXPECT_EQ(t->labelField().color(), own ? 0x7E247Bu : 0x19662Cu) << n << " " << i;
        }
    }
}

// In the corrosion group the first tab reads differently on its own page than on the other two,
// while the poisoning pages share one wording.
TEST_F(InfoNavigationTest, CorrosionTabOneIsLabelledByWhereItIsSeen) {
    EXPECT_EQ(advice(3)->tab(0)->label(), "Indtaget noget ætsende?");
    EXPECT_EQ(advice(4)->tab(0)->label(), "Hvad kan give ætsninger?");
    EXPECT_EQ(advice(5)->tab(0)->label(), "Hvad kan give ætsninger?");
    for (int n : {0, 1, 2}) EXPECT_EQ(advice(n)->tab(0)->label(), "Hvad kan give forgiftninger?");
}

TEST_F(InfoNavigationTest, BackButtonsLeadToTheHubAndFromTheHubToTheFrontPage) {
    for (int n = 0; n < kAdvicePages; ++n) {
        showOnly(advice(n));
        press("backBtn");
        EXPECT_EQ(raised, std::vector<std::string>{"backBtnUndersideA_" + std::to_string(n)});
        EXPECT_EQ(visibleScreen(), "undersideA");
    }
    raised.clear();
    press("backBtn");
    EXPECT_EQ(raised, std::vector<std::string>{"backBtnUndersideA"});
    EXPECT_EQ(visibleScreen(), "Welcome");
}

TEST_F(InfoNavigationTest, HubOpensTheFirstPageOfEachGroupAndTabsWalkWithinIt) {
    struct Row {
        const char* groupButton;
        const char* first;
        const char* thirdTab;
        const char* third;
        const char* secondTab;
        const char* second;
    } rows[] = {
        {"giftBtn0000", "undersideA_0", "Når uheldet er ude!", "undersideA_2", "Forebyg ulykker", "undersideA_1"},
        {"aetsBtn0000", "undersideA_3", "Når uheldet er ude!", "undersideA_5", "Forebyg ulykker", "undersideA_4"},
        {"Andre farer", "undersideA_6", "Nikotin", "undersideA_8", "Vaskekapsler", "undersideA_7"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.groupButton);
        press("firstHelpBtn");
        ASSERT_EQ(visibleScreen(), "undersideA");
        press(r.groupButton);
        EXPECT_EQ(visibleScreen(), r.first);
        press(r.thirdTab);
        EXPECT_EQ(visibleScreen(), r.third);
        press(r.secondTab);
        EXPECT_EQ(visibleScreen(), r.second);
        press("backBtn");
        EXPECT_EQ(visibleScreen(), "undersideA");
        press(r.groupButton);
        EXPECT_EQ(visibleScreen(), r.first);
        press("backBtn");
        press("backBtn");
        EXPECT_EQ(visibleScreen(), "Welcome");
    }
}

TEST_F(InfoNavigationTest, EveryWayOutOfTheGamePassesTheParentGate) {
    struct Row {
        InfoPage* page;
        const char* button;
        std::string address;
    } rows[] = {
        {main->screen<undersideB_1>(), "www.hjertebo.dk", std::string(links::kFoundationWeb)},
        {main->screen<undersideB_1>(), "frontBtnExternSmall0000", std::string(links::kFoundationFacebook)},
        {main->screen<undersideB_2>(), "frontBtnExternWide0000", std::string(links::kHotlineWeb)},
        {main->screen<undersideB_0>(), "frontBtnExternWide0000", std::string(links::kCampaignWeb)},
        {main->screen<undersideB_2>(), "callHotlineBtn", "tel:+4582121212"},
        {main->screen<undersideA>(), "callHotlineBtn", "tel:+4582121212"},
        {main->screen<undersideA_2>(), "callHotlineBtn", "tel:+4582121212"},
        {main->screen<undersideA_5>(), "callHotlineBtn", "tel:+4582121212"},
        {main->screen<undersideA_6>(), "callHotlineBtn", "tel:+4582121212"},
        {main->screen<undersideA_9>(), "callHotlineBtn", "tel:+4582121212"},
    };
    for (const Row& r : rows) {
        InfoPage* page = r.page;
        SCOPED_TRACE(page->name() + " " + r.button);
        showOnly(page);
        star->takeOpenedUrls();
        // A right answer opens the address once, every time.
        for (int i = 0; i < 2; ++i) {
            press(r.button);
            ASSERT_NE(page->openGate(), nullptr);
            EXPECT_TRUE(star->takeOpenedUrls().empty());
            press(page->openGate()->answerName());
            EXPECT_EQ(page->openGate(), nullptr);
            EXPECT_EQ(star->takeOpenedUrls(), std::vector<std::string>{r.address});
        }
        // A wrong answer, and the way back, close the gate and open nothing.
        press(r.button);
        const std::string right = page->openGate()->answerName();
        press(right == "gateAnswer0" ? "gateAnswer1" : "gateAnswer0");
        EXPECT_EQ(page->openGate(), nullptr);
        press(r.button);
        press("gateBackBtn");
        EXPECT_EQ(page->openGate(), nullptr);
        EXPECT_TRUE(star->takeOpenedUrls().empty());
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(visibleScreen(), page->name());
    }
}

TEST_F(InfoNavigationTest, TheGateShieldsThePageAndClosesWhenThePageIsLeft) {
    showOnly(main->screen<undersideA>());
    press("callHotlineBtn");
    const ParentGate* gate = main->screen<undersideA>()->openGate();
    ASSERT_NE(gate, nullptr);
    // Taps on the page under the gate reach nothing.
    press("backBtn");
    press("giftBtn0000");
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(visibleScreen(), "undersideA");
    // Its answers are four different numbers, one of them the product.
    std::vector<std::string> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(
            static_cast<engine::Button*>(star->automation().findPressable("gateAnswer" + std::to_string(i)))->label());
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(std::unique(answers.begin(), answers.end()), answers.end());
    const std::string q = gate->question();
    const int product = std::stoi(q.substr(0, q.find(' '))) * std::stoi(q.substr(q.rfind(' ') + 1));
    EXPECT_NE(std::find(answers.begin(), answers.end(), std::to_string(product)), answers.end());
    // Leaving the page closes its gate.
    main->screen<undersideA>()->disposeTemporarily();
    main->screen<undersideA>()->initialize();
    EXPECT_EQ(main->screen<undersideA>()->openGate(), nullptr);
}

TEST_F(InfoNavigationTest, AboutPagesLeadBackToTheFrontPage) {
    struct Row {
        const char* openId;
        const char* press;
        const char* id;
        const char* target;
    } rows[] = {
        {"omFondenBtn", "backBtn", "backBtnUndersideB_1", "Welcome"},
        {"omForeningenBtn", "backBtn", "backBtnUndersideB_2", "Welcome"},
        {"undersideB_0", "backBtn", "backBtnUndersideB", "Welcome"},
        {"undersideB_0", "Hjertebo", "omFondenBtn", "undersideB_1"},
        {"undersideB_0", "DUDEVAVIDI", "omForeningenBtn", "undersideB_2"},
    };
    // The opening id may equal the expected one in other rows, but openFromFrontPage empties
    // raised after opening, so only the press counts.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.openId) + " " + r.press);
        openFromFrontPage(r.openId);
        press(r.press);
        EXPECT_EQ(raised, std::vector<std::string>{r.id});
        EXPECT_EQ(visibleScreen(), r.target);
        EXPECT_TRUE(star->takeOpenedUrls().empty());
    }
}
