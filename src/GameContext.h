#pragma once
// The game's catalogues for one run: its pictures and font (Assets), its sounds and their
// switches (Sounds) and its texts in the run's language (GameText). Pilko makes one for the game; the
// listings and the scene renderer, which run without Pilko, make their own, and so do tests.
// The catalogues' static accessors reach the context made last and not yet destroyed, and
// everything they made dies with it.

#include <memory>
#include <string>

#include "Assets.h"
#include "GameText.h"
#include "Sounds.h"
#include "engine/MadeLast.h"

class GameContext : public engine::MadeLast<GameContext> {
public:
    // The run's texts in `language` (GameText::languages()); Danish unless told.
    explicit GameContext(const std::string& language = GameText::kSourceLanguage);

    // std::logic_error when there is none.
    static GameContext& current();

    Assets::State& assets() { return *assets_; }
    Sounds::State& sounds() { return *sounds_; }
    GameText::State& texts() { return *texts_; }

private:
    // Each state is complete only in its catalogue's file; a shared pointer brings its deleter.
    std::shared_ptr<Assets::State> assets_;
    std::shared_ptr<Sounds::State> sounds_;
    std::shared_ptr<GameText::State> texts_;
};
