/*
 * A hit on poison hides the whole item, not just its picture as with fruit, and further hits do
 * nothing until a reset.
 */
#include "objects/ItemPoison.h"

#include <stdexcept>
#include <string>

namespace {
std::string_view poisonFrame(int kind) {
    if (kind < 0 || kind > 5) throw std::out_of_range("no poison kind " + std::to_string(kind));
    return ItemPoison::_itemsInf[static_cast<size_t>(kind)];
}
}  // namespace

ItemPoison::ItemPoison(int kind) : Item(kind, poisonFrame(kind)) {}

void ItemPoison::itemHit() {
    if (!active_) return;
    active_ = false;
    pause_ = true;
    setVisible(false);
}
