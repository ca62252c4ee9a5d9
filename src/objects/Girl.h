#pragma once
// The big sister standing, with one chosen mouth (0 to 13; 1 smiles, 7 is worried). The
// screens place, scale and mirror her.

#include <array>
#include <string>

#include "engine/Container.h"

namespace engine {
class Picture;
}

class Girl : public engine::Container {
public:
    explicit Girl(int value);
    static constexpr std::array<const char*, 14> arrMouth = {
        "generisk_mouth0000", "generisk_mouth0001", "generisk_mouth0002", "generisk_mouth0003", "generisk_mouth0004",
        "generisk_mouth0005", "generisk_mouth0006", "generisk_mouth0007", "generisk_mouth0008", "generisk_mouth0009",
        "generisk_mouth0010", "generisk_mouth0011", "generisk_mouth0012", "generisk_mouth0013"};
    const int mouthType;
    engine::Picture* girlMouth = nullptr;

private:
    void build();
};

// One empty speech bubble (0 to 3); the screens lay their own text over it.
class SpeakBubbles : public engine::Container {
public:
    explicit SpeakBubbles(int value);
    static constexpr std::array<const char*, 4> bubbleArr = {"speakBubbleClean0000", "speakBubbleClean_020000",
                                                             "speakBubbleCleanRound0000", "speakBubbleClean_030000"};
    const int bubbleType;
};
