#include <algorithm>
#include <string>
#include <vector>

#include "InfoFixture.h"

namespace {
class InfoSignsTest : public InfoFixture {
protected:
    // Where a sign's fade should be after `seconds`: the k-th starts 0.2·k s after showing.
    static double expectedAlpha(size_t k, double seconds) {
        double r = (seconds - AdvicePage::kSignFade * static_cast<double>(k)) / AdvicePage::kSignFade;
        return std::clamp(r, 0.0, 1.0);
    }
    void expectSignsAt(AdvicePage* page, int frames) {
        const auto& signs = page->signs();
        for (size_t k = 0; k < signs.size(); ++k) {
            // A tween first advances in the frame after it was made: allow one frame either way.
            double early = expectedAlpha(k, (frames - 1) / 60.0), late = expectedAlpha(k, (frames + 1) / 60.0);
            EXPECT_GE(signs[k]->alpha(), early - 1e-9) << "sign " << k << " after " << frames << " frames";
            EXPECT_LE(signs[k]->alpha(), late + 1e-9) << "sign " << k << " after " << frames << " frames";
        }
    }
    static bool allTransparent(const AdvicePage* page) {
        return std::all_of(page->signs().begin(), page->signs().end(), [](auto* s) { return s->alpha() == 0; });
    }
};
}  // namespace

TEST_F(InfoSignsTest, FirstPagesCarryTheirSignsAndTheOthersNone) {
    struct Row {
        int page;
        std::vector<std::string> frames;
        double y = 540;  // the first corrosion page's long text takes a lower strip
    } rows[] = {
        {0,
         {"signOldDanger0000", "signOldAntiHealth0000", "signNewVeryPoison0000", "signNewVeryAntiHealth0000",
          "signNewDanger0000"}},
        {1, {}},
        {2, {}},
        {3, {"signOldCorrosive0000", "signOldAntiHealth0000", "signNewCorrosive0000", "signNewDanger0000"}, 580},
        {4, {}},
        {5, {}},
    };
    const double xs[] = {70, 205, 365, 500, 635};
    loadAll();
    for (const Row& r : rows) {
        const auto& signs = advice(r.page)->signs();
        ASSERT_EQ(signs.size(), r.frames.size()) << r.page;
        for (size_t k = 0; k < signs.size(); ++k) {
            EXPECT_EQ(signs[k]->name(), r.frames[k]);
            EXPECT_EQ(signs[k]->x(), xs[k]);
            EXPECT_EQ(signs[k]->y(), r.y);
            EXPECT_EQ(signs[k]->scaleX(), 2);
        }
    }
}

TEST_F(InfoSignsTest, SignsFadeInOneAfterAnotherAtEveryShowing) {
    loadAll();
    struct Row {
        const char* hubButton;
        int page;
        const char* leaveBy;  // a tab label or the back button
    } rows[] = {
        {"giftBtn0000", 0, "Forebyg ulykker"},
        {"giftBtn0000", 0, "backBtn"},
        {"aetsBtn0000", 3, "Når uheldet er ude!"},
        {"aetsBtn0000", 3, "backBtn"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hubButton) + " " + r.leaveBy);
        AdvicePage* page = advice(r.page);
        const int whole = static_cast<int>(page->signs().size()) * 12 + 6;
        showOnly(main->screen<undersideA>());
        press(r.hubButton);
        EXPECT_TRUE(allTransparent(page));
        for (int f = 1; f < whole; ++f) {
            ticks(1);
            expectSignsAt(page, f);
        }
        for (auto* s : page->signs()) EXPECT_EQ(s->alpha(), 1);
        // Leave half way through the next showing: nothing may keep fading while hidden.
        press(r.leaveBy);
        EXPECT_TRUE(allTransparent(page));
        if (std::string(r.leaveBy) != "backBtn") press("backBtn");
        press(r.hubButton);
        ticks(10);
        press("backBtn");
        EXPECT_TRUE(allTransparent(page));
        ticks(60);
        EXPECT_TRUE(allTransparent(page));
        press(r.hubButton);
        EXPECT_TRUE(allTransparent(page));
        for (int f = 1; f < whole; ++f) {
            ticks(1);
            expectSignsAt(page, f);
        }
        press("backBtn");
    }
}

TEST_F(InfoSignsTest, PageOpenedBeforeItsBuildStepIsDrawnByInitialize) {
    // Run start-up until the corrosion pages exist but none has been built yet.
    for (int i = 0; i < 2000 && !(main->screen<undersideA_3>() && main->screen<undersideB_2>()); ++i) ticks(1);
    ASSERT_NE(main->screen<undersideA_3>(), nullptr);
    ASSERT_FALSE(main->screen<undersideA_3>()->isDrawn());
    raiseChangeScreen(*main->screen<undersideA>(), "aetsning");
    EXPECT_TRUE(main->screen<undersideA_3>()->isDrawn());
    EXPECT_TRUE(main->screen<undersideA_3>()->visible());
    EXPECT_EQ(main->screen<undersideA_3>()->signs().size(), 4u);
    const int children = main->screen<undersideA_3>()->numChildren();
    loadAll();
    // Its own build step came later and drew nothing twice.
    EXPECT_EQ(main->screen<undersideA_3>()->numChildren(), children);
    EXPECT_TRUE(main->screen<undersideA_3>()->visible());
    ticks(60);
    for (auto* s : main->screen<undersideA_3>()->signs()) EXPECT_EQ(s->alpha(), 1);
}
