#pragma once
// One life icon (a full heart over a used one) and the cloud that puffs over it when the life is lost.

#include "engine/Container.h"
#include "engine/Juggler.h"

namespace engine {
class Picture;
}

class Lives : public engine::Container {
public:
    Lives();
    // Full again.
    void UpdateLives();
    // Full now; used up 0.3 s later.
    void Tween();
    bool used() const;

private:
    engine::Picture* full = nullptr;
    engine::Picture* spent = nullptr;
    engine::CallId pending = 0;
};

class LivesCloud : public engine::Container {
public:
    LivesCloud();
    // Shows the cloud, swells it and lets it fade out.
    void Tween();
    engine::Container* holder = nullptr;  // what moves; hidden until the first puff
};
