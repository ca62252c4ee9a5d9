/*
 * Stacks a front chosen by the variant on a shared body, once, when the machine first joins the
 * stage.
 */
#include "objects/myWasher.h"

#include <stdexcept>

#include "Assets.h"
#include "engine/Event.h"
#include "levels/HouseLayout.h"

myWasher::myWasher(std::string v) : variant(std::move(v)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (!body) build();
    });
}

void myWasher::build() {
    const char* frontFrame = variant == "wash" ? "Util_washer0000" : variant == "dry" ? "Util_dryer0000" : nullptr;
    // Checked before anything is added, so an unknown variant leaves the container empty and
    // `body` null.
    if (!frontFrame) throw std::invalid_argument("no washer variant \"" + variant + "\"");
    body = add<engine::Picture>(Assets::elements("Util_washbody0000"));
    body->setScale(2);
    front = add<engine::Picture>(Assets::elements(frontFrame));
    front->setScale(2);
    front->setPosition(levels::kWasherFront.x, levels::kWasherFront.y);
}
