#include "Assets.h"

#include <future>
#include <span>
#include <stdexcept>

#include "GameContext.h"
#include "engine/Embedded.h"
#include "engine/Engine.h"
#include "engine/Host.h"

namespace {
// Asset keys and the embedded files behind them.
struct Entry {
    const char* key;
    const char* file;
};
constexpr Entry kFiles[] = {
    {"AltasLayoutTexture", "layout_sprite"},       {"AltasLayoutXml", "layout_sprite"},
    {"AltasCharacterTexture", "character_sprite"}, {"AltasCharacterXml", "character_sprite"},
    {"AltasElementsTexture", "elements_sprite"},   {"AltasElementsXml", "elements_sprite"},
};
constexpr const char* kFontFile = "Andika-Bold.ttf";

const engine::EmbeddedFile& embedded(const std::string& name) {
    const engine::EmbeddedFile* f = engine::findEmbedded(name);
    if (!f) throw std::runtime_error("missing embedded file " + name);
    return *f;
}
std::string fileFor(const std::string& key, const char* extension) {
    for (const Entry& e : kFiles)
        if (key == e.key) return std::string(e.file) + (Assets::doubleResolution() ? "@2x" : "") + extension;
    throw std::runtime_error("unknown asset key " + key);
}
}  // namespace

struct Assets::State {
    std::map<std::string, std::unique_ptr<engine::Texture>> gameTextures;
    // A key leaves here when its atlas is made. These futures come from std::async, so destroying
    // the State waits for decodes still running.
    std::map<std::string, std::future<std::unique_ptr<engine::Texture>>> decoding;  // by texture key
    std::map<std::string, std::unique_ptr<engine::TextureAtlas>> atlases;
    std::unique_ptr<engine::Font> myFont;
    int fontCount = 0;
    // -1 until first asked, then 0 or 1 for good, so pictures and descriptors come from the same
    // set of files.
    int decidedDouble = -1;
};

std::shared_ptr<Assets::State> Assets::newState() { return std::make_shared<State>(); }

namespace {
// Looked up on every call, so a change of current context also changes the caches in use.
Assets::State& run() { return GameContext::current().assets(); }
}  // namespace

bool Assets::doubleResolution() {
    int& decidedDouble = run().decidedDouble;
    if (decidedDouble < 0) {
        // Without an engine (the catalogue listings) the stage's own size decides.
        const engine::Engine* e = engine::Engine::currentIfAny();
        const double width = e ? e->widestStageWidth() : engine::Engine::kStageWidth;
        decidedDouble = width >= kDoubleResolutionWidth ? 1 : 0;
    }
    return decidedDouble == 1;
}

engine::Texture& Assets::getTexture(const std::string& key) {
    auto& gameTextures = run().gameTextures;
    auto it = gameTextures.find(key);
    if (it == gameTextures.end()) {
        const auto& f = embedded(fileFor(key, ".png"));
        // The map holds pointers, so references handed out earlier stay valid as more textures are
        // added.
        it = gameTextures.emplace(key, engine::Texture::fromLastingImage(f.bytes, 2)).first;
    }
    return *it->second;
}

engine::TextureAtlas& Assets::atlas(const char* textureKey, const char* descriptorKey) {
    State& s = run();
    auto it = s.atlases.find(textureKey);
    if (it != s.atlases.end()) return *it->second;
    const auto& d = embedded(fileFor(descriptorKey, ".atlas"));
    std::string_view descriptor(reinterpret_cast<const char*>(d.bytes.data()), d.bytes.size());
    // The atlas owns its texture; the texture cache keeps only the ones not in an atlas.
    std::unique_ptr<engine::Texture> texture;
    if (auto pending = s.decoding.find(textureKey); pending != s.decoding.end()) {
        // Waits if the decode is unfinished, and rethrows here whatever it threw. A future gives
        // its result only once, so the entry is then erased.
        texture = pending->second.get();
        s.decoding.erase(pending);
    } else {
        texture = engine::Texture::fromLastingImage(embedded(fileFor(textureKey, ".png")).bytes, 2);
    }
    auto made = std::make_unique<engine::TextureAtlas>(std::move(texture), descriptor);
    return *s.atlases.emplace(textureKey, std::move(made)).first->second;
}

void Assets::preload() {
    if (!engine::host::hasThreads()) return;  // each atlas is decoded when first asked for
    State& s = run();
    for (const char* key : {"AltasLayoutTexture", "AltasCharacterTexture", "AltasElementsTexture"}) {
        if (s.atlases.count(key) || s.decoding.count(key)) continue;
        std::span<const std::byte> bytes = embedded(fileFor(key, ".png")).bytes;
        s.decoding.emplace(
            key, std::async(std::launch::async, [bytes] { return engine::Texture::fromLastingImage(bytes, 2); }));
    }
}

engine::TextureAtlas& Assets::getAtlasLayout() { return atlas("AltasLayoutTexture", "AltasLayoutXml"); }
engine::TextureAtlas& Assets::getAtlasCharacter() { return atlas("AltasCharacterTexture", "AltasCharacterXml"); }
engine::TextureAtlas& Assets::getAtlasElements() { return atlas("AltasElementsTexture", "AltasElementsXml"); }

// Registers the font once per State, when it is made; later calls return the same one.
engine::Font& Assets::getFont() {
    State& s = run();
    if (!s.myFont) {
        s.myFont = std::make_unique<engine::Font>(embedded(kFontFile).bytes);
        engine::Font::registerFont(s.myFont.get());
        ++s.fontCount;
    }
    return *s.myFont;
}

// Turns a missing name into an exception, so callers need no null check.
const engine::Frame& Assets::frame(engine::TextureAtlas& atlas, std::string_view name) {
    if (const engine::Frame* f = atlas.getTexture(name)) return *f;
    throw std::runtime_error("missing picture " + std::string(name));
}

// Atlases still decoding are not counted: straight after a first preload this is 0, and it grows
// as each atlas is asked for.
int Assets::texturesMade() { return static_cast<int>(run().gameTextures.size() + run().atlases.size()); }
int Assets::fontsMade() { return run().fontCount; }
