// The game in another language: the language chosen from the system's, each text and voice
// line from the catalogue, and what a half-done catalogue lacks in Danish, text by text.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "GameText.h"
#include "engine/Automation.h"
#include "engine/Button.h"
#include "engine/TextField.h"
#include "screens/GameOver.h"
#include "screens/Welcome.h"

namespace {
// The voice lines, by their files (assets/voice/NAME.txt) and a block each screen shows.
const char* const kVoiceLines[] = {"Gift_intro",      "Gift_STOP",          "Gift_rengoringsmidler",
                                   "Gift_medicin",    "Gift_vitaminpiller", "Gift_cigaretskodder",
                                   "Gift_kemikalier", "Gift_ukendt",        "Gift_en_chance_til",
                                   "Gift_GameOver",   "Gift_SUPER",         "Gift_hop"};

class Language : public GameFixture {
protected:
    void start(const std::string& code) {
        language = code;
        GameFixture::SetUp();
        loadAll();
    }
    void SetUp() override {}
    std::string shown(const std::string& name) {
        engine::DisplayObject* o = star->automation().findPressable(name);
        if (auto* b = dynamic_cast<engine::Button*>(o)) return b->label();
        return {};
    }
    // Every text field of the front page, with its text.
    std::vector<engine::TextField*> frontTexts() {
        std::vector<engine::TextField*> out;
        for (engine::DisplayObject* o : main->screen<Welcome>()->children())
            if (auto* t = dynamic_cast<engine::TextField*>(o)) out.push_back(t);
        return out;
    }
};
}  // namespace

TEST(LanguageChoice, TheFirstWantedLanguageTheGameSpeaksOrDanish) {
    const struct {
        std::vector<std::string> wanted;
        const char* chosen;
    } cases[] = {
        {{}, "da"},           {{"en"}, "en"},       {{"en", "da"}, "en"}, {{"da", "en"}, "da"},
        {{"fr", "en"}, "en"}, {{"fr", "de"}, "da"}, {{"EN"}, "da"},       {{"pt", "da", "en"}, "da"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameText::chooseLanguage(c.wanted), c.chosen) << ::testing::PrintToString(c.wanted);
    const std::vector<std::string> languages = GameText::languages();
    EXPECT_EQ(languages.front(), "da");
    EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
    // A catalogue the build did not list (the tests' own) is no language to choose by itself.
    EXPECT_EQ(std::find(languages.begin(), languages.end(), PILKO_PARTIAL_LANGUAGE), languages.end());
}

TEST_F(Language, EnglishShowsAndSpeaksEveryVoiceLineInEnglish) {
    start("en");
    EXPECT_EQ(GameText::language(), "en");
    EXPECT_EQ(shown("playBtn"), "Play");
    for (const char* line : kVoiceLines) {
        const std::string file = std::string(line) + ".ogg";
        EXPECT_EQ(GameText::voiceSound(file), "en/" + file) << line;
    }
    EXPECT_EQ(GameText::get("Gift_intro", "text00"), "Hello there");
    EXPECT_EQ(GameOver::scoreText(1), "1 point");
    EXPECT_EQ(GameOver::scoreText(1250), "1250 points");
    EXPECT_EQ(fillIn(tr("Hvad er {sum}?"), {{"sum", "3 × 4"}}), "What is 3 × 4?");
}

TEST_F(Language, DanishIsTheSourceAndSpeaksTheDanishRecordings) {
    start("da");
    EXPECT_EQ(shown("playBtn"), "Start spil");
    EXPECT_EQ(GameText::get("Gift_intro", "text00"), "Hej med dig");
    EXPECT_EQ(GameOver::scoreText(1), "1 points");
    for (const char* line : kVoiceLines)
        EXPECT_EQ(GameText::voiceSound(std::string(line) + ".ogg"), std::string(line) + ".ogg");
}

TEST_F(Language, AHalfDoneCatalogueLeavesEachMissingTextInDanish) {
    start(PILKO_PARTIAL_LANGUAGE);
    EXPECT_EQ(shown("playBtn"), "Spiel");
    // An empty translation is none.
    EXPECT_EQ(tr("Videre"), "Videre");
    EXPECT_EQ(tr("Vent et øjeblik - henter indhold..."), "Vent et øjeblik - henter indhold...");
    EXPECT_EQ(GameText::get("Gift_intro", "text00"), "Hallo du");
    EXPECT_EQ(GameText::get("Gift_intro", "text03"), "Men han må ikke få fat i\nde giftige ting i huset.");
    EXPECT_EQ(GameOver::scoreText(2), "2 Punkte");
    // A voice line keeps the Danish recording until every block of it is translated.
    EXPECT_EQ(GameText::voiceSound("Gift_intro.ogg"), "Gift_intro.ogg");
    // The front page shows each text in Danish where the catalogue has none: none is blank.
    for (engine::TextField* t : frontTexts()) {
        EXPECT_FALSE(t->text().empty()) << t->name();
        if (t->name() == "loadTxt") {
            EXPECT_EQ(t->text(), "Vent et øjeblik - henter indhold...");
        }
        if (t->name() == "brodTxt2") {
            EXPECT_EQ(t->text(), "Hjælp Pilko Grabsnut med at holde sig fra de giftige ting i hjemmet!");
        }
    }
}

TEST(LanguageCatalogue, ALanguageWithoutACatalogueIsRefused) { EXPECT_THROW(GameContext("fr"), std::runtime_error); }
