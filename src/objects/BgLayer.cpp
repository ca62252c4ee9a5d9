#include "objects/BgLayer.h"

#include <cmath>
#include <stdexcept>

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Picture.h"
#include "events/NavigationEvent.h"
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
        if (started_) return;
        started_ = true;
        buildWall();
        engine::Engine::current().juggler().loadingStep([this] { buildNext(); });
    });
}

void BgLayer::buildWall() { wall_ = add<wallpaper>(roomType); }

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
    raiseChangeScreen(*this, "GameLoaded");
}

void BgLayer::buildDeco(const levels::Decoration& row) {
    if (row.type == 0) {
        auto* p = add<engine::Picture>(Assets::elements(row.picture));
        p->setScale(2);
        p->setPosition(roundHalfUp(row.x), roundHalfUp(row.y - p->height()));
        return;
    }
    auto* piece = add<Opening>(Opening::ofCode(row.picture), roomType);
    piece->setPosition(roundHalfUp(row.x), roundHalfUp(row.y));
}

void BgLayer::buildElements(const levels::Element& row) {
    const double x = levels::elementX(row.x);
    const double y = levels::elementY(row.y);
    const std::string_view code = row.code;

    if (code == "SH0" || code == "SH1") {
        auto* shelf = add<myShelf>(code == "SH0" ? 192 : 384, roomType);
        shelf->setPosition(x, y + 0.5);
        buildHitsurface(x, y, shelf->width(), shelf->height(), row.type, code);
        return;
    }
    if (code == "WA" || code == "DY" || code == "TA") {
        engine::DisplayObject* piece = nullptr;
        if (code == "TA")
            piece = add<myTable>(600, roomType);
        else
            piece = add<myWasher>(code == "WA" ? "wash" : "dry");
        const double w = piece->width(), h = piece->height();
        piece->setPosition(x, y - h);
        buildHitsurface(x, y, w, h, row.type, code);
        return;
    }

    const std::string_view frame = levels::elementFrame(code);
    auto* p = add<engine::Picture>(Assets::elements(frame));
    p->setScale(2);
    const double w = p->width(), h = p->height();
    // Furniture is centred in the 192-wide slot that starts at x; obstacles start at x.
    const double left = row.type.empty() ? x - w / 2 + 96 : x;
    p->setPosition(left, y - h);
    buildHitsurface(x, y, w, h, row.type, frame);
    if (row.y == levels::kHiddenY) p->setVisible(false);
}

void BgLayer::buildHitsurface(double x, double y, double w, double h, std::string_view type, std::string_view code) {
    if (type == "OB") {
        _obstacleArr.push_back(addSurface("obstacle", roundHalfUp(x + 8), y - h + 6, w - 16, h - 12));
        return;
    }
    if (type == "HC") {
        // A foothold strip from 5 below the top, over a block from 30 below the top: they overlap by 5.
        _groundObjArr.push_back(addSurface("footHold", roundHalfUp(x + 5), y - h + 5, w - 10, 30));
        _obstacleArr.push_back(addSurface("obstacle", roundHalfUp(x + 5), y - h + 30, w - 10, h - 30));
        return;
    }
    if (!type.empty()) throw std::invalid_argument("no element type \"" + std::string(type) + "\"");

    // Shelves have their top on y: the foothold lies on the shelf line itself.
    if (code == "SH1") {
        _groundObjArr.push_back(addSurface("footHold", x + 3, y, 378, 15));
        return;
    }
    if (code == "SH0") {
        _groundObjArr.push_back(addSurface("footHold", x + 3, y, 188, 15));
        return;
    }
    // Pictures wider than their slot: the offsets fit the art's widths, covering the picture less 3 each end.
    double left = x + 3, width = 186;
    if (code == "TA") {
        width = w - 6;
    } else if (code == "Liv_softchair0000") {
        left = x - 96 + 3, width = w - 6;
    } else if (code == "Liv_couch0000" || code == "Bath_tub0000") {
        left = x - 288 + 3, width = w - 6;
    } else if (code == "Bath_sink0000") {
        left = x - 65.5 + 3, width = w - 6;
    } else if (code == "Bath_toilet0000") {
        left = x + 25 + 3, width = w - 6;
    }
    _groundObjArr.push_back(addSurface("footHold", left, y - h, width, 15));
}

engine::Quad* BgLayer::addSurface(const char* name, double x, double y, double w, double h) {
    auto* q = add<engine::Quad>(w, h, 0xFF00FF);
    q->setName(name);
    q->setPosition(x, y);
    q->setAlpha(0);
    return q;
}

void BgLayer::createItems(const levels::Item& row) {
    auto place = [this](Item* item, double x, double y) {
        item->setPosition(x, y);
        _itemArr.push_back(item);
    };
    switch (row.type) {
        case levels::kPoison: place(add<ItemPoison>(row.number), levels::itemX(row.x), levels::itemY(row.y)); return;
        case levels::kFruit: place(add<ItemFruit>(row.number), levels::itemX(row.x), levels::itemY(row.y)); return;
        case levels::kCollection: {
            const double baseX = levels::collectionX(row.x), baseY = levels::collectionY(row.y);
            for (const levels::Item& member : levels::itemCollection(row.number)) {
                if (member.type != levels::kMember)
                    throw std::invalid_argument("a collection holds only fruit members");
                place(add<ItemFruit>(member.number), baseX + member.x, baseY + member.y);
            }
            return;
        }
    }
    throw std::invalid_argument("no item type " + std::to_string(row.type) + " in the rows of scene " +
                                std::to_string(layer));
}

void BgLayer::ctrlItems(std::string_view arg) {
    if (arg == "reset") {
        for (Item* item : _itemArr) item->reset();
    } else if (arg == "play") {
        for (Item* item : _itemArr) item->doPause(false);
    } else if (arg == "pause") {
        for (Item* item : _itemArr) item->doPause(true);
    }
}
