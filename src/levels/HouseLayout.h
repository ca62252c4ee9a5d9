#pragma once
// The house's levels: the rows of the 22 room scenes and the lookup lists that turn small
// numbers in those rows into coordinates. Scene coordinates: origin at the scene's top left,
// 1152 wide and 768 high.

#include <array>
#include <span>
#include <string_view>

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

// code, x, y, type ("" furniture to stand on, "OB" obstacle, "HC" climbable obstacle)
struct Element {
    std::string_view code;
    double x, y;
    std::string_view type;
};

// Item types of a row.
inline constexpr int kPoison = 0;      // number is the poison kind
inline constexpr int kFruit = 1;       // number is the fruit kind
inline constexpr int kCollection = 2;  // number is the index into itemCollections
inline constexpr int kMember = 3;      // fruit at an offset from its collection's base point

// number, x, y, type
struct Item {
    int number;
    double x, y;
    int type;
};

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
