#include "Sounds.h"

#include <array>
#include <stdexcept>

#include "engine/Embedded.h"

namespace {
struct Entry {
    const char* field;
    const char* file;
};
// Field, embedded file. The order is the index used by get().
constexpr std::array<Entry, 15> kSounds{{
    {"gameIntro", "Gift_intro.ogg"},
    {"gamePoisonStop", "Gift_STOP.ogg"},
    {"gamePoisonCleaning", "Gift_rengoringsmidler.ogg"},
    {"gamePoisonMedicin", "Gift_medicin.ogg"},
    {"gamePoisonVitamin", "Gift_vitaminpiller.ogg"},
    {"gamePoisonCigarets", "Gift_cigaretskodder.ogg"},
    {"gamePoisonChemicals", "Gift_kemikalier.ogg"},
    {"gamePoisonUnknown", "Gift_ukendt.ogg"},
    {"gamePoisonResponse", "Gift_en_chance_til.ogg"},
    {"gamePoisonGameOver", "Gift_GameOver.ogg"},
    {"gamePoisonGameWin", "Gift_SUPER.ogg"},
    {"gameObstacle", "obstacle.ogg"},
    {"gameGutAir", "gutAir.ogg"},
    {"gameBadAir", "badAir.ogg"},
    {"gameBg", "baggrundsmusik.ogg"},
}};
constexpr double kMusicVolume = 0.6;
constexpr int kMusicLoops = 9999;

std::array<std::unique_ptr<engine::Sound>, kSounds.size()>& made() {
    static std::array<std::unique_ptr<engine::Sound>, kSounds.size()> sounds;
    return sounds;
}
}  // namespace

engine::Sound& Sounds::get(int index) {
    auto& sounds = made();
    if (!sounds[0]) {
        for (size_t i = 0; i < kSounds.size(); ++i) {
            const engine::EmbeddedFile* f = engine::findEmbedded(kSounds[i].file);
            if (!f) throw std::runtime_error(std::string("missing sound ") + kSounds[i].file);
            sounds[i] = std::make_unique<engine::Sound>(kSounds[i].field, f->bytes);
        }
    }
    return *sounds[static_cast<size_t>(index)];
}

engine::Sound& Sounds::gameIntro() { return get(0); }
engine::Sound& Sounds::gamePoisonStop() { return get(1); }
engine::Sound& Sounds::gamePoisonCleaning() { return get(2); }
engine::Sound& Sounds::gamePoisonMedicin() { return get(3); }
engine::Sound& Sounds::gamePoisonVitamin() { return get(4); }
engine::Sound& Sounds::gamePoisonCigarets() { return get(5); }
engine::Sound& Sounds::gamePoisonChemicals() { return get(6); }
engine::Sound& Sounds::gamePoisonUnknown() { return get(7); }
engine::Sound& Sounds::gamePoisonResponse() { return get(8); }
engine::Sound& Sounds::gamePoisonGameOver() { return get(9); }
engine::Sound& Sounds::gamePoisonGameWin() { return get(10); }
engine::Sound& Sounds::gameObstacle() { return get(11); }
engine::Sound& Sounds::gameGutAir() { return get(12); }
engine::Sound& Sounds::gameBadAir() { return get(13); }
engine::Sound& Sounds::gameBg() { return get(14); }

engine::Sound& Sounds::poisonAdvice(int kind) {
    if (kind < 0 || kind > 5) throw std::out_of_range("poison kind");
    return get(2 + kind);
}

void Sounds::setMuted(bool value) {
    _muted = value;
    if (value) stopMusic();
}

void Sounds::playMusic() {
    if (_muted || _isPlaying) return;
    _isPlaying = true;
    bgChannel = gameBg().play(0, kMusicLoops, kMusicVolume);
}

void Sounds::stopMusic() {
    if (!_isPlaying) return;
    if (bgChannel) bgChannel->stop();
    bgChannel.reset();
    _isPlaying = false;
}

void Sounds::playEffect(engine::Sound& effect) {
    if (!_muted) effect.play();
}

std::vector<std::pair<std::string, engine::Sound*>> Sounds::all() {
    std::vector<std::pair<std::string, engine::Sound*>> out;
    for (size_t i = 0; i < kSounds.size(); ++i) out.emplace_back(kSounds[i].field, &get(static_cast<int>(i)));
    return out;
}

void Sounds::resetState() {
    stopMusic();
    _muted = false;
}
