#pragma once
// What every screen is: a full-stage container made once, shown by its own `initialize` and
// hidden by `disposeTemporarily`, never destroyed. Its name is its class name, which is how
// the automation dump reports it. Content that is drawn once is guarded by `screenDrawn`.

#include <string>

#include "engine/Container.h"

class Screen : public engine::Container {
public:
    explicit Screen(std::string className) { setName(std::move(className)); }
    // Hides the screen and stops what it runs. Nothing is freed.
    virtual void disposeTemporarily() { setVisible(false); }
    bool isDrawn() const { return screenDrawn; }

protected:
    bool screenDrawn = false;
};
