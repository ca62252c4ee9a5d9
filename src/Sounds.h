#pragma once
// Every sound of the game: the sister's voice lines, three effects and the background music,
// each made when first asked for, with its place in the mix. Effects, the stop call and the
// guide's jump hint heed `muted`; the other voice lines play whatever it says. The music only goes through playMusic
// and stopMusic, so it never plays twice at once; stopping it holds its place, and playing it again goes on from there
// (a new game starts it from the top with rewindMusic). The sounds and these settings belong to the run's GameContext.

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

class Sounds {
public:
    Sounds() = delete;
    // One run's sounds, music channel and switches, held by its GameContext.
    struct State;
    static std::shared_ptr<State> newState();

    static engine::Sound& gameIntro();
    static engine::Sound& gamePoisonStop();
    static engine::Sound& gamePoisonCleaning();
    static engine::Sound& gamePoisonMedicin();
    static engine::Sound& gamePoisonVitamin();
    static engine::Sound& gamePoisonCigarets();
    static engine::Sound& gamePoisonChemicals();
    static engine::Sound& gamePoisonUnknown();
    static engine::Sound& gamePoisonResponse();
    static engine::Sound& gamePoisonGameOver();
    static engine::Sound& gamePoisonGameWin();
    static engine::Sound& gameObstacle();
    static engine::Sound& gameGutAir();
    static engine::Sound& gameBadAir();
    static engine::Sound& gameBg();
    // The sister says how to jump while the guide shows: "Tryk på skærmen, så hopper Pilko!"
    static engine::Sound& gameJumpHint();
    // The advice read aloud for poison kind 0 to 5.
    static engine::Sound& poisonAdvice(int kind);

    static bool muted();
    // Muting also stops the music; unmuting starts nothing.
    static void setMuted(bool value);
    static bool isPlaying();
    static void playMusic();
    static void stopMusic();
    // The next playMusic starts the track from its beginning.
    static void rewindMusic();
    // Plays an effect once at full volume unless muted.
    static void playEffect(engine::Sound& effect);
    // The guide's spoken hint, once, unless muted.
    static void playJumpHint();
    // The fruit chime for the `fruitInRow`th fruit of one kind in a row: a step of the major
    // scale higher for each, up to the octave; the first of a row rings as recorded. A fruit
    // that comes less than 300 ms after the last chime rings none (unless muted, none at all).
    static void playFruitChime(int fruitInRow);
    // Decodes the effects of play (the chime, the bump, the bad air) before play, so that the
    // first fruit or crash of a run costs its tick no more than any other.
    static void decodeEffects();
    // How many times as high that chime rings.
    static double chimePitch(int fruitInRow);

    // Every sound, by field name, for listings.
    static std::vector<std::pair<std::string, engine::Sound*>> all();

private:
    static engine::Sound& get(int index);
};
