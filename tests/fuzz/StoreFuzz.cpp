// The store file as the game reads it: any bytes give a set of values or none, never a crash,
// and every value reads as a score or as none.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/Storage.h"
#include "events/localStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::KeyValueStore::Values> values = engine::parseStore(text);
    if (!values) return 0;
    for (const auto& [key, value] : *values) {
        if (key.empty()) std::abort();  // a store never holds an empty key
        localStore::toScore(value);
    }
    return 0;
}
