#pragma once
// An SDL renderer and what is kept for it: the GPU copies of the textures drawn with it, the
// gradients worked out for it, and, for benchmarks, a record of what is drawn.

#include <SDL.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

// One thing drawn, in device pixels, as a plain SDL program would draw it (benchmarks replay
// a frame from these): on SDL's software renderer each call as made, a gradient copied from
// its worked-out pixels a picture.
struct DrawRecord {
    enum class Kind { Picture, Fill, Gradient, Upload };  // Upload: a texture made (src: its size)
    Kind kind = Kind::Picture;
    SDL_Texture* texture = nullptr;  // pictures
    SDL_Rect src{};                  // pictures: the pixels shown
    SDL_FRect dst{};
    double degrees = 0;     // pictures: turned about the centre, clockwise
    bool flipped = false;   // pictures: mirrored vertically
    Color tint = 0xFFFFFF;  // pictures
    Color corners[4]{};     // fills: corners[0]; gradients: top left, top right, bottom left, bottom right
    Uint8 alpha = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // the texture's, or the fill's
    // A composed layer's picture copied: its pieces are recorded besides, as a plain program
    // would draw them, so a replay takes either the copy or the pieces.
    bool layerCopy = false;
};

// A colour's channel at this shift (16 red, 8 green, 0 blue).
inline Uint8 colorChannel(Color c, int shift) { return static_cast<Uint8>((c >> shift) & 0xFF); }

class Renderer {
public:
    // Takes over `renderer` (nullptr when none could be made: then nothing is drawn), which
    // draws into pixels of `targetFormat`.
    Renderer(SDL_Renderer* renderer, Uint32 targetFormat);
    // SDL's software renderer drawing into `target`, which must outlive it; nullptr if SDL
    // cannot make one.
    static std::unique_ptr<Renderer> into(SDL_Surface* target);
    // Lets go of every GPU copy and gradient made for it, then destroys it.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* get() const { return renderer_; }
    // The format its textures are kept in: the target's channel order, with alpha, so that
    // drawing them converts nothing.
    Uint32 textureFormat() const { return textureFormat_; }
    // SDL's software renderer, which fills geometry triangle by triangle.
    bool software() const { return software_; }
    // Its device was reset and took every texture made for it along: they are made again.
    void contextLost();

    // The gradient of these corner colours at this size in pixels, worked out once and kept;
    // nullptr if it cannot be made. A handful exist (one per room's floor); should sizes keep
    // changing (a window dragged wider), the cache starts over rather than grow.
    SDL_Texture* gradient(const Color corners[4], int width, int height);

    // The picture kept for a composed layer (ComposedLayer), `width` × `height` pixels, which
    // the renderer can draw into; nullptr if none can be made. `revision` is what was composed
    // into it, 0 for a new picture. Two are kept (the scenes on screen): a layer not drawn for
    // longest lets go of its picture first.
    struct LayerPicture {
        SDL_Texture* texture = nullptr;
        unsigned long long revision = 0;
        Matrix mapping;  // the pieces' coordinates onto its pixels
    };
    LayerPicture* layerPicture(const void* layer, int width, int height);

    // While set, every upright or turned rectangle drawn is also appended here.
    void recordInto(std::vector<DrawRecord>* records) { recorder_ = records; }
    std::vector<DrawRecord>* recorder() const { return recorder_; }

private:
    friend struct Texture::Pixels;
    struct Gradient {
        Color corners[4];
        int width, height;
        SDL_Texture* texture;
    };
    void dropGradients();
    struct KeptLayer {
        const void* layer;
        int width, height;
        unsigned long long lastUse;
        LayerPicture picture;
    };

    SDL_Renderer* renderer_;
    Uint32 textureFormat_;
    bool software_ = false;
    std::set<Texture::Pixels*> uploaded_;  // those that hold a GPU copy made here
    std::vector<Gradient> gradients_;
    std::vector<KeptLayer> layers_;
    unsigned long long layerUses_ = 0;
    std::vector<DrawRecord>* recorder_ = nullptr;
};

}  // namespace engine
