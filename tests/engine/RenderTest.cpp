// Drawing with SDL's software renderer: fills, gradients and pictures land where and in the
// colours the display tree says, in drawing order, however they are sent to SDL.

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "engine/ComposedLayer.h"
#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/Quad.h"
#include "engine/sdl/RenderSupport.h"

using namespace engine;

namespace {
using Rgb = std::array<int, 3>;

struct Canvas {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888);
    std::unique_ptr<Renderer> renderer = Renderer::into(target);
    ~Canvas() {
        renderer.reset();
        SDL_FreeSurface(target);
    }
    // Draws the tree over a grey background, `times` times (what is kept must not change it).
    void draw(Container& root, int times = 1) {
        for (int i = 0; i < times; ++i) {
            SDL_SetRenderDrawColor(renderer->get(), 0x80, 0x80, 0x80, 255);
            SDL_RenderClear(renderer->get());
            RenderSupport support(*renderer, Matrix{}, 1);
            support.draw(root, Matrix{}, 1);
            support.flush();
        }
    }
    bool samePixels(const Canvas& other) const {
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x)
                if (at(x, y) != other.at(x, y)) return false;
        return true;
    }
    Rgb at(int x, int y) const {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x], target->format, &r, &g, &b);
        return {r, g, b};
    }
};

// Allows 3 steps in each channel for rounding in blending and interpolation. The middle of the
// gradient, for instance, works out at a red of about 0x7E where the table says 0x7F.
bool near(Rgb a, Rgb b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 3) return false;
    return true;
}
}  // namespace

TEST(Render, FillsGradientsAndPicturesInTheirPlacesAndOrder) {
    struct Case {
        const char* what;
        std::function<void(Container&, TextureAtlas&)> build;
        int x, y;
        Rgb expected;
    };
    // Corners 0 and 1 are the top edge, 2 and 3 the bottom one. Colours are taken at pixel
    // centres, so the top row lies 0.5/100 of the way down: red 255 * 0.995 = 254 and blue 1, not
    // pure red.
    auto gradient = [](Container& c, double alpha) {
        auto* q = c.add<Quad>(100, 100);
        q->setCornerColor(0, 0xFF0000);
        q->setCornerColor(1, 0xFF0000);
        q->setCornerColor(2, 0x0000FF);
        q->setCornerColor(3, 0x0000FF);
        q->setAlpha(alpha);
        return q;
    };
    // Blended values are worked out over the 0x80 background: white at half alpha gives (255 +
    // 128) / 2, about 0xC0, and the faded gradient's top row gives (254 + 128) / 2 = 0xBF for red
    // and about 0x40 for green and blue.
    const std::vector<Case> cases = {
        {"an opaque fill replaces what is under it",
         [](Container& c, TextureAtlas&) { c.add<Quad>(50, 50, 0x20C040); },
         10,
         10,
         {0x20, 0xC0, 0x40}},
        {"a faded fill blends",
         [](Container& c, TextureAtlas&) { c.add<Quad>(50, 50, 0xFFFFFF)->setAlpha(0.5); },
         10,
         10,
         {0xC0, 0xC0, 0xC0}},
        {"outside a fill the background stays",
         [](Container& c, TextureAtlas&) { c.add<Quad>(50, 50, 0x20C040); },
         60,
         10,
         {0x80, 0x80, 0x80}},
        {"a gradient's top row", [&](Container& c, TextureAtlas&) { gradient(c, 1); }, 50, 0, {0xFE, 0, 1}},
        {"a gradient's middle", [&](Container& c, TextureAtlas&) { gradient(c, 1); }, 50, 50, {0x7F, 0, 0x80}},
        {"a gradient's bottom row", [&](Container& c, TextureAtlas&) { gradient(c, 1); }, 50, 99, {1, 0, 0xFE}},
        {"a faded gradient blends", [&](Container& c, TextureAtlas&) { gradient(c, 0.5); }, 50, 0, {0xBF, 0x40, 0x40}},
        {"a moved and scaled gradient",
         [&](Container& c, TextureAtlas&) {
             auto* q = gradient(c, 1);
             q->setPosition(100, 0);
             // Half the width puts the gradient on x from 100 to 150, so the point at 110 is
             // inside it and the colours must still run from top to bottom.
             q->setScale(0.5, 1);
         },
         110,
         99,
         {1, 0, 0xFE}},
        {"a mirrored gradient keeps its colours",
         [&](Container& c, TextureAtlas&) {
             auto* q = gradient(c, 1);
             q->setScaleY(-1);
             // Mirroring turns the quad upwards from its origin, so moving it down by its height
             // brings it back to rows 0 to 99, now with the blue edge on top.
             q->setY(100);
         },
         50,
         0,
         {1, 0, 0xFE}},
        {"a fill drawn after a gradient is on top",
         [&](Container& c, TextureAtlas&) {
             gradient(c, 1);
             c.add<Quad>(20, 20, 0x20C040);
         },
         5,
         5,
         {0x20, 0xC0, 0x40}},
        {"a skewed picture drawn between fills keeps its order",
         [&](Container& c, TextureAtlas& atlas) {
             // The pixel at 5, 5 is covered by all three: the blue fill, the red picture and the
             // green fill. If the skewed picture were sent by a way of its own, after the plain
             // fills, the pixel would come out red.
             c.add<Quad>(200, 100, 0x0000FF);
             auto* inner = c.add<Container>();
             inner->setScale(2, 1);
             auto* p = inner->add<Picture>(*atlas.getTexture("red0000"));
             p->setRotation(0.3);  // turned inside a stretched parent: skewed
             c.add<Quad>(30, 30, 0x20C040);
         },
         5,
         5,
         {0x20, 0xC0, 0x40}},
    };
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe red0000 0 0 100 100\n");
    for (const Case& c : cases) {
        Container root;
        c.build(root, *atlas);
        // Each case gets its own tree and surface, so no pixel of one case can make another pass;
        // only the atlas is shared.
        Canvas canvas;
        canvas.draw(root, 2);
        EXPECT_TRUE(near(canvas.at(c.x, c.y), c.expected)) << c.what << ": " << canvas.at(c.x, c.y)[0] << ","
                                                           << canvas.at(c.x, c.y)[1] << "," << canvas.at(c.x, c.y)[2];
    }
}

// Recorded as the software renderer draws: a texture made when first drawn, a gradient a copy
// of its worked-out pixels, each with its blend mode.
TEST(Render, RecordsWhatIsDrawnInDevicePixels) {
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe red0000 0 0 100 100\n");
    Container root;
    root.add<Quad>(50, 20, 0x20C040)->setPosition(10, 10);
    auto* p = root.add<Picture>(*atlas->getTexture("red0000"));
    p->setPosition(100, 0);
    p->setAlpha(0.5);
    auto* gradient = root.add<Quad>(40, 30, 0x000000);
    gradient->setCornerColor(3, 0xFFFFFF);
    Canvas canvas;
    std::vector<DrawRecord> records;
    canvas.renderer->recordInto(&records);
    canvas.draw(root);
    canvas.renderer->recordInto(nullptr);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, DrawRecord::Kind::Fill);
    EXPECT_EQ(records[0].corners[0], 0x20C040u);
    EXPECT_FLOAT_EQ(records[0].dst.x, 10);
    EXPECT_FLOAT_EQ(records[0].dst.w, 50);
    EXPECT_EQ(records[0].blend, SDL_BLENDMODE_NONE) << "opaque";
    EXPECT_EQ(records[1].kind, DrawRecord::Kind::Upload);
    EXPECT_EQ(records[1].src.w, 256) << "the atlas, made when first drawn";
    EXPECT_EQ(records[2].kind, DrawRecord::Kind::Picture);
    EXPECT_EQ(records[2].texture, records[1].texture);
    EXPECT_EQ(records[2].src.w, 100);
    EXPECT_FLOAT_EQ(records[2].dst.w, 50) << "100 pixels at scale 2";
    EXPECT_EQ(records[2].alpha, 128);
    EXPECT_EQ(records[2].blend, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(records[3].kind, DrawRecord::Kind::Picture) << "the gradient's pixels, copied";
    EXPECT_NE(records[3].texture, nullptr);
    EXPECT_EQ(records[3].src.w, 40);
    EXPECT_EQ(records[3].blend, SDL_BLENDMODE_NONE);
}

// A composed layer shows what its pieces drawn one by one show, pixel for pixel, and composes
// them again when one of them changes, for every renderer that meets it (the window's and a
// shot's), but not when only the layer moves.
TEST(Render, AComposedLayerShowsItsPiecesAndFollowsTheirChanges) {
    auto atlas = testing_support::makeAtlas("pilko-atlas 1\nframe red0000 0 0 100 100\n");
    auto scene = [&](Container& root, Container& layer) {
        root.add<Quad>(200, 100, 0x808000);
        layer.setPosition(40, 10);
        layer.add<Quad>(120, 80, 0x0000FF);
        auto* p = layer.add<Picture>(*atlas->getTexture("red0000"));
        p->setPosition(30, 20);
        p->setAlpha(0.5);
        return layer.add<Quad>(10, 10, 0x20C040);
    };
    Container plainRoot, composedRoot;
    scene(plainRoot, *plainRoot.add<Container>());
    auto* layer = composedRoot.add<ComposedLayer>(true);
    Quad* piece = scene(composedRoot, *layer);
    composedRoot.moveToTop(layer);
    plainRoot.moveToTop(plainRoot.childAt(0));  // both made before the background: over it
    Canvas plain, window, shot;
    plain.draw(plainRoot);
    std::vector<DrawRecord> records;
    window.renderer->recordInto(&records);
    window.draw(composedRoot);
    window.renderer->recordInto(nullptr);
    EXPECT_TRUE(window.samePixels(plain));
    int copies = 0, pieces = 0;
    for (const DrawRecord& r : records) ++(r.layerCopy ? copies : pieces);
    EXPECT_EQ(copies, 1);
    EXPECT_GE(pieces, 4) << "the pieces recorded as a plain program draws them";

    shot.draw(composedRoot);
    composedRoot.forgetChanges();  // the window has drawn it
    unsigned long long composed = layer->revision();
    layer->setX(60);
    window.draw(composedRoot, 2);
    EXPECT_EQ(layer->revision(), composed) << "moved, not composed again";
    EXPECT_EQ(window.at(61, 11), (Rgb{0x20, 0xC0, 0x40}));
    EXPECT_EQ(window.at(45, 11), (Rgb{0x80, 0x80, 0})) << "where it stood";
    composedRoot.forgetChanges();

    piece->setColor(0xFFFFFF);
    window.draw(composedRoot);
    composedRoot.forgetChanges();
    EXPECT_EQ(window.at(61, 11), (Rgb{0xFF, 0xFF, 0xFF}));
    shot.draw(composedRoot);
    EXPECT_EQ(shot.at(61, 11), (Rgb{0xFF, 0xFF, 0xFF})) << "a renderer that composed it before the change";
}
