#pragma once
// The items that stand in the room scenes. `Item` is what fruit and poison share: a picture
// whose bottom centre is the item's position, shown at scale 1, and whether it shows. What the
// boy meets is the play course's hit rectangle (levels::itemHit), not anything drawn.
// `ItemFruit` is a fruit that scores points and shows them as a rising pop-up when collected.

#include <array>
#include <string>
#include <string_view>

#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "levels/HouseLayout.h"

class Item : public engine::Container {
public:
    int itemType() const { return itemType_; }
    // True while the item can be hit.
    bool active() const { return active_; }
    // True while the scene cycle holds the item back, and after a hit until the next play.
    bool paused() const { return pause_; }
    engine::Picture* picture() const { return picture_; }

    // Collectable again; shows again only at the next doPause(false).
    virtual void reset();
    // true: held back (hidden); false: plays again (shown) unless it has been hit.
    void doPause(bool pause);

protected:
    // Throws std::out_of_range for a kind outside 0 to 5.
    Item(int kind, std::string_view frameName);
    bool active_ = true;
    bool pause_ = false;

private:
    int itemType_;
    engine::Picture* picture_ = nullptr;
};

class ItemFruit : public Item {
public:
    static constexpr const std::array<std::string_view, 6>& _itemsInf = levels::kFruitFrames;
    static constexpr const std::array<int, 6>& _itemsPoints = levels::kFruitPoints;

    explicit ItemFruit(int kind);

    int fruitPoints() const { return fruitPoints_; }
    engine::TextField* popup() const { return popup_; }

    // Collects the fruit; `streak` counts the fruit of this kind in a row, this one included.
    void itemHit(int streak);
    // How far above its usual path the next pop-up rises, so that it stands clear of a pop-up
    // still rising from a fruit beside it.
    void setPopupLift(double lift) { popupLift_ = lift; }
    // How far left (negative) or right of the fruit the points rise.
    void setPopupShift(double shift) { popupShift_ = shift; }
    bool popupRising() const;
    void reset() override;

    // The pop-up's text: the points, with "x3", "x5" or "x10" for those streaks.
    static std::string pointsText(int points, int streak);

private:
    void playPoints(const std::string& text);
    int fruitPoints_;
    engine::TextField* popup_ = nullptr;
    double popupLift_ = 0;
    double popupShift_ = 0;
};
