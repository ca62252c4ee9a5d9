#pragma once
// Pictures in memory and on the GPU, atlas frames.
//
// A Texture holds its pixels in the renderers' native format (so that drawing copies them
// without converting) until they are uploaded to a renderer. A texture decoded from data that
// lasts the whole run (an embedded image) then lets its pixels go and decodes them again only
// if they are needed once more (another renderer, a lost GPU context): one copy of the pixels
// either way. Its size in texture units is its pixel size divided by its scale (scale 2: a
// 120-pixel image is 60 units wide).

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"

namespace engine {

class Texture {
public:
    // Decodes a PNG (or any format SDL_image reads) and keeps its pixels. Throws
    // std::runtime_error on bad data.
    static std::unique_ptr<Texture> fromImage(std::span<const std::byte> bytes, double scale);
    // The same for data that outlives the texture (embedded files): the pixels are dropped
    // once uploaded. Safe to call on any thread.
    static std::unique_ptr<Texture> fromLastingImage(std::span<const std::byte> bytes, double scale);
    // Takes ownership of a 32-bit surface; it is converted to the native format if need be.
    Texture(SDL_Surface* surface, double scale);
    // The same for pixels their maker can make again (rendered text): they are dropped once
    // uploaded, and drawableOn tells when they must be made anew.
    static std::unique_ptr<Texture> uploadedOnce(SDL_Surface* surface, double scale);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double scale() const { return scale_; }
    double width() const { return width_ / scale_; }
    double height() const { return height_ / scale_; }

    // The GPU copy for this renderer, made on first use and again after `invalidateAll`;
    // nullptr if it cannot be made.
    SDL_Texture* gpuTexture(SDL_Renderer* renderer);
    // Whether gpuTexture can give a copy for this renderer.
    bool drawableOn(SDL_Renderer* renderer) const;
    // Forgets every GPU copy (the renderer was reset); the next draw uploads again.
    static void invalidateAll();
    // Counts resets: a GPU texture made under an older generation is gone.
    static unsigned generation();
    // Destroys every GPU copy made for a renderer that is about to be destroyed (a new one
    // may come at the same address).
    static void forgetRenderer(SDL_Renderer* renderer);

    // The pixel format textures are kept in: the one the window draws in, with alpha.
    static void setNativeFormat(Uint32 format);
    static Uint32 nativeFormat();

private:
    friend class TextureAtlas;
    static SDL_Surface* decode(std::span<const std::byte> bytes);
    SDL_Surface* surface_;
    std::span<const std::byte> source_;  // set when the pixels can be decoded again
    bool uploadOnce_ = false;
    int width_, height_;
    double scale_;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuOwner_ = nullptr;
    unsigned generation_ = 0;
};

// A named rectangle of a texture.
struct Frame {
    std::string name;
    Texture* texture = nullptr;
    SDL_Rect pixels{};  // in the texture's image
    double width() const { return pixels.w / texture->scale(); }
    double height() const { return pixels.h / texture->scale(); }
};

class TextureAtlas {
public:
    // Reads the descriptor (see assets/art/ATLAS_FORMAT.md). Throws std::runtime_error on a bad descriptor.
    TextureAtlas(std::unique_ptr<Texture> texture, std::string_view descriptor);

    // The frame with exactly this name, or nullptr.
    const Frame* getTexture(std::string_view name) const;
    // Every frame whose name begins with `prefix`, in alphabetical order of the names.
    std::vector<const Frame*> getTextures(std::string_view prefix) const;
    // Every frame, in alphabetical order.
    const std::vector<Frame>& frames() const { return frames_; }
    Texture& texture() { return *texture_; }

private:
    std::unique_ptr<Texture> texture_;
    std::vector<Frame> frames_;  // sorted by name
};

}  // namespace engine
