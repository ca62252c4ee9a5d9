#include "screens/InGame.h"

#include "Sounds.h"
#include "objects/GameBackground.h"

void InGame::buildGame() {
    bg = add<GameBackground>(9.0, std::vector<int>{9, 10, 11, 12, 13});
}

void InGame::initialize(bool, const std::string&) {
    setVisible(true);
    pause = false;
    Sounds::playMusic();
}

void InGame::ResetGame(bool, const std::string&) {
    LivesLeft = 3;
    setVisible(true);
    pause = false;
    Sounds::playMusic();
}

void InGame::PlayAfterDead() {
    setVisible(true);
    pause = false;
    Sounds::playMusic();
}

void InGame::myPauseGame() {
    pause = true;
    Sounds::stopMusic();
}

void InGame::disposeTemporarily() {
    Sounds::stopMusic();
    setVisible(false);
}
