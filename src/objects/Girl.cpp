/*
 * Assembles the sister from a body and a mouth picture, and a speech bubble from one picture. Both
 * constructors check the chosen index at once but leave the pictures until the object first joins
 * the stage.
 */
#include "objects/Girl.h"

#include <stdexcept>

#include "Assets.h"
#include "engine/Picture.h"

Girl::Girl(int value) : mouthType(value) {
    if (value < 0 || value >= static_cast<int>(arrMouth.size())) throw std::out_of_range("mouth");
    setName("myGirl");
    // Built once, when first added to the stage.
    auto id = std::make_shared<engine::ListenerId>();
    *id = addEventListener(engine::event_type::kAddedToStage, [this, id](engine::Event&) {
        // The id is held in a shared pointer because it is known only after the listener holding
        // it has been registered.
        removeEventListener(*id);
        build();
    });
}

void Girl::build() {
    auto* girlSprite = add<engine::Container>();
    auto* body = girlSprite->add<engine::Picture>(Assets::character("sisterIdle0000"));
    body->setScale(2);
    body->setName("sisterIdle");
    // Null until the build; added after the body so that it is drawn over it.
    girlMouth = girlSprite->add<engine::Picture>(Assets::character(arrMouth[static_cast<size_t>(mouthType)]));
    girlMouth->setScale(2);
    girlMouth->setPosition(92, 122);
}

SpeakBubbles::SpeakBubbles(int value) : bubbleType(value) {
    if (value < 0 || value >= static_cast<int>(bubbleArr.size())) throw std::out_of_range("bubble");
    auto id = std::make_shared<engine::ListenerId>();
    *id = addEventListener(engine::event_type::kAddedToStage, [this, id](engine::Event&) {
        removeEventListener(*id);
        auto* bubbleSprite = add<engine::Container>();
        auto* bubble01 = bubbleSprite->add<engine::Picture>(Assets::layout(bubbleArr[static_cast<size_t>(bubbleType)]));
        bubble01->setScale(2);
    });
}
