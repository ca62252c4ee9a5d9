#pragma once
// One crash puff: a small cloud that flies forward, spinning, shrinking and fading.

#include "engine/Container.h"

class CloudItem : public engine::Container {
public:
    CloudItem();
    // Shows the cloud at its start values at once, then tweens linearly to its end values
    // over `Time` seconds after `DeLay` seconds. A new call replaces a running puff.
    void playMe(double DeLay, double FromA, double ToA, double FromX, double FromY, double ToX, double ToY,
                double FromRot, double ToRot, double FromScaleX, double FromScaleY, double ToScaleX, double ToScaleY,
                double Time);
    engine::Container* holder = nullptr;
};
