#pragma once
// The navigation ids a screen asks the router for ("changeScreen"), named once. The texts are
// the game's own and appear in recorded scripts and tests; the router's table (Main.cpp) says
// where each leads.

#include <string>

namespace nav {

// Start-up: a room scene built, the scene cycle's last scene made.
inline constexpr const char* kGameLoaded = "GameLoaded";
inline constexpr const char* kGameLoaded1 = "GameLoaded1";
// The quit question (Escape on the front page, the window's close button).
inline constexpr const char* kAskQuit = "askQuit";

// The front page and the story intro.
inline constexpr const char* kPlayIntro = "playIntro";
inline constexpr const char* kGameIntroBack = "gameIntroBackBtn";
inline constexpr const char* kPlay = "play";

// The game, the poison episode and the results.
inline constexpr const char* kWelcomeFromGame = "welcomeFromGame";
inline constexpr const char* kHitPoison = "hitPoison";
inline constexpr const char* kToHitPoisonExplain = "toHitPoisonExplain";
inline constexpr const char* kToHitPoisonResponse = "toHitPoisonResponse";
inline constexpr const char* kPlayAfterDead = "playAfterDead";
inline constexpr const char* kGameOver = "gameOver";
inline constexpr const char* kWelcomeFromGameOver = "welcomeFromGameOver";
inline constexpr const char* kIntroFromGameOver = "TOintroFROMGameOver";
inline constexpr const char* kGameWin = "gameWin";
inline constexpr const char* kWelcomeFromGameWin = "TOWelcomeFROMgamewin";
inline constexpr const char* kIntroFromGameWin = "TOintroFROMgamewin";

// The information hub and its advice groups: poisoning, corrosion, other dangers.
inline constexpr const char* kHub = "undersideA";
inline constexpr const char* kHubBack = "backBtnUndersideA";
inline constexpr const char* kPoisoning = "forgiftning";
inline constexpr const char* kCorrosion = "aetsning";
inline constexpr const char* kOtherDangers = "andreFarer";
// Advice page `page` back to the hub, and its tab to page `to` of the same group.
inline std::string backFromPage(int page) { return "backBtnUndersideA_" + std::to_string(page); }
inline std::string pageTab(int to, int page) {
    return "toUndersideA_" + std::to_string(to) + "from" + std::to_string(page);
}

// The about pages: the campaign, the foundation and the hotline.
inline constexpr const char* kCampaign = "undersideB_0";
inline constexpr const char* kCampaignBack = "backBtnUndersideB";
inline constexpr const char* kFoundation = "omFondenBtn";
inline constexpr const char* kFoundationBack = "backBtnUndersideB_1";
inline constexpr const char* kHotline = "omForeningenBtn";
inline constexpr const char* kHotlineBack = "backBtnUndersideB_2";

}  // namespace nav
