// Every text of the information section fits where it stands: inside its column and the stage,
// clear of the other texts, signs and buttons, and each advice paragraph beside its bullet.

#include <string>
#include <vector>

#include "GameText.h"
#include "InfoFixture.h"

namespace {
struct Box {
    double x, y, w, h;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // Strict comparisons, so boxes that merely touch do not overlap: one from x 0 with width 10
    // and one starting at x 10 fail 10 < 10. Both axes must intersect.
    bool overlaps(const Box& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
}

// What the glyphs of a field cover on the stage: its lines, less the leading above and below.
Box glyphBox(const engine::TextField& t) {
    engine::Rect tb = t.textBounds();
    engine::TextLayout l = t.layout();
    // The line height beyond the font size is split evenly above and below. With a line height of
    // 24 and a size of 20 the leading is 2, so the box starts 2 lower and is 4 less high. Leading
    // between the lines stays inside the box.
    double leading = (l.lineHeight - t.fontSize()) / 2;
    // Only the corner is converted to stage coordinates; width and height are taken over
    // unchanged, which holds as long as the field is shown unscaled.
    engine::Point at = t.localToGlobal({tb.x, tb.y});
    return {at.x, at.y + leading, tb.width, tb.height - 2 * leading};
}
Box stageBox(const engine::DisplayObject& o) {
    engine::Rect r = o.stageBounds();
    return {r.x, r.y, r.width, r.height};
}
std::string describe(const engine::TextField& t) { return t.name() + " \"" + t.text().substr(0, 40) + "\""; }

// In every language of the game (the test's name ends in it).
class InfoTextFitTest : public InfoFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        language = GetParam();
        InfoFixture::SetUp();
        loadAll();
    }
    std::vector<InfoPage*> pages() const {
        std::vector<InfoPage*> all = {main->screen<undersideA>(), main->screen<undersideB_0>(),
                                      main->screen<undersideB_1>(), main->screen<undersideB_2>()};
        for (int n = 0; n < kAdvicePages; ++n) {
            advice(n)->build();  // the other dangers pages draw themselves when first opened
            all.push_back(advice(n));
        }
        return all;
    }
    template <class T>
    static std::vector<T*> childrenOf(InfoPage* page) {
        std::vector<T*> out;
        for (engine::DisplayObject* c : page->children())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
};
}  // namespace

TEST_P(InfoTextFitTest, EveryTextStaysInsideItsFieldAndTheStage) {
    for (InfoPage* page : pages()) {
        SCOPED_TRACE(page->name());
        auto texts = childrenOf<engine::TextField>(page);
        ASSERT_FALSE(texts.empty());
        for (engine::TextField* t : texts) {
            engine::TextLayout l = t->layout();
            for (size_t i = 0; i < l.lines.size(); ++i)
                EXPECT_LE(l.lineWidths[i], t->boxWidth()) << describe(*t) << " line \"" << l.lines[i] << "\"";
            EXPECT_LE(l.height, t->boxHeight()) << describe(*t) << " is cut off at the bottom of its field";
            Box g = glyphBox(*t);
            EXPECT_GE(g.x, 0) << describe(*t);
            EXPECT_LE(g.right(), 1024) << describe(*t) << " " << g;
            EXPECT_LE(g.bottom(), 768) << describe(*t) << " " << g;
        }
    }
}

TEST_P(InfoTextFitTest, TextsKeepClearOfEachOtherAndOfSignsAndButtons) {
    for (InfoPage* page : pages()) {
        SCOPED_TRACE(page->name());
        auto texts = childrenOf<engine::TextField>(page);
        std::vector<engine::DisplayObject*> solids;
        for (auto* b : childrenOf<engine::Button>(page)) solids.push_back(b);
        for (auto* p : childrenOf<engine::Picture>(page))
            if (p->name().rfind("sign", 0) == 0) solids.push_back(p);
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(glyphBox(*texts[i]).overlaps(glyphBox(*texts[j])))
                    << describe(*texts[i]) << " " << glyphBox(*texts[i]) << " and " << describe(*texts[j]) << " "
                    << glyphBox(*texts[j]);
            for (engine::DisplayObject* s : solids)
                EXPECT_FALSE(glyphBox(*texts[i]).overlaps(stageBox(*s)))
                    << describe(*texts[i]) << " " << glyphBox(*texts[i]) << " and " << s->name() << " " << stageBox(*s);
        }
    }
}

TEST_P(InfoTextFitTest, ButtonLabelsFitTheirButtons) {
    for (InfoPage* page : pages()) {
        SCOPED_TRACE(page->name());
        auto buttons = childrenOf<engine::Button>(page);
        for (size_t i = 0; i < buttons.size(); ++i) {
            engine::Button* b = buttons[i];
            engine::Rect area = b->textBounds();
            engine::TextLayout l = b->labelField().layout();
            for (double w : l.lineWidths) EXPECT_LE(w, area.width) << b->name() << " \"" << b->label() << "\"";
            EXPECT_LE(l.height, area.height) << b->name() << " \"" << b->label() << "\"";
            Box box = stageBox(*b);
            EXPECT_TRUE(box.x >= 0 && box.right() <= 1024 && box.y >= 0 && box.bottom() <= 768) << b->name() << box;
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(box.overlaps(stageBox(*buttons[j]))) << b->name() << " and " << buttons[j]->name();
        }
    }
}

TEST_P(InfoTextFitTest, EachAdviceParagraphStartsBesideItsBulletAndEndsBeforeTheNext) {
    const int counts[kAdvicePages] = {0, 12, 6, 0, 7, 9, 5, 5, 5, 5};
    for (int n = 0; n < kAdvicePages; ++n) {
        AdvicePage* page = advice(n);
        page->build();
        SCOPED_TRACE(page->name());
        // The symptom line of the third poisoning page has bullets of its own, checked below.
        EXPECT_EQ(static_cast<int>(page->bulleted().size()), counts[n]);
        for (const AdvicePage::Bulleted& p : page->bulleted()) {
            const engine::TextField& t = *p.text;
            EXPECT_EQ(p.bullet->name(), "dot0000");
            EXPECT_EQ(p.bullet->scaleX(), 1);
            EXPECT_EQ(t.x(), p.bullet->x() + (AdvicePage::kLeftX - AdvicePage::kLeftBulletX)) << describe(t);
            double firstTop = t.y() + t.textBounds().y;
            engine::TextLayout l = t.layout();
            // The bullet stands in the middle of the paragraph's first line.
            EXPECT_NEAR(p.bullet->y() + p.bullet->height() / 2, firstTop + l.lineHeight / 2, 1) << describe(t);
            if (p.nextTop > 0) {
                double room = p.nextTop - firstTop;
                // Paragraphs stand visibly further apart than their own lines; a single line
                // only needs room for its glyphs.
                const double kParagraphSpace = 4;
                bool fits = l.lines.size() == 1 ? room >= t.fontSize() : l.height + kParagraphSpace <= room;
                EXPECT_TRUE(fits) << describe(t) << ": " << l.lines.size() << " lines in " << room;
            }
        }
    }
}

TEST_P(InfoTextFitTest, EachSymptomOfTheOneLineListFollowsItsBullet) {
    undersideA_2* page = main->screen<undersideA_2>();
    ASSERT_NE(page->symptomTxt, nullptr);
    const engine::TextField& t = *page->symptomTxt;
    ASSERT_EQ(t.layout().lines.size(), 1u);
    const std::string run(11, ' ');
    std::vector<size_t> starts = {0};
    for (size_t at = t.text().find(run); at != std::string::npos; at = t.text().find(run, at + run.size()))
        starts.push_back(at + run.size());
    ASSERT_EQ(starts.size(), page->symptomBullets.size());
    for (size_t k = 0; k < starts.size(); ++k) {
        engine::Picture* bullet = page->symptomBullets[k];
        EXPECT_NE(t.text()[starts[k]], ' ') << "symptom " << k << " is separated by more than eleven spaces";
        double x = t.x() + t.font()->measure(t.text().substr(0, starts[k]), t.fontSize());
        double gap = x - (bullet->x() + bullet->width());
        EXPECT_GE(gap, 4) << "symptom " << k;
        EXPECT_LE(gap, 24) << "symptom " << k;
        EXPECT_NEAR(t.y() + t.textBounds().y, bullet->y() - AdvicePage::kBulletToLine, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoTextFitTest, ::testing::ValuesIn(GameText::languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
