/*
 * Draws a page once, hidden, and shows it on request.
 */
#include "screens/InfoPage.h"

void InfoPage::build() {
    if (screenDrawn) return;
    setVisible(false);
    draw();
    screenDrawn = true;
}

void InfoPage::initialize() {
    build();
    setVisible(true);
}
