#include "events/WindowSetting.h"

#include <charconv>
#include <string>

#include "engine/Storage.h"

namespace {
std::optional<int> side(const std::optional<std::string>& text, int least) {
    int v = 0;
    if (!text) return std::nullopt;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    if (ec != std::errc{} || end != text->data() + text->size() || v < least || v > 16384) return std::nullopt;
    return v;
}
}  // namespace

std::optional<engine::WindowMode> WindowSetting::stored() {
    engine::KeyValueStore store(kStoreName);
    auto full = store.get("fullScreen");
    auto width = side(store.get("width"), 320), height = side(store.get("height"), 240);
    if (!full || (*full != "1" && *full != "0") || !width || !height) return std::nullopt;
    return engine::WindowMode{*full == "1", *width, *height};
}

void WindowSetting::store(const engine::WindowMode& mode) {
    engine::KeyValueStore store(kStoreName);
    store.set("fullScreen", mode.fullScreen ? "1" : "0");
    store.set("width", std::to_string(mode.width));
    store.set("height", std::to_string(mode.height));
    store.flushLater();  // beside the frame, like every setting
}
