// Room scenes: build order, placement of furniture and items, hit surfaces, item control.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets.h"
#include "GameContext.h"
#include "GameFixture.h"
#include "SceneRenderer.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "events/NavigationEvent.h"
#include "levels/HouseLayout.h"
#include "levels/SceneOrder.h"
#include "objects/BgLayer.h"
#include "objects/GameBackground.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"
#include "objects/myShelf.h"
#include "objects/myTable.h"
#include "objects/wallpaper.h"
#include "play/HouseCourse.h"
#include "screens/InGame.h"

namespace {

class HouseScene : public ::testing::Test {
protected:
    // Has to be destroyed after star, and so is declared before it: the scenes on the stage use
    // these pictures to the end.
    GameContext catalogues;  // the pictures and sounds of the objects under test, gone after them
    std::unique_ptr<engine::Engine> star;
    std::vector<int> reports;  // scene numbers in the order their "GameLoaded" came

    void SetUp() override {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = std::filesystem::temp_directory_path() / "pilko-house-scene";
        star = std::make_unique<engine::Engine>(o);
        star->stage().on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, [this](NavigationEvent& e) {
            if (e.params.id == "GameLoaded") reports.push_back(dynamic_cast<BgLayer&>(*e.target()).layer);
        });
    }
    BgLayer* add(int scene) {
        auto layer = std::make_unique<BgLayer>(scene);
        layer->roomType = std::string(levels::roomOfScene(scene).type);
        return star->stage().addChild(std::move(layer));
    }
    BgLayer* build(int scene) {
        BgLayer* s = add(scene);
        for (int i = 0; i < 100 && !s->built(); ++i) star->tick();
        EXPECT_TRUE(s->built()) << "scene " << scene;
        return s;
    }
    static const engine::Frame& frame(const char* name) { return Assets::elements(name); }
    static double w(const char* name) { return frame(name).width() * 2; }
    static double h(const char* name) { return frame(name).height() * 2; }
    // The pictures of a frame among the scene's still pieces, in drawing order.
    static std::vector<engine::Picture*> pictures(BgLayer* s, const char* name) {
        std::vector<engine::Picture*> out;
        for (auto* c : s->still()->children())
            if (auto* p = dynamic_cast<engine::Picture*>(c); p && p->frame().name == name) out.push_back(p);
        return out;
    }
    template <class T>
    static std::vector<T*> pieces(BgLayer* s) {
        std::vector<T*> out;
        for (auto* c : s->still()->children())
            if (auto* p = dynamic_cast<T*>(c)) out.push_back(p);
        return out;
    }
};

TEST_F(HouseScene, OneEntryPerDeferredCallAndOneReportPerScene) {
    // The wall comes in the same call as the scene joins the stage; every later call builds one
    // entry, and a scene moves past empty lists without spending a call. So each scene reports
    // after as many frames as it has entries.
    // Added from a deferred call, as the scene cycle adds them.
    std::vector<BgLayer*> scenes;
    star->juggler().delayCall(0, [&] {
        for (int s = 0; s < levels::kSceneCount; ++s) {
            scenes.push_back(add(s));
            EXPECT_NE(scenes.back()->wall(), nullptr) << "scene " << s;
            EXPECT_EQ(scenes.back()->still()->numChildren(), 1) << "scene " << s;
        }
    });
    for (int i = 0; i < 3 && scenes.empty(); ++i) star->tick();
    ASSERT_EQ(scenes.size(), static_cast<size_t>(levels::kSceneCount));
    std::vector<int> framesToBuild(levels::kSceneCount, -1);
    for (int frameNo = 1; frameNo <= 40; ++frameNo) {
        star->tick();
        for (int s = 0; s < levels::kSceneCount; ++s)
            if (framesToBuild[s] < 0 && scenes[s]->built()) framesToBuild[s] = frameNo;
    }
    for (int s = 0; s < levels::kSceneCount; ++s) {
        const auto& rows = levels::sceneRows(s);
        int entries = static_cast<int>(rows.decorations.size() + rows.elements.size() + rows.items.size());
        EXPECT_EQ(framesToBuild[s], entries) << "scene " << s;
    }
    std::vector<int> counted(levels::kSceneCount, 0);
    for (int s : reports) ++counted[s];
    for (int s = 0; s < levels::kSceneCount; ++s) EXPECT_EQ(counted[s], 1) << "scene " << s;
}

TEST_F(HouseScene, FurnitureStandsWhereItsRowSays) {
    // Left edges come in two forms. Slot furniture is centred in a slot 192 wide, so x 960 gives
    // 960 + 96 - w/2, written as 1056 - w/2. Other pictures, such as the bucket at 0 or the pot at
    // 64, start right at their x. The row's y is the bottom edge. The drawers of scene 0 stand at
    // 999, below a room 768 high, and are hidden as well.
    struct Case {
        int scene;
        const char* frame;
        int nth;
        double left, bottom;
        bool visible;
    } cases[] = {
        {0, "Kit_drawers0000", 0, 999 - w("Kit_drawers0000") / 2 + 96, 999, false},
        {1, "Util_closet0000", 0, 96 - w("Util_closet0000") / 2, 622, true},
        {2, "Util_bucket20000", 0, 0, 650, true},
        {8, "Kit_pot0000", 0, 64, 430, true},
        {8, "Kit_oven0000", 0, 96 - w("Kit_oven0000") / 2, 622, true},
        {12, "Liv_drawers0000", 0, 96 - w("Liv_drawers0000") / 2, 599, true},
        {14, "Liv_stereo0000", 0, 384, 432, true},
        {14, "Liv_lampceil0000", 0, 352 - w("Liv_lampceil0000") / 2, 237, true},
        {16, "Bath_tallshelfes10000", 0, 1056 - w("Bath_tallshelfes10000") / 2, 622, true},
        {19, "Bath_sink0000", 0, 476 - w("Bath_sink0000") / 2, 550, true},
        {19, "Bath_towelStack0000", 0, 768, 237, true},
        {19, "Bath_towelStack0000", 1, 842 - w("Bath_towelStack0000") / 2 + 96, 237, true},
        {6, "Kit_blender0000", 0, 576, 237, true},
    };
    for (const Case& c : cases) {
        BgLayer* s = build(c.scene);
        auto found = pictures(s, c.frame);
        ASSERT_GT(found.size(), static_cast<size_t>(c.nth)) << c.scene << " " << c.frame;
        engine::Picture* p = found[c.nth];
        std::string what = "scene " + std::to_string(c.scene) + " " + c.frame;
        EXPECT_EQ(p->scaleX(), 2) << what;
        EXPECT_DOUBLE_EQ(p->x(), c.left) << what;
        // Pictures are placed by their top left corner, so the bottom edge is y plus the height as
        // shown.
        EXPECT_DOUBLE_EQ(p->y() + p->height(), c.bottom) << what;
        EXPECT_EQ(p->visible(), c.visible) << what;
    }
}

TEST_F(HouseScene, PiecesStandWhereTheirRowSays) {
    // SH0 is 192 wide and SH1 is 384. The x goes through the element table, so 3 becomes 256 and 9
    // becomes 832, while 450 stays as it is. The shelf is drawn half a unit below its row's y: 237
    // becomes 237.5.
    struct Case {
        int scene;
        size_t nth;
        double width, left, top;
    } shelves[] = {
        {3, 0, 384, 256, 237.5},   // (SH1, 3, 1)
        {4, 0, 192, 450, 237.5},   // (SH0, 450, 1)
        {15, 0, 384, 0, 460.5},    // (SH1, 0, 460)
        {15, 3, 192, 832, 500.5},  // (SH0, 9, 500)
    };
    for (const Case& c : shelves) {
        auto found = pieces<myShelf>(build(c.scene));
        ASSERT_GT(found.size(), c.nth);
        EXPECT_EQ(found[c.nth]->shelfWidth, c.width) << "scene " << c.scene;
        EXPECT_DOUBLE_EQ(found[c.nth]->x(), c.left) << "scene " << c.scene;
        EXPECT_DOUBLE_EQ(found[c.nth]->y(), c.top) << "scene " << c.scene;
    }
    BgLayer* s13 = build(13);
    auto tables = pieces<myTable>(s13);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->x(), 192);
    // A table stands on the floor line at 622, so its top edge depends on the height of its legs.
    EXPECT_EQ(tables[0]->y() + tables[0]->height(), 622);
    EXPECT_EQ(tables[0]->roomType, "living");
}

TEST_F(HouseScene, HitSurfacesFollowTheElementKind) {
    // Most footholds are a strip 15 high with 3 taken off each side. Slot furniture uses the slot
    // and not the picture: 192 + 3 = 195 and 192 - 6 = 186. Couch, chair, toilet, sink and tub use
    // their own width. The bucket has two parts: a strip 30 high from 5 below its top, and a block
    // from 30 below its top down to 650. The pot is only an obstacle, inset by 8 at the sides and
    // 6 at top and bottom.
    struct Case {
        const char* what;
        int scene;
        bool foothold;
        size_t index;
        engine::Rect rect;
    } cases[] = {
        {"hidden placeholder", 0, true, 0, {1002, 999 - h("Kit_drawers0000"), 186, 15}},
        {"slot furniture", 1, true, 1, {195, 622 - h("Util_cupboard0000"), 186, 15}},
        {"bucket strip", 2, true, 0, {5, 655 - h("Util_bucket20000"), w("Util_bucket20000") - 10, 30}},
        {"bucket block",
         2,
         false,
         0,
         {5, 680 - h("Util_bucket20000"), w("Util_bucket20000") - 10, h("Util_bucket20000") - 30}},
        {"dryer", 3, true, 1, {195, 622 - h("Util_washbody0000"), 186, 15}},
        {"shelf 384", 3, true, 2, {259, 237, 378, 15}},
        {"shelf 192", 4, true, 2, {453, 237, 188, 15}},
        {"pot", 8, false, 0, {72, 430 - h("Kit_pot0000") + 6, w("Kit_pot0000") - 16, h("Kit_pot0000") - 12}},
        {"couch", 10, true, 0, {291, 622 - h("Liv_couch0000"), w("Liv_couch0000") - 6, 15}},
        {"soft chair", 11, true, 0, {163, 622 - h("Liv_softchair0000"), w("Liv_softchair0000") - 6, 15}},
        {"table", 13, true, 1, {195, 622 - (14 + h("Liv_tableleg0000")), 594, 15}},
        {"toilet", 16, true, 0, {98, 622 - h("Bath_toilet0000"), w("Bath_toilet0000") - 6, 15}},
        {"wide tall shelves", 16, true, 4, {963, 622 - h("Bath_tallshelfes10000"), 186, 15}},
        {"sink", 19, true, 2, {317.5, 550 - h("Bath_sink0000"), w("Bath_sink0000") - 6, 15}},
        {"bathtub", 20, true, 0, {99, 622 - h("Bath_tub0000"), w("Bath_tub0000") - 6, 15}},
    };
    // The rectangles are read from the course alone; no scene is built, and the pictures serve
    // only to work out the expected sizes.
    const play::Course& course = play::houseCourse();
    for (const Case& c : cases) {
        const play::CourseScene& scene = course.scenes.at(static_cast<size_t>(c.scene));
        // Footholds and obstacles are numbered separately, so both parts of the bucket have index
        // 0, each in its own list.
        const auto& list = c.foothold ? scene.footholds : scene.obstacles;
        ASSERT_GT(list.size(), c.index) << c.what;
        const engine::Rect& r = list[c.index];
        EXPECT_DOUBLE_EQ(r.x, c.rect.x) << c.what << " left";
        EXPECT_DOUBLE_EQ(r.y, c.rect.y) << c.what << " top";
        EXPECT_DOUBLE_EQ(r.width, c.rect.width) << c.what << " width";
        EXPECT_DOUBLE_EQ(r.height, c.rect.height) << c.what << " height";
    }
}

TEST_F(HouseScene, ListsCountOneSurfacePerElementAndTwoForClimbables) {
    for (int scene = 0; scene < levels::kSceneCount; ++scene) {
        BgLayer* s = build(scene);
        size_t footholds = 0, obstacles = 0, items = 0;
        for (const auto& e : levels::sceneRows(scene).elements) {
            // An element that is neither plain furniture nor plain obstacle adds to both sums,
            // once as a foothold and once as an obstacle.
            footholds += e.type != levels::ElementType::Obstacle;
            obstacles += e.type != levels::ElementType::Furniture;
        }
        for (const auto& i : levels::sceneRows(scene).items)
            items += i.type == levels::kCollection ? levels::itemCollection(i.number).size() : 1;
        const play::CourseScene& c = play::houseCourse().scenes.at(static_cast<size_t>(scene));
        EXPECT_EQ(c.footholds.size(), footholds) << "scene " << scene;
        EXPECT_EQ(c.obstacles.size(), obstacles) << "scene " << scene;
        EXPECT_EQ(s->_itemArr.size(), items) << "scene " << scene;
        // The items in the list are children of the scene, so they move and disappear with it.
        for (Item* item : s->_itemArr) EXPECT_EQ(item->parent(), s);
    }
    // Scenes without item rows have to finish building too, with an empty list.
    for (int scene : {0, 1, 21}) EXPECT_TRUE(build(scene)->_itemArr.empty()) << "scene " << scene;
}

TEST_F(HouseScene, ItemsStandOnTheirResolvedPoints) {
    // Indexes count items after collections are expanded: collections 0 and 5 bring 5 + 4 and one
    // poison makes 10, so the next item in scene 14 has index 10. A member's point is the
    // collection's point plus its own offset. The first fruit of collection 0 lies 225 lower, at
    // 385 from 160 in scene 17 and at 575 from 350 in scene 20.
    struct Case {
        int scene;
        size_t index;
        bool fruit;
        int kind;
        double x, y;
    } cases[] = {
        {12, 4, false, 3, 480, 650},   // (3, 6, 0, 0) after collection 4's four fruit
        {14, 10, false, 4, 864, 650},  // after collections 0 and 5 and one poison
        {13, 5, false, 3, 672, 440},     {3, 1, false, 0, 300, 257},
        {17, 1, true, 4, 384, 385},  // collection 0 from (384, 160), without the item shift
        {17, 2, true, 5, 424, 300},      {17, 3, true, 3, 514, 225},
        {17, 4, true, 0, 624, 160},      {17, 5, true, 2, 684, 210},
        {15, 0, true, 0, 64, 300 + 150},  // collection 2 from (64, 300)
        {20, 0, true, 4, 0, 350 + 225},   // collection 0 from (0, 350)
        {7, 1, true, 0, 70, 235},        {4, 2, false, 5, 550, 650},
    };
    for (const Case& c : cases) {
        BgLayer* s = build(c.scene);
        ASSERT_GT(s->_itemArr.size(), c.index) << "scene " << c.scene;
        Item* item = s->_itemArr[c.index];
        std::string what = "scene " + std::to_string(c.scene) + " item " + std::to_string(c.index);
        // Both casts are checked, so an item that is neither fruit nor poison fails whatever the
        // row says.
        EXPECT_EQ(dynamic_cast<ItemFruit*>(item) != nullptr, c.fruit) << what;
        EXPECT_EQ(dynamic_cast<ItemPoison*>(item) != nullptr, !c.fruit) << what;
        EXPECT_EQ(item->itemType(), c.kind) << what;
        EXPECT_DOUBLE_EQ(item->x(), c.x) << what;
        EXPECT_DOUBLE_EQ(item->y(), c.y) << what;
    }
}

TEST_F(HouseScene, CtrlItemsDrivesEveryItemAndIgnoresOtherWords) {
    BgLayer* s = build(17);
    ASSERT_FALSE(s->_itemArr.empty());
    auto shown = [s] {
        int n = 0;
        for (Item* i : s->_itemArr) n += i->visible();
        return n;
    };
    const int all = static_cast<int>(s->_itemArr.size());
    // The steps run on the same scene, so each starts from the state the previous one left. Play
    // with a capital is ignored and everything stays hidden. After reset the items are shown but
    // carry the pause flag, and a pause that follows leaves them shown; play then clears the flag.
    struct Step {
        const char* word;
        int shown;
        bool paused;
    } steps[] = {{"pause", 0, true},   {"Play", 0, true},    {"play", all, false}, {"reset", all, true},
                 {"pause", all, true}, {"play", all, false}, {"", all, false}};
    for (const Step& st : steps) {
        s->ctrlItems(st.word);
        EXPECT_EQ(shown(), st.shown) << "after \"" << st.word << "\"";
        for (Item* i : s->_itemArr) EXPECT_EQ(i->paused(), st.paused) << "after \"" << st.word << "\"";
    }
    // Scene 0 has no items, and the three words have to pass over it without adding or removing a
    // child.
    BgLayer* empty = build(0);
    int before = empty->numChildren();
    for (const char* word : {"reset", "play", "pause"}) empty->ctrlItems(word);
    EXPECT_EQ(empty->numChildren(), before);
}

TEST_F(HouseScene, WallAndPiecesTakeTheScenesRoom) {
    struct Case {
        int scene;
        const char* room;
    } cases[] = {{2, "utility"}, {6, "kitchen"}, {14, "living"}, {19, "bath"}};
    for (const Case& c : cases) {
        BgLayer* s = build(c.scene);
        EXPECT_EQ(s->childIndex(s->still()), 0) << "under the items";
        EXPECT_EQ(s->still()->childIndex(s->wall()), 0);
        EXPECT_EQ(s->wall()->roomType, c.room);
        for (auto* shelf : pieces<myShelf>(s)) EXPECT_EQ(shelf->roomType, c.room);
    }
}

TEST_F(HouseScene, RenderedScenesAreWrittenOnePicturePerScene) {
    // The process id in the name keeps test runs at the same time out of each other's folder, and
    // the folder is emptied first so that an old picture cannot stand in for one that was not
    // written.
    auto dir = std::filesystem::temp_directory_path() / ("pilko-house-render-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    renderScenes(*star, dir);
    for (int s = 0; s < levels::kSceneCount; ++s) {
        char name[16];
        // Numbers have two digits, so scene 3 is scene03.png; with its end mark the name takes 12
        // of the 16 characters.
        std::snprintf(name, sizeof name, "scene%02d.png", s);
        auto file = dir / name;
        ASSERT_TRUE(std::filesystem::exists(file)) << name;
        std::ifstream in(file, std::ios::binary);
        // The extra brackets around the first iterator keep the line from being read as the
        // declaration of a function.
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Decoding the file proves that it holds a real picture. Its size has to be that of a
        // whole room, 1152 by 768.
        auto img = engine::Texture::fromImage(std::as_bytes(std::span(bytes)), 1);
        EXPECT_EQ(img->pixelWidth(), 1152) << name;
        EXPECT_EQ(img->pixelHeight(), 768) << name;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(GameFixture, EverySceneReportsOnceInTheWholeGame) {
    loadAll();
    ticks(120);
    EXPECT_EQ(main->_GameLoad, 22);
    EXPECT_EQ(main->_GameLoad1, 1);
    InGame* game = main->screen<InGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->bg, nullptr);
    EXPECT_EQ(game->bg->_maxNumber, 22);
    for (BgLayer* s : game->bg->_arrBgs) EXPECT_TRUE(s->built()) << "scene " << s->layer;
}

}  // namespace

// The course and the scenes describe the same items separately, so a change to one that misses the
// other would let the boy meet something that is not on screen. This test compares them item by
// item, in the same order.
TEST_F(HouseScene, TheCourseHoldsTheItemsTheScenesShow) {
    const play::Course& course = play::houseCourse();
    ASSERT_EQ(course.scenes.size(), static_cast<size_t>(levels::kSceneCount));
    // Compares without tolerance, so both sides have to reach their rectangles by the same
    // arithmetic; a different order of rounding would already fail.
    auto same = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    for (int scene = 0; scene < levels::kSceneCount; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        BgLayer* s = build(scene);
        const play::CourseScene& c = course.scenes[static_cast<size_t>(scene)];
        // Fatal, because the loop reads both lists with one index.
        ASSERT_EQ(c.items.size(), s->_itemArr.size());
        for (size_t i = 0; i < c.items.size(); ++i) {
            const Item* shown = s->_itemArr[i];
            // itemHit gives a rectangle relative to the item's position, so the position is added
            // before comparing with the course, which holds scene coordinates.
            engine::Rect hit = levels::itemHit(shown->picture()->width(), shown->picture()->height());
            hit.x += shown->x();
            hit.y += shown->y();
            EXPECT_TRUE(same(c.items[i].hit, hit)) << "item " << i;
            EXPECT_EQ(c.items[i].type, shown->itemType()) << "item " << i;
            EXPECT_EQ(c.items[i].kind == play::ItemKind::Poison, dynamic_cast<const ItemPoison*>(shown) != nullptr);
            // Points are compared for fruit only, as a poison has no fruitPoints to compare with.
            if (auto* fruit = dynamic_cast<const ItemFruit*>(shown)) {
                EXPECT_EQ(c.items[i].points, fruit->fruitPoints());
            }
        }
    }
}
