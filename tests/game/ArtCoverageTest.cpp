// Every picture the game names exists in its atlas, with the size the house's layout and the
// course depend on, and the game's font has every character its texts use. A missing frame or
// glyph would otherwise show up as a blank in front of a child.

#include <fstream>
#include <set>
#include <sstream>

#include "Assets.h"
#include "GameFixture.h"
#include "engine/Embedded.h"
#include "levels/HouseLayout.h"

namespace {
// Any name other than the first two falls through to the elements atlas, so a misspelt atlas name
// in the inventory is reported as a frame missing there.
engine::TextureAtlas& atlasNamed(const std::string& name) {
    if (name == "layout") return Assets::getAtlasLayout();
    if (name == "character") return Assets::getAtlasCharacter();
    return Assets::getAtlasElements();
}
}  // namespace

// Each inventory line holds an atlas, a frame name, a width and a height, parted by white space;
// blank lines and those starting with '#' are skipped. A line that does not parse ends the test,
// because the values after it could not be relied on.
TEST_F(GameFixture, EveryInventoryFrameExistsWithItsSize) {
    std::ifstream sizes(PILKO_ART_SIZES);
    ASSERT_TRUE(sizes) << PILKO_ART_SIZES;
    std::string line;
    int frames = 0;
    while (std::getline(sizes, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string atlas, name;
        double w = 0, h = 0;
        ASSERT_TRUE(in >> atlas >> name >> w >> h) << line;
        const engine::Frame* f = atlasNamed(atlas).getTexture(name);
        // Fatal, because the size checks below dereference the frame.
        ASSERT_NE(f, nullptr) << atlas << " lacks " << name;
        // Sizes are stage units at scale 2: the texture holds half of them.
        EXPECT_DOUBLE_EQ(f->width() * 2, w) << name;
        EXPECT_DOUBLE_EQ(f->height() * 2, h) << name;
        ++frames;
    }
    // A floor on the count, so that a list cut short or emptied cannot pass by checking next to
    // nothing.
    EXPECT_GT(frames, 180);
}

TEST_F(GameFixture, TheLayoutFixesTheseSizes) {
    struct Fixed {
        const char* frame;
        double w, h;  // 0: not fixed
    } fixed[] = {{"Liv_softchair0000", 384, 0}, {"Liv_couch0000", 768, 0},   {"Bath_tub0000", 768, 0},
                 {"Bath_sink0000", 323, 0},     {"Bath_toilet0000", 142, 0}, {"Kit_oven0000", 0, 192},
                 {"Liv_cabinet0000", 0, 167}};
    for (const Fixed& f : fixed) {
        const engine::Frame& frame = Assets::elements(f.frame);
        if (f.w) {
            EXPECT_DOUBLE_EQ(frame.width() * 2, f.w) << f.frame;
        }
        if (f.h) {
            EXPECT_DOUBLE_EQ(frame.height() * 2, f.h) << f.frame;
        }
    }
    EXPECT_LE(Assets::layout("frontBtnTwo0000").width() * 2, 545) << "the campaign button stays off stage";
}

// Missing names are gathered in a set and reported together, each once, instead of stopping at the
// first.
TEST_F(GameFixture, EveryFrameTheHouseTablesNameExists) {
    std::set<std::string> missing;
    // Codes in this set are not looked up as frames, neither among the decorations nor among the
    // elements.
    const std::set<std::string_view> pieces = {"SH0", "SH1", "WA", "DY", "TA", "WI", "DO"};
    for (int scene = 0; scene < levels::kSceneCount; ++scene) {
        const levels::SceneRows& rows = levels::sceneRows(scene);
        for (const auto& d : rows.decorations)
            if (!pieces.count(d.picture) && !Assets::getAtlasElements().getTexture(d.picture))
                missing.insert(std::string(d.picture));
        for (const auto& e : rows.elements) {
            if (pieces.count(e.code)) continue;
            // A decoration row names its picture directly, while an element row holds a code that
            // elementFrame turns into the frame's name.
            std::string_view frame = levels::elementFrame(e.code);
            if (!Assets::getAtlasElements().getTexture(frame)) missing.insert(std::string(frame));
        }
    }
    // The lambda is called on the spot, and only when the check fails, to join the names into one
    // message.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string s;
        for (const auto& m : missing) s += m + " ";
        return s;
    }();
    EXPECT_GE(Assets::getAtlasCharacter().getTextures("run").size(), 8u);
}

TEST_F(GameFixture, TheFontHasEveryCharacterOfTheGamesTexts) {
    loadAll();
    engine::Font& font = Assets::getFont();
    // The voice texts, which the screens show word for word.
    int files = 0;
    for (const engine::EmbeddedFile& f : engine::embeddedFiles()) {
        if (!f.key.starts_with("voice/")) continue;
        std::string text(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
        EXPECT_TRUE(font.hasGlyphs(text)) << f.key;
        ++files;
    }
    EXPECT_EQ(files, 12);
    // Every text shown on every screen built by start-up.
    std::vector<engine::DisplayObject*> todo = main->children();
    int texts = 0;
    while (!todo.empty()) {
        engine::DisplayObject* o = todo.back();
        todo.pop_back();
        std::string text = o->automationText();
        if (!text.empty()) {
            EXPECT_TRUE(font.hasGlyphs(text)) << o->name() << ": " << text;
            ++texts;
        }
        if (auto* c = dynamic_cast<engine::Container*>(o))
            for (engine::DisplayObject* child : c->children()) todo.push_back(child);
    }
    EXPECT_GT(texts, 100);
    EXPECT_TRUE(font.hasGlyphs("ÆØÅæøå é – «»"));
}

// Loads each atlas in both resolutions and compares them frame by frame: a frame 48 pixels wide in
// the normal atlas must be 96 in the "@2x" one, while width() stays equal, so swapping atlases
// does not change the layout.
TEST(DoubleResolution, EveryAtlasHasTheSameFramesAtTwiceThePixels) {
    auto load = [](const std::string& base) {
        const engine::EmbeddedFile* png = engine::findEmbedded(base + ".png");
        const engine::EmbeddedFile* desc = engine::findEmbedded(base + ".atlas");
        EXPECT_NE(png, nullptr) << base;
        EXPECT_NE(desc, nullptr) << base;
        std::string_view text(reinterpret_cast<const char*>(desc->bytes.data()), desc->bytes.size());
        return std::make_unique<engine::TextureAtlas>(engine::Texture::fromImage(png->bytes, 2), text);
    };
    for (const char* atlas : {"layout_sprite", "character_sprite", "elements_sprite"}) {
        auto normal = load(atlas);
        auto sharp = load(std::string(atlas) + "@2x");
        // Fatal, because the loop uses one index for both lists.
        ASSERT_EQ(normal->frames().size(), sharp->frames().size()) << atlas;
        // Frames are paired by position, so both descriptions must list them in the same order.
        for (size_t i = 0; i < normal->frames().size(); ++i) {
            const engine::Frame& a = normal->frames()[i];
            const engine::Frame& b = sharp->frames()[i];
            EXPECT_EQ(a.name, b.name);
            EXPECT_DOUBLE_EQ(a.width(), b.width()) << a.name << ": the same size on the stage";
            EXPECT_EQ(b.pixels.w, 2 * a.pixels.w) << a.name << ": twice the pixels";
        }
    }
}
