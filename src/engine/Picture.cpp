#include "Picture.h"

#include <cmath>

#include "DrawList.h"
#include "Quad.h"

namespace engine {

void Quad::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    draws.drawColor(parentMatrix * transformationMatrix(), w_, h_, corners_, a);
}

Picture::Picture(const Frame& frame) : frame_(&frame) { setName(frame.name); }
Picture::~Picture() = default;

TextField& Picture::setCaption(std::string text, const std::string& fontName, double fontSize, Color color,
                               const Rect& area) {
    caption_ = std::make_unique<TextField>(area.width, area.height, std::move(text), fontName, fontSize, color);
    caption_->setPosition(area.x, area.y);
    caption_->setAlign(HAlign::Center, VAlign::Center);
    caption_->setWrap(false);
    drawAsPart(*caption_);
    showChanged();
    return *caption_;
}

void Picture::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    const Matrix m = parentMatrix * transformationMatrix();
    draws.drawTexture(*frame_->texture, frame_->pixels, m, frame_->width(), frame_->height(), 0xFFFFFF, a);
    if (caption_ && !caption_->text().empty()) caption_->render(draws, m, a);
}

void Picture::forgetChanges() {
    DisplayObject::forgetChanges();
    if (caption_) caption_->forgetChanges();
}

// An empty list throws from at(). The base is built first, so it reads the list before it is
// moved.
MovieClip::MovieClip(std::vector<const Frame*> frames, double fps)
    : Picture(*frames.at(0)), frames_(std::move(frames)), frameDuration_(1.0 / fps) {}

void MovieClip::advanceTime(double seconds) {
    elapsed_ += seconds;
    double total = frameDuration_ * static_cast<double>(frames_.size());
    // Keeping the remainder carries the overshoot into the next round. At 10 fps with 4 frames,
    // 0.95 s becomes 0.15 s, which is frame 1.
    elapsed_ = std::fmod(elapsed_, total);
    int index = static_cast<int>(elapsed_ / frameDuration_ + 1e-9);
    // The small addition above can reach the frame count just before the wrap.
    current_ = std::min(index, numFrames() - 1);
    setFrame(*frames_[static_cast<size_t>(current_)]);
}

void PictureBatch::add(const Frame& frame, double x, double y, double scaleX, double scaleY) {
    items_.push_back({&frame, x, y, scaleX, scaleY});
    showChanged();
}

Rect PictureBatch::localBounds() const {
    Rect r;
    for (const Item& i : items_) r = r.united({i.x, i.y, i.frame->width() * i.scaleX, i.frame->height() * i.scaleY});
    return r;
}

void PictureBatch::render(DrawList& draws, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    Matrix m = parentMatrix * transformationMatrix();
    for (const Item& i : items_) {
        Matrix local{i.scaleX, 0, 0, i.scaleY, i.x, i.y};
        draws.drawTexture(*i.frame->texture, i.frame->pixels, m * local, i.frame->width(), i.frame->height(), 0xFFFFFF,
                          a);
    }
}

}  // namespace engine
