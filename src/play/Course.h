#pragma once
// The house as play sees it, built once from the level tables: per scene its footholds,
// obstacles and items as plain rectangles in scene coordinates, and the order of the slots.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "levels/HouseLayout.h"
#include "play/PlayState.h"
#include "play/StripIndex.h"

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

// A scene's lists in build order, kept together with one index of where their rectangles lie
// along x (`StripIndex`): a list grows only through its add function.
class CourseScene {
public:
    // How many of each list the index holds: its 64 places, shared by the three lists.
    static constexpr std::size_t kFootholdPlaces = 16, kObstaclePlaces = 16, kItemPlaces = 32;

    void addFoothold(const Rect& foothold);
    void addObstacle(const Rect& obstacle, int id);
    void addItem(const CourseItem& item);

    const std::vector<Rect>& footholds() const { return _footholds; }     // the first met is landed on
    const std::vector<Rect>& obstacles() const { return _obstacles; }     // the first met is crashed into
    const std::vector<int>& obstacleIds() const { return _obstacleIds; }  // unique over the house, for the stuck rule
    const std::vector<CourseItem>& items() const { return _items; }       // the first met decides

    // Those of each list that may reach into x from `from` to `to` (scene coordinates), by
    // their places in the list, lowest first; each must still be tested.
    struct Near {
        StripIndex::Places footholds, obstacles, items;
    };
    Near near(double from, double to) const {
        const std::uint64_t bits = strips.near(from, to).bits;
        return {{bits & mask(kFootholdPlaces)}, {bits >> kFirstObstacle & mask(kObstaclePlaces)}, {bits >> kFirstItem}};
    }

private:
    std::vector<Rect> _footholds, _obstacles;
    std::vector<int> _obstacleIds;
    std::vector<CourseItem> _items;
    // The index's places: the footholds first, then the obstacles, then the items.
    static constexpr std::size_t kFirstObstacle = kFootholdPlaces, kFirstItem = kFirstObstacle + kObstaclePlaces;
    static_assert(kFirstItem + kItemPlaces == StripIndex::kMaxPlaces);
    static constexpr std::uint64_t mask(std::size_t places) { return (std::uint64_t{1} << places) - 1; }
    StripIndex strips;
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
        int ahead = to - from;  // a search asks this every tick: no division where none is needed
        if (ahead < 0 || ahead >= cycle) ahead = (ahead % cycle + cycle) % cycle;
        return ahead > cycle / 2 ? ahead - cycle : ahead;
    }

    // The house of the level tables; `elements` sizes the furniture's pictures and `runFrame`
    // is the size of the hero's run pictures.
    static Course fromLevels(const FrameSize& elements, engine::Point runFrame);
};

}  // namespace play
