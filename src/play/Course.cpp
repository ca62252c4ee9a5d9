#include "play/Course.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "levels/HouseLayout.h"
#include "levels/SceneOrder.h"

namespace play {

Rect heroFeetBox() { return {-39, -20, 40, 15}; }
Rect heroFrontBox(double runHeight) { return {-25, std::ceil(-runHeight) + 10, 50, runHeight - 34}; }

namespace {
void addTo(StripIndex& strips, std::size_t place, std::size_t first, std::size_t count, const Rect& r,
           const char* list) {
    if (place >= count) throw std::length_error(std::string("more ") + list + " in a scene than its index holds");
    strips.add(first + place, r.x, r.width);
}
}  // namespace

void CourseScene::addFoothold(const Rect& foothold) {
    addTo(strips, _footholds.size(), 0, kFootholdPlaces, foothold, "footholds");
    _footholds.push_back(foothold);
}

void CourseScene::addObstacle(const Rect& obstacle, int id) {
    addTo(strips, _obstacles.size(), kFirstObstacle, kObstaclePlaces, obstacle, "obstacles");
    _obstacles.push_back(obstacle);
    _obstacleIds.push_back(id);
}

void CourseScene::addItem(const CourseItem& item) {
    addTo(strips, _items.size(), kFirstItem, kItemPlaces, item.hit, "items");
    _items.push_back(item);
}

Course Course::fromLevels(const FrameSize& elements, engine::Point runFrame) {
    Course course;
    course.order.assign(levels::kSlotOrder.begin(), levels::kSlotOrder.end());
    course.firstSlot = 0;
    course.endSlot = static_cast<int>(course.order.size()) - 1;
    course.heroBtm = heroFeetBox();
    course.heroRgt = heroFrontBox(2 * runFrame.y);

    int obstacles = 0;
    course.scenes.resize(levels::kSceneCount);
    for (int number = 0; number < levels::kSceneCount; ++number) {
        CourseScene& scene = course.scenes[static_cast<size_t>(number)];
        const levels::SceneRows& rows = levels::sceneRows(number);
        for (const levels::Element& row : rows.elements) {
            const levels::HitSurfaces s = levels::hitSurfaces(row, levels::elementSize(row, elements));
            if (s.foothold) scene.addFoothold(*s.foothold);
            if (s.obstacle) scene.addObstacle(*s.obstacle, obstacles++);
        }
        for (const levels::Item& row : rows.items)
            levels::placeItems(row, number, [&](const levels::PlacedItem& p) {
                if (p.kind < 0 || p.kind > 5) throw std::out_of_range("no item kind " + std::to_string(p.kind));
                const size_t k = static_cast<size_t>(p.kind);
                const engine::Point size = elements(p.poison ? levels::kPoisonFrames[k] : levels::kFruitFrames[k]);
                engine::Rect hit = levels::itemHit(size.x, size.y);
                hit.x += p.x;
                hit.y += p.y;
                if (course.itemCount >= static_cast<int>(kMaxItems))
                    throw std::length_error("more items than a play state holds");
                scene.addItem({p.poison ? ItemKind::Poison : ItemKind::Fruit, p.kind, hit,
                               p.poison ? 0 : levels::kFruitPoints[k], p.x, p.y, course.itemCount++});
            });
    }
    return course;
}

}  // namespace play
