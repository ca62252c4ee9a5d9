#include "TextField.h"

#include <cmath>

#include "DrawList.h"
#include "Texture.h"

namespace engine {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize, Color color)
    : text_(std::move(text)),
      fontName_(std::move(fontName)),
      w_(width),
      h_(height),
      fontSize_(fontSize),
      color_(rgb24(color)) {}

TextField::~TextField() = default;

void TextField::invalidate() {
    cache_.reset();
    showChanged();
}

void TextField::setText(std::string text) {
    // Setting the same text every frame costs no new rendering.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFontSize(double size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    invalidate();
}

void TextField::setAlign(HAlign h, VAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h, vAlign_ = v;
    invalidate();
}

void TextField::setSize(double width, double height) {
    if (width == w_ && height == h_) return;
    w_ = width, h_ = height;
    invalidate();
}

void TextField::setWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    invalidate();
}

// The result may be null; layout then gives an empty layout and render draws nothing.
Font* TextField::font() const { return fontName_.empty() ? Font::find({}) : Font::find(fontName_); }

TextLayout TextField::layout() const {
    Font* f = font();
    return f ? f->layout(text_, fontSize_, wrap_ ? w_ : 0) : TextLayout{};
}

namespace {
// A line wider than its box gets a negative offset: 140 in a box of 100 starts at -20 centred and
// at -40 right aligned.
double lineOffset(HAlign a, double box, double line) {
    return a == HAlign::Left ? 0 : a == HAlign::Center ? (box - line) / 2 : box - line;
}
double blockOffset(VAlign a, double box, double block) {
    return a == VAlign::Top ? 0 : a == VAlign::Center ? (box - block) / 2 : box - block;
}

}  // namespace

Rect TextField::textBounds() const {
    TextLayout l = layout();
    // The widest line starts furthest left: centred lines of 120 and 80 in a box of 200 start at
    // 40 and 60, giving 40.
    double left = w_;
    for (double lw : l.lineWidths) left = std::min(left, lineOffset(hAlign_, w_, lw));
    if (l.lineWidths.empty()) left = 0;
    return {left, blockOffset(vAlign_, h_, l.height), l.width, l.height};
}

void TextField::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    Font* f = font();
    if (a <= 0 || text_.empty() || !f) return;
    // Render at the size the text covers on the device: the stage scale times this field's own scale.
    Matrix m = parentMatrix * transformationMatrix();
    Matrix dev = draws.stageToDevice() * m;
    double scale = std::max(0.25, std::sqrt(std::abs(dev.a * dev.d - dev.b * dev.c)));
    scale = std::round(scale * 64) / 64;  // fine steps: crisp at any fit, and a scale tween re-renders rarely
    // Its pixels go once uploaded: a new renderer (or a lost context) needs them made again.
    if (!cache_ || cacheScale_ != scale || !draws.canDraw(*cache_)) {
        TextLayout l = layout();
        Rect tb = textBounds();
        // Glyphs reach a little beyond their line boxes (descenders, accents).
        double overhang = l.lineHeight * 0.25;
        Rect clip{tb.x - overhang, tb.y - overhang, tb.width + 2 * overhang, tb.height + 2 * overhang};
        if (wrap_) {
            Rect inside{std::max(0.0, clip.x), std::max(0.0, clip.y), 0, 0};
            inside.width = std::min(w_, clip.right()) - inside.x;
            inside.height = std::min(h_, clip.bottom()) - inside.y;
            clip = inside;
        }
        cache_.reset();
        cacheScale_ = scale;
        if (clip.width <= 0 || clip.height <= 0) return;
        int pw = static_cast<int>(std::ceil(clip.width * scale)), ph = static_cast<int>(std::ceil(clip.height * scale));
        int pixelSize = static_cast<int>(std::lround(fontSize_ * scale));
        double glyphTop = f->glyphOffset(fontSize_);
        std::vector<PlacedLine> placed;
        for (size_t i = 0; i < l.lines.size(); ++i) {
            double lx = lineOffset(hAlign_, w_, l.lineWidths[i]) - clip.x;
            double ly = tb.y + l.lineHeight * static_cast<double>(i) + glyphTop - clip.y;
            placed.push_back(
                {&l.lines[i], static_cast<int>(std::lround(lx * scale)), static_cast<int>(std::lround(ly * scale))});
        }
        cache_ = renderText(*f, pixelSize, placed, pw, ph, scale);
        cacheRect_ = clip;
    }
    if (!cache_) return;
    Matrix at = m * Matrix{1, 0, 0, 1, cacheRect_.x, cacheRect_.y};
    PixelRect src{0, 0, cache_->pixelWidth(), cache_->pixelHeight()};
    draws.drawTexture(*cache_, src, at, cache_->width(), cache_->height(), color_, a);
}

}  // namespace engine
