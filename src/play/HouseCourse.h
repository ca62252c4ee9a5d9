#pragma once
// The house's course for play, sized by the pictures of the game's atlases.

#include "play/Course.h"

namespace play {

// Built on first use and kept for the run (the atlases' sizes never change).
const Course& houseCourse();

}  // namespace play
