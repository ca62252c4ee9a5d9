/*
 * Switches a life icon between its two pictures, the loss coming after a short delay, and runs the
 * cloud's puff as two chained tweens. The icon and the cloud share no state, so the caller starts
 * each.
 */
#include "objects/Lives.h"

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Picture.h"

Lives::Lives() {
    spent = add<engine::Picture>(Assets::layout("lifeUsed0000"));
    full = add<engine::Picture>(Assets::layout("life0000"));
    for (engine::Picture* p : {spent, full}) p->setScale(0.5);
    spent->setVisible(false);
}

void Lives::UpdateLives() {
    // A refill within the 0.3 s delay cancels the waiting change, which would otherwise mark the
    // life as used afterwards.
    if (pending) engine::Engine::current().juggler().cancel(pending);
    pending = 0;
    full->setVisible(true);
    spent->setVisible(false);
}

void Lives::Tween() {
    full->setVisible(true);
    pending = engine::Engine::current().juggler().delayCall(0.3, [this] {
        pending = 0;
        spent->setVisible(true);
        full->setVisible(false);
    });
}

bool Lives::used() const { return spent->visible() && !full->visible(); }

LivesCloud::LivesCloud() {
    holder = add<engine::Container>();
    holder->setScale(0.5);
    holder->setVisible(false);
    auto* cloud = holder->add<engine::Picture>(Assets::elements("loseCloud0000"));
    cloud->setPivot(cloud->frame().width() / 2, cloud->frame().height() / 2);
}

void LivesCloud::Tween() {
    holder->setVisible(true);
    auto& j = engine::Engine::current().juggler();
    // Swells from the current scale: 0.5 on the first puff, 0.4 and faded out after a finished
    // one.
    j.tween(holder, 0.3, engine::Ease::EaseOut).scaleTo(1).rotateTo(0).fadeTo(1).onComplete([this] {
        engine::Engine::current().juggler().tween(holder, 0.3, engine::Ease::EaseOut).scaleTo(0.4).fadeTo(0);
    });
}
