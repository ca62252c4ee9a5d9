#include "Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "GameContext.h"
#include "engine/Embedded.h"
#include "engine/Engine.h"

namespace {
using engine::SoundKind;
struct Entry {
    const char* field;
    const char* file;
    engine::SoundMix mix;
};
// Levels in the mix. Every voice file is levelled to -16 LUFS (tools/sound/speak.sh), so one
// gain serves them all. In play, voice, music and effects each come out near -18.5 LUFS (the
// guide's hint over the music, the effects over it), and the whole mix near -17. The fruit
// chime, which comes often and in runs, rings at most twice at once, the older ring ducked
// under the new one, and never sooner than kChimeGapMs after the last: it marks fruit rather
// than forming a layer of its own. Together they stay clear of the limiter.
constexpr engine::SoundMix kVoice{SoundKind::Voice, 0.76};
constexpr engine::SoundMix kMusic{SoundKind::Music, 1};
constexpr engine::SoundMix kBump{SoundKind::Effect, 0.6, 2};
constexpr engine::SoundMix kChime{SoundKind::Effect, 0.38, 2, 0.5};
constexpr engine::SoundMix kBadAir{SoundKind::Effect, 0.7, 1};

// Field, embedded file, place in the mix. The order is the index used by get().
constexpr std::array<Entry, 16> kSounds{{
    {"gameIntro", "Gift_intro.ogg", kVoice},
    {"gamePoisonStop", "Gift_STOP.ogg", kVoice},
    {"gamePoisonCleaning", "Gift_rengoringsmidler.ogg", kVoice},
    {"gamePoisonMedicin", "Gift_medicin.ogg", kVoice},
    {"gamePoisonVitamin", "Gift_vitaminpiller.ogg", kVoice},
    {"gamePoisonCigarets", "Gift_cigaretskodder.ogg", kVoice},
    {"gamePoisonChemicals", "Gift_kemikalier.ogg", kVoice},
    {"gamePoisonUnknown", "Gift_ukendt.ogg", kVoice},
    {"gamePoisonResponse", "Gift_en_chance_til.ogg", kVoice},
    {"gamePoisonGameOver", "Gift_GameOver.ogg", kVoice},
    {"gamePoisonGameWin", "Gift_SUPER.ogg", kVoice},
    {"gameObstacle", "obstacle.ogg", kBump},
    {"gameGutAir", "gutAir.ogg", kChime},
    {"gameBadAir", "badAir.ogg", kBadAir},
    {"gameBg", "baggrundsmusik.ogg", kMusic},
    {"gameJumpHint", "Gift_hop.ogg", kVoice},
}};
constexpr double kMusicVolume = 0.72;
constexpr double kChimeGapMs = 300;
constexpr int kMusicLoops = 9999;

}  // namespace

struct Sounds::State {
    std::array<std::unique_ptr<engine::Sound>, kSounds.size()> made;
    bool _muted = false;
    bool _isPlaying = false;
    std::shared_ptr<engine::SoundChannel> bgChannel;
    double lastChimeMs = -kChimeGapMs;
};

std::shared_ptr<Sounds::State> Sounds::newState() { return std::make_shared<State>(); }

namespace {
Sounds::State& run() { return GameContext::current().sounds(); }
}  // namespace

// Each sound is made when it is first asked for (reading its length only; it is decoded
// while it plays), so the first sound of a run costs no more than any other.
engine::Sound& Sounds::get(int index) {
    auto i = static_cast<size_t>(index);
    auto& sound = run().made[i];
    if (!sound) {
        // A voice line speaks the run's language where it has its own recording.
        const std::string file =
            kSounds[i].mix.kind == SoundKind::Voice ? GameText::voiceSound(kSounds[i].file) : kSounds[i].file;
        const engine::EmbeddedFile* f = engine::findEmbedded(file);
        if (!f) throw std::runtime_error("missing sound " + file);
        sound = std::make_unique<engine::Sound>(kSounds[i].field, f->bytes, kSounds[i].mix);
    }
    return *sound;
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
engine::Sound& Sounds::gameJumpHint() { return get(15); }

engine::Sound& Sounds::poisonAdvice(int kind) {
    if (kind < 0 || kind > 5) throw std::out_of_range("poison kind");
    return get(2 + kind);
}

bool Sounds::muted() { return run()._muted; }
bool Sounds::isPlaying() { return run()._isPlaying; }

void Sounds::setMuted(bool value) {
    run()._muted = value;
    if (value) stopMusic();
}

void Sounds::playMusic() {
    State& s = run();
    if (s._muted || s._isPlaying) return;
    s._isPlaying = true;
    if (s.bgChannel && s.bgChannel->paused())
        s.bgChannel->resume();
    else
        s.bgChannel = gameBg().play(0, kMusicLoops, kMusicVolume);
}

void Sounds::stopMusic() {
    State& s = run();
    if (!s._isPlaying) return;
    if (s.bgChannel) s.bgChannel->pause();
    s._isPlaying = false;
}

void Sounds::rewindMusic() {
    State& s = run();
    if (s.bgChannel) s.bgChannel->stop();
    s.bgChannel.reset();
    s._isPlaying = false;
}

void Sounds::decodeEffects() {
    for (engine::Sound* effect : {&gameObstacle(), &gameGutAir(), &gameBadAir()}) effect->decode();
}

void Sounds::playEffect(engine::Sound& effect) {
    if (!muted()) effect.play();
}

void Sounds::playJumpHint() {
    if (!muted()) gameJumpHint().play();
}

double Sounds::chimePitch(int fruitInRow) {
    constexpr std::array<int, 8> kSemitones{0, 2, 4, 5, 7, 9, 11, 12};
    size_t step = static_cast<size_t>(std::clamp(fruitInRow - 1, 0, static_cast<int>(kSemitones.size()) - 1));
    return std::pow(2.0, kSemitones[step] / 12.0);
}

void Sounds::playFruitChime(int fruitInRow) {
    State& s = run();
    const double now = engine::Engine::current().clock().timerMs();
    if (s._muted || now - s.lastChimeMs < kChimeGapMs) return;
    s.lastChimeMs = now;
    gameGutAir().play(0, 0, 1, chimePitch(fruitInRow));
}

std::vector<std::pair<std::string, engine::Sound*>> Sounds::all() {
    std::vector<std::pair<std::string, engine::Sound*>> out;
    for (size_t i = 0; i < kSounds.size(); ++i) out.emplace_back(kSounds[i].field, &get(static_cast<int>(i)));
    return out;
}
