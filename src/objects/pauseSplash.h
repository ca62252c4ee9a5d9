#pragma once
// The pause overlay: continue, end the game, and the sound switch (the only place where the
// game sounds are muted or unmuted).

#include "engine/Container.h"

namespace engine {
class Button;
class Event;
class Picture;
}  // namespace engine

class pauseSplash : public engine::Container {
public:
    static constexpr const char* CONTINUE = "continue";
    pauseSplash();
    engine::Button* continueBtn = nullptr;
    engine::Button* endgameBtn = nullptr;
    engine::Button* soundBtn = nullptr;
    engine::Picture* soundOn = nullptr;

private:
    void build();
    void onButton(engine::Event& e);
};
