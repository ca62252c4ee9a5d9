#include "play/Course.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "levels/HouseLayout.h"
#include "levels/SceneOrder.h"

namespace play {

Rect heroFeetBox() { return {-39, -20, 40, 15}; }
// With a run height of 100 the box starts at y -90 and is 66 high, ending at -24, just above the
// feet box's top at -20.
Rect heroFrontBox(double runHeight) { return {-25, std::ceil(-runHeight) + 10, 50, runHeight - 34}; }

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
            if (s.foothold) scene.footholds.push_back(*s.foothold);
            if (s.obstacle) {
                scene.obstacles.push_back(*s.obstacle);
                scene.obstacleIds.push_back(obstacles++);
            }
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
                scene.items.push_back({p.poison ? ItemKind::Poison : ItemKind::Fruit, p.kind, hit,
                                       p.poison ? 0 : levels::kFruitPoints[k], p.x, p.y, course.itemCount++});
            });
    }
    return course;
}

}  // namespace play
