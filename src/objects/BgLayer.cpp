#include "objects/BgLayer.h"

#include <cmath>
#include <stdexcept>

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "events/NavigationEvent.h"
#include "events/NavigationIds.h"
#include "objects/ItemFruit.h"
#include "objects/ItemPoison.h"
#include "objects/Opening.h"
#include "objects/myShelf.h"
#include "objects/myTable.h"
#include "objects/myWasher.h"
#include "objects/wallpaper.h"

namespace {
using engine::roundHalfUp;

size_t listSize(const levels::SceneRows& rows, int list) {
    switch (list) {
        case 0: return rows.decorations.size();
        case 1: return rows.elements.size();
        case 2: return rows.items.size();
    }
    return 0;
}
}  // namespace

BgLayer::BgLayer(int layerNumber) : layer(layerNumber) {
    levels::sceneRows(layer);  // an unknown scene number is an error at once
    addEventListener(engine::event_type::kAddedToStage, [this](engine::Event&) {
        // The listener stays registered, so this flag keeps a later return to the stage from
        // building everything twice.
        if (started_) return;
        started_ = true;
        buildWall();
        engine::Engine::current().juggler().loadingStep([this] { buildNext(); });
    });
}

void BgLayer::buildWall() {
    still_ = add<engine::ComposedLayer>(true);  // the wall covers the scene
    wall_ = still_->add<wallpaper>(roomType);
}

// Moves to the next unbuilt entry and returns false when none is left. With 2 decorations, no
// elements and 1 item, entry 2 of list 0 becomes entry 0 of list 2.
bool BgLayer::skipFinishedLists() {
    const levels::SceneRows& rows = levels::sceneRows(layer);
    while (list_ < 3 && entry_ >= listSize(rows, list_)) {
        ++list_;
        entry_ = 0;
    }
    return list_ < 3;
}

void BgLayer::buildNext() {
    const levels::SceneRows& rows = levels::sceneRows(layer);
    if (skipFinishedLists()) {
        switch (list_) {
            case 0: buildDeco(rows.decorations[entry_]); break;
            case 1: buildElements(rows.elements[entry_]); break;
            case 2: createItems(rows.items[entry_]); break;
        }
        ++entry_;
    }
    if (skipFinishedLists()) {
        engine::Engine::current().juggler().loadingStep([this] { buildNext(); });
        return;
    }
    built_ = true;
    raiseChangeScreen(*this, nav::kGameLoaded);
}

void BgLayer::buildDeco(const levels::Decoration& row) {
    if (row.type == 0) {
        auto* p = still_->add<engine::Picture>(Assets::elements(row.picture));
        p->setScale(2);
        p->setPosition(roundHalfUp(row.x), roundHalfUp(row.y - p->height()));
        return;
    }
    auto* piece = still_->add<Opening>(Opening::ofCode(row.picture), roomType);
    piece->setPosition(roundHalfUp(row.x), roundHalfUp(row.y));
}

void BgLayer::buildElements(const levels::Element& row) {
    const double x = levels::elementX(row.x);
    const double y = levels::elementY(row.y);
    const std::string_view code = row.code;

    engine::DisplayObject* piece = nullptr;
    if (const levels::Shelf* board = levels::shelf(code)) {
        piece = still_->add<myShelf>(board->width, roomType);
        piece->setPosition(x, y + 0.5);
    } else if (code == "WA" || code == "DY" || code == "TA") {
        if (code == "TA")
            piece = still_->add<myTable>(levels::kTableWidth, roomType);
        else
            piece = still_->add<myWasher>(code == "WA" ? "wash" : "dry");
        piece->setPosition(x, y - piece->height());
    } else {
        auto* p = still_->add<engine::Picture>(Assets::elements(levels::elementFrame(code)));
        p->setScale(2);
        // Furniture is centred in the 192-wide slot that starts at x; obstacles start at x.
        const double left = row.type == levels::ElementType::Furniture ? x - p->width() / 2 + 96 : x;
        p->setPosition(left, y - p->height());
        piece = p;
    }
    if (row.y == levels::kHiddenY) piece->setVisible(false);
}

void BgLayer::createItems(const levels::Item& row) {
    levels::placeItems(row, layer, [this](const levels::PlacedItem& placed) {
        // The cast gives both branches one pointer type, which the conditional needs.
        Item* item = placed.poison ? static_cast<Item*>(add<ItemPoison>(placed.kind)) : add<ItemFruit>(placed.kind);
        item->setPosition(placed.x, placed.y);
        _itemArr.push_back(item);
    });
}

// Reaches only items already created: a call made during building misses those still to come.
void BgLayer::ctrlItems(std::string_view arg) {
    if (arg == "reset") {
        for (Item* item : _itemArr) item->reset();
    } else if (arg == "play") {
        for (Item* item : _itemArr) item->doPause(false);
    } else if (arg == "pause") {
        for (Item* item : _itemArr) item->doPause(true);
    }
}
