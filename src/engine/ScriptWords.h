#pragma once
// Reading the words of one automation script line: no engine needed, so that they can be
// tested and fuzzed on their own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits a script line into words; a word in double quotes may hold spaces.
std::vector<std::string> splitCommand(const std::string& line);
// A script line without its comment: '#' and what follows, unless the '#' is inside quotes.
std::string withoutComment(const std::string& line);

// The numbers of script commands, read whole and range-checked; nothing when a word is not one.
// A tick count: a whole number from 0 to kMaxWaitTicks.
inline constexpr long kMaxWaitTicks = 2147483647;
std::optional<long> readTicks(std::string_view word);
// A stage coordinate: a finite number within kMaxCoordinate of the stage's origin.
inline constexpr double kMaxCoordinate = 1e6;
std::optional<double> readCoordinate(std::string_view word);
// A touch id: any whole number an int holds.
std::optional<int> readTouchId(std::string_view word);
// `text` with control characters written as \xHH, so that echoing it cannot drive a terminal.
std::string printable(std::string_view text);

}  // namespace engine
