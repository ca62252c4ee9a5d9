#pragma once
// The endless house as shown: the 22 room scenes in a fixed order of slots grouped by room, two
// neighbouring scenes on screen side by side, where the play state puts them.
//
// Building starts when it is added to the stage: one scene per deferred call, hidden at
// x = kSceneWidth; "GameLoaded1" is raised right after the last is created (the scenes' own builds
// go on over later frames). The scroll itself, the steps from slot to slot and the laps are
// rules of play (play::step); this shows them: the scenes entering and leaving, their items
// held back, played and reset.

#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/TextField.h"
#include "play/Rules.h"

namespace play {
struct Events;
struct PlayState;
}  // namespace play
class BgLayer;

class GameBackground : public engine::Container {
public:
    GameBackground();

    int _maxNumber = 22;
    int _stWidth = static_cast<int>(play::kSceneWidth);
    std::vector<int> _arrBgP0, _arrBgP1, _arrBgP2, _arrBgP3;
    // The group lists joined: 33 slots, of which the cycle shows 0 to 31.
    std::vector<int> _arrBgsOrder;
    // Room type of each scene, by scene number.
    std::vector<std::string> _arrBgsRoomType;
    // The scenes by scene number.
    std::vector<BgLayer*> _arrBgs;
    // The pair on screen: [0] left, [1] right. Empty until the first game places it.
    std::vector<BgLayer*> _arr;

    // A level's range of slots: first slot, and the end slot, which is never shown.
    struct LevelRange {
        int first = 0;
        int end = 0;
    };
    // Only level 0 is defined (slots 0 to 32), once building has ended.
    std::vector<LevelRange> lvlLength;

    // The slot readout over the scenes: slot number and the room of its scene. It is for the
    // game's developers (--slot-readout) and hidden unless shown.
    engine::TextField* currScreen = nullptr;
    void showSlotReadout(bool on);

    // A game begins: every scene hidden, the state's pair shown, every item reset.
    void showNewGame(const play::PlayState& s);
    // After a tick that scrolled: the readout of the slot the tick began on, the scenes that
    // entered and left, and the pair where the state has moved it.
    void showScroll(const play::PlayState& s, const play::Events& ev, int slotBefore);

    // True once every scene exists.
    bool scenesCreated() const { return static_cast<int>(_arrBgs.size()) == _maxNumber; }
    BgLayer* sceneAtSlot(int slot) const;
    // The readout's text for a slot: "<slot> - <room name>".
    std::string readoutText(int slot) const;

private:
    void buildScenes(int next);
    void buildLast();
    void resetAllSlots();
    void placePair(const play::PlayState& s);
    bool readoutShown_ = false;
};
