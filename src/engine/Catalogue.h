#pragma once
// A gettext message catalogue as msgfmt writes it (a .mo file), read in place from its bytes:
// the translations of one language, looked up by their original text. The same file serves the
// desktop and the browser, and the build's own tools, so there is one way a text is translated.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Catalogue {
public:
    // An empty catalogue: nothing is translated.
    Catalogue() = default;
    // The bytes stay the caller's and must outlive the catalogue (an embedded file does).
    // std::runtime_error when they are not a .mo file, or its plural rule cannot be read.
    explicit Catalogue(std::span<const std::byte> mo);

    // The translation of `original`, or nothing where the catalogue has none (or an empty one).
    std::optional<std::string_view> find(std::string_view original) const;
    // The form for `n` of a text with a plural: its translation if there is one, otherwise the
    // original's own (`one` for 1, `other` for every other number, as in Danish and English).
    std::string_view plural(std::string_view one, std::string_view other, unsigned long n) const;
    // The header's Plural-Forms rule ("nplurals=2; plural=(n != 1);"); empty when it has none.
    const std::string& pluralForms() const { return pluralForms_; }
    // How many texts the catalogue holds, the header left out.
    std::uint32_t size() const { return count_ > 0 && entry(false, 0).empty() ? count_ - 1 : count_; }

private:
    std::string_view entry(bool translated, std::uint32_t i) const;
    std::optional<std::uint32_t> indexOf(std::string_view original) const;
    std::uint32_t word(std::size_t offset) const;

    std::span<const std::byte> mo_;
    bool swapped_ = false;
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
    std::string pluralForms_;
    std::string pluralRule_;  // the expression after "plural=", without its ';'
};

// The index of the plural form for `n` by a gettext plural expression such as
// "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)": C's operators on
// unsigned numbers. std::runtime_error when the expression cannot be read or divides by zero.
unsigned long evaluatePluralRule(std::string_view expression, unsigned long n);

}  // namespace engine
