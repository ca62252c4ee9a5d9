#pragma once
// The information pages for parents: drawn ahead of time by `build` during start-up, or by
// their first `initialize` if a parent opens one sooner, and then only shown and hidden.
// Every way out of the game from a page (a web page, a call) passes the page's parent gate.

#include <string>

#include "screens/Screen.h"

namespace engine {
class Button;
}  // namespace engine
class ParentGate;

class InfoPage : public Screen {
public:
    using Screen::Screen;
    // Draws the page if it has not been drawn.
    void build();
    // Draws the page if needed and shows it.
    virtual void initialize();
    void disposeTemporarily() override;
    // The page's gate while it is open, else null.
    const ParentGate* openGate() const;

protected:
    // Adds the page's children; runs once.
    virtual void draw() = 0;
    // Opens `address` once a grown-up has answered the gate; `purpose` tells where it leads.
    void openOutside(const std::string& address, const std::string& purpose);

    // The poison line's number on a button that calls it (past the gate), under the line
    // "Giftlinjen – døgnet rundt:", within `width`; returns where it ends.
    double addCallButton(double x, double y, double width);
    // When to call: the poison line without waiting for signs, and 112 at once for the signs of
    // danger; the same short list on every page that says what to do. Returns where it ends.
    double addWhenToCall(double x, double y, double width, double size);

private:
    ParentGate* gate_ = nullptr;  // made at its first use, over everything the page holds
};
