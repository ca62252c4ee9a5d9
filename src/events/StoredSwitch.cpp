#include "events/StoredSwitch.h"

#include "engine/Storage.h"

bool StoredSwitch::on() const {
    auto value = engine::KeyValueStore(storeName).get(key);
    return value && *value == "1";
}

void StoredSwitch::set(bool on) const {
    engine::KeyValueStore store(storeName);
    store.set(key, on ? "1" : "0");
    store.flushLater();  // beside the frame: a switch never stalls a tick
}
