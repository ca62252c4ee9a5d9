#pragma once
#include "engine/Box.h"
#include "screens/Menu.h"
