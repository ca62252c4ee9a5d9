#pragma once
// The colours of the rooms, held as hexadecimal texts as the art direction gave them. A
// colour keeps only the low 24 bits of its number: the kitchen floor's top edge is written
// with seven digits and shows as 0x8DAA88.

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "levels/SceneOrder.h"

namespace levels {

using RoomColumn = std::array<std::string_view, 4>;

// clang-format off
//                                             utility      kitchen       living       bath
inline constexpr RoomColumn kWallColors        = {"0x88C1D0", "0xACD473",  "0xBBCFC0", "0xBBE3D9"};
inline constexpr RoomColumn kFootColors        = {"0x6CB4C6", "0x9FC865",  "0xAFC6B4", "0x8FD1C1"};
inline constexpr RoomColumn kFloorColorsTop    = {"0x89A8AB", "0xC8DAA88", "0x917B5B", "0xB18B93"};
inline constexpr RoomColumn kFloorColorsBottom = {"0xB3C9CA", "0xB9CBB6",  "0xB9A991", "0xD6C2C6"};
inline constexpr RoomColumn kOpeningColors     = {"0x6CB4C6", "0xACD473",  "0xA3BFA9", "0x8FD1C1"};  // windows, doors
inline constexpr RoomColumn kBoardColors       = {"0xB38A35", "0x815681",  "0x783429", "0xFADDC1"};  // shelves, tables
// clang-format on

// "0x..." read as a number, low 24 bits kept; throws on anything that is not such a text.
inline engine::Color hexColor(std::string_view text) {
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        throw std::invalid_argument("not a colour: " + std::string(text));
    unsigned long long value = 0;
    auto [end, err] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (err != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a colour: " + std::string(text));
    return engine::rgb24(value);
}

// The colour of a room in one of the columns above.
inline engine::Color roomColor(const RoomColumn& column, std::string_view roomType) {
    return hexColor(column[static_cast<size_t>(roomIndex(roomType))]);
}

}  // namespace levels
