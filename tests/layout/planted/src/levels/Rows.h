#pragma once
#include "Assets.h"
#include "tools/Odd.h"
