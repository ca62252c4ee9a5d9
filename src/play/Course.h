#pragma once
// The house as play sees it, built once from the level tables: per scene its footholds,
// obstacles and items as plain rectangles in scene coordinates, and the order of the slots.

#include <vector>

#include "engine/Geometry.h"
#include "levels/HouseLayout.h"
#include "play/PlayState.h"

namespace play {

using engine::Rect;

enum class ItemKind : unsigned char { Fruit, Poison };

struct CourseItem {
    ItemKind kind;
    int type;     // fruit or poison kind, 0 to 5
    Rect hit;     // scene coordinates
    int points;   // a fruit's points; 0 for poison
    double x, y;  // the item's position (bottom centre of its picture)
    int id;       // index into PlayState's item flags
};

struct CourseScene {
    std::vector<Rect> footholds;    // in build order: the first met is landed on
    std::vector<Rect> obstacles;    // in build order
    std::vector<int> obstacleIds;   // unique over the house, for the stuck rule
    std::vector<CourseItem> items;  // in build order: the first met decides
};

using levels::FrameSize;

// The hero's boxes relative to his position: the feet box that lands on footholds, and the
// front box that meets obstacles and items (it depends on the height of his run pictures).
Rect heroFeetBox();
Rect heroFrontBox(double runHeight);

struct Course {
    std::vector<CourseScene> scenes;  // by scene number
    std::vector<int> order;           // scene number of each slot (_arrBgsOrder)
    int firstSlot = 0, endSlot = 32;  // the cycle shows firstSlot to endSlot - 1
    int itemCount = 0;
    // The hero's boxes relative to his position (the middle of his feet).
    Rect heroBtm, heroRgt;

    int sceneAt(int slot) const { return order.at(static_cast<std::size_t>(slot)); }
    int nextSlot(int slot) const { return slot + 1 >= endSlot ? firstSlot : slot + 1; }
    int previousSlot(int slot) const { return slot <= firstSlot ? endSlot - 1 : slot - 1; }
    // How many slots `to` lies after `from` on the cycle, negative when before it (the nearer
    // way round).
    int slotsAfter(int from, int to) const {
        const int cycle = endSlot - firstSlot;
        int ahead = ((to - from) % cycle + cycle) % cycle;
        return ahead > cycle / 2 ? ahead - cycle : ahead;
    }

    // The house of the level tables; `elements` sizes the furniture's pictures and `runFrame`
    // is the size of the hero's run pictures.
    static Course fromLevels(const FrameSize& elements, engine::Point runFrame);
};

}  // namespace play
