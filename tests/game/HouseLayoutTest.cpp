// The house's tables and the wall and furniture pieces.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "Assets.h"
#include "GameContext.h"
#include "engine/Engine.h"
#include "levels/HouseLayout.h"
#include "levels/RoomColors.h"
#include "levels/SceneOrder.h"
#include "objects/Opening.h"
#include "objects/myShelf.h"
#include "objects/myTable.h"
#include "objects/myWasher.h"
#include "objects/wallpaper.h"

namespace {

// Checks the tables that describe the house and the pieces that are built from them. The plain
// tests call the levels functions directly: coordinates, element codes, collections, colours and
// the room of a scene. The fixture tests need the asset catalogue, and those that build pieces put
// them on the stage of a headless engine, because a piece has no parts to look at before it joins.
// Expected values are either fixed numbers or sums of frame sizes, so a changed table or picture
// shows up as a difference in position, colour or drawing order.
class HousePieces : public ::testing::Test {
protected:
    // Comes before star so that it is destroyed after it; the pieces on the stage still refer to
    // these pictures while the engine goes down.
    GameContext catalogues;  // the pictures and sounds of the objects under test, gone after them
    std::unique_ptr<engine::Engine> star;
    void SetUp() override {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = std::filesystem::temp_directory_path() / "pilko-house-pieces";
        star = std::make_unique<engine::Engine>(o);
    }
    // Pieces build their parts as they join the stage.
    template <class T, class... Args>
    T* place(Args&&... args) {
        // The arguments go on to the constructor of T. The stage keeps the piece, so the tests use
        // the returned pointer and never delete it.
        return star->stage().add<T>(std::forward<Args>(args)...);
    }
};

TEST(HouseLayout, CoordinatesResolvePerRowKind) {
    // A small number is an index into a table and a larger one is the coordinate itself, but the
    // limit depends on the row kind. 10 is a literal for an element's x, yet an index for an item
    // (864) and a collection (960), the item standing 96 further left. In y, 1 means 237 for an
    // element but 430 for an item, whose 237 is index 2.
    struct Case {
        const char* what;
        double (*resolve)(double);
        double in, out;
    } cases[] = {
        {"element x index", levels::elementX, 3, 256},
        {"element x literal", levels::elementX, 450, 450},
        {"element x first slot", levels::elementX, 0, 0},
        {"element x 9 is the last index", levels::elementX, 9, 832},
        {"element x 10 is a literal", levels::elementX, 10, 10},
        {"element x 960 literal", levels::elementX, 960, 960},
        {"element y floor", levels::elementY, 0, 622},
        {"element y shelf", levels::elementY, 1, 237},
        {"element y 2 is a literal", levels::elementY, 2, 2},
        {"element y 599 literal", levels::elementY, 599, 599},
        {"item x index shifted half a slot", levels::itemX, 6, 480},
        {"item x 10 is still an index", levels::itemX, 10, 864},
        {"item x 8", levels::itemX, 8, 672},
        {"item x 11 is a literal", levels::itemX, 11, 11},
        {"item x literal", levels::itemX, 300, 300},
        {"item y floor", levels::itemY, 0, 650},
        {"item y middle", levels::itemY, 1, 430},
        {"item y shelf", levels::itemY, 2, 237},
        {"item y 3 is a literal", levels::itemY, 3, 3},
        {"item y literal", levels::itemY, 257, 257},
        {"collection x without shift", levels::collectionX, 4, 384},
        {"collection x 1", levels::collectionX, 1, 64},
        {"collection x 0", levels::collectionX, 0, 0},
        {"collection x 10", levels::collectionX, 10, 960},
        {"collection x literal", levels::collectionX, 600, 600},
        {"collection y index", levels::collectionY, 2, 237},
        {"collection y literal", levels::collectionY, 350, 350},
    };
    for (const Case& c : cases) EXPECT_EQ(c.resolve(c.in), c.out) << c.what;
}

TEST(HouseLayout, ElementCodesNameFramesAndOtherCodesStandForThemselves) {
    // The lookup is case sensitive: CB has a frame but cb comes back unchanged. Full frame names
    // and piece codes such as SH1 also pass through, so a caller cannot tell from the result alone
    // whether a code was known.
    struct Case {
        const char* code;
        const char* frame;
    } cases[] = {
        {"CB", "Kit_cupboard0000"},
        {"BU", "Kit_bucket0000"},
        {"UTC", "Util_tallcloset0000"},
        {"UJ2", "Util_jacket20000"},
        {"BS1", "Bath_tallshelfes10000"},
        {"BFO", "Bath_flowers0000"},
        {"LCA", "Liv_cabinet0000"},
        {"LTB", "Liv_tallCupboard20000"},
        {"LFO", "Liv_flowers0000"},
        {"Bath_sink0000", "Bath_sink0000"},
        {"cb", "cb"},
        {"SH1", "SH1"},
    };
    for (const Case& c : cases) EXPECT_EQ(levels::elementFrame(c.code), c.frame) << c.code;
}

TEST_F(HousePieces, EveryFrameTheRowsNameExists) {
    for (int s = 0; s < levels::kSceneCount; ++s) {
        const auto& rows = levels::sceneRows(s);
        // Only rows of type 0 have their picture looked up as a frame; the other types are passed
        // over.
        for (const auto& d : rows.decorations)
            if (d.type == 0) {
                EXPECT_NO_THROW(Assets::elements(d.picture)) << "scene " << s << " " << d.picture;
            }
        // Codes of elements that are put together from parts. elementFrame would hand them back
        // unchanged, and a lookup under a name like SH1 would then fail the test, so they are left
        // out.
        static const std::set<std::string> pieces = {"SH0", "SH1", "WA", "DY", "TA"};
        for (const auto& e : rows.elements)
            if (!pieces.contains(std::string(e.code))) {
                // A missing frame makes the lookup throw, so a misspelt row is caught here
                // together with its scene and code, before a scene is ever built.
                EXPECT_NO_THROW(Assets::elements(levels::elementFrame(e.code))) << "scene " << s << " " << e.code;
            }
    }
}

TEST(HouseLayout, CollectionsHoldFruitMembersOnly) {
    // The last collection is empty, which is a valid answer; only a number past 6 is an error.
    size_t sizes[] = {5, 5, 5, 5, 4, 4, 0};
    for (int c = 0; c < 7; ++c) {
        auto members = levels::itemCollection(c);
        EXPECT_EQ(members.size(), sizes[c]) << "collection " << c;
        for (const auto& m : members) {
            // Members are plain entries and not collections themselves, so expanding a collection
            // once is enough. Their numbers are fruit kinds, 0 to 5.
            EXPECT_EQ(m.type, levels::kMember);
            EXPECT_GE(m.number, 0);
            EXPECT_LE(m.number, 5);
        }
    }
    EXPECT_THROW(levels::itemCollection(7), std::out_of_range);
    // Scenes run from 0 to 21, and both ends of the range are checked.
    EXPECT_THROW(levels::sceneRows(22), std::out_of_range);
    EXPECT_THROW(levels::sceneRows(-1), std::out_of_range);
}

TEST(HouseLayout, ColoursKeepTheirLow24Bits) {
    struct Case {
        const char* text;
        // Digits above the low six are dropped: 0xC8DAA88 has seven and keeps 8DAA88, the colour
        // expected at the top of the kitchen floor, while 0x1000000 keeps nothing and gives 0.
        // Lower-case digits are accepted.
        engine::Color colour;
    } cases[] = {{"0x88C1D0", 0x88C1D0}, {"0xC8DAA88", 0x8DAA88}, {"0xfaddc1", 0xFADDC1}, {"0x1000000", 0}};
    for (const Case& c : cases) EXPECT_EQ(levels::hexColor(c.text), c.colour) << c.text;
    // The prefix is required, at least one digit has to follow it, and the whole text has to be
    // used up, so even a trailing space is refused.
    for (const char* bad : {"", "88C1D0", "0x", "0xGG", "0x12 "})
        EXPECT_THROW(levels::hexColor(bad), std::invalid_argument) << bad;
    EXPECT_THROW(levels::roomIndex("garage"), std::invalid_argument);
}

TEST_F(HousePieces, WallFloorAndSkirtingTakeTheRoomsColours) {
    struct Case {
        const char* room;
        engine::Color wall, foot, floorTop, floorBottom;
    } cases[] = {
        {"utility", 0x88C1D0, 0x6CB4C6, 0x89A8AB, 0xB3C9CA},
        {"kitchen", 0xACD473, 0x9FC865, 0x8DAA88, 0xB9CBB6},
        {"living", 0xBBCFC0, 0xAFC6B4, 0x917B5B, 0xB9A991},
        {"bath", 0xBBE3D9, 0x8FD1C1, 0xB18B93, 0xD6C2C6},
    };
    for (const Case& c : cases) {
        auto* w = place<wallpaper>(c.room);
        // Stops the test before the parts are used through null pointers; the parts exist only
        // once the piece has joined the stage.
        ASSERT_NE(w->wall, nullptr) << c.room;
        EXPECT_EQ(w->wall->color(), c.wall) << c.room;
        EXPECT_EQ(w->footboard->color(), c.foot) << c.room;
        // Corners 0 and 1 are the top pair and 2 and 3 the bottom pair, so the floor shades from
        // top to bottom and is even from left to right.
        EXPECT_EQ(w->floor->cornerColor(0), c.floorTop) << c.room;
        EXPECT_EQ(w->floor->cornerColor(1), c.floorTop) << c.room;
        EXPECT_EQ(w->floor->cornerColor(2), c.floorBottom) << c.room;
        EXPECT_EQ(w->floor->cornerColor(3), c.floorBottom) << c.room;
        // Drawing order: wall, pattern, floor, skirting over the floor's top.
        EXPECT_EQ(w->childIndex(w->wall), 0);
        EXPECT_EQ(w->childIndex(w->pattern), 1);
        EXPECT_EQ(w->childIndex(w->floor), 2);
        EXPECT_EQ(w->childIndex(w->footboard), 3);
        // Both rectangles are measured in the wallpaper's own coordinates. The floor runs from 580
        // to 768, the bottom of the room, and the skirting from 575 to 599, so it hides the
        // floor's upper edge and has to be drawn later.
        engine::Rect floor = w->floor->boundsIn(w), foot = w->footboard->boundsIn(w);
        EXPECT_EQ(floor.y, 580);
        EXPECT_EQ(floor.height, 188);
        EXPECT_EQ(foot.y, 575);
        EXPECT_EQ(foot.height, 24);
        EXPECT_EQ(w->width(), 1152);
        EXPECT_EQ(w->height(), 768);
    }
}

TEST_F(HousePieces, BathroomsAreTiledAndOtherRoomsPapered) {
    const auto& strip = Assets::elements("Kit_wallpaper0000");
    const auto& tile = Assets::elements("Bath_tiles0000");
    // The bounds follow from step times gaps plus one picture at scale 2. Paper is one row of 10
    // strips 113 apart, so 9 gaps. Tiles are 18 copies in 6 columns and 3 rows, 192 apart both
    // ways, so 5 gaps across and 2 down. Utility and living share the strip whose name begins with
    // Kit.
    struct Case {
        const char* room;
        int copies;
        engine::Rect bounds;
    } cases[] = {
        {"utility", 10, {12, 0, 113 * 9 + strip.width() * 2, strip.height() * 2}},
        {"living", 10, {12, 0, 113 * 9 + strip.width() * 2, strip.height() * 2}},
        {"bath", 18, {5, 5, 192 * 5 + tile.width() * 2, 192 * 2 + tile.height() * 2}},
    };
    for (const Case& c : cases) {
        auto* w = place<wallpaper>(c.room);
        EXPECT_EQ(w->pattern->size(), c.copies) << c.room;
        engine::Rect b = w->pattern->boundsIn(w);
        EXPECT_DOUBLE_EQ(b.x, c.bounds.x) << c.room;
        EXPECT_DOUBLE_EQ(b.y, c.bounds.y) << c.room;
        EXPECT_DOUBLE_EQ(b.width, c.bounds.width) << c.room;
        EXPECT_DOUBLE_EQ(b.height, c.bounds.height) << c.room;
    }
}

TEST_F(HousePieces, WindowAndDoorBarsShowTheRoomsColourUnderThePicture) {
    // The bar colour is a value of its own for each room: the kitchen's equals its wall, the
    // utility's and the bath's equal their skirting, and the living room's equals neither.
    struct Case {
        const char* room;
        engine::Color colour;
    } cases[] = {{"utility", 0x6CB4C6}, {"kitchen", 0xACD473}, {"living", 0xA3BFA9}, {"bath", 0x8FD1C1}};
    for (const Case& c : cases) {
        auto* win = place<Opening>(Opening::myWindow, c.room);
        auto* door = place<Opening>(Opening::myDoor, c.room);
        // The counts are fatal checks because the bars are read by index further down. They also
        // give the picture's place: after 6 bars it is child 6, after 5 it is child 5.
        ASSERT_EQ(win->bars.size(), 6u);
        ASSERT_EQ(door->bars.size(), 5u);
        for (auto* bar : win->bars) EXPECT_EQ(bar->color(), c.colour) << c.room << " window " << bar->name();
        for (auto* bar : door->bars) EXPECT_EQ(bar->color(), c.colour) << c.room << " door " << bar->name();
        EXPECT_EQ(win->childIndex(win->picture), 6) << "the picture goes over the bars";
        EXPECT_EQ(door->childIndex(door->picture), 5);
        EXPECT_EQ(win->picture->scaleX(), 2);
    }
    auto* win = place<Opening>(Opening::myWindow, "utility");
    // Two turned bars and a straight one stand for the rest. The bottom bar has its pivot at y 20
    // and the right bar at x 20, and the upright has neither pivot nor turn.
    struct Bar {
        size_t index;
        const char* name;
        double x, y, pivotX, pivotY, turn;
    } bars[] = {{1, "bottom", 15, 263, 0, 20, 0.020435},
                {3, "right", 354, 1, 20, 0, 0.0741765},
                {4, "upright", 160, 6, 0, 0, 0}};
    for (const Bar& b : bars) {
        auto* q = win->bars.at(b.index);
        EXPECT_EQ(q->name(), b.name);
        EXPECT_EQ(q->x(), b.x) << b.name;
        EXPECT_EQ(q->y(), b.y) << b.name;
        EXPECT_EQ(q->pivotX(), b.pivotX) << b.name;
        EXPECT_EQ(q->pivotY(), b.pivotY) << b.name;
        EXPECT_DOUBLE_EQ(q->rotation(), b.turn) << b.name;
    }
    auto* door = place<Opening>(Opening::myDoor, "kitchen");
    EXPECT_EQ(door->bars.at(1)->pivotX(), 30) << "right bar turns about its top right";
    EXPECT_DOUBLE_EQ(door->bars.at(1)->rotation(), 0.0296706);
    // Compares addresses: ofCode has to return the shared description itself and not an equal
    // copy.
    EXPECT_EQ(&Opening::ofCode("WI"), &Opening::myWindow);
    EXPECT_EQ(&Opening::ofCode("DO"), &Opening::myDoor);
    EXPECT_THROW(Opening::ofCode("wi"), std::invalid_argument) << "decoration codes are upper case";
}

TEST_F(HousePieces, ShelvesAndTablesPutTheirSecondSupport45FromTheRightEnd) {
    // The second support stands at width - 45: 192 gives 147, 384 gives 339, and the 600 wide
    // table gives 555. The living room's brackets are still built, with the kitchen's frame, but
    // have alpha 0, so code that walks the brackets finds two in every room.
    struct Case {
        const char* room;
        double width;
        double secondX;
        engine::Color board;
        double bracketAlpha;
        const char* bracketFrame;
    } cases[] = {
        {"utility", 192, 147, 0xB38A35, 1, "Util_shelfefoot0000"},
        {"kitchen", 384, 339, 0x815681, 1, "Kit_shelfefoot0000"},
        {"living", 384, 339, 0x783429, 0, "Kit_shelfefoot0000"},
        {"bath", 192, 147, 0xFADDC1, 1, "Bath_shelfefoot0000"},
    };
    for (const Case& c : cases) {
        auto* shelf = place<myShelf>(c.width, c.room);
        ASSERT_NE(shelf->board, nullptr);
        EXPECT_EQ(shelf->board->color(), c.board) << c.room;
        EXPECT_EQ(shelf->board->width(), c.width);
        EXPECT_EQ(shelf->board->height(), 15);
        // Shadow and two brackets take places 0 to 2, so the board comes last and covers the tops
        // of the brackets, which start at 14 under a board 15 high.
        EXPECT_EQ(shelf->childIndex(shelf->board), 3) << "the board goes over the brackets";
        EXPECT_DOUBLE_EQ(shelf->shadow->alpha(), 0.1);
        EXPECT_EQ(shelf->shadow->color(), 0x000000u);
        EXPECT_EQ(shelf->shadow->y(), 13);
        EXPECT_EQ(shelf->brackets[0]->x(), 20);
        EXPECT_EQ(shelf->brackets[1]->x(), c.secondX) << c.room;
        for (auto* b : shelf->brackets) {
            EXPECT_EQ(b->y(), 14);
            EXPECT_EQ(b->alpha(), c.bracketAlpha) << c.room;
            EXPECT_EQ(b->frame().name, c.bracketFrame) << c.room;
        }
        // Holds only while no shadow or bracket sticks out past the board; a part moved beyond
        // either end would widen the shelf.
        EXPECT_EQ(shelf->width(), c.width) << "a shelf's size is the bounds of its parts";
    }
    auto* table = place<myTable>(600, "kitchen");
    EXPECT_EQ(table->legs[0]->x(), 20);
    EXPECT_EQ(table->legs[1]->x(), 555);
    EXPECT_EQ(table->top->color(), 0x815681u);
    EXPECT_EQ(table->childIndex(table->top), 2);
    // The legs start 14 below the table's top edge, so the height is 14 plus one leg. The table's
    // hit surface depends on the same sum.
    EXPECT_EQ(table->height(), 14 + table->legs[0]->height());
}

TEST_F(HousePieces, WasherAndDryerDifferOnlyInTheirFront) {
    struct Case {
        const char* variant;
        const char* front;
    } cases[] = {{"wash", "Util_washer0000"}, {"dry", "Util_dryer0000"}};
    for (const Case& c : cases) {
        auto* w = place<myWasher>(c.variant);
        EXPECT_EQ(w->body->frame().name, "Util_washbody0000");
        EXPECT_EQ(w->front->frame().name, c.front);
        EXPECT_EQ(w->front->x(), 9);
        EXPECT_EQ(w->front->y(), 60);
        // The front has to lie within the body, otherwise the piece would become wider than the
        // body picture.
        EXPECT_EQ(w->width(), w->body->width());
    }
}

TEST_F(HousePieces, UnknownRoomsAndVariantsAreClearErrors) {
    // Names have to match exactly: Kitchen with a capital is as unknown as garage. The error comes
    // out of placing the piece, so a wrong name cannot pass as some default room.
    EXPECT_THROW(place<wallpaper>("garage"), std::invalid_argument);
    EXPECT_THROW(place<myShelf>(192, "Kitchen"), std::invalid_argument);
    EXPECT_THROW(place<myWasher>("spin"), std::invalid_argument);
}

TEST(HouseLayout, EverySceneBelongsToOneRoom) {
    struct Case {
        // The ranges are inclusive and join without gaps: 5, 4, 7 and 6 scenes make up all 22.
        int first, last;
        const char* room;
    } cases[] = {{0, 4, "utility"}, {5, 8, "kitchen"}, {9, 15, "living"}, {16, 21, "bath"}};
    for (const Case& c : cases)
        for (int s = c.first; s <= c.last; ++s) EXPECT_EQ(levels::roomOfScene(s).type, c.room) << "scene " << s;
    EXPECT_THROW(levels::roomOfScene(22), std::out_of_range);
}

}  // namespace
