#pragma once
#include "engine/Box.h"
#include "engine/Window.h"
#include "screens/Menu.h"
