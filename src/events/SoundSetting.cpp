#include "events/SoundSetting.h"

#include "engine/Storage.h"

bool SoundSetting::muted() {
    auto value = engine::KeyValueStore(kStoreName).get(kKey);
    return value && *value == "1";
}

void SoundSetting::setMuted(bool muted) {
    engine::KeyValueStore store(kStoreName);
    store.set(kKey, muted ? "1" : "0");
    store.flushLater();
}
