#pragma once
// Pictures of atlas frames: a still picture, a frame animation, and a batch of many pictures
// that draw as one.

#include <memory>
#include <string>
#include <vector>

#include "DisplayObject.h"
#include "Juggler.h"
#include "TextField.h"
#include "Texture.h"

namespace engine {

// One frame. Its name starts as the frame's name ("giftBtn0000").
class Picture : public DisplayObject {
public:
    explicit Picture(const Frame& frame);
    ~Picture() override;
    const Frame& frame() const { return *frame_; }
    void setFrame(const Frame& frame) { change(frame_, &frame); }

    // Words that belong to the picture (a badge's, a panel's), drawn over it in `area` of its
    // frame, centred, so that they can be translated: they move, scale and fade with it and,
    // like its drawing, name nothing to the automation. The field is the picture's.
    TextField& setCaption(std::string text, const std::string& fontName, double fontSize, Color color,
                          const Rect& area);
    TextField* caption() const { return caption_.get(); }

    Rect localBounds() const override { return {0, 0, frame_->width(), frame_->height()}; }
    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;
    void forgetChanges() override;
    const char* automationKind() const override { return "picture"; }

private:
    const Frame* frame_;
    std::unique_ptr<TextField> caption_;
};

// A looping frame animation at a fixed rate. It advances only while added to a juggler.
class MovieClip : public Picture, public Animatable {
public:
    MovieClip(std::vector<const Frame*> frames, double fps);
    void advanceTime(double seconds) override;
    int currentFrame() const { return current_; }
    int numFrames() const { return static_cast<int>(frames_.size()); }

private:
    std::vector<const Frame*> frames_;
    double frameDuration_;
    double elapsed_ = 0;
    int current_ = 0;
};

// Many pictures drawn in one go, in the order added, without a display object each.
class PictureBatch : public DisplayObject {
public:
    void add(const Frame& frame, double x, double y, double scaleX = 1, double scaleY = 1);
    int size() const { return static_cast<int>(items_.size()); }

    Rect localBounds() const override;
    void render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) override;

private:
    struct Item {
        const Frame* frame;
        double x, y, scaleX, scaleY;
    };
    std::vector<Item> items_;
};

}  // namespace engine
