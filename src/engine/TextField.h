#pragma once
// A box of text in a registered font: wraps within its width, aligns horizontally and
// vertically, clips to its box. It renders again only when its text or look changes, when
// the scale it covers on the device changes (unless it is told the one scale to render at),
// or when it is drawn by another renderer (its pixels are kept only on the renderer).

#include <memory>
#include <string>

#include "DisplayObject.h"
#include "Font.h"
#include "TextMirror.h"

namespace engine {

class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextField : public DisplayObject {
public:
    // An empty font name takes the first registered font.
    TextField(double width, double height, std::string text = {}, std::string fontName = {}, double fontSize = 12,
              Color color = 0x000000);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    Color color() const { return color_; }
    // Its pixels are made in its colour: a new colour makes them anew.
    void setColor(Color c);
    void setAlign(HAlign h, VAlign v);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setSize(double width, double height);
    // Wrapping text stays inside its box (lines break at its width, drawing clips to it). A
    // field that does not wrap keeps each line whole and may reach beyond its box.
    void setWrap(bool wrap);
    bool wrap() const { return wrap_; }
    // A text whose own scale is tweened (a pop-up that shrinks as it rises) has its pixels
    // made once at `scale` times its size, the largest it is shown at, and drawn scaled from
    // them, instead of made again at every step of the tween; 0 (the default): made at the
    // size it covers.
    void setRasterScale(double scale);
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }

    Font* font() const;
    // What the text is written on (a bubble, a bar), when that is not simply the stage: its
    // glyphs belong inside that object's picture. Nothing draws differently for it.
    const DisplayObject* container() const { return container_; }
    void setContainer(const DisplayObject* on) { container_ = on; }
    // How it reads as text beside the game (TextMirror.h).
    TextRole role() const { return role_; }
    void setRole(TextRole role) { role_ = role; }
    // Lines as they are drawn.
    TextLayout layout() const;
    // Where the text lies inside the box (may reach beyond the box; drawing clips).
    Rect textBounds() const;

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;
    const char* automationKind() const override { return "text"; }
    std::string automationText() const override { return text_; }

private:
    void invalidate();
    Rect boundsOf(const TextLayout& layout) const;
    std::string text_, fontName_;
    double w_, h_, fontSize_;
    Color color_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool wrap_ = true;
    TextRole role_ = TextRole::Paragraph;
    const DisplayObject* container_ = nullptr;
    std::unique_ptr<Texture> cache_;
    Rect cacheRect_;
    double cacheScale_ = 0;
    double rasterScale_ = 0;
};

}  // namespace engine
