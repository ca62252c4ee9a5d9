/*
 * Drives the information section of a headless game by taps and presses, then compares the ids of
 * the change-screen events collected in raised and the screen that is visible afterwards. showOnly
 * and openFromFrontPage put the router on a known page and empty raised, so an exact comparison
 * covers just the action that follows. Steps that walk on without them depend on where the
 * previous step ended. Links are checked through the addresses the game asked to open.
 */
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

// The six pages form two groups of three, and tab i of page n leads to page n / 3 * 3 + i. Page 4
// with tab 2 gives 3 + 2 = 5; with tab 1 it gives 4, the page itself, which must raise no event.
TEST_F(InfoNavigationTest, EveryTabRaisesItsIdAndOwnTabsRaiseNothing) {
    const std::vector<std::string> classes = {"undersideA_0", "undersideA_1", "undersideA_2",
                                              "undersideA_3", "undersideA_4", "undersideA_5"};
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
        // For an own tab the target equals the page, so this also proves that the tap left it
        // showing.
        EXPECT_EQ(visibleScreen(), classes[static_cast<size_t>(r.target)]);
    }
}

TEST_F(InfoNavigationTest, OwnTabIsMarkedAndTheOthersAreNot) {
    for (int n = 0; n < 6; ++n) {
        for (int i = 0; i < 3; ++i) {
            engine::Button* t = advice(n)->tab(i);
            // Position within the group: page 4 gives 4 % 3 = 1, so its middle tab is the marked
            // one.
            bool own = i == n % 3;
            EXPECT_EQ(t->name(), own ? "faneBtn0000" : "faneBtn0001") << n << " " << i;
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
    for (int n = 0; n < 6; ++n) {
        showOnly(advice(n));
        press("backBtn");
        EXPECT_EQ(raised, std::vector<std::string>{"backBtnUndersideA_" + std::to_string(n)});
        EXPECT_EQ(visibleScreen(), "undersideA");
    }
    // The loop leaves the id from page 5 in raised, and the hub is reached here without showOnly,
    // which would have emptied it.
    raised.clear();
    press("backBtn");
    EXPECT_EQ(raised, std::vector<std::string>{"backBtnUndersideA"});
    EXPECT_EQ(visibleScreen(), "Welcome");
}

TEST_F(InfoNavigationTest, HubOpensTheFirstPageOfEachGroupAndTabsWalkWithinIt) {
    struct Row {
        const char* groupButton;
        const char* first;
        const char* third;
        const char* second;
    } rows[] = {
        {"giftBtn0000", "undersideA_0", "undersideA_2", "undersideA_1"},
        {"aetsBtn0000", "undersideA_3", "undersideA_5", "undersideA_4"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.groupButton);
        press("firstHelpBtn");
        ASSERT_EQ(visibleScreen(), "undersideA");
        press(r.groupButton);
        EXPECT_EQ(visibleScreen(), r.first);
        // Third page before second, so the tabs are tried both skipping a page and stepping back.
        press("Når uheldet er ude!");
        EXPECT_EQ(visibleScreen(), r.third);
        press("Forebyg ulykker");
        EXPECT_EQ(visibleScreen(), r.second);
        press("backBtn");
        EXPECT_EQ(visibleScreen(), "undersideA");
        // The group was left from its second page; opening it again must start at the first.
        press(r.groupButton);
        EXPECT_EQ(visibleScreen(), r.first);
        // Back to the hub, then to the front page, where the next row needs firstHelpBtn.
        press("backBtn");
        press("backBtn");
        EXPECT_EQ(visibleScreen(), "Welcome");
    }
}

TEST_F(InfoNavigationTest, LinkButtonsOpenTheirAddressAndStayOnThePage) {
    struct Row {
        const char* openId;
        const char* page;
        const char* button;
        std::string url;
    } rows[] = {
        {"omFondenBtn", "undersideB_1", "www.hjertebo.dk", std::string(links::kFoundationWeb)},
        {"omFondenBtn", "undersideB_1", "frontBtnExternSmall0000", std::string(links::kFoundationFacebook)},
        {"omForeningenBtn", "undersideB_2", "frontBtnExternWide0000", std::string(links::kHotlineWeb)},
        {"undersideB_0", "undersideB_0", "frontBtnExternWide0000", std::string(links::kCampaignWeb)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.page) + " " + r.button);
        openFromFrontPage(r.openId);
        ASSERT_EQ(visibleScreen(), r.page);
        // Discards addresses collected earlier, so the comparison below sees just the two presses.
        star->takeOpenedUrls();
        press(r.button);
        // A link button must work again after use, hence the same address twice in the expected
        // list.
        press(r.button);
        EXPECT_EQ(star->takeOpenedUrls(), (std::vector<std::string>{r.url, r.url}));
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(visibleScreen(), r.page);
    }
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
