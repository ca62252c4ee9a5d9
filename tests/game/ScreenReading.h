#pragma once
// Reading the stage as a family does: every text on it as drawn, where its glyphs' ink lies,
// what it is written on, and what stands behind it. Each piece is drawn alone with the
// software renderer into a 1024 × 768 picture of the stage.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Picture.h"
#include "engine/TextField.h"
#include "engine/sdl/RenderSupport.h"

namespace reading {

constexpr int kW = 1024, kH = 768;

// One drawing of the stage: premultiplied-free ARGB, alpha 0 where nothing was drawn.
struct Raster {
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(static_cast<size_t>(kW * kH), 0);
    std::uint32_t at(int x, int y) const { return px[static_cast<size_t>(y * kW + x)]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

class Camera {
public:
    Camera() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = engine::Renderer::into(surface_);
    }
    ~Camera() {
        renderer_.reset();  // before the surface it draws into
        SDL_FreeSurface(surface_);
    }
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Whatever `draw` draws, on a transparent stage.
    Raster take(const std::function<void(engine::RenderSupport&)>& draw) {
        SDL_FillRect(surface_, nullptr, 0);
        engine::RenderSupport support(*renderer_, engine::Matrix{}, 1);
        draw(support);
        support.flush();
        SDL_RenderPresent(renderer_->get());
        Raster r;
        for (int y = 0; y < kH; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            std::copy(row, row + kW, r.px.begin() + y * kW);
        }
        return r;
    }
    // One object alone, where it stands on the stage, at full opacity.
    Raster alone(engine::DisplayObject& o) {
        engine::Matrix parent = o.parent() ? o.parent()->transformTo(nullptr) : engine::Matrix{};
        return take([&](engine::RenderSupport& s) { s.draw(o, parent, 1); });
    }

private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
};

// A text as the stage shows it: a text field, or a button's label.
struct Writing {
    std::string where;                                 // "Screen / field"
    engine::TextField* field = nullptr;                // what draws the glyphs
    engine::DisplayObject* shown = nullptr;            // the field, or the button that carries it
    engine::Matrix parentToStage;                      // the field's parent coordinates on the stage
    double alpha = 1;                                  // its opacity with its parents'
    const engine::DisplayObject* container = nullptr;  // the button, the declared container, or none
};

inline double opacity(const engine::DisplayObject& o) {
    double a = 1;
    for (const engine::DisplayObject* p = &o; p; p = p->parent()) a *= p->alpha();
    return a;
}

// Every text drawn in `o` now (visible, not transparent, not empty), in drawing order, and
// every button shown; `screen` names where they stand.
inline void collect(engine::DisplayObject& o, const std::string& screen, std::vector<Writing>& out,
                    std::vector<engine::Button*>& buttons) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* c = dynamic_cast<engine::Container*>(&o)) {
        for (engine::DisplayObject* child : c->children()) collect(*child, screen, out, buttons);
        return;
    }
    double a = opacity(o);
    if (a < 0.05) return;
    std::string name = o.name().empty() ? std::string("(unnamed)") : o.name();
    if (auto* t = dynamic_cast<engine::TextField*>(&o)) {
        if (t->text().find_first_not_of(" \n") == std::string::npos) return;
        out.push_back({screen + " / " + name, t, t, t->parent()->transformTo(nullptr), a, t->container()});
    } else if (auto* b = dynamic_cast<engine::Button*>(&o)) {
        buttons.push_back(b);
        if (b->label().find_first_not_of(" \n") == std::string::npos) return;
        out.push_back(
            {screen + " / " + name + " \"" + b->label() + "\"", &b->labelField(), b, b->transformTo(nullptr), a, b});
    } else if (auto* p = dynamic_cast<engine::Picture*>(&o); p && p->caption()) {
        // The words of a picture's art, written on the picture.
        if (p->caption()->text().find_first_not_of(" \n") == std::string::npos) return;
        out.push_back({screen + " / " + name + " \"" + p->caption()->text() + "\"", p->caption(), p,
                       p->transformTo(nullptr), a, p});
    }
}

// Hides every writing while `fn` runs (fields made invisible, labels and captions emptied),
// then restores them.
inline void withoutWritings(std::vector<Writing>& ws, const std::function<void()>& fn) {
    std::vector<std::string> texts;
    for (Writing& w : ws) {
        if (w.shown != w.field) {
            texts.push_back(w.field->text());
            w.field->setText("");
        } else {
            w.shown->setVisible(false);
        }
    }
    fn();
    size_t k = 0;
    for (Writing& w : ws) {
        if (w.shown != w.field)
            w.field->setText(texts[k++]);
        else
            w.shown->setVisible(true);
    }
}

// The glyphs as laid out, drawn without the clipping of the field's box: the same lines,
// forced by line breaks, in a field that does not wrap and so does not clip.
inline Raster unclippedInk(Camera& camera, const Writing& w) {
    const engine::TextField& f = *w.field;
    std::string lines;
    std::vector<std::string> laid = f.layout().lines;
    for (size_t i = 0; i < laid.size(); ++i) lines += (i ? "\n" : "") + laid[i];
    engine::TextField copy(f.boxWidth(), f.boxHeight(), lines, f.font()->name(), f.fontSize(), f.color());
    copy.setAlign(f.hAlign(), f.vAlign());
    copy.setWrap(false);
    copy.setPosition(f.x(), f.y());
    copy.setScale(f.scaleX(), f.scaleY());
    copy.setPivot(f.pivotX(), f.pivotY());
    copy.setRotation(f.rotation());
    return camera.take([&](engine::RenderSupport& s) { s.draw(copy, w.parentToStage, 1); });
}

inline Raster inkAsDrawn(Camera& camera, const Writing& w) {
    return camera.take([&](engine::RenderSupport& s) { s.draw(*w.field, w.parentToStage, 1); });
}

// WCAG relative luminance and contrast.
inline double channel(int c8) {
    double c = c8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double luminance(std::uint32_t rgb) {
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}
inline double contrast(std::uint32_t a, std::uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline std::uint32_t blend(std::uint32_t top, std::uint32_t under, double alpha) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        double v = ((top >> shift) & 0xFF) * alpha + ((under >> shift) & 0xFF) * (1 - alpha);
        out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

// The size the text has on the stage, in stage pixels.
inline double stageSize(const Writing& w) {
    engine::Matrix m = w.parentToStage * w.field->transformationMatrix();
    return w.field->fontSize() * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

}  // namespace reading
