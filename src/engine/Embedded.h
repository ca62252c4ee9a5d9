#pragma once
// Files built into the executable (pictures, atlas descriptors, the font, sounds, texts).
//
// Each executable links exactly one generated registry (CMake: pilko_embed_files), which
// defines embeddedFiles(). Keys are the file names given to pilko_embed_files, for example
// "elements_sprite.png", "elements_sprite.atlas", "Andika-Bold.ttf", "Gift_intro.ogg".

#include <cstddef>
#include <span>
#include <string_view>

namespace engine {

struct EmbeddedFile {
    std::string_view key;
    std::span<const std::byte> bytes;
};

// Every embedded file of this executable, sorted by key.
std::span<const EmbeddedFile> embeddedFiles();

// The file with exactly this key, or nullptr.
const EmbeddedFile* findEmbedded(std::string_view key);

}  // namespace engine
