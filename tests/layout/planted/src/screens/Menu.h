#pragma once
#include <SDL_image.h>

#include "Main.h"
