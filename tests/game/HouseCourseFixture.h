#pragma once
// The house's course for tests of play alone. It is sized by the pictures of the game's
// atlases, which need a game context and an engine.

#include <gtest/gtest.h>

#include "GameContext.h"
#include "engine/Engine.h"
#include "play/HouseCourse.h"

template <class Base = ::testing::Test>
class HouseCourseFixture : public Base {
protected:
    GameContext catalogues;
    engine::Engine star{[] {
        engine::EngineOptions o;
        o.headless = true;
        return o;
    }()};
    const play::Course& course = play::houseCourse();
};
