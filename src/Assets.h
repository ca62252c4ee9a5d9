#pragma once
// Every picture and the one typeface. Each atlas and the font are made on first request and
// kept for the run (they belong to its GameContext). On a viewport 1536 or more pixels wide the double-resolution
// atlases are used, so the art stays crisp; their frames have the same sizes in stage units.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Font.h"
#include "engine/Texture.h"

class Assets {
public:
    Assets() = delete;
    // One run's atlases, textures and font, held by its GameContext.
    struct State;
    static std::shared_ptr<State> newState();

    // Starts decoding the three atlases' images on worker threads, so that the first request
    // finds them ready or nearly so. Call it once the engine (and its window) exists.
    static void preload();

    static engine::TextureAtlas& getAtlasLayout();
    static engine::TextureAtlas& getAtlasCharacter();
    static engine::TextureAtlas& getAtlasElements();
    static engine::Font& getFont();
    // The texture of an embedded image by asset key ("AltasLayoutTexture", ...), made once.
    static engine::Texture& getTexture(const std::string& key);

    // A frame that must exist; a missing one is a clear error, never a silent blank.
    static const engine::Frame& frame(engine::TextureAtlas& atlas, std::string_view name);
    static const engine::Frame& layout(std::string_view name) { return frame(getAtlasLayout(), name); }
    static const engine::Frame& character(std::string_view name) { return frame(getAtlasCharacter(), name); }
    static const engine::Frame& elements(std::string_view name) { return frame(getAtlasElements(), name); }
    // The name text fields use for the game's font.
    static const std::string& fontName() { return getFont().name(); }

    // Whether the double-resolution atlases are in use (decided at the run's first request, for
    // the screen turned to its wider side): from a viewport this many pixels wide on.
    static constexpr double kDoubleResolutionWidth = 1536;
    static bool doubleResolution();
    // Counts of textures and fonts made so far (each is made once).
    static int texturesMade();
    static int fontsMade();

private:
    static engine::TextureAtlas& atlas(const char* textureKey, const char* descriptorKey);
};
