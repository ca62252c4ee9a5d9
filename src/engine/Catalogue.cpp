#include "Catalogue.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

std::uint32_t swap32(std::uint32_t v) { return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24); }

// A recursive descent over C's expression grammar, from the conditional down to the primaries,
// evaluated as it is read (the rules are a line long and read once a text).
class PluralParser {
public:
    PluralParser(std::string_view text, unsigned long n) : text_(text), n_(n) {}

    unsigned long run() {
        unsigned long v = conditional();
        skipSpace();
        if (at_ != text_.size()) fail("unexpected '" + std::string(1, text_[at_]) + "'");
        return v;
    }

private:
    unsigned long conditional() {
        unsigned long c = logicalOr();
        if (!take("?")) return c;
        unsigned long a = conditional();
        if (!take(":")) fail("a '?' without its ':'");
        unsigned long b = conditional();
        return c ? a : b;
    }
    unsigned long logicalOr() {
        unsigned long v = logicalAnd();
        while (take("||")) {
            unsigned long r = logicalAnd();
            v = v || r;
        }
        return v;
    }
    unsigned long logicalAnd() {
        unsigned long v = equality();
        while (take("&&")) {
            unsigned long r = equality();
            v = v && r;
        }
        return v;
    }
    unsigned long equality() {
        unsigned long v = relation();
        for (;;) {
            if (take("=="))
                v = v == relation();
            else if (take("!="))
                v = v != relation();
            else
                return v;
        }
    }
    unsigned long relation() {
        unsigned long v = additive();
        for (;;) {
            if (take("<="))
                v = v <= additive();
            else if (take(">="))
                v = v >= additive();
            else if (take("<"))
                v = v < additive();
            else if (take(">"))
                v = v > additive();
            else
                return v;
        }
    }
    unsigned long additive() {
        unsigned long v = multiplicative();
        for (;;) {
            if (take("+"))
                v += multiplicative();
            else if (take("-"))
                v -= multiplicative();
            else
                return v;
        }
    }
    unsigned long multiplicative() {
        unsigned long v = unary();
        for (;;) {
            char op = 0;
            if (take("*"))
                op = '*';
            else if (take("/"))
                op = '/';
            else if (take("%"))
                op = '%';
            else
                return v;
            unsigned long r = unary();
            if (op == '*') {
                v *= r;
                continue;
            }
            if (r == 0) fail("division by zero");
            v = op == '/' ? v / r : v % r;
        }
    }
    unsigned long unary() {
        if (take("!")) return !unary();
        return primary();
    }
    unsigned long primary() {
        skipSpace();
        if (take("(")) {
            unsigned long v = conditional();
            if (!take(")")) fail("a '(' without its ')'");
            return v;
        }
        if (take("n")) return n_;
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            unsigned long v = 0;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
                v = v * 10 + static_cast<unsigned long>(text_[at_++] - '0');
            return v;
        }
        fail(at_ < text_.size() ? "unexpected '" + std::string(1, text_[at_]) + "'" : "the rule ends too soon");
    }

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    // Takes `token` if it comes next; "<" is not taken from "<=", nor "!" from "!=".
    bool take(std::string_view token) {
        skipSpace();
        if (text_.substr(at_, token.size()) != token) return false;
        const char after = at_ + token.size() < text_.size() ? text_[at_ + token.size()] : '\0';
        if ((token == "<" || token == ">" || token == "!") && after == '=') return false;
        if ((token == "|" || token == "&") && after == token[0]) return false;
        at_ += token.size();
        return true;
    }
    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error("plural rule \"" + std::string(text_) + "\": " + why);
    }

    std::string_view text_;
    unsigned long n_;
    std::size_t at_ = 0;
};

// The value of `field` ("Plural-Forms") in a catalogue's header, without its leading space.
std::string headerField(std::string_view header, std::string_view field) {
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        std::string_view line = header.substr(at, end - at);
        if (line.size() > field.size() && line.substr(0, field.size()) == field && line[field.size()] == ':') {
            line.remove_prefix(field.size() + 1);
            while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            return std::string(line);
        }
        at = end + 1;
    }
    return {};
}
}  // namespace

unsigned long evaluatePluralRule(std::string_view expression, unsigned long n) {
    return PluralParser(expression, n).run();
}

Catalogue::Catalogue(std::span<const std::byte> mo) : mo_(mo) {
    if (mo_.size() < 28) throw std::runtime_error("not a message catalogue: too short");
    std::uint32_t magic;
    std::memcpy(&magic, mo_.data(), 4);
    if (magic != kMagic && magic != kMagicSwapped) throw std::runtime_error("not a message catalogue");
    swapped_ = magic == kMagicSwapped;
    count_ = word(8);
    originals_ = word(12);
    translations_ = word(16);
    const std::size_t tables = std::size_t{count_} * 8;
    if (originals_ > mo_.size() || translations_ > mo_.size() || tables > mo_.size() - originals_ ||
        tables > mo_.size() - translations_)
        throw std::runtime_error("damaged message catalogue: its tables reach beyond it");
    for (std::uint32_t i = 0; i < count_; ++i) {
        entry(false, i);  // throws on a string beyond the file
        entry(true, i);
    }
    if (auto header = indexOf("")) {
        pluralForms_ = headerField(entry(true, *header), "Plural-Forms");
        const std::size_t at = pluralForms_.find("plural=");
        if (at != std::string::npos) {
            pluralRule_ = pluralForms_.substr(at + 7);
            if (std::size_t semicolon = pluralRule_.find(';'); semicolon != std::string::npos)
                pluralRule_.resize(semicolon);
            evaluatePluralRule(pluralRule_, 1);  // a rule that cannot be read fails here, at start
        }
    }
}

std::uint32_t Catalogue::word(std::size_t offset) const {
    std::uint32_t v;
    std::memcpy(&v, mo_.data() + offset, 4);
    return swapped_ ? swap32(v) : v;
}

std::string_view Catalogue::entry(bool translated, std::uint32_t i) const {
    const std::size_t row = (translated ? translations_ : originals_) + std::size_t{i} * 8;
    const std::uint32_t length = word(row), offset = word(row + 4);
    if (offset > mo_.size() || length >= mo_.size() - offset)
        throw std::runtime_error("damaged message catalogue: a text reaches beyond it");
    return {reinterpret_cast<const char*>(mo_.data()) + offset, length};
}

// msgfmt writes the originals sorted by their bytes, so they are found by bisection.
std::optional<std::uint32_t> Catalogue::indexOf(std::string_view original) const {
    std::uint32_t low = 0, high = count_;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        std::string_view key = entry(false, mid);
        // A text with a plural is stored as "one\0other"; it is found by its first form.
        key = key.substr(0, key.find('\0'));
        if (key == original) return mid;
        if (key < original)
            low = mid + 1;
        else
            high = mid;
    }
    return std::nullopt;
}

std::optional<std::string_view> Catalogue::find(std::string_view original) const {
    if (original.empty()) return std::nullopt;
    auto i = indexOf(original);
    if (!i) return std::nullopt;
    std::string_view text = entry(true, *i);
    text = text.substr(0, text.find('\0'));
    if (text.empty()) return std::nullopt;
    return text;
}

std::string_view Catalogue::plural(std::string_view one, std::string_view other, unsigned long n) const {
    auto i = indexOf(one);
    if (i && !pluralRule_.empty()) {
        std::string_view forms = entry(true, *i);
        unsigned long form = evaluatePluralRule(pluralRule_, n);
        for (unsigned long k = 0; k < form && forms.find('\0') != std::string_view::npos; ++k)
            forms.remove_prefix(forms.find('\0') + 1);
        std::string_view text = forms.substr(0, forms.find('\0'));
        if (!text.empty()) return text;
    }
    return n == 1 ? one : other;
}

}  // namespace engine
