#include "Assets.h"

#include <future>
#include <span>
#include <stdexcept>

#include "engine/Embedded.h"
#include "engine/Engine.h"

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

std::map<std::string, std::unique_ptr<engine::Texture>> gameTextures;
std::map<std::string, std::future<std::unique_ptr<engine::Texture>>> decoding;  // by texture key
std::map<std::string, std::unique_ptr<engine::TextureAtlas>> atlases;
std::unique_ptr<engine::Font> myFont;
int fontCount = 0;
int decidedDouble = -1;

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

bool Assets::doubleResolution() {
    if (decidedDouble < 0) {
        double width = 1024;
        try {
            width = engine::Engine::current().viewport().width;
        } catch (const std::logic_error&) {
        }
        decidedDouble = width >= 1536 ? 1 : 0;
    }
    return decidedDouble == 1;
}

engine::Texture& Assets::getTexture(const std::string& key) {
    auto it = gameTextures.find(key);
    if (it == gameTextures.end()) {
        const auto& f = embedded(fileFor(key, ".png"));
        it = gameTextures.emplace(key, engine::Texture::fromLastingImage(f.bytes, 2)).first;
    }
    return *it->second;
}

engine::TextureAtlas& Assets::atlas(const char* textureKey, const char* descriptorKey) {
    auto it = atlases.find(textureKey);
    if (it != atlases.end()) return *it->second;
    const auto& d = embedded(fileFor(descriptorKey, ".atlas"));
    std::string_view descriptor(reinterpret_cast<const char*>(d.bytes.data()), d.bytes.size());
    // The atlas owns its texture; the texture cache keeps only the ones not in an atlas.
    std::unique_ptr<engine::Texture> texture;
    if (auto pending = decoding.find(textureKey); pending != decoding.end()) {
        texture = pending->second.get();
        decoding.erase(pending);
    } else {
        texture = engine::Texture::fromLastingImage(embedded(fileFor(textureKey, ".png")).bytes, 2);
    }
    auto made = std::make_unique<engine::TextureAtlas>(std::move(texture), descriptor);
    return *atlases.emplace(textureKey, std::move(made)).first->second;
}

void Assets::preload() {
#ifndef __EMSCRIPTEN__  // a web page has one thread: there each atlas is decoded when first asked for
    for (const char* key : {"AltasLayoutTexture", "AltasCharacterTexture", "AltasElementsTexture"}) {
        if (atlases.count(key) || decoding.count(key)) continue;
        std::span<const std::byte> bytes = embedded(fileFor(key, ".png")).bytes;
        decoding.emplace(
            key, std::async(std::launch::async, [bytes] { return engine::Texture::fromLastingImage(bytes, 2); }));
    }
#endif
}

engine::TextureAtlas& Assets::getAtlasLayout() { return atlas("AltasLayoutTexture", "AltasLayoutXml"); }
engine::TextureAtlas& Assets::getAtlasCharacter() { return atlas("AltasCharacterTexture", "AltasCharacterXml"); }
engine::TextureAtlas& Assets::getAtlasElements() { return atlas("AltasElementsTexture", "AltasElementsXml"); }

engine::Font& Assets::getFont() {
    if (!myFont) {
        myFont = std::make_unique<engine::Font>(embedded(kFontFile).bytes);
        engine::Font::registerFont(myFont.get());
        ++fontCount;
    }
    return *myFont;
}

const engine::Frame& Assets::frame(engine::TextureAtlas& atlas, std::string_view name) {
    if (const engine::Frame* f = atlas.getTexture(name)) return *f;
    throw std::runtime_error("missing picture " + std::string(name));
}

int Assets::texturesMade() { return static_cast<int>(gameTextures.size() + atlases.size()); }
int Assets::fontsMade() { return fontCount; }
