#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "engine/Font.h"
#include "engine/TextField.h"
#include "engine/sdl/FontFaces.h"
#include "engine/sdl/RenderSupport.h"
#include "engine/sdl/TexturePixels.h"

using namespace engine;

TEST(Atlas, ExactNamesAndPrefixesInNameOrder) {
    // The frames are listed out of order on purpose: run0010 comes first here and has to come out
    // third. runner0000 starts with "run" as well and so belongs to the result.
    auto atlas = testing_support::makeAtlas(
        "pilko-atlas 1\nimage 256 256\nscale 2\n"
        "frame run0010 0 0 20 20\nframe jump0000 20 0 20 20\nframe run0002 40 0 20 20\n"
        "frame run0001 60 0 20 40\nframe runner0000 80 0 20 20\n");
    ASSERT_NE(atlas->getTexture("run0001"), nullptr);
    EXPECT_DOUBLE_EQ(atlas->getTexture("run0001")->height(), 20) << "40 px at scale 2";
    EXPECT_EQ(atlas->getTexture("run"), nullptr) << "exact names only";
    std::vector<std::string> names;
    for (const Frame* f : atlas->getTextures("run")) names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"run0001", "run0002", "run0010", "runner0000"}));
    EXPECT_TRUE(atlas->getTextures("zzz").empty());
}

// Each descriptor has one thing wrong: no header, another version, too few numbers, a frame past
// the edge (250 + 10 = 260), a zero scale and an unknown word.
TEST(Atlas, BadDescriptorsAreRefused) {
    const char* bad[] = {
        "",
        "pilko-atlas 2\n",
        "pilko-atlas 1\nframe a0000 0 0 10\n",
        "pilko-atlas 1\nframe a0000 250 0 10 10\n",  // reaches beyond the 256-pixel image
        "pilko-atlas 1\nscale 0\n",
        "pilko-atlas 1\nwhatever 1 2\n",
    };
    for (const char* d : bad) EXPECT_THROW(testing_support::makeAtlas(d), std::runtime_error) << d;
}

namespace {
// A PNG in memory: one opaque orange pixel and one half-transparent blue pixel.
std::vector<std::byte> twoPixelPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    px[0] = SDL_MapRGBA(s->format, 250, 120, 10, 255);
    px[1] = SDL_MapRGBA(s->format, 0, 0, 255, 128);
    // Room to write into, far more than two pixels need; it is cut to the written length below.
    std::vector<std::byte> png(4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open after saving, since its position is still needed to learn the
    // PNG's length.
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    png.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return png;
}

// The pixel (r, g, b, a) at x of row 0 after copying `texture` unblended into a fresh target
// of `targetFormat`. It must reach the renderer in `keptIn`, so that drawing converts nothing.
std::array<int, 4> drawnPixel(Texture& texture, int x, Uint32 targetFormat, Uint32 keptIn) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, targetFormat);
    auto renderer = Renderer::into(target);
    SDL_Renderer* r = renderer->get();
    SDL_Texture* t = texture.pixels().gpu(*renderer);
    EXPECT_NE(t, nullptr);
    Uint32 format = 0;
    SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    // Names are compared instead of numbers so that a failure prints formats one can read.
    EXPECT_EQ(SDL_GetPixelFormatName(format), std::string(SDL_GetPixelFormatName(keptIn)))
        << "drawn without converting";
    // Blending would mix the half-transparent pixel with the target, and its own alpha could no
    // longer be checked.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, t, nullptr, nullptr);
    // SDL may hold draw commands back in a batch; presenting carries them out before the surface
    // is read.
    SDL_RenderPresent(r);
    Uint8 c[4];
    SDL_GetRGBA(static_cast<Uint32*>(target->pixels)[x], target->format, &c[0], &c[1], &c[2], &c[3]);
    // The renderer draws into the surface, so it has to go first.
    renderer.reset();
    SDL_FreeSurface(target);
    return {c[0], c[1], c[2], c[3]};
}
}  // namespace

// Each texture meets six target formats twice over. drawnPixel() makes a renderer per call and two
// pixels are read, so one texture is uploaded to 24 renderers in turn, and a lasting image has to
// supply its pixels anew.
TEST(Texture, LastingImagesDecodeAgainForEveryNewRendererWithTheSamePixels) {
    // Decoded in one format; each renderer gets them in its target's channel order, with alpha.
    struct Case {
        Uint32 target, keptIn;
    } cases[] = {
        {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},   {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888}, {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888},
        {SDL_PIXELFORMAT_BGRX8888, SDL_PIXELFORMAT_BGRA8888}, {SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGBA8888},
    };
    std::vector<std::byte> png = twoPixelPng();
    for (bool lasting : {false, true}) {
        auto t = lasting ? Texture::fromLastingImage(png, 1) : Texture::fromImage(png, 1);
        EXPECT_EQ(t->pixelWidth(), 2);
        // Each renderer is new, so each draw uploads; a lasting image has let its pixels go.
        for (int round = 0; round < 2; ++round)
            for (const Case& c : cases) {
                std::string what = std::string(SDL_GetPixelFormatName(c.target)) + (lasting ? " lasting" : "");
                // A target without an alpha channel reads back as opaque, so the blue pixel's 128
                // becomes 255 there.
                int halfAlpha = SDL_ISPIXELFORMAT_ALPHA(c.target) ? 128 : 255;
                EXPECT_EQ(drawnPixel(*t, 0, c.target, c.keptIn), (std::array<int, 4>{250, 120, 10, 255})) << what;
                EXPECT_EQ(drawnPixel(*t, 1, c.target, c.keptIn), (std::array<int, 4>{0, 0, 255, halfAlpha})) << what;
            }
    }
}

namespace {
// Holds the font for all tests of the suite in static members, so the file is read once. The bytes
// are static too and stay in place for as long as the font lives.
struct FontFixture : ::testing::Test {
    static inline std::vector<std::byte> bytes;
    static inline std::unique_ptr<FontRegistry> fonts;
    static inline std::unique_ptr<Font> font;
    static void SetUpTestSuite() {
        // The registry is made before the font is registered, and teardown goes the other way
        // round: font first, then registry.
        fonts = std::make_unique<FontRegistry>();
        SDL_RWops* rw = SDL_RWFromFile(PILKO_TEST_FONT, "rb");
        ASSERT_NE(rw, nullptr) << PILKO_TEST_FONT;
        bytes.resize(static_cast<size_t>(SDL_RWsize(rw)));
        SDL_RWread(rw, bytes.data(), 1, bytes.size());
        SDL_RWclose(rw);
        font = std::make_unique<Font>(bytes);
        Font::registerFont(font.get());
    }
    static void TearDownTestSuite() {
        font.reset();
        fonts.reset();
    }
};
}  // namespace

TEST_F(FontFixture, WrapsBetweenWordsAtTheFieldWidthAndKeepsSpaceRuns) {
    double word = font->measure("hoppe", 24);
    ASSERT_GT(word, 0);
    // Two and a half words hold two words and the space between them, provided the space is
    // narrower than half a word; the third word moves down.
    TextLayout one = font->layout("hoppe hoppe hoppe", 24, word * 2.5);
    EXPECT_EQ(one.lines, (std::vector<std::string>{"hoppe hoppe", "hoppe"}));
    // Width 0 means no wrapping, so just the line breaks count. The empty line between them takes
    // a full line height.
    TextLayout breaks = font->layout("a\n\nb", 24, 0);
    EXPECT_EQ(breaks.lines, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_DOUBLE_EQ(breaks.height, 3 * font->lineHeight(24));
    TextLayout runs = font->layout("OPKAST           BEVIDSTHED", 24, 8000);
    ASSERT_EQ(runs.lines.size(), 1u);
    // Five spaces more than the single-spaced text is a loose lower bound: it fails if the run is
    // collapsed, without depending on exact widths.
    EXPECT_GT(runs.width, font->measure("OPKAST BEVIDSTHED", 24) + 5 * font->measure(" ", 24));
    TextLayout longWord = font->layout("Ætsningsfare", 24, 10);
    EXPECT_EQ(longWord.lines.size(), 1u) << "a word longer than the line stands alone";
}

TEST_F(FontFixture, GlyphCoverageAndAlignment) {
    EXPECT_TRUE(font->hasGlyphs("Rengøringsmiddel på æbler og Å"));
    EXPECT_FALSE(font->hasGlyphs("\xE2\x98\x83"));  // a snowman the font does not have
    TextField centred(400, 100, "Hej", font->name(), 30);
    centred.setAlign(HAlign::Center, VAlign::Center);
    // The field is 400 by 100, so its middle is (200, 50); one unit of slack allows for rounding.
    Rect tb = centred.textBounds();
    EXPECT_NEAR(tb.x + tb.width / 2, 200, 1);
    EXPECT_NEAR(tb.y + tb.height / 2, 50, 1);
    TextField right(400, 100, "Hej", font->name(), 30);
    right.setAlign(HAlign::Right, VAlign::Bottom);
    EXPECT_NEAR(right.textBounds().right(), 400, 1e-9);
    EXPECT_NEAR(right.textBounds().bottom(), 100, 1e-9);
}

// Texts are drawn at the size they cover on the device, so each new window size asks for new
// pixel sizes: only the latest sizes stay open, and the one in use is never the one closed.
TEST_F(FontFixture, OnlyTheLatestSizesStayOpen) {
    Font::Faces& faces = font->faces();
    TTF_Font* kept = faces.at(30);
    for (int size = 100; size < 100 + 3 * static_cast<int>(Font::Faces::kKeptSizes); ++size) {
        EXPECT_EQ(faces.at(30), kept) << "used all along: " << size;
        ASSERT_NE(faces.at(size), nullptr);
        EXPECT_LE(faces.sizes.size(), Font::Faces::kKeptSizes);
    }
    EXPECT_FALSE(faces.sizes.count(100)) << "not used for long: closed";
    EXPECT_GT(font->measure("Hej", 100), 0) << "and opened again when asked for";
}

TEST_F(FontFixture, TextDrawsTheSameOnEveryRendererItMeets) {
    TextField field(200, 60, "HHHH", font->name(), 40, 0xFFFFFF);
    // How many pixels of a fresh renderer's grey canvas the text turns white.
    auto whitePixels = [&] {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_RGB888);
        auto renderer = Renderer::into(target);
        SDL_SetRenderDrawColor(renderer->get(), 0x40, 0x40, 0x40, 255);
        SDL_RenderClear(renderer->get());
        RenderSupport support(*renderer, Matrix{}, 1);
        support.draw(field, Matrix{}, 1);
        support.flush();
        int white = 0;
        for (int i = 0; i < 200 * 60; ++i) white += (static_cast<Uint32*>(target->pixels)[i] & 0xFFFFFF) == 0xFFFFFF;
        renderer.reset();
        SDL_FreeSurface(target);
        return white;
    };
    int first = whitePixels();
    EXPECT_GT(first, 200);
    EXPECT_EQ(whitePixels(), first) << "drawn again, from pixels made again";
}
