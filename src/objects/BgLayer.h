#pragma once
// One room scene, 1152 × 768: the wall, the decorations, the furniture, and the fruit and poison
// items of one scene of the house, as shown (what the boy meets is the play course's). The
// wall, decorations and furniture never move within the scene: they are one composed layer
// under the items, drawn once and then copied as one picture while the house scrolls.
//
// Building starts when the scene is added to the stage: the wall at once, then one table
// entry per deferred call (decorations, elements, items, in the order of the rows). When the
// last entry is built it raises "GameLoaded" once.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ComposedLayer.h"
#include "engine/Container.h"
#include "levels/HouseLayout.h"

class Item;
class wallpaper;

class BgLayer : public engine::Container {
public:
    // `layer` is the scene number 0 to 21.
    explicit BgLayer(int layer);

    const int layer;
    // "utility", "kitchen", "living" or "bath"; set before the scene is added to the stage.
    std::string roomType;

    // Every fruit and poison item, collection members included, in build order.
    std::vector<Item*> _itemArr;

    // "reset", "play" or "pause" for every item; any other text does nothing.
    void ctrlItems(std::string_view arg);

    bool built() const { return built_; }
    wallpaper* wall() const { return wall_; }
    // The wall, decorations and furniture, in the order of the rows.
    engine::ComposedLayer* still() const { return still_; }

private:
    void buildWall();
    // Builds the next entry, moving past finished and empty lists within the same call.
    void buildNext();
    bool skipFinishedLists();
    void buildDeco(const levels::Decoration& row);
    void buildElements(const levels::Element& row);
    void createItems(const levels::Item& row);

    engine::ComposedLayer* still_ = nullptr;
    wallpaper* wall_ = nullptr;
    int list_ = 0;  // 0 decorations, 1 elements, 2 items, 3 done
    size_t entry_ = 0;
    bool started_ = false;
    bool built_ = false;
};
