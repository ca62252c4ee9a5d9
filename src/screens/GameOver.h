#pragma once
// The game-over screen: poison was touched with no life left. It shows the final score, keeps
// it as the new best when it beats the stored one, and the sister says it could have gone
// better. Drawn on its first initialize, then only shown and hidden.

#include "screens/ResultScreen.h"

class GameOver : public ResultScreen {
public:
    GameOver();
    // Shows the final score of a lost game; init2 weighs it against the store.
    void initialize(int totalPoints);
    // Refreshes the score text and the new-best check.
    void init2();
    int totalPoints = 0;

    // The score value: the score in plain digits followed by " points".
    static std::string scoreText(int points);

    engine::TextField* scoreLabel() const { return label; }
    engine::TextField* scoreValue() const { return value; }

private:
    void drawBehind() override;
    void drawFront() override;
    engine::TextField* label = nullptr;
    engine::TextField* value = nullptr;
};
