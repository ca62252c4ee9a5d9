#include "events/EasyModeSetting.h"

#include "engine/Storage.h"

bool EasyModeSetting::easy() {
    auto value = engine::KeyValueStore(kStoreName).get(kKey);
    return value && *value == "1";
}

void EasyModeSetting::setEasy(bool easy) {
    engine::KeyValueStore store(kStoreName);
    store.set(kKey, easy ? "1" : "0");
    store.flush();
}
