#include "objects/ItemFruit.h"

#include <cmath>
#include <stdexcept>

#include "Assets.h"
#include "engine/Engine.h"

namespace {
int checkedKind(int kind) {
    if (kind < 0 || kind > 5) throw std::out_of_range("no item kind " + std::to_string(kind));
    return kind;
}
}  // namespace

Item::Item(int kind, std::string_view frameName) : itemType_(checkedKind(kind)) {
    picture_ = add<engine::Picture>(Assets::elements(frameName));
    const double w = picture_->width(), h = picture_->height();
    picture_->setPosition(-w / 2, -h);
}

void Item::reset() {
    active_ = true;
    pause_ = true;
}

void Item::doPause(bool pause) {
    if (pause) {
        // A hit sets pause_ too, so pausing a collected fruit returns here and leaves its pop-up
        // showing.
        if (pause_) return;
        pause_ = true;
        setVisible(false);
    } else if (pause_ && active_) {
        pause_ = false;
        setVisible(true);
    }
}

// The kind is checked before the frame lookup, and the base is built first, so the points lookup
// has a valid index.
ItemFruit::ItemFruit(int kind)
    : Item(kind, _itemsInf.at(static_cast<size_t>(checkedKind(kind)))),
      fruitPoints_(_itemsPoints[static_cast<size_t>(kind)]) {
    popup_ = add<engine::TextField>(100, 100, "", Assets::fontName(), 28, 0xFF0000);
    popup_->setName("points");
    popup_->setAlign(engine::HAlign::Center, engine::VAlign::Top);
    popup_->setPivot(50, 50);
    popup_->setPosition(0, -100);
    popup_->setAlpha(0);
}

std::string ItemFruit::pointsText(int points, int streak) {
    std::string text = std::to_string(points);
    // With 10 points, a streak of 3 gives "10x3" and a streak of 4 just "10".
    if (streak == 3 || streak == 5 || streak == 10) {
        text += 'x';
        text += std::to_string(streak);
    }
    return text;
}

void ItemFruit::itemHit(int streak) {
    if (!active_) return;
    active_ = false;
    pause_ = true;
    // The item itself stays shown so that the pop-up can be seen.
    picture()->setVisible(false);
    playPoints(pointsText(fruitPoints_, streak));
}

bool ItemFruit::popupRising() const { return engine::Engine::current().juggler().hasTweens(popup_); }

void ItemFruit::playPoints(const std::string& text) {
    engine::TextField* p = popup_;
    const double lift = popupLift_, shift = popupShift_;
    engine::Engine::current()
        .juggler()
        .tween(p, 1.4, engine::Ease::Linear)
        .onStart([p, text, lift, shift] {
            p->setText(text);
            p->setScale(3);
            p->setPosition(shift, 80 - lift);
            p->setAlpha(1);
        })
        .moveTo(shift, -lift)
        .scaleTo(2)
        .fadeTo(0);
}

void ItemFruit::reset() {
    Item::reset();
    picture()->setVisible(true);
}
