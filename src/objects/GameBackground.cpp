#include "objects/GameBackground.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Assets.h"
#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "levels/SceneOrder.h"
#include "objects/BgLayer.h"
#include "play/Rules.h"
#include "play/Step.h"

GameBackground::GameBackground() {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        // The first build step fills the slot list, so joining the stage again does not build a
        // second set of scenes.
        if (_arrBgsOrder.empty()) buildScenes(0);
    });
}

void GameBackground::buildScenes(int next) {
    if (next == 0) {
        _arrBgP0.assign(std::begin(levels::kArrBgP0), std::end(levels::kArrBgP0));
        _arrBgP1.assign(std::begin(levels::kArrBgP1), std::end(levels::kArrBgP1));
        _arrBgP2.assign(std::begin(levels::kArrBgP2), std::end(levels::kArrBgP2));
        _arrBgP3.assign(std::begin(levels::kArrBgP3), std::end(levels::kArrBgP3));
        _arrBgsOrder.assign(levels::kSlotOrder.begin(), levels::kSlotOrder.end());
        _arrBgsRoomType.assign(static_cast<size_t>(_maxNumber), "");
        for (int scene = 0; scene < _maxNumber; ++scene)
            _arrBgsRoomType.at(static_cast<size_t>(scene)) = std::string(levels::roomOfScene(scene).type);
    }
    // The scene's own build starts as it joins the stage, so the room type is set first.
    auto created = std::make_unique<BgLayer>(next);
    created->roomType = _arrBgsRoomType.at(static_cast<size_t>(next));
    auto* scene = addChild(std::move(created));
    scene->setX(_stWidth);
    scene->setVisible(false);
    _arrBgs.push_back(scene);
    if (next + 1 < _maxNumber) {
        engine::Engine::current().juggler().loadingStep([this, next] { buildScenes(next + 1); });
        return;
    }
    buildLast();
}

void GameBackground::buildLast() {
    // Over the scenes, under everything else of the game screen. Wide enough for every room name.
    engine::Font& font = Assets::getFont();
    double width = 100;
    lvlLength = {{0, static_cast<int>(_arrBgsOrder.size()) - 1}};
    for (int slot = lvlLength[0].first; slot < lvlLength[0].end; ++slot)
        width = std::max(width, std::ceil(font.measure(readoutText(slot), 28)) + 4);
    currScreen = add<engine::TextField>(width, font.lineHeight(28) + 10, "", Assets::fontName(), 28, 0x824B8B);
    currScreen->setName("currScreen");
    currScreen->setAlign(engine::HAlign::Left, engine::VAlign::Top);
    currScreen->setPosition(engine::Engine::kStageWidth / 2 - 50 + 250, 140);
    currScreen->setTouchable(false);
    currScreen->setVisible(readoutShown_);
    raiseChangeScreen(*this, nav::kGameLoaded1);
}

void GameBackground::showSlotReadout(bool on) {
    readoutShown_ = on;
    if (currScreen) currScreen->setVisible(on);
}

// Both lookups throw std::out_of_range, for a slot outside the list or a scene not yet made.
BgLayer* GameBackground::sceneAtSlot(int slot) const {
    return _arrBgs.at(static_cast<size_t>(_arrBgsOrder.at(static_cast<size_t>(slot))));
}

std::string GameBackground::readoutText(int slot) const {
    int scene = _arrBgsOrder.at(static_cast<size_t>(slot));
    return std::to_string(slot) + " - " + std::string(levels::roomOfScene(scene).danishName);
}

void GameBackground::resetAllSlots() {
    for (int slot = lvlLength.at(0).first; slot < lvlLength.at(0).end; ++slot) sceneAtSlot(slot)->ctrlItems("reset");
}

// The state's left and right are scene numbers, not slots, so they index _arrBgs directly.
void GameBackground::placePair(const play::PlayState& s) {
    _arr = {_arrBgs.at(static_cast<size_t>(s.left)), _arrBgs.at(static_cast<size_t>(s.right))};
    _arr[0]->setX(s.leftX);
    _arr[1]->setX(s.rightX);
}

void GameBackground::showNewGame(const play::PlayState& s) {
    for (BgLayer* scene : _arrBgs) {
        scene->setX(_stWidth);
        scene->setVisible(false);
    }
    placePair(s);
    _arr[0]->setVisible(true);
    _arr[1]->setVisible(true);
    resetAllSlots();
}

void GameBackground::showScroll(const play::PlayState& s, const play::Events& ev, int slotBefore) {
    if (currScreen) currScreen->setText(readoutText(slotBefore));
    // When the pair changes, _arr still holds the old one here, so both old scenes are hidden and
    // paused before placePair replaces them. A scene that stays on screen is then played and shown
    // again below.
    if (ev.forward || ev.backward) {
        for (BgLayer* scene : _arr) {
            scene->setVisible(false);
            scene->ctrlItems("pause");
        }
        placePair(s);
        _arr[0]->ctrlItems("play");
        // A scene entering from the right comes fresh.
        if (ev.forward) _arr[1]->ctrlItems("reset");
        _arr[1]->ctrlItems("play");
        _arr[0]->setVisible(true);
        _arr[1]->setVisible(true);
        if (ev.lap) resetAllSlots();
    }
    // On a tick without a change of scene, this call alone moves the pair.
    placePair(s);
}
