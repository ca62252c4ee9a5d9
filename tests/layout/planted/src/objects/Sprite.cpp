#include "objects/Sprite.h"

#include "levels/Rows.h"
