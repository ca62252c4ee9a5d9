#pragma once
// The information pages for parents: drawn ahead of time by `build` during start-up, or by
// their first `initialize` if a parent opens one sooner, and then only shown and hidden.

#include "screens/Screen.h"

class InfoPage : public Screen {
public:
    using Screen::Screen;
    // Draws the page if it has not been drawn.
    void build();
    // Draws the page if needed and shows it.
    virtual void initialize();

protected:
    // Adds the page's children; runs once.
    virtual void draw() = 0;
};
