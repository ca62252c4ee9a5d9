#pragma once
// The little brother as the player character: four pictures (run animation, thrown back, in
// the air, standing) of which exactly one shows, and two invisible hit boxes. Each flag that
// changes his look picks the picture when it is set; he has no frame handler of his own.
// His position is the middle of his feet; he always faces right.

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

    bool isJumping() const { return _isJumping; }
    void setIsJumping(bool v);
    bool falling() const { return _falling; }
    void setFalling(bool v) { _falling = v; }
    bool onGround() const { return _onGround; }
    void setOnGround(bool v) { _onGround = v; }
    bool onLedge() const { return _onLedge; }
    void setOnLedge(bool v) { _onLedge = v; }
    bool alreadyHit() const { return _alreadyHit; }
    void setAlreadyHit(bool v);
    bool isStanding() const { return _isStanding; }
    void setIsStanding(bool v);
    bool freeze() const { return _freeze; }
    void setFreeze(bool v);
    bool sex() const { return _sex; }
    void setSex(bool v);

    // The flags and the picture shown, for trying out moves and going back (see PlaySnapshot).
    struct State {
        bool isJumping, falling, onGround, onLedge, alreadyHit, isStanding, freeze, sex, freezeAnim;
        int picture;  // 0 run, 1 jump, 2 crash, 3 standing
        double alpha;
    };
    State state() const;
    void restore(const State& s);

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
    bool _isJumping = false, _falling = false, _onGround = true, _onLedge = false, _alreadyHit = false,
         _isStanding = false, _freeze = false, _sex = true;
    bool _FreezeAnim = true;
};
