#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/TextField.h"
#include "engine/TextMirror.h"

using namespace engine;
using Kind = MirrorEntry::Kind;

// A page of a scaled panel: what is seen is mirrored in drawing order with its role, its stage
// box and its size as drawn; what is hidden, fully transparent, empty or off the stage is not.
TEST(TextMirror, HoldsWhatIsSeenInDrawingOrderWithItsRole) {
    auto e = testing_support::headlessEngine();
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe btn0000 0 0 40 20\n");
    auto* panel = e->stage().add<Container>();
    panel->setPosition(100, 50);
    panel->setScale(0.5);
    auto* heading = panel->add<TextField>(200, 40, "Forebyg ulykker", "", 40);
    heading->setRole(TextRole::Heading);
    panel->add<TextField>(200, 40, "skjult", "", 20)->setVisible(false);
    panel->add<TextField>(200, 40, "gennemsigtig", "", 20)->setAlpha(0);
    panel->add<TextField>(200, 40, "", "", 20);
    auto* item = panel->add<TextField>(200, 40, "Læs advarslen", "", 24);
    item->setRole(TextRole::ListItem);
    item->setY(100);
    auto* faded = panel->add<Container>();
    faded->setAlpha(0);
    faded->add<TextField>(200, 40, "under en gennemsigtig", "", 20);
    panel->add<Button>(*atlas->getTexture("btn0000"), "Videre");
    panel->add<Button>(*atlas->getTexture("btn0000"));
    auto* call = panel->add<Button>(*atlas->getTexture("btn0000"), "Ring");
    call->setLinkAddress("tel:112");
    e->stage().add<TextField>(100, 20, "på scenen", "", 10);
    e->stage().add<Button>(*atlas->getTexture("btn0000"), "uden for")->setX(-40);
    e->stage().add<TextField>(100, 20, "nedenfor", "", 10)->setY(768);
    e->stage().add<Button>(*atlas->getTexture("btn0000"), "i kanten")->setX(-10);

    std::vector<MirrorEntry> got = textMirror(e->stage());
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], (MirrorEntry{Kind::Heading, "Forebyg ulykker", {}, {100, 50, 100, 20}, 20}));
    EXPECT_EQ(got[1], (MirrorEntry{Kind::ListItem, "Læs advarslen", {}, {100, 100, 100, 20}, 12}));
    EXPECT_EQ(got[2].kind, Kind::Button);
    EXPECT_EQ(got[2].text, "Videre");
    EXPECT_EQ(got[3].kind, Kind::Link);
    EXPECT_EQ(got[3].address, "tel:112");
    EXPECT_EQ(got[4], (MirrorEntry{Kind::Paragraph, "på scenen", {}, {0, 0, 100, 20}, 10}));
    EXPECT_EQ(got[5].text, "i kanten") << "a button partly on the stage is seen";

    nlohmann::json j = mirrorJson(got);
    EXPECT_EQ(j[0]["kind"], "heading");
    EXPECT_EQ(j[1]["kind"], "item");
    EXPECT_EQ(j[3]["address"], "tel:112");
    EXPECT_FALSE(j[2].contains("address"));
}
