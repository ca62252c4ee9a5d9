#include "TextPages.h"

#include <stdexcept>

#include "Main.h"
#include "engine/Engine.h"
#include "engine/TextMirror.h"
#include "screens/InfoPage.h"

void printTextPages(engine::Engine& engine, Main& main, std::ostream& out) {
    // Ten minutes of ticks: far more than the start-up takes on virtual clocks.
    constexpr int kMostTicks = 36000;
    for (int i = 0; i < kMostTicks && !main.loaded(); ++i) engine.tick();
    if (!main.loaded()) throw std::runtime_error("the start-up did not finish");
    for (engine::DisplayObject* child : main.children()) {
        auto* page = dynamic_cast<InfoPage*>(child);
        if (!page) continue;
        page->build();
        bool wasVisible = page->visible();
        page->setVisible(true);
        nlohmann::json line = {{"screen", page->name()}, {"entries", engine::mirrorJson(engine::textMirror(*page))}};
        page->setVisible(wasVisible);
        out << line.dump() << '\n';
    }
}
