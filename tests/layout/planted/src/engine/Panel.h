#pragma once
#include "Assets.h"
#include "Box.h"
