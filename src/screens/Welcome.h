#pragma once
// The front page: greets child and parents, shows the start-up progress, and once the screens
// exist offers the game, the information section and (off stage) the campaign page.

#include "screens/Screen.h"

namespace engine {
class Button;
class Event;
class Picture;
class Quad;
class TextField;
}  // namespace engine

class Welcome : public Screen {
public:
    Welcome();
    // Shows the page and, one deferred call later, raises "screenWelcomeOK".
    void initialize();
    // Sets the loading bar (0 to 1).
    void NextLoad(double value);
    // Loading is over: the bar and its text go, the buttons come.
    void GameLoaded();

    static constexpr const char* testvar = "VERSION: " PILKO_VERSION;
    static constexpr const char* SCREEN_WELCOME_OK = "screenWelcomeOK";

private:
    void build();
    void onButton(engine::Event& e);
    // The mode switch shows the stored choice; a press switches it.
    void showMode();
    void switchMode();
    engine::Button* playBtn = nullptr;
    engine::Button* firstHelpBtn = nullptr;
    engine::Button* aboutBtn = nullptr;
    engine::Button* logo = nullptr;
    engine::Button* giftLogo = nullptr;
    engine::Button* easyModeBtn = nullptr;
    engine::Picture* hare = nullptr;
    engine::TextField* modeTxt = nullptr;
    engine::TextField* loadTxt = nullptr;
    engine::Quad* loadQuaB = nullptr;
    engine::Quad* loadQuaF = nullptr;
};
