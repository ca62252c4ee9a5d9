#pragma once
#include "Box.h"
#include "Assets.h"
