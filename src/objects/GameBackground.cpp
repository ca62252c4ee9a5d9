#include "objects/GameBackground.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Assets.h"
#include "engine/Engine.h"
#include "events/NavigationEvent.h"
#include "levels/SceneOrder.h"
#include "objects/BgLayer.h"

GameBackground::GameBackground(double startSpeed, std::vector<int> arrSpeed)
    : speed(startSpeed), _arrSpeed(std::move(arrSpeed)) {
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        if (_arrBgsOrder.empty()) buildScenes(0);
    });
}

void GameBackground::buildScenes(int next) {
    if (next == 0) {
        _stWidth = 1152;
        _arrBgP0.assign(std::begin(levels::kArrBgP0), std::end(levels::kArrBgP0));
        _arrBgP1.assign(std::begin(levels::kArrBgP1), std::end(levels::kArrBgP1));
        _arrBgP2.assign(std::begin(levels::kArrBgP2), std::end(levels::kArrBgP2));
        _arrBgP3.assign(std::begin(levels::kArrBgP3), std::end(levels::kArrBgP3));
        _arrBgsRoomType.assign(static_cast<size_t>(_maxNumber), "");
        const std::vector<int>* groups[] = {&_arrBgP0, &_arrBgP1, &_arrBgP2, &_arrBgP3};
        for (size_t g = 0; g < 4; ++g) {
            for (int scene : *groups[g]) {
                _arrBgsOrder.push_back(scene);
                _arrBgsRoomType.at(static_cast<size_t>(scene)) = std::string(levels::kRooms[g].type);
            }
        }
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
    for (int slot = firstSlot(); slot < endSlot(); ++slot)
        width = std::max(width, std::ceil(font.measure(readoutText(slot), 28)) + 4);
    currScreen = add<engine::TextField>(width, font.lineHeight(28) + 10, "", Assets::fontName(), 28, 0x824B8B);
    currScreen->setName("currScreen");
    currScreen->setAlign(engine::HAlign::Left, engine::VAlign::Top);
    currScreen->setPosition(engine::Engine::kStageWidth / 2 - 50 + 250, 140);
    currScreen->setTouchable(false);
    currScreen->setVisible(showSlotReadout);
    raiseChangeScreen(*this, "GameLoaded1");
}

int GameBackground::firstSlot() const {
    if (lvlLength.empty()) throw std::logic_error("the house is still being built");
    return lvlLength.at(static_cast<size_t>(_lvl)).first;
}

int GameBackground::endSlot() const {
    if (lvlLength.empty()) throw std::logic_error("the house is still being built");
    return lvlLength.at(static_cast<size_t>(_lvl)).end;
}

// After the end slot minus one comes the first slot again.
int GameBackground::nextSlot(int slot) const { return slot + 1 >= endSlot() ? firstSlot() : slot + 1; }
int GameBackground::previousSlot(int slot) const { return slot <= firstSlot() ? endSlot() - 1 : slot - 1; }

BgLayer* GameBackground::sceneAtSlot(int slot) const {
    return _arrBgs.at(static_cast<size_t>(_arrBgsOrder.at(static_cast<size_t>(slot))));
}

std::string GameBackground::readoutText(int slot) const {
    int scene = _arrBgsOrder.at(static_cast<size_t>(slot));
    return std::to_string(slot) + " - " + std::string(levels::roomOfScene(scene).danishName);
}

void GameBackground::lvl(int level) {
    _lvl = level;
    if (lvlAssigned_) ShiftLevel();
    lvlAssigned_ = true;
}

void GameBackground::initialize() {
    BuildFirstFrames(firstSlot());
    if (updating_) return;
    updating_ = true;
    addEventListener(engine::event_type::kEnterFrame, [this](engine::Event&) { onEnterFrame(); });
}

void GameBackground::BuildFirstFrames(int slot) {
    _round = 0;
    _currFrame = slot;
    _arr = {sceneAtSlot(slot), sceneAtSlot(nextSlot(slot))};
    _arr[0]->setX(0);
    _arr[1]->setX(_stWidth);
    _arr[0]->setVisible(true);
    _arr[1]->setVisible(true);
}

void GameBackground::resetAllSlots() {
    for (int slot = firstSlot(); slot < endSlot(); ++slot) sceneAtSlot(slot)->ctrlItems("reset");
}

void GameBackground::resetGame() {
    for (BgLayer* scene : _arrBgs) {
        scene->setX(_stWidth);
        scene->setVisible(false);
    }
    BuildFirstFrames(firstSlot());
    _round = 0;
    resetAllSlots();
}

void GameBackground::ShiftLevel() {
    for (BgLayer* scene : _arr) scene->setVisible(false);
    _currFrame = firstSlot();
    resetAllSlots();
    _arr = {sceneAtSlot(_currFrame), sceneAtSlot(nextSlot(_currFrame))};
    _arr[0]->setX(0);
    _arr[1]->setX(_stWidth);
    _arr[0]->setVisible(true);
    _arr[1]->setVisible(true);
}

void GameBackground::forwardStep() {
    for (BgLayer* scene : _arr) {
        scene->setVisible(false);
        scene->ctrlItems("pause");
    }
    const double xl = _arr[0]->x(), xr = _arr[1]->x();
    _currFrame = nextSlot(_currFrame);
    // The old right scene moves on to the left; a fresh scene enters 1152 beyond it.
    _arr = {sceneAtSlot(_currFrame), sceneAtSlot(nextSlot(_currFrame))};
    _arr[0]->setX(xr);
    _arr[1]->setX(xl + 2 * _stWidth);
    _arr[0]->ctrlItems("play");
    _arr[1]->ctrlItems("reset");
    _arr[1]->ctrlItems("play");
    _arr[0]->setVisible(true);
    _arr[1]->setVisible(true);

    if (_currFrame == firstSlot()) {
        resetAllSlots();
        if (_round < 4) {
            ++_round;
            speed = _arrSpeed.at(static_cast<size_t>(_round));
        }
    }
}

void GameBackground::backwardStep() {
    for (BgLayer* scene : _arr) {
        scene->setVisible(false);
        scene->ctrlItems("pause");
    }
    const double xl = _arr[0]->x();
    const double xr = _arr[1]->x();
    _currFrame = previousSlot(_currFrame);
    _arr = {sceneAtSlot(_currFrame), sceneAtSlot(nextSlot(_currFrame))};
    _arr[0]->setX(xr - 2 * _stWidth);
    _arr[1]->setX(xl);
    _arr[0]->ctrlItems("play");
    _arr[1]->ctrlItems("play");
    _arr[0]->setVisible(true);
    _arr[1]->setVisible(true);
}

void GameBackground::onEnterFrame() {
    if (pause || _arr.size() != 2) return;
    if (currScreen) currScreen->setText(readoutText(_currFrame));

    // The step tests use the positions before this frame's move.
    if (speed > 0) {
        if (_arr[1]->x() <= 0) forwardStep();
    } else if (speed < 0) {
        if (_arr[0]->x() >= -10) backwardStep();
    }
    // ceil: a push-back of -13.5 moves the scenes right by 13.
    if (speed != 0) {
        const double move = std::ceil(speed);
        for (BgLayer* scene : _arr) scene->setX(scene->x() - move);
    }

    currFrameLvl = _currFrame - firstSlot();
    ActiveFrame = _arr[0]->x() <= kHeroX && _arr[1]->x() > kHeroX ? 0 : 1;
}
