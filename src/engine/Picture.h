#pragma once
// Pictures of atlas frames: a still picture, a frame animation, and a batch of many pictures
// that draw as one.

#include <vector>

#include "DisplayObject.h"
#include "Juggler.h"
#include "Texture.h"

namespace engine {

// One frame. Its name starts as the frame's name ("giftBtn0000").
class Picture : public DisplayObject {
public:
    explicit Picture(const Frame& frame);
    const Frame& frame() const { return *frame_; }
    void setFrame(const Frame& frame) { change(frame_, &frame); }

    Rect localBounds() const override { return {0, 0, frame_->width(), frame_->height()}; }
    void render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) override;
    const char* automationKind() const override { return "picture"; }

private:
    const Frame* frame_;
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
    void render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) override;

private:
    struct Item {
        const Frame* frame;
        double x, y, scaleX, scaleY;
    };
    std::vector<Item> items_;
};

}  // namespace engine
