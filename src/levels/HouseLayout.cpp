/*
 * Holds the room scenes as constant tables and works out from their rows where pictures,
 * footholds, obstacles and items go. sceneRows gives the rows of a scene; each element row then
 * resolves through elementX and elementY for its position, elementSize for its displayed size and
 * hitSurfaces for the surfaces made from both. placeItems does the same for item rows and expands
 * a collection into its fruits. A row may hold a small index or a literal coordinate, and the
 * limits in the functions at the end decide which is meant. There is no changing state.
 */
#include "levels/HouseLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace levels {
namespace {
using enum ElementType;

// clang-format off

// ---- scene rows, one entry a line, built in the order listed ------------------------------

//                                   picture                     x    y  type
// The first scene of each room stands behind a door frame at its left edge, where the room
// before it ends; bare walls have something to look at.
constexpr Decoration kDeco0[]  = {{"Gen_doorframe0000",           0, 604, 0},
                                  {"WI",                        400, 100, 1}};
// A type 1 row gives the top left and a type 0 row the bottom left, so the y of 100 here and the
// 604 of a door frame are not measured from the same edge.
constexpr Decoration kDeco2[]  = {{"WI",                          0, 100, 1},
                                  {"DO",                        700,  91, 1}};
constexpr Decoration kDeco4[]  = {{"WI",                          0, 100, 1},
                                  {"WI",                        700, 100, 1}};
constexpr Decoration kDeco5[]  = {{"Gen_doorframe0000",           0, 604, 0},
                                  {"DO",                        700,  91, 1}};
constexpr Decoration kDeco6[]  = {{"WI",                          0, 100, 1}};
constexpr Decoration kDeco7[]  = {{"Kit_sinkNEW0000",           450, 434, 0},
                                  {"Kit_wallclock0000",         950, 300, 0}};
constexpr Decoration kDeco8[]  = {{"Kit_knifes0000",            300, 400, 0}};
constexpr Decoration kDeco9[]  = {{"Gen_doorframe0000",           0, 604, 0},
                                  {"Liv_painting30000",         200, 330, 0},
                                  {"Liv_painting20000",         700, 360, 0}};
constexpr Decoration kDeco10[] = {{"Liv_lampfloor0000",           0, 630, 0},
                                  {"Liv_painting20000",         480, 350, 0},
                                  {"Liv_painting30000",         680, 250, 0}};
constexpr Decoration kDeco11[] = {{"Liv_plant0000",               0, 630, 0}};
constexpr Decoration kDeco16[] = {{"Bath_toiletpaper0000",        0, 550, 0},
                                  {"mirror0000",                540, 425, 0},
                                  {"Bath_tap0000",              650, 406, 0},
                                  {"Bath_basin0000",            605, 432, 0}};
constexpr Decoration kDeco19[] = {{"Bath_tap0000",              420, 430, 0},
                                  {"Bath_towels0000",           210, 500, 0}};
constexpr Decoration kDeco20[] = {{"Bath_tap0000",              200, 430, 0},
                                  {"Bath_vent0000",             900, 200, 0}};
constexpr Decoration kDeco21[] = {{"Gen_doorframe0000",           0, 604, 0},
                                  {"Bath_towels0000",           300, 500, 0},
                                  {"Bath_vent0000",             760, 220, 0}};

//                                 code                          x    y  type
constexpr Element kElem0[]  = {{"DR",                          999, 999, Furniture}};
// Even x indices step by one slot: 0, 2 and 4 stand at 0, 192 and 384. The y of 0 is the floor
// line, 622.
constexpr Element kElem1[]  = {{"UCL",                           0,   0, Furniture},
                               {"UCB",                           2,   0, Furniture},
                               {"UTC",                           4,   0, Furniture}};
// The frame name is written out instead of its code UC2; both resolve to the same picture. The y
// of 650 is a literal, 28 below the floor line of the furniture.
constexpr Element kElem2[]  = {{"Util_bucket20000",              0, 650, Climbable}};
constexpr Element kElem3[]  = {{"UCB",                           0,   0, Furniture},
                               {"DY",                            2,   0, Furniture},
                               {"SH1",                           3,   1, Furniture},
                               {"WA",                            4,   0, Furniture},
                               {"UCB",                           6,   0, Furniture},
                               {"UC2",                         500, 650, Climbable},
                               {"UCL",                           8,   0, Furniture}};
// The literal 450 lies off the slot grid. The board covers 450 to 642 and so lies under both
// fruits of kItems4 (x 500 and 580, y 235, two above the board line); move them together.
constexpr Element kElem4[]  = {{"UDR",                           0,   0, Furniture},
                               {"UCL",                           2,   0, Furniture},
                               {"SH0",                         450,   1, Furniture}};
// Both 999s are literals. The foothold still exists: it starts at x 1002, is 186 wide and lies 377
// lower than it would for the same piece on the floor line.
constexpr Element kElem5[]  = {{"DR",                          999, 999, Furniture}};
// The blender's y is the literal 237, the same line that index 1 gives the SH1 board, and both
// start at x 576, so it stands on the left end of the shelf. As an Obstacle it has no foothold.
constexpr Element kElem6[]  = {{"DR",                            0,   0, Furniture},
                               {"CB",                            2,   0, Furniture},
                               {"CA",                            4,   0, Furniture},
                               {"CA",                            6,   0, Furniture},
                               {"CB",                            8,   0, Furniture},
                               {"SH1",                           6,   1, Furniture},
                               {"Kit_blender0000",               6, 237, Obstacle}};
constexpr Element kElem7[]  = {{"TC",                            0,   0, Furniture},
                               {"FR",                            2,   0, Furniture},
                               {"DR",                            4,   0, Furniture},
                               {"CA",                            6,   0, Furniture}};
// The pot's x is px[1] = 64, inside the oven's slot, and its base is the literal 430, 192 above
// the floor line.
constexpr Element kElem8[]  = {{"OV",                            0,   0, Furniture},
                               {"PO",                            1, 430, Obstacle},
                               {"CA",                            2,   0, Furniture},
                               {"CA",                            4,   0, Furniture},
                               {"SH1",                           2,   1, Furniture}};
constexpr Element kElem9[]  = {{"UMO",                           4, 650, Climbable}};
// The couch is wider than a slot, so its foothold starts left of its x: 576 - 288 + 3 = 291.
constexpr Element kElem10[] = {{"LCO",                           6,   0, Furniture}};
// The chair is shifted in the same way: 256 - 96 + 3 = 163.
constexpr Element kElem11[] = {{"LSO",                           3,   0, Furniture},
                               {"SH1",                           6,   1, Furniture}};
constexpr Element kElem12[] = {{"LDR",                           0, 599, Furniture},
                               {"LCU",                           2, 599, Furniture},
                               {"LCA",                           4, 599, Furniture},
                               {"LTC",                           6, 599, Furniture},
                               {"LTB",                           8, 599, Furniture}};
// The table starts at x 192 and its board is at least 600 wide. Both poisons of kItems13 (x 672
// and 750) rely on that width to stand over it.
constexpr Element kElem13[] = {{"Liv_skammel0000",               0, 650, Climbable},
                               {"TA",                            2,   0, Furniture}};
// The stereo shares the slot of the LCA at x 384, with its base at 432, 167 above the 599 line.
// The lamp is typed Furniture, so it too gets a foothold, 186 wide from x 259, at the top of its
// picture.
constexpr Element kElem14[] = {{"LCU",                           0, 599, Furniture},
                               {"LCU",                           2, 599, Furniture},
                               {"LCA",                           4, 599, Furniture},
                               {"LCU",                           6, 599, Furniture},
                               {"LDR",                           8, 599, Furniture},
                               {"LST",                           4, 432, Climbable},
                               {"Liv_lampceil0000",              3,   1, Furniture},
                               {"SH1",                           7,   1, Furniture}};
// Two boards share x 832 at the heights 500 and 200. The upper one spans 832 to 1024, under the
// three single fruits of kItems15 at y 200.
constexpr Element kElem15[] = {{"SH1",                           0, 460, Furniture},
                               {"SH0",                           4,   1, Furniture},
                               {"SH0",                           6, 400, Furniture},
                               {"SH0",                           9, 500, Furniture},
                               {"SH0",                           9, 200, Furniture}};
// The last x is written out as 960 because elementX looks up only indices below 10; a 10 here
// would mean x 10. The toilet's x of 70 is a literal as well, and its foothold starts at 70 + 25 +
// 3 = 98.
constexpr Element kElem16[] = {{"BTO",                          70,   0, Furniture},
                               {"BCU",                           4,   0, Furniture},
                               {"BCA",                           6,   0, Furniture},
                               {"BCA",                           8,   0, Furniture},
                               {"BS1",                         960,   0, Furniture}};
// The towel stack stands at x 768 on the second SH1 board, which covers 640 to 1024 on the shelf
// line.
constexpr Element kElem17[] = {{"BS2",                           0,   0, Furniture},
                               {"SH1",                           3, 400, Furniture},
                               {"SH1",                           7,   1, Furniture},
                               {"Bath_towelStack0000",           8,   1, Climbable}};
constexpr Element kElem18[] = {{"SH1",                           0, 460, Furniture},
                               {"SH0",                           4,   1, Furniture},
                               {"BCU",                           8,   0, Furniture},
                               {"BCA",                         960,   0, Furniture}};
// The two towel stacks use one picture but different types: the first gets a foothold strip and a
// block to crash into, the second only a foothold. The sink's foothold starts at 380 - 65.5 + 3 =
// 317.5.
constexpr Element kElem19[] = {{"BCA",                           0,   0, Furniture},
                               {"BVI",                           7, 650, Climbable},
                               {"Bath_sink0000",               380, 550, Furniture},
                               {"SH1",                           7,   1, Furniture},
                               {"Bath_towelStack0000",           8,   1, Climbable},
                               {"Bath_towelStack0000",         842,   1, Furniture}};
// The tub's foothold starts far left of its x: 384 - 288 + 3 = 99.
constexpr Element kElem20[] = {{"BTU",                           4,   0, Furniture}};
constexpr Element kElem21[] = {{"DR",                          999, 999, Furniture}};

//                           number    x    y  type
constexpr Item kItems2[]  = {{2,     300, 400, kCollection},
                             {2,     700, 400, kCollection}};
// A literal x is used as it is, without the shift of 96 that an index gets: the first poison
// stands at x 100, y 650.
constexpr Item kItems3[]  = {{4,     100,   0, kPoison},
                             {0,     300, 257, kPoison},
                             {1,     600, 120, kCollection}};
constexpr Item kItems4[]  = {{4,     500, 235, kFruit},
                             {3,     580, 235, kFruit},
                             {5,     550,   0, kPoison}};
constexpr Item kItems5[]  = {{4,     500,   0, kPoison}};
constexpr Item kItems6[]  = {{1,     750, 235, kFruit},
                             {2,     850, 235, kFruit}};
// The number means a different thing for each type: the first 0 is a poison kind, the second a
// fruit kind.
constexpr Item kItems7[]  = {{0,      70,   0, kPoison},
                             {0,      70, 235, kFruit},
                             {3,     170, 235, kFruit}};
// Collection 1 from this base starts with a fruit at (500, 185), peaks at (590, 120) and ends at
// (800, 345).
constexpr Item kItems8[]  = {{1,     500, 120, kCollection},
                             {1,     220, 435, kPoison}};
constexpr Item kItems9[]  = {{2,     630, 630, kPoison}};
constexpr Item kItems10[] = {{3,     630, 630, kPoison},
                             {2,     320, 260, kCollection},
                             {4,     680, 410, kCollection}};
constexpr Item kItems11[] = {{0,     300, 180, kCollection},
                             {4,     830, 640, kPoison}};
// The poison's x of 6 is an index: 576 - 96 = 480, the centre of the slot from 384 to 576.
constexpr Item kItems12[] = {{4,     600, 200, kCollection},
                             {3,       6,   0, kPoison}};
// Small x values resolve differently by type: the collection's 5 gives 448, while the poison's 8
// gives 768 - 96 = 672.
constexpr Item kItems13[] = {{0,       5, 200, kCollection},
                             {3,       8, 440, kPoison},
                             {1,     750, 435, kPoison}};
// For items 10 is still an index, so the last poison stands at 960 - 96 = 864; an element row
// would read 10 as a literal.
constexpr Item kItems14[] = {{0,     150, 200, kCollection},
                             {5,     450, 150, kCollection},
                             {1,     980, 245, kPoison},
                             {4,      10,   0, kPoison}};
// The collection's base is (64, 300): its arch starts at (64, 450), peaks at (199, 300) and ends
// at (334, 450).
constexpr Item kItems15[] = {{2,       1, 300, kCollection},
                             {3,     680, 405, kPoison},
                             {0,     850, 200, kFruit},
                             {3,     930, 200, kFruit},
                             {2,    1000, 200, kFruit}};
constexpr Item kItems16[] = {{0,     160, 210, kCollection},
                             {0,     300,   0, kPoison},
                             {2,     600, 240, kCollection}};
// The collection's x of 4 gives 384, so its first fruit lies at (384, 385), 15 above the SH1 board
// at y 400.
constexpr Item kItems17[] = {{4,     140, 245, kPoison},
                             {0,       4, 160, kCollection},
                             {1,     950, 240, kPoison}};
// The two collections form a climb and a descent: the first rises from (100, 385) to (340, 160),
// the second falls from (590, 160) to (800, 385).
constexpr Item kItems18[] = {{0,     100, 160, kCollection},
                             {1,     500, 160, kCollection},
                             {2,     330, 466, kPoison}};
// A y of 0 is the ground height 650, so the last two fruits lie on the ground while the first
// hangs near the shelf line.
constexpr Item kItems19[] = {{5,     550,   0, kPoison},
                             {0,     720, 240, kFruit},
                             {2,     880,   0, kFruit},
                             {3,     960,   0, kFruit}};
// As a collection base the x of 0 stays 0; a single item with the same x would land at -96.
constexpr Item kItems20[] = {{0,       0, 350, kCollection},
                             {4,     500, 440, kPoison},
                             {1,     680, 350, kCollection},
                             {0,     780,   0, kPoison}};

//                                   decorations  elements  items
const SceneRows kScenes[kSceneCount] = {
    /*  0 utility */ {kDeco0,      kElem0,   {}},
    /*  1 utility */ {{},          kElem1,   {}},
    /*  2 utility */ {kDeco2,      kElem2,   kItems2},
    /*  3 utility */ {{},          kElem3,   kItems3},
    /*  4 utility */ {kDeco4,      kElem4,   kItems4},
    /*  5 kitchen */ {kDeco5,      kElem5,   kItems5},
    /*  6 kitchen */ {kDeco6,      kElem6,   kItems6},
    /*  7 kitchen */ {kDeco7,      kElem7,   kItems7},
    /*  8 kitchen */ {kDeco8,      kElem8,   kItems8},
    /*  9 living  */ {kDeco9,      kElem9,   kItems9},
    /* 10 living  */ {kDeco10,     kElem10,  kItems10},
    /* 11 living  */ {kDeco11,     kElem11,  kItems11},
    /* 12 living  */ {{},          kElem12,  kItems12},
    /* 13 living  */ {{},          kElem13,  kItems13},
    /* 14 living  */ {{},          kElem14,  kItems14},
    /* 15 living  */ {{},          kElem15,  kItems15},
    /* 16 bath    */ {kDeco16,     kElem16,  kItems16},
    /* 17 bath    */ {{},          kElem17,  kItems17},
    /* 18 bath    */ {{},          kElem18,  kItems18},
    /* 19 bath    */ {kDeco19,     kElem19,  kItems19},
    /* 20 bath    */ {kDeco20,     kElem20,  kItems20},
    /* 21 bath    */ {kDeco21,     kElem21,  {}},
};

// ---- item collections: (fruit kind, dx, dy) from the base point ----------------------------

//                             kind   dx   dy  type
constexpr Item kCollection0[] = {{4,    0, 225, kMember},
                                 {5,   40, 140, kMember},
                                 {3,  130,  65, kMember},
                                 {0,  240,   0, kMember},
                                 {2,  300,  50, kMember}};
// Peaks at the second fruit and then falls to the right, the reverse of kCollection0, with the
// same five kinds in the same order.
constexpr Item kCollection1[] = {{4,    0,  65, kMember},
                                 {5,   90,   0, kMember},
                                 {3,  180,  65, kMember},
                                 {0,  240, 145, kMember},
                                 {2,  300, 225, kMember}};
// A symmetric arch, 270 wide and 150 high, with its peak in the middle.
constexpr Item kCollection2[] = {{0,    0, 150, kMember},
                                 {1,   70,  60, kMember},
                                 {2,  135,   0, kMember},
                                 {3,  200,  60, kMember},
                                 {4,  270, 150, kMember}};
constexpr Item kCollection3[] = {{3,    0, 150, kMember},
                                 {4,   70,  60, kMember},
                                 {1,  135,   0, kMember},
                                 {2,  200,  60, kMember},
                                 {0,  270, 150, kMember}};
// A level row with fruits 100 apart, so the base y is the height of them all.
constexpr Item kCollection4[] = {{5,    0,   0, kMember},
                                 {4,  100,   0, kMember},
                                 {3,  200,   0, kMember},
                                 {2,  300,   0, kMember}};
// The first member starts 90 to the right of the base, so no fruit hangs at the base x itself: in
// scene 14 the base (450, 150) puts it at (540, 295).
constexpr Item kCollection5[] = {{3,   90, 145, kMember},
                                 {2,  180,  65, kMember},
                                 {1,  240,   0, kMember},
                                 {5,  300,  65, kMember}};

// The position in this array is the number that item rows use, so a new collection belongs at the
// end; inserting one earlier would change what existing rows place.
const std::span<const Item> kCollections[] = {kCollection0, kCollection1, kCollection2, kCollection3,
                                              kCollection4, kCollection5, {} /* 6: empty */};

// ---- element codes that name a picture -----------------------------------------------------

constexpr std::pair<std::string_view, std::string_view> kElementCodes[] = {
    // kitchen
    {"CB",  "Kit_cupboard0000"},
    {"CA",  "Kit_cabinet0000"},
    {"DR",  "Kit_drawers0000"},
    {"OV",  "Kit_oven0000"},
    {"PL",  "Kit_plate0000"},
    {"TC",  "Kit_tallcloset0000"},
    {"TB",  "Kit_tallcupboard0000"},
    {"FR",  "Kit_fridge0000"},
    {"BL",  "Kit_blender0000"},
    {"CO",  "Kit_coffeymaker0000"},
    {"MI",  "Kit_micro0000"},
    {"PO",  "Kit_pot0000"},
    {"VI",  "Kit_vipbucket0000"},
    {"JA",  "Kit_jar0000"},
    {"BU",  "Kit_bucket0000"},
    // utility room
    {"UTC", "Util_tallcloset0000"},
    {"UCU", "Util_tallcupboard0000"},
    {"UCL", "Util_closet0000"},
    {"UCB", "Util_cupboard0000"},
    {"UDR", "Util_drawers0000"},
    {"UMO", "Util_movingbox0000"},
    {"UBO", "Util_boots0000"},
    {"UB1", "Util_box10000"},
    {"UB2", "Util_box20000"},
    {"UC1", "Util_bucket10000"},
    {"UC2", "Util_bucket20000"},
    {"UWB", "Util_washbody0000"},
    {"URA", "Util_rack0000"},
    {"UJ1", "Util_jacket10000"},
    {"UJ2", "Util_jacket20000"},
    // bathroom
    {"BBO", "Bath_box0000"},
    {"BBU", "Bath_bucket0000"},
    {"BCA", "Bath_cabinet0000"},
    {"BCU", "Bath_cupboard0000"},
    {"BJA", "Bath_jar0000"},
    {"BTC", "Bath_tallcloset0000"},
    {"BS1", "Bath_tallshelfes10000"},
    {"BS2", "Bath_tallshelfes20000"},
    {"BTO", "Bath_toilet0000"},
    {"BTU", "Bath_tub0000"},
    {"BVI", "Bath_vipbucket0000"},
    {"BFO", "Bath_flowers0000"},
    // living room
    {"LCA", "Liv_cabinet0000"},
    {"LCO", "Liv_couch0000"},
    {"LCU", "Liv_cupboard0000"},
    {"LDR", "Liv_drawers0000"},
    {"LPL", "Liv_plant0000"},
    {"LSO", "Liv_softchair0000"},
    {"LSL", "Liv_speakerL0000"},
    {"LSR", "Liv_speakerR0000"},
    {"LST", "Liv_stereo0000"},
    {"LTC", "Liv_tallCupboard0000"},
    {"LTB", "Liv_tallCupboard20000"},
    {"LVA", "Liv_vase0000"},
    {"LLA", "Liv_lamp0000"},
    {"LFO", "Liv_flowers0000"},
};

// clang-format on

// Index into a lookup list when 0 <= v < limit, else the literal itself.
template <size_t N>
double lookUp(double v, int limit, const std::array<int, N>& list, double shift = 0) {
    // The cast drops a fraction, so 3.5 would read entry 3. The shift applies only to looked-up
    // values. `limit` may be smaller than the list, which leaves the later entries out of reach of
    // an index.
    if (v >= 0 && v < limit) return list.at(static_cast<size_t>(v)) + shift;
    return v;
}

}  // namespace

// The reference and the spans behind it point into constants that live as long as the program, so
// a caller may keep them.
const SceneRows& sceneRows(int scene) {
    if (scene < 0 || scene >= kSceneCount) throw std::out_of_range("no room scene " + std::to_string(scene));
    return kScenes[scene];
}

std::span<const Item> itemCollection(int index) {
    // The size is cast to int so that both sides of the comparison are signed. The empty
    // collection 6 passes and yields a span without members.
    if (index < 0 || index >= static_cast<int>(std::size(kCollections)))
        throw std::out_of_range("no item collection " + std::to_string(index));
    return kCollections[index];
}

std::string_view elementFrame(std::string_view code) {
    // The first match wins, so codes must stay unique. Codes of pieces built from parts (TA, WA,
    // DY, SH0, SH1) are not in the table and come back unchanged, which lets hitSurfaces still
    // compare against them after this call.
    for (const auto& [c, frame] : kElementCodes)
        if (c == code) return frame;
    return code;
}

// Calls `place` once for a single item and once per member for a collection, before returning.
// Scene number and row are not checked against each other; the number serves only the error text.
void placeItems(const Item& row, int scene, const std::function<void(const PlacedItem&)>& place) {
    switch (row.type) {
        case kPoison: place({true, row.number, itemX(row.x), itemY(row.y)}); return;
        case kFruit: place({false, row.number, itemX(row.x), itemY(row.y)}); return;
        case kCollection: {
            // The base is resolved once, and the member offsets are then added as plain distances,
            // so a dx or dy of 0 is no index. Collection 4 at (600, 200) gives fruits at x 600,
            // 700, 800 and 900, all at y 200.
            const double baseX = collectionX(row.x), baseY = collectionY(row.y);
            for (const Item& member : itemCollection(row.number)) {
                // The check runs member by member, so fruits ahead of a wrong one have already
                // been placed when this throws.
                if (member.type != kMember) throw std::invalid_argument("a collection holds only fruit members");
                place({false, member.number, baseX + member.x, baseY + member.y});
            }
            return;
        }
    }
    // A kMember row standing directly in a scene ends here too, since a member has no position
    // without its collection.
    throw std::invalid_argument("no item type " + std::to_string(row.type) + " in the rows of scene " +
                                std::to_string(scene));
}

// The pointer leads into the constant kShelves, so the caller must not free it. nullptr also
// serves as the test for "not a shelf" in elementSize and hitSurfaces.
const Shelf* shelf(std::string_view code) {
    for (const Shelf& s : kShelves)
        if (s.code == code) return &s;
    return nullptr;
}

// Pieces built from parts are sized first, because their codes name no picture to ask frameSize
// for. A shelf needs no frame at all: its board is 15 high.
engine::Point elementSize(const Element& row, const FrameSize& frameSize) {
    const std::string_view code = row.code;
    if (const Shelf* board = shelf(code)) return {board->width, 15};
    if (code == "TA") {
        const engine::Point leg = frameSize("Liv_tableleg0000");
        // The board is 600 wide, and the second leg starts at 555, so a leg shown wider than 45
        // widens the table. The height is 14 plus the doubled leg, but at least the 15 of the
        // board.
        return {std::max(kTableWidth, kTableLegX[1] + 2 * leg.x), std::max(15.0, kTableLegTop + 2 * leg.y)};
    }
    if (code == "WA" || code == "DY") {
        const engine::Point body = frameSize("Util_washbody0000");
        const engine::Point front = frameSize(code == "WA" ? "Util_washer0000" : "Util_dryer0000");
        // The size covers body and front together: the front starts 9 right and 60 down, so it
        // counts only where it sticks out beyond the body.
        return {std::max(2 * body.x, kWasherFront.x + 2 * front.x), std::max(2 * body.y, kWasherFront.y + 2 * front.y)};
    }
    const engine::Point picture = frameSize(elementFrame(code));
    return {2 * picture.x, 2 * picture.y};
}

// `size` must be the displayed size, as elementSize returns it. Since y is the base line of a
// piece, y - h is its top edge; shelves are the exception, with y as the board line.
HitSurfaces hitSurfaces(const Element& row, engine::Point size) {
    const double x = elementX(row.x), y = elementY(row.y), w = size.x, h = size.y;
    switch (row.type) {
        // The block is smaller than the picture, by 8 at each side and 6 at top and bottom. A 100
        // by 80 pot at (64, 430) gives a block from (72, 356), 84 wide and 68 high, ending at y
        // 424.
        case Obstacle: return {std::nullopt, engine::Rect{engine::roundHalfUp(x + 8), y - h + 6, w - 16, h - 12}};
        // For a 200 by 120 box at (384, 650) the strip covers y 535 to 565 and the block y 560 to
        // 650, both from x 389 and 190 wide.
        case Climbable:
            // A foothold strip from 5 below the top, over a block from 30 below the top: they overlap by 5.
            return {engine::Rect{engine::roundHalfUp(x + 5), y - h + 5, w - 10, 30},
                    engine::Rect{engine::roundHalfUp(x + 5), y - h + 30, w - 10, h - 30}};
        case Furniture: break;
    }
    const std::string_view code = elementFrame(row.code);
    // Unlike the furniture below, the foothold starts at y itself and not at y - h, because the
    // row's y is where the board lies.
    if (const Shelf* board = shelf(code)) return {engine::Rect{x + 3, y, board->footholdWidth, 15}, {}};
    // The default fits a picture that fills its 192-wide slot, less 3 at each end; the table and
    // the frames in kFootholdOffsets replace it.
    double left = x + 3, width = 186;
    if (code == "TA") width = w - 6;
    // The list holds frame names, so `code` must already have gone through elementFrame. A couch
    // 600 wide at x 576 gets a foothold from 291 to 885.
    for (const FootholdOffset& o : kFootholdOffsets)
        if (o.frame == code) left = x + o.left + 3, width = w - 6;
    return {engine::Rect{left, y - h, width, 15}, {}};
}

// The limit of 10 is one less than the length of px, so 9 gives 832 but 10 stays 10.
double elementX(double x) { return lookUp(x, 10, px); }
// Only 0 and 1 are indices here; a 2 would mean the literal y 2 and not the 599 line.
double elementY(double y) { return lookUp(y, 2, py); }
// The shift moves from a slot's right edge to its centre, because an item's x is the centre of its
// picture: 2 gives 192 - 96 = 96.
double itemX(double x) { return lookUp(x, 11, px, -96); }
// The same index means another height than for elements: 0 is 650 here and 622 there, and 2 is the
// shelf line.
double itemY(double y) { return lookUp(y, 3, itemy); }
double collectionX(double x) { return lookUp(x, 11, px); }

}  // namespace levels
