#pragma once

#include "GameText.h"
// Every text the game shows or speaks, in the run's language. The texts are written in Danish
// where they are used (tr("Start spil")) and in the voice files of assets/voice/; the build
// gathers them into the translators' template (po/pilko.pot) and compiles each language's
// catalogue (po/LANG.po) into the game. A text a catalogue lacks stays Danish, so a partial
// translation shows no blank.
//
// The voice files hold the texts the sister reads aloud, in blocks: a line "[key]" followed by
// the block's lines. The voice build speaks the same files (and, for a language, the blocks as
// its catalogue translates them), so what a child hears is what the screen shows.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameText {
public:
    GameText() = delete;
    // The Danish of the game's own texts, and the language a run chooses when it is given none.
    static constexpr const char* kSourceLanguage = "da";

    // One run's language and voice files, held by its GameContext. std::runtime_error for a
    // language the game has no catalogue of.
    struct State;
    static std::shared_ptr<State> newState(const std::string& language);

    // Danish and every language the game ships (po/LINGUAS), in the order of their codes.
    static std::vector<std::string> languages();
    // The first of `wanted` (most wanted first) that the game speaks, Danish when none.
    static std::string chooseLanguage(const std::vector<std::string>& wanted);

    // The run's language ("da", "en").
    static const std::string& language();
    // `danish` in the run's language.
    static std::string translate(std::string_view danish);
    // The form for `n` of a text with a plural, in the run's language.
    static std::string translatePlural(std::string_view one, std::string_view other, unsigned long n);

    // The block `key` of the voice file `file` (for example "Gift_intro", "text01"), its lines
    // joined with "\n", in the run's language. Throws std::runtime_error if there is no such
    // block.
    static const std::string& get(const std::string& file, const std::string& key);
    // The embedded sound of the voice file `file` ("Gift_intro.ogg"): the run's language's own
    // when its catalogue translates every block of the file, otherwise the Danish one.
    static std::string voiceSound(const std::string& file);
};

// The game's texts are marked for the template with these (xgettext's keywords tr, trn:1,2 and
// N_): tr and trn translate; N_ only marks a text kept in a table and translated where it is
// shown.
inline std::string tr(std::string_view danish) { return GameText::translate(danish); }
inline std::string trn(std::string_view one, std::string_view other, unsigned long n) {
    return GameText::translatePlural(one, other, n);
}
constexpr const char* N_(const char* danish) { return danish; }
// Each text of a table marked with N_, translated.
std::vector<std::string> translateAll(std::span<const char* const> danish);

// `text` with each "{name}" of `values` replaced by its value, so that a translation can put
// the number where its language wants it.
std::string fillIn(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values);
