#pragma once
// Pictures turned, mirrored or scaled, kept at the size and angle they are drawn at.
//
// SDL's software renderer works out a turned picture (and a picture scaled with filtering)
// anew at every copy, into a picture of its own, which it then blends onto the target. A
// picture drawn in the same shape again is instead worked out once, by SDL itself into a
// texture kept here, and that texture blended where SDL would have blended its own: the same
// pixels. A shape is kept from its second drawing on, so that one tweened frame by frame
// (a new angle or size each frame) makes none; the copies of a source texture go with it, and
// a handful are kept, the one drawn longest ago going first.

#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class ShapedCopies {
public:
    // A picture as drawn: the pixels `src` of `source` onto `dst` (device pixels), turned
    // clockwise by `degrees` about its centre, mirrored vertically when `flipped`.
    struct Shape {
        SDL_Texture* source;
        SDL_Rect src;
        float width, height;  // of the destination
        double degrees;
        bool flipped;
        bool operator==(const Shape& o) const;
    };

    // `made` hears of each texture made, its width and height.
    explicit ShapedCopies(std::function<void(int, int)> made) : made_(std::move(made)) {}
    ShapedCopies(const ShapedCopies&) = delete;
    ShapedCopies& operator=(const ShapedCopies&) = delete;
    ~ShapedCopies();

    // Whether SDL's software renderer would work the picture out anew for this drawing.
    static bool reshapes(const SDL_Rect& src, const SDL_FRect& dst, double degrees, bool flipped);

    // Copies `shape` onto `renderer`'s target with the source's colour, opacity and blend
    // mode, its rectangle at `dst`, from its kept copy; false when there is none (yet): the
    // caller draws it itself. `format` is the format its textures are made in.
    bool draw(SDL_Renderer* renderer, Uint32 format, const Shape& shape, const SDL_FRect& dst);

    // The copies of `source` go (it is being destroyed).
    void forget(SDL_Texture* source);
    // Every copy goes; destroyed unless their renderer took them along (a lost device).
    void clear(bool destroy);
    int size() const { return static_cast<int>(kept_.size()); }

private:
    struct Kept {
        Shape shape;
        SDL_Texture* texture;
        int offsetX, offsetY;  // the copy's top left from the destination's, in whole pixels
        int width, height;
        unsigned long long lastUse;
    };
    Kept* make(SDL_Renderer* renderer, Uint32 format, const Shape& shape);
    void dropOldest();

    std::function<void(int, int)> made_;
    std::vector<Kept> kept_;
    std::vector<Shape> seenOnce_;  // drawn once: kept if drawn so again
    unsigned long long uses_ = 0;
    long long keptBytes_ = 0;
};

}  // namespace engine
