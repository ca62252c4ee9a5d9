#include "GameText.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "GameContext.h"
#include "engine/Catalogue.h"
#include "engine/Embedded.h"
#include "engine/TextBlocks.h"

namespace {
using Blocks = std::map<std::string, std::string>;

// A language's catalogue is embedded as "po/LANG.mo".
constexpr std::string_view kCataloguePrefix = "po/", kCatalogueSuffix = ".mo";
std::string catalogueKey(const std::string& language) {
    return std::string(kCataloguePrefix) + language + std::string(kCatalogueSuffix);
}
}  // namespace

struct GameText::State {
    std::string language;
    engine::Catalogue catalogue;
    // Each voice file's blocks in Danish, and as shown in the run's language.
    std::map<std::string, Blocks> danish, shown;
};

std::shared_ptr<GameText::State> GameText::newState(const std::string& language) {
    auto state = std::make_shared<State>();
    state->language = language;
    if (language != kSourceLanguage) {
        const engine::EmbeddedFile* f = engine::findEmbedded(catalogueKey(language));
        if (!f) throw std::runtime_error("no texts in the language " + language);
        state->catalogue = engine::Catalogue(f->bytes);
    }
    return state;
}

// The list the build compiled in (po/LINGUAS, one code a line), so that nothing has to look
// through every file (in a web page that would read them all).
std::vector<std::string> GameText::languages() {
    std::vector<std::string> out{kSourceLanguage};
    if (const engine::EmbeddedFile* f = engine::findEmbedded(std::string(kCataloguePrefix) + "LINGUAS")) {
        std::istringstream in(std::string(reinterpret_cast<const char*>(f->bytes.data()), f->bytes.size()));
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line[0] >= 'a' && line[0] <= 'z' && engine::findEmbedded(catalogueKey(line)))
                out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string GameText::chooseLanguage(const std::vector<std::string>& wanted) {
    const std::vector<std::string> known = languages();
    for (const std::string& w : wanted)
        if (std::find(known.begin(), known.end(), w) != known.end()) return w;
    return kSourceLanguage;
}

namespace {
GameText::State& run() { return GameContext::current().texts(); }

const Blocks& danishBlocks(GameText::State& state, const std::string& file) {
    auto it = state.danish.find(file);
    if (it == state.danish.end()) {
        const engine::EmbeddedFile* f = engine::findEmbedded("voice/" + file + ".txt");
        if (!f) throw std::runtime_error("missing text file " + file);
        std::string_view text(reinterpret_cast<const char*>(f->bytes.data()), f->bytes.size());
        Blocks blocks;
        for (auto& [key, body] : engine::readTextBlocks(text)) blocks[key] = std::move(body);
        it = state.danish.emplace(file, std::move(blocks)).first;
    }
    return it->second;
}
}  // namespace

const std::string& GameText::language() { return run().language; }

std::string GameText::translate(std::string_view danish) {
    auto found = run().catalogue.find(danish);
    return std::string(found ? *found : danish);
}

std::string GameText::translatePlural(std::string_view one, std::string_view other, unsigned long n) {
    return std::string(run().catalogue.plural(one, other, n));
}

const std::string& GameText::get(const std::string& file, const std::string& key) {
    State& state = run();
    const Blocks& danish = danishBlocks(state, file);
    auto block = danish.find(key);
    if (block == danish.end()) throw std::runtime_error("missing text " + file + " [" + key + "]");
    Blocks& shown = state.shown[file];
    auto it = shown.find(key);
    if (it == shown.end()) it = shown.emplace(key, translate(block->second)).first;
    return it->second;
}

std::string GameText::voiceSound(const std::string& file) {
    State& state = run();
    const std::string name = file.substr(0, file.rfind('.'));
    if (state.language == kSourceLanguage || !engine::findEmbedded("voice/" + name + ".txt")) return file;
    for (const auto& [key, text] : danishBlocks(state, name))
        if (!state.catalogue.find(text)) return file;
    const std::string own = state.language + "/" + file;
    return engine::findEmbedded(own) ? own : file;
}

std::string fillIn(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    for (const auto& [name, value] : values) {
        std::string field(1, '{');  // appended, not joined with +: GCC 12 warns falsely (-Wrestrict)
        (field += name) += '}';
        for (std::size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
            text.replace(at, field.size(), value);
    }
    return text;
}

std::vector<std::string> translateAll(std::span<const char* const> danish) {
    std::vector<std::string> out;
    for (const char* text : danish) out.push_back(tr(text));
    return out;
}
