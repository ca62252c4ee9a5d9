#include "events/SoundSetting.h"

#include "events/StoredSwitch.h"

bool SoundSetting::muted() { return StoredSwitch(kStoreName, kKey).on(); }

void SoundSetting::setMuted(bool muted) { StoredSwitch(kStoreName, kKey).set(muted); }
