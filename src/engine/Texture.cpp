#include "Texture.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace engine {

TextureAtlas::TextureAtlas(std::unique_ptr<Texture> texture, std::string_view descriptor)
    : texture_(std::move(texture)) {
    std::istringstream in{std::string(descriptor)};
    std::string word;
    int version = 0;
    if (!(in >> word >> version) || word != "pilko-atlas" || version != 1)
        throw std::runtime_error("atlas descriptor: bad header");
    while (in >> word) {
        if (word == "image") {
            int w, h;
            in >> w >> h;
        } else if (word == "scale") {
            double s = 0;
            if (!(in >> s) || s <= 0) throw std::runtime_error("atlas descriptor: bad scale");
            // The scale goes on the texture, and a frame divides by it only when asked for its
            // size, so this line may stand before or after the frames.
            texture_->scale_ = s;
        } else if (word == "frame") {
            Frame f;
            f.texture = texture_.get();
            if (!(in >> f.name >> f.pixels.x >> f.pixels.y >> f.pixels.w >> f.pixels.h))
                throw std::runtime_error("atlas descriptor: bad frame line");
            // A frame may touch the edge: in an image 120 pixels wide, x 100 with w 20 passes and
            // w 21 throws.
            if (f.pixels.x < 0 || f.pixels.y < 0 || f.pixels.w <= 0 || f.pixels.h <= 0 ||
                f.pixels.x + f.pixels.w > texture_->pixelWidth() || f.pixels.y + f.pixels.h > texture_->pixelHeight())
                throw std::runtime_error("atlas descriptor: frame outside the image: " + f.name);
            frames_.push_back(std::move(f));
        } else {
            throw std::runtime_error("atlas descriptor: unknown line: " + word);
        }
    }
    std::sort(frames_.begin(), frames_.end(), [](const Frame& a, const Frame& b) { return a.name < b.name; });
}

const Frame* TextureAtlas::getTexture(std::string_view name) const {
    auto it = std::lower_bound(frames_.begin(), frames_.end(), name,
                               [](const Frame& f, std::string_view n) { return f.name < n; });
    return it != frames_.end() && it->name == name ? &*it : nullptr;
}

std::vector<const Frame*> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<const Frame*> out;
    auto it = std::lower_bound(frames_.begin(), frames_.end(), prefix,
                               [](const Frame& f, std::string_view n) { return f.name < n; });
    // Names sharing a prefix stand together in sorted order, so the first mismatch ends the run.
    // An empty prefix returns every frame.
    for (; it != frames_.end() && std::string_view(it->name).starts_with(prefix); ++it) out.push_back(&*it);
    return out;
}

}  // namespace engine
