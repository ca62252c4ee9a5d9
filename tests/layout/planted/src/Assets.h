#pragma once
#include "engine/Box.h"
