#include "objects/showScoreItems.h"

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Picture.h"

namespace {
constexpr const char* kFrames[6] = {"F_apple0000",  "F_banana0000", "F_blackberry0000",
                                    "F_orange0000", "F_peach0000",  "F_strawberry0000"};
}

showScoreItems::showScoreItems() {
    for (int k = 0; k < 6; ++k) {
        auto* p = add<engine::Picture>(Assets::elements(kFrames[k]));
        // A central pivot makes the fruit shrink towards its middle.
        p->setPivot(p->frame().width() / 2, p->frame().height() / 2);
        p->setScale(0.8);
        p->setAlpha(0);
        pictures[static_cast<size_t>(k)] = p;
    }
}

void showScoreItems::run(int kind) {
    // `at` throws for a kind outside 0 to 5; a negative one converts to a huge index.
    engine::Picture* p = pictures.at(static_cast<size_t>(kind));
    // A new pop of the same kind replaces a running one.
    engine::Engine::current()
        .juggler()
        .tween(p, 0.3)
        .onStart([p] {
            // The last pop left the picture small, moved and transparent, so each run resets it.
            p->setScale(1);
            p->setPosition(-30, 60);
            p->setAlpha(1);
        })
        .moveTo(0, 0)
        .scaleTo(0.5)
        .fadeTo(0);
}
