#pragma once
// The game screen: owns the scrolling house and runs one game.

#include "screens/Screen.h"

class GameBackground;

class InGame : public Screen {
public:
    InGame() : Screen("InGame") {}
    // Builds the screen once during start-up; the house starts building its rooms.
    void buildGame();
    // Starts the first game of the run.
    void initialize(bool sex, const std::string& unitType);
    // Starts every later game.
    void ResetGame(bool sex, const std::string& unitType);
    // Resumes after the poison episode.
    void PlayAfterDead();
    // Pauses as the pause button does.
    void myPauseGame();
    void disposeTemporarily() override;

    // True when no game is running or play is paused.
    bool _pause() const { return pause; }
    int LivesLeft = 3;
    int whichPoison = 0;
    GameBackground* bg = nullptr;

private:
    bool pause = true;
};
