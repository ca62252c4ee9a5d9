#include "objects/CloudItem.h"

#include <cmath>

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Picture.h"

CloudItem::CloudItem() {
    holder = add<engine::Container>();
    holder->setVisible(false);
    auto* cloud = holder->add<engine::Picture>(Assets::elements("loseCloud0000"));
    cloud->setPivot(cloud->frame().width() / 2, cloud->frame().height() / 2);
}

void CloudItem::playMe(double DeLay, double FromA, double ToA, double FromX, double FromY, double ToX, double ToY,
                       double FromRot, double ToRot, double FromScaleX, double FromScaleY, double ToScaleX,
                       double ToScaleY, double Time) {
    // A puff still running would go on moving the cloud until the new tween starts in the next
    // tick, and the new one would then leave from there: it starts from its own values instead.
    engine::Juggler& juggler = engine::Engine::current().juggler();
    juggler.removeTweens(holder);
    holder->setVisible(true);
    holder->setAlpha(FromA);
    holder->setPosition(std::trunc(FromX), std::trunc(FromY));
    holder->setScale(FromScaleX, FromScaleY);
    holder->setRotation(std::trunc(FromRot));
    juggler.tween(holder, Time)
        .delay(DeLay)
        .moveTo(std::trunc(ToX), std::trunc(ToY))
        .scaleTo(ToScaleX, ToScaleY)
        .rotateTo(ToRot)
        .fadeTo(ToA);
}
