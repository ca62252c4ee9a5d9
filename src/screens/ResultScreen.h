#pragma once
// What the game-over and the game-won screen have in common: the backdrop, the sister at the
// right edge with the boy and her speech bubble (heading, line and question from the screen's
// voice file), the read-aloud toggle, the two ways on ("Til forsiden", "Spil igen") and the
// new-best badge. Each screen adds its own score display and names its ids, voice and badge
// rise; both are drawn on their first initialize and afterwards only shown and hidden.

#include <memory>

#include "screens/ReadAloud.h"
#include "screens/Screen.h"

namespace engine {
class Event;
class Picture;
class Sound;
class TextField;
}  // namespace engine

class ResultScreen : public Screen {
public:
    // What differs between the two screens.
    struct Look {
        const char* className;
        const char* voiceFile;      // assets/voice/<voiceFile>.txt with [heading], [line], [question]
        engine::Sound& (*voice)();  // the recorded line of that file
        int mouth;                  // the sister's mouth frame
        const char* boyFrame;       // the boy, from the character atlas
        const char* frontId;        // raised by "Til forsiden"
        const char* againId;        // raised by "Spil igen"
        double badgeLowY;           // the badge rises 100 from here
        double badgeSeconds;
    };

    static constexpr double kBadgeRise = 100;
    static constexpr double kBadgeX = 256;  // centre of the left half

    explicit ResultScreen(const Look& look);

    const Look& look() const { return look_; }
    ReadAloud* readAloud() const { return readLoud.get(); }
    engine::Button* frontButton() const { return frontBtn; }
    engine::Button* againButton() const { return againBtn; }
    engine::Picture* badge() const { return hgs; }
    engine::TextField* heading() const { return headingText; }
    engine::TextField* line() const { return lineText; }
    engine::TextField* question() const { return questionText; }

protected:
    // Builds the screen once (hidden while it is built); later calls do nothing.
    void drawOnce();
    // Children between the backdrop and the sister.
    virtual void drawBehind() = 0;
    // Children over the read-aloud toggle; must call addWaysOn() and addBadge() in its order.
    virtual void drawFront() = 0;
    void addWaysOn();
    void addBadge();

    void hideBadge();
    // The badge appears at its low position and rises, fading in with a bounce.
    void startBadge();
    // Plays the voice line from its beginning and shows the stop button.
    void readAloudNow();

    // A text box in the game's font, tall enough for `lines` lines of `size`.
    engine::TextField* addText(const char* name, const std::string& text, double x, double y, double width, double size,
                               engine::Color color, int lines = 1);

private:
    void onButton(engine::Event& e);

    Look look_;
    std::unique_ptr<ReadAloud> readLoud;
    engine::Button* frontBtn = nullptr;
    engine::Button* againBtn = nullptr;
    engine::Picture* hgs = nullptr;
    engine::TextField* headingText = nullptr;
    engine::TextField* lineText = nullptr;
    engine::TextField* questionText = nullptr;
};
