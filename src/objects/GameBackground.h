#pragma once
// The endless house: the 22 room scenes in a fixed order of slots grouped by room, two
// neighbouring scenes on screen side by side, 1152 apart, scrolled by `speed` every frame.
//
// Building starts when it is added to the stage: one scene per deferred call, hidden at
// x = 1152; "GameLoaded1" is raised right after the last is created (the scenes' own builds
// go on over later frames). The cycle runs over slots 0 to 31; each pass onto slot 0 is a lap
// that resets every scene's items and raises the speed from `_arrSpeed`, up to its last entry.

#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/TextField.h"

class BgLayer;

class GameBackground : public engine::Container {
public:
    GameBackground(double speed, std::vector<int> arrSpeed);

    int _maxNumber = 22;
    int _stWidth = 1152;
    std::vector<int> _arrBgP0, _arrBgP1, _arrBgP2, _arrBgP3;
    // The group lists joined: 33 slots, of which the cycle shows 0 to 31.
    std::vector<int> _arrBgsOrder;
    // Room type of each scene, by scene number.
    std::vector<std::string> _arrBgsRoomType;
    // The scenes by scene number.
    std::vector<BgLayer*> _arrBgs;
    // The pair on screen: [0] left, [1] right. Empty until the first pair is placed.
    std::vector<BgLayer*> _arr;

    // The slot of the left scene.
    int _currFrame = 0;
    // A level's range of slots: first slot, and the end slot, which is never shown.
    struct LevelRange {
        int first = 0;
        int end = 0;
    };
    // Only level 0 is defined (slots 0 to 32), once building has ended.
    std::vector<LevelRange> lvlLength;

    // Pixels per frame: positive scrolls into the house, negative back, 0 stands still.
    double speed;
    // Lap speeds, by `_round`.
    std::vector<int> _arrSpeed;
    // Laps completed, up to 4.
    int _round = 0;
    // While set, the per-frame update does nothing.
    bool pause = false;
    // Which scene of the pair lies under the hero (at stage x 512).
    int ActiveFrame = 0;
    // The current slot counted from the level's first slot.
    int currFrameLvl = 0;
    // The slot readout over the scenes: slot number and the room of its scene. It is for the
    // game's developers and stays hidden unless `showSlotReadout` was set before building.
    engine::TextField* currScreen = nullptr;
    static inline bool showSlotReadout = false;

    int lvl() const { return _lvl; }
    // The first assignment only records the level; every later one also shifts to it.
    void lvl(int level);

    // Places the first pair and starts the per-frame update (which then stays registered).
    void initialize();
    // Restarts the cycle for a new game; the speed is left to the game screen.
    void resetGame();
    void BuildFirstFrames(int slot);
    void ShiftLevel();
    // One frame of scrolling (what the frame notice runs).
    void onEnterFrame();

    // True once every scene exists.
    bool scenesCreated() const { return static_cast<int>(_arrBgs.size()) == _maxNumber; }
    BgLayer* sceneAtSlot(int slot) const;
    // The readout's text for a slot: "<slot> - <room name>".
    std::string readoutText(int slot) const;

    static constexpr double kHeroX = 512;

private:
    void buildScenes(int next);
    void buildLast();
    int firstSlot() const;
    int endSlot() const;
    int nextSlot(int slot) const;
    int previousSlot(int slot) const;
    void resetAllSlots();
    void forwardStep();
    void backwardStep();

    int _lvl = 0;
    bool lvlAssigned_ = false;
    bool updating_ = false;
};
