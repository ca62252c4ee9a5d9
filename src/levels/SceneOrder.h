#pragma once
// The order in which the room scenes pass, grouped by room, and the rooms themselves.

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace levels {

// clang-format off
// Scene numbers in the order they pass, one list per room.
inline constexpr int kArrBgP0[] = {0, 1, 2, 3, 4, 2, 4};                      // utility
inline constexpr int kArrBgP1[] = {5, 6, 7, 8, 6};                            // kitchen
inline constexpr int kArrBgP2[] = {9, 10, 11, 12, 13, 14, 15, 9, 15, 14, 12};  // living
inline constexpr int kArrBgP3[] = {21, 16, 17, 18, 19, 20, 21, 16, 17, 21};    // bath

// The rooms in group order, with the name the slot readout shows.
struct Room {
    std::string_view type;
    std::string_view danishName;
    std::span<const int> scenes;
};
inline constexpr std::array<Room, 4> kRooms = {{
    {"utility", "Bryggers",    kArrBgP0},
    {"kitchen", "Køkken",      kArrBgP1},
    {"living",  "Stue",        kArrBgP2},
    {"bath",    "Badeværelse", kArrBgP3},
}};
// clang-format on

// Every slot's scene, the groups joined in order: 33 slots, of which the cycle shows 0 to 31.
inline constexpr auto kSlotOrder = [] {
    std::array<int, std::size(kArrBgP0) + std::size(kArrBgP1) + std::size(kArrBgP2) + std::size(kArrBgP3)> order{};
    std::size_t slot = 0;
    for (const Room& room : kRooms)
        for (int scene : room.scenes) order[slot++] = scene;
    return order;
}();

// Index of a room type in kRooms (and in every per-room table); throws on an unknown type.
inline int roomIndex(std::string_view roomType) {
    for (size_t i = 0; i < kRooms.size(); ++i)
        if (kRooms[i].type == roomType) return static_cast<int>(i);
    throw std::invalid_argument("unknown room type \"" + std::string(roomType) + "\"");
}

// The room of the group that lists the scene; throws for a scene no group lists.
inline const Room& roomOfScene(int scene) {
    for (const Room& room : kRooms)
        for (int s : room.scenes)
            if (s == scene) return room;
    throw std::out_of_range("no room lists scene " + std::to_string(scene));
}

}  // namespace levels
