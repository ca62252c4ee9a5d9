#pragma once
// The little brother as the player character: four pictures (run animation, thrown back, in
// the air, standing) of which exactly one shows, and two invisible hit boxes. The game screen
// tells him what happens in play, in the order it happens, and each call picks the picture
// for that moment; he has no frame handler of his own. His position is the middle of his
// feet; he always faces right.

#include <string>

#include "engine/Container.h"

namespace engine {
class MovieClip;
class Picture;
class Quad;
}  // namespace engine

class Hero : public engine::Container {
public:
    Hero();
    ~Hero() override;

    // A jump or a fall begins: in the air.
    void showJump();
    // Down on the floor or on furniture: thrown back still, or running.
    void showLanded(bool thrownBack);
    // Thrown back by a crash, or after the poison episode.
    void showCrash();
    // The push-back is over: running again, even in the air.
    void showRun();
    // A game begins: running, not paused.
    void showNewGame();
    // Paused: the running boy stands still (other pictures stay); unpaused: he runs again if
    // the pause made him stand.
    bool freeze() const { return _freeze; }
    void setFreeze(bool v);

    // Which picture shows: "run", "jump", "crash" or "standing".
    std::string picture() const;

    engine::Quad* btm = nullptr;  // bottom box, for landing
    engine::Quad* rgt = nullptr;  // right box, for obstacles and items
    double runHeight() const { return H; }

private:
    void build();
    void show(engine::DisplayObject* picture);
    engine::MovieClip* heroAnim = nullptr;
    engine::Picture* crash = nullptr;
    engine::Picture* jump = nullptr;
    engine::Picture* standing = nullptr;
    double W = 0, H = 0;
    bool _freeze = false;
    bool _FreezeAnim = true;  // a freeze hid the run animation (set at first: the first unfreeze runs)
};
