#include "TextMirror.h"

#include <cmath>

#include "Button.h"
#include "Container.h"
#include "Engine.h"
#include "TextField.h"

namespace engine {

namespace {

MirrorEntry::Kind kindOf(TextRole role) {
    switch (role) {
        case TextRole::Heading: return MirrorEntry::Kind::Heading;
        case TextRole::ListItem: return MirrorEntry::Kind::ListItem;
        case TextRole::Paragraph: break;
    }
    return MirrorEntry::Kind::Paragraph;
}

// What lies wholly off the stage (a button placed beyond its edge on purpose) nobody sees.
bool onStage(const Rect& r) { return r.overlaps({0, 0, Engine::kStageWidth, Engine::kStageHeight}); }

void collect(const DisplayObject& o, double alpha, std::vector<MirrorEntry>& out) {
    if (!o.visible()) return;
    alpha *= o.alpha();
    if (alpha <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&o)) {
        if (field->text().empty()) return;
        Rect r = field->stageBounds();
        if (!onStage(r)) return;
        double scale = field->boxHeight() > 0 ? r.height / field->boxHeight() : 1;
        out.push_back({kindOf(field->role()), field->text(), {}, r, field->fontSize() * scale});
    } else if (const auto* button = dynamic_cast<const Button*>(&o)) {
        if (button->label().empty() && button->linkAddress().empty()) return;
        Rect r = button->stageBounds();
        if (!onStage(r)) return;
        double scale = button->frame().height() > 0 ? r.height / button->frame().height() : 1;
        bool link = !button->linkAddress().empty();
        out.push_back({link ? MirrorEntry::Kind::Link : MirrorEntry::Kind::Button, button->label(),
                       button->linkAddress(), r, button->labelField().fontSize() * scale});
    } else if (const auto* container = dynamic_cast<const Container*>(&o)) {
        for (int i = 0; i < container->numChildren(); ++i) collect(*container->childAt(i), alpha, out);
    }
}

const char* kindName(MirrorEntry::Kind kind) {
    switch (kind) {
        case MirrorEntry::Kind::Heading: return "heading";
        case MirrorEntry::Kind::ListItem: return "item";
        case MirrorEntry::Kind::Button: return "button";
        case MirrorEntry::Kind::Link: return "link";
        case MirrorEntry::Kind::Paragraph: break;
    }
    return "paragraph";
}

}  // namespace

std::vector<MirrorEntry> textMirror(const DisplayObject& root) {
    std::vector<MirrorEntry> out;
    collect(root, 1, out);
    return out;
}

nlohmann::json mirrorJson(const std::vector<MirrorEntry>& entries) {
    auto rounded = [](double v) { return std::round(v * 100) / 100; };
    nlohmann::json out = nlohmann::json::array();
    for (const MirrorEntry& e : entries) {
        nlohmann::json j = {{"kind", kindName(e.kind)},     {"text", e.text},
                            {"x", rounded(e.bounds.x)},     {"y", rounded(e.bounds.y)},
                            {"w", rounded(e.bounds.width)}, {"h", rounded(e.bounds.height)},
                            {"size", rounded(e.fontSize)}};
        if (e.kind == MirrorEntry::Kind::Link) j["address"] = e.address;
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace engine
