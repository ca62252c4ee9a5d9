#include "Box.h"

#include "Window.h"
