// The message catalogue: texts found by their original, plural forms by the language's rule,
// and a damaged file refused instead of read beyond its end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Catalogue.h"

namespace {
// A .mo file as msgfmt writes it: header, the two tables, the texts (originals sorted).
std::vector<std::byte> mo(const std::map<std::string, std::string>& texts) {
    std::vector<std::uint32_t> words = {
        0x950412de, 0, static_cast<std::uint32_t>(texts.size()), 28, 28 + 8 * static_cast<std::uint32_t>(texts.size()),
        0,          0};
    std::string strings;
    const std::uint32_t base = 28 + 16 * static_cast<std::uint32_t>(texts.size());
    std::vector<std::uint32_t> originals, translations;
    for (const auto& [o, t] : texts) {
        originals.insert(originals.end(),
                         {static_cast<std::uint32_t>(o.size()), base + static_cast<std::uint32_t>(strings.size())});
        strings += o + '\0';
    }
    for (const auto& [o, t] : texts) {
        translations.insert(translations.end(),
                            {static_cast<std::uint32_t>(t.size()), base + static_cast<std::uint32_t>(strings.size())});
        strings += t + '\0';
    }
    words.insert(words.end(), originals.begin(), originals.end());
    words.insert(words.end(), translations.begin(), translations.end());
    std::vector<std::byte> out(words.size() * 4 + strings.size());
    std::memcpy(out.data(), words.data(), words.size() * 4);
    std::memcpy(out.data() + words.size() * 4, strings.data(), strings.size());
    return out;
}

const std::string kHeader =
    "Language: pl\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
    "(n%100<10 || n%100>=20) ? 1 : 2);\n";
}  // namespace

TEST(Catalogue, FindsEachTranslationAndLeavesTheRestToTheOriginal) {
    auto bytes = mo({{"", kHeader},
                     {"Fortsæt", "Continue"},
                     {"Start spil", "Play"},
                     {"Tom", ""},
                     {"Hej med dig\nPilko", "Hello\nPilko"}});
    engine::Catalogue c(bytes);
    EXPECT_EQ(c.size(), 4u);
    EXPECT_EQ(c.find("Fortsæt"), "Continue");
    EXPECT_EQ(c.find("Start spil"), "Play");
    EXPECT_EQ(c.find("Hej med dig\nPilko"), "Hello\nPilko");
    // An empty translation is no translation, and the header is not a text.
    EXPECT_FALSE(c.find("Tom"));
    EXPECT_FALSE(c.find(""));
    EXPECT_FALSE(c.find("Afslut spil"));
    EXPECT_FALSE(c.find("Start"));
    EXPECT_NE(c.pluralForms().find("nplurals=3"), std::string::npos);
}

TEST(Catalogue, PluralFormsFollowTheLanguagesRule) {
    using namespace std::string_literals;
    auto bytes = mo({{"", kHeader}, {"1 liv\0%d liv"s, "1 życie\0%d życia\0%d żyć"s}});
    engine::Catalogue c(bytes);
    const struct {
        unsigned long n;
        const char* form;
    } cases[] = {{1, "1 życie"}, {2, "%d życia"}, {4, "%d życia"}, {5, "%d żyć"}, {12, "%d żyć"}, {22, "%d życia"}};
    for (const auto& k : cases) EXPECT_EQ(c.plural("1 liv", "%d liv", k.n), k.form) << k.n;
    // Without a translation: the original's own two forms.
    EXPECT_EQ(c.plural("1 point", "%d point", 1), "1 point");
    EXPECT_EQ(c.plural("1 point", "%d point", 3), "%d point");
    EXPECT_EQ(engine::Catalogue().plural("1 liv", "%d liv", 0), "%d liv");
}

TEST(Catalogue, PluralRulesReadAsC) {
    const struct {
        const char* rule;
        unsigned long n, form;
    } cases[] = {
        {"(n != 1)", 1, 0},
        {"(n != 1)", 0, 1},
        {"n>1", 1, 0},
        {"0", 7, 0},
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 21, 0},
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 11, 2},
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 23, 1},
        {"(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)", 0, 0},
        {"(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)", 105, 3},
        {"(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)", 111, 4},
        {"(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)", 100, 5},
        {"!(n <= 2) + n / 2 * 2 - 1", 5, 4},
    };
    for (const auto& k : cases) EXPECT_EQ(engine::evaluatePluralRule(k.rule, k.n), k.form) << k.rule << " n=" << k.n;
    for (const char* bad : {"", "(n != 1", "n ? 1", "n == ", "n % 0", "m != 1", "n != 1)"})
        EXPECT_THROW(engine::evaluatePluralRule(bad, 3), std::runtime_error) << bad;
}

TEST(Catalogue, RefusesWhatIsNotACatalogueOrReachesBeyondItself) {
    auto good = mo({{"", kHeader}, {"Fortsæt", "Continue"}});
    std::vector<std::vector<std::byte>> bad = {{}, std::vector<std::byte>(good.begin(), good.begin() + 20)};
    auto wrongMagic = good;
    wrongMagic[0] = std::byte{0};
    bad.push_back(wrongMagic);
    auto cut = good;
    cut.resize(good.size() - 5);  // the last text runs past the end
    bad.push_back(cut);
    auto tooMany = good;
    tooMany[8] = std::byte{0xff};  // more texts than the tables hold
    bad.push_back(tooMany);
    for (size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(engine::Catalogue{bad[i]}, std::runtime_error) << i;
    EXPECT_THROW(engine::Catalogue{mo({{"", "Plural-Forms: nplurals=2; plural=(n !! 1);\n"}})}, std::runtime_error);
}
