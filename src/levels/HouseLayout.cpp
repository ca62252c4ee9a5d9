#include "levels/HouseLayout.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace levels {
namespace {

// clang-format off

// ---- scene rows, one entry a line, built in the order listed ------------------------------

//                                   picture                     x    y  type
// The first scene of each room stands behind a door frame at its left edge, where the room
// before it ends; bare walls have something to look at.
constexpr Decoration kDeco0[]  = {{"Gen_doorframe0000",           0, 604, 0},
                                  {"WI",                        400, 100, 1}};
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
constexpr Element kElem0[]  = {{"DR",                          999, 999, ""}};
constexpr Element kElem1[]  = {{"UCL",                           0,   0, ""},
                               {"UCB",                           2,   0, ""},
                               {"UTC",                           4,   0, ""}};
constexpr Element kElem2[]  = {{"Util_bucket20000",              0, 650, "HC"}};
constexpr Element kElem3[]  = {{"UCB",                           0,   0, ""},
                               {"DY",                            2,   0, ""},
                               {"SH1",                           3,   1, ""},
                               {"WA",                            4,   0, ""},
                               {"UCB",                           6,   0, ""},
                               {"UC2",                         500, 650, "HC"},
                               {"UCL",                           8,   0, ""}};
constexpr Element kElem4[]  = {{"UDR",                           0,   0, ""},
                               {"UCL",                           2,   0, ""},
                               {"SH0",                         450,   1, ""}};
constexpr Element kElem5[]  = {{"DR",                          999, 999, ""}};
constexpr Element kElem6[]  = {{"DR",                            0,   0, ""},
                               {"CB",                            2,   0, ""},
                               {"CA",                            4,   0, ""},
                               {"CA",                            6,   0, ""},
                               {"CB",                            8,   0, ""},
                               {"SH1",                           6,   1, ""},
                               {"Kit_blender0000",               6, 237, "OB"}};
constexpr Element kElem7[]  = {{"TC",                            0,   0, ""},
                               {"FR",                            2,   0, ""},
                               {"DR",                            4,   0, ""},
                               {"CA",                            6,   0, ""}};
constexpr Element kElem8[]  = {{"OV",                            0,   0, ""},
                               {"PO",                            1, 430, "OB"},
                               {"CA",                            2,   0, ""},
                               {"CA",                            4,   0, ""},
                               {"SH1",                           2,   1, ""}};
constexpr Element kElem9[]  = {{"UMO",                           4, 650, "HC"}};
constexpr Element kElem10[] = {{"LCO",                           6,   0, ""}};
constexpr Element kElem11[] = {{"LSO",                           3,   0, ""},
                               {"SH1",                           6,   1, ""}};
constexpr Element kElem12[] = {{"LDR",                           0, 599, ""},
                               {"LCU",                           2, 599, ""},
                               {"LCA",                           4, 599, ""},
                               {"LTC",                           6, 599, ""},
                               {"LTB",                           8, 599, ""}};
constexpr Element kElem13[] = {{"Liv_skammel0000",               0, 650, "HC"},
                               {"TA",                            2,   0, ""}};
constexpr Element kElem14[] = {{"LCU",                           0, 599, ""},
                               {"LCU",                           2, 599, ""},
                               {"LCA",                           4, 599, ""},
                               {"LCU",                           6, 599, ""},
                               {"LDR",                           8, 599, ""},
                               {"LST",                           4, 432, "HC"},
                               {"Liv_lampceil0000",              3,   1, ""},
                               {"SH1",                           7,   1, ""}};
constexpr Element kElem15[] = {{"SH1",                           0, 460, ""},
                               {"SH0",                           4,   1, ""},
                               {"SH0",                           6, 400, ""},
                               {"SH0",                           9, 500, ""},
                               {"SH0",                           9, 200, ""}};
constexpr Element kElem16[] = {{"BTO",                          70,   0, ""},
                               {"BCU",                           4,   0, ""},
                               {"BCA",                           6,   0, ""},
                               {"BCA",                           8,   0, ""},
                               {"BS1",                         960,   0, ""}};
constexpr Element kElem17[] = {{"BS2",                           0,   0, ""},
                               {"SH1",                           3, 400, ""},
                               {"SH1",                           7,   1, ""},
                               {"Bath_towelStack0000",           8,   1, "HC"}};
constexpr Element kElem18[] = {{"SH1",                           0, 460, ""},
                               {"SH0",                           4,   1, ""},
                               {"BCU",                           8,   0, ""},
                               {"BCA",                         960,   0, ""}};
constexpr Element kElem19[] = {{"BCA",                           0,   0, ""},
                               {"BVI",                           7, 650, "HC"},
                               {"Bath_sink0000",               380, 550, ""},
                               {"SH1",                           7,   1, ""},
                               {"Bath_towelStack0000",           8,   1, "HC"},
                               {"Bath_towelStack0000",         842,   1, ""}};
constexpr Element kElem20[] = {{"BTU",                           4,   0, ""}};
constexpr Element kElem21[] = {{"DR",                          999, 999, ""}};

//                           number    x    y  type
constexpr Item kItems2[]  = {{2,     300, 400, kCollection},
                             {2,     700, 400, kCollection}};
constexpr Item kItems3[]  = {{4,     100,   0, kPoison},
                             {0,     300, 257, kPoison},
                             {1,     600, 120, kCollection}};
constexpr Item kItems4[]  = {{4,     500, 235, kFruit},
                             {3,     580, 235, kFruit},
                             {5,     550,   0, kPoison}};
constexpr Item kItems5[]  = {{4,     500,   0, kPoison}};
constexpr Item kItems6[]  = {{1,     750, 235, kFruit},
                             {2,     850, 235, kFruit}};
constexpr Item kItems7[]  = {{0,      70,   0, kPoison},
                             {0,      70, 235, kFruit},
                             {3,     170, 235, kFruit}};
constexpr Item kItems8[]  = {{1,     500, 120, kCollection},
                             {1,     220, 435, kPoison}};
constexpr Item kItems9[]  = {{2,     630, 630, kPoison}};
constexpr Item kItems10[] = {{3,     630, 630, kPoison},
                             {2,     320, 260, kCollection},
                             {4,     680, 410, kCollection}};
constexpr Item kItems11[] = {{0,     300, 180, kCollection},
                             {4,     830, 640, kPoison}};
constexpr Item kItems12[] = {{4,     600, 200, kCollection},
                             {3,       6,   0, kPoison}};
constexpr Item kItems13[] = {{0,       5, 200, kCollection},
                             {3,       8, 440, kPoison},
                             {1,     750, 435, kPoison}};
constexpr Item kItems14[] = {{0,     150, 200, kCollection},
                             {5,     450, 150, kCollection},
                             {1,     980, 245, kPoison},
                             {4,      10,   0, kPoison}};
constexpr Item kItems15[] = {{2,       1, 300, kCollection},
                             {3,     680, 405, kPoison},
                             {0,     850, 200, kFruit},
                             {3,     930, 200, kFruit},
                             {2,    1000, 200, kFruit}};
constexpr Item kItems16[] = {{0,     160, 210, kCollection},
                             {0,     300,   0, kPoison},
                             {2,     600, 240, kCollection}};
constexpr Item kItems17[] = {{4,     140, 245, kPoison},
                             {0,       4, 160, kCollection},
                             {1,     950, 240, kPoison}};
constexpr Item kItems18[] = {{0,     100, 160, kCollection},
                             {1,     500, 160, kCollection},
                             {2,     330, 466, kPoison}};
constexpr Item kItems19[] = {{5,     550,   0, kPoison},
                             {0,     720, 240, kFruit},
                             {2,     880,   0, kFruit},
                             {3,     960,   0, kFruit}};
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
constexpr Item kCollection1[] = {{4,    0,  65, kMember},
                                 {5,   90,   0, kMember},
                                 {3,  180,  65, kMember},
                                 {0,  240, 145, kMember},
                                 {2,  300, 225, kMember}};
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
constexpr Item kCollection4[] = {{5,    0,   0, kMember},
                                 {4,  100,   0, kMember},
                                 {3,  200,   0, kMember},
                                 {2,  300,   0, kMember}};
constexpr Item kCollection5[] = {{3,   90, 145, kMember},
                                 {2,  180,  65, kMember},
                                 {1,  240,   0, kMember},
                                 {5,  300,  65, kMember}};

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
    if (v >= 0 && v < limit) return list.at(static_cast<size_t>(v)) + shift;
    return v;
}

}  // namespace

const SceneRows& sceneRows(int scene) {
    if (scene < 0 || scene >= kSceneCount) throw std::out_of_range("no room scene " + std::to_string(scene));
    return kScenes[scene];
}

std::span<const Item> itemCollection(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kCollections)))
        throw std::out_of_range("no item collection " + std::to_string(index));
    return kCollections[index];
}

std::string_view elementFrame(std::string_view code) {
    for (const auto& [c, frame] : kElementCodes)
        if (c == code) return frame;
    return code;
}

double elementX(double x) { return lookUp(x, 10, px); }
double elementY(double y) { return lookUp(y, 2, py); }
double itemX(double x) { return lookUp(x, 11, px, -96); }
double itemY(double y) { return lookUp(y, 3, itemy); }
double collectionX(double x) { return lookUp(x, 11, px); }

}  // namespace levels
