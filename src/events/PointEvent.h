#pragma once
// "Change_points": the game screen reports its final score before it ends the game.

#include "engine/Event.h"

class PointEvent : public engine::Event {
public:
    static constexpr const char* CHANGE_POINTS = "Change_points";
    explicit PointEvent(std::string type, int points = 0, bool bubbles = false)
        : engine::Event(std::move(type), bubbles), _points(points) {}
    int points() const { return _points; }

private:
    int _points;
};
