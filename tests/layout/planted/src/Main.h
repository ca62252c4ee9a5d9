#pragma once
#include "objects/Sprite.h"
