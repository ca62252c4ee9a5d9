#pragma once
// The house's levels: the rows of the 22 room scenes and the lookup lists that turn small
// numbers in those rows into coordinates. Scene coordinates: origin at the scene's top left,
// 1152 wide and 768 high.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Geometry.h"

namespace levels {

inline constexpr int kSceneCount = 22;

// Left edges of the furniture slots: even indices a grid of 192-wide slots from 0, odd
// indices the same grid shifted by 64.
inline constexpr std::array<int, 11> px = {0, 64, 192, 256, 384, 448, 576, 640, 768, 832, 960};
// Base lines of elements: the floor line, the shelf line, and the line of scenes 12 and 14
// (beyond the index threshold, so those rows write 599 out).
inline constexpr std::array<int, 3> py = {622, 237, 599};
// Heights of items: one above the hero's ground line, a middle height, the shelf line.
inline constexpr std::array<int, 3> itemy = {650, 430, 237};

// A y of 999 builds the element with its hit surfaces but hides its picture.
inline constexpr double kHiddenY = 999;

// picture (frame name, or "WI"/"DO" for type 1), x, y, type (0 picture by its bottom left, 1 piece by its top left)
struct Decoration {
    std::string_view picture;
    double x, y;
    int type;
};

// Furniture to stand on; an obstacle; an obstacle with a foothold on top (climbable).
enum class ElementType { Furniture, Obstacle, Climbable };

// code, x, y, type
struct Element {
    std::string_view code;
    double x, y;
    ElementType type;
};

// The pieces built from parts rather than one picture, with where their parts stand: a table
// ("TA": two legs under a board), a washer or dryer ("WA", "DY": a front on the body), and
// shelves ("SH0", "SH1"), whose board lies on the row's y.
inline constexpr double kTableWidth = 600;
inline constexpr double kTableLegTop = 14;
inline constexpr std::array<double, 2> kTableLegX = {20, kTableWidth - 45};
inline constexpr engine::Point kWasherFront = {9, 60};
struct Shelf {
    std::string_view code;
    double width, footholdWidth;  // the foothold starts 3 into the board
};
inline constexpr Shelf kShelves[] = {{"SH0", 192, 188}, {"SH1", 384, 378}};
// The shelf of a code, or nullptr.
const Shelf* shelf(std::string_view code);

// Furniture pictures wider than their 192-wide slot: where the foothold starts, from the
// slot's left edge. Their footholds span the picture less 3 at each end; other furniture has
// one 186 wide from 3 into the slot, a table one as wide as its board less 6, and a shelf one
// on its board line (378 or 188 wide).
struct FootholdOffset {
    std::string_view frame;
    double left;
};
// clang-format off
inline constexpr FootholdOffset kFootholdOffsets[] = {
    {"Liv_softchair0000", -96},
    {"Liv_couch0000",    -288},
    {"Bath_tub0000",     -288},
    {"Bath_sink0000",   -65.5},
    {"Bath_toilet0000",    25},
};
// clang-format on

// A frame's size in stage units at scale 1 (pictures of elements show at scale 2).
using FrameSize = std::function<engine::Point(std::string_view frame)>;
// The displayed size of an element's picture or piece.
engine::Point elementSize(const Element& row, const FrameSize& frameSize);

// The surfaces of an element of size w × h in scene coordinates: the foothold the hero can
// stand on and the obstacle he crashes into, whichever it has.
struct HitSurfaces {
    std::optional<engine::Rect> foothold, obstacle;
};
HitSurfaces hitSurfaces(const Element& row, engine::Point size);

// Item types of a row.
inline constexpr int kPoison = 0;      // number is the poison kind
inline constexpr int kFruit = 1;       // number is the fruit kind
inline constexpr int kCollection = 2;  // number is the index into itemCollections
inline constexpr int kMember = 3;      // fruit at an offset from its collection's base point

// clang-format off
// Fruit kinds:                                   0 apple        1 banana        2 blackberry        3 orange        4 peach        5 strawberry
inline constexpr std::array<std::string_view, 6> kFruitFrames = {"F_apple0000", "F_banana0000", "F_blackberry0000", "F_orange0000", "F_peach0000", "F_strawberry0000"};
inline constexpr std::array<int, 6> kFruitPoints           = {15,            30,             45,                 60,             75,            100};
// Poison kinds.
inline constexpr std::array<std::string_view, 6> kPoisonFrames = {
    "PoisonBundle00000",  // 0 cleaning agent
    "PoisonBundle10000",  // 1 medicine
    "PoisonBundle20000",  // 2 vitamin pills
    "PoisonBundle30000",  // 3 cigarette butts
    "PoisonBundle40000",  // 4 chemicals
    "PoisonBundle50000",  // 5 bottles with unidentified contents
};
// clang-format on

// An item's hit rectangle relative to its position (the bottom centre of its picture, shown
// at scale 1, of size w × h): inset 5 at each side and 14 from the top; its bottom lies 6
// above the item's position.
inline engine::Rect itemHit(double w, double h) { return {engine::roundHalfUp(-w / 2) + 5, -h + 14, w - 10, h - 20}; }

// number, x, y, type
struct Item {
    int number;
    double x, y;
    int type;
};

// An item as it stands in a scene: one of a row, or a member of a row's collection.
struct PlacedItem {
    bool poison;
    int kind;  // fruit or poison kind
    double x, y;
};
// The items a row places, in build order; throws std::invalid_argument for a row of an unknown
// type (`scene` names it) or a collection with anything but members.
void placeItems(const Item& row, int scene, const std::function<void(const PlacedItem&)>& place);

struct SceneRows {
    std::span<const Decoration> decorations;
    std::span<const Element> elements;
    std::span<const Item> items;
};

// The rows of scene 0 to 21; throws std::out_of_range for any other number.
const SceneRows& sceneRows(int scene);
// Members of collection 0 to 6, every one of type kMember; throws std::out_of_range otherwise.
std::span<const Item> itemCollection(int index);
// The frame an element code stands for, or the code itself when it names no picture.
std::string_view elementFrame(std::string_view code);

// Resolving a coordinate: a small number is an index into a lookup list, any other a literal.
double elementX(double x);     // x < 10: px[x]
double elementY(double y);     // y < 2: py[y]
double itemX(double x);        // x < 11: px[x] - 96, the centre of the slot that ends at px[x]
double itemY(double y);        // y < 3: itemy[y]
double collectionX(double x);  // x < 11: px[x], without the shift of single items
inline double collectionY(double y) { return itemY(y); }

}  // namespace levels
