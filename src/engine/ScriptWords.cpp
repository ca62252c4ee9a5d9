/*
 * Splits script lines into words, strips their comments, and reads numbers strictly. The functions
 * keep no state between calls and report unreadable input as an empty result. splitCommand treats
 * '#' as an ordinary character, so comments have to be removed with withoutComment first.
 */
#include "ScriptWords.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace engine {

std::vector<std::string> splitCommand(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string w;
        // A quote opens a quoted word only as its first character, and there is no escape for a
        // quote inside. An empty pair gives an empty word, and text right after the closing quote
        // starts a new word.
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return {};  // unterminated quote: unreadable
            w = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        words.push_back(w);
    }
    return words;
}

std::string withoutComment(const std::string& line) {
    bool quoted = false;
    // An unclosed quote keeps a later '#' in the line, leaving splitCommand to reject it.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

namespace {
// The whole word as a number of type T, or nothing.
template <typename T>
std::optional<T> readWhole(std::string_view word) {
    T value{};
    const char* end = word.data() + word.size();
#ifndef __cpp_lib_to_chars
    // A standard library without from_chars for real numbers (the browser build's): strtod on
    // the words from_chars would take (no sign "+", no hexadecimal, no "inf").
    if constexpr (std::is_floating_point_v<T>) {
        if (word.empty() || word[0] == '+' || word.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
            return std::nullopt;
        // strtod needs a terminating zero, which a string_view does not promise.
        std::string text(word);
        char* stop = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would reject a good number.
        errno = 0;
        value = static_cast<T>(std::strtod(text.c_str(), &stop));
        if (errno == ERANGE || stop != text.c_str() + text.size()) return std::nullopt;
        return value;
    } else
#endif
    {
        // Stopping before the end means trailing characters: "12px" reads 12 but is refused.
        auto [stop, error] = std::from_chars(word.data(), end, value);
        if (error != std::errc() || stop != end || word.empty()) return std::nullopt;
        return value;
    }
}
}  // namespace

std::optional<long> readTicks(std::string_view word) {
    auto n = readWhole<long>(word);
    if (!n || *n < 0 || *n > kMaxWaitTicks) return std::nullopt;
    return n;
}

std::optional<double> readCoordinate(std::string_view word) {
    auto v = readWhole<double>(word);
    // from_chars accepts "inf" and "nan"; a NaN would slip past the limit, since comparing it is
    // false.
    if (!v || !std::isfinite(*v) || std::abs(*v) > kMaxCoordinate) return std::nullopt;
    return v;
}

std::optional<int> readTouchId(std::string_view word) { return readWhole<int>(word); }

std::string printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and count as control characters.
        // Unsigned, they pass unchanged, while 0x1b is written as \x1b.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
