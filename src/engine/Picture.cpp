#include "Picture.h"

#include <cmath>

#include "Quad.h"
#include "sdl/RenderSupport.h"

namespace engine {

void Quad::render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    support.drawColor(parentMatrix * transformationMatrix(), w_, h_, corners_, a);
}

Picture::Picture(const Frame& frame) : frame_(&frame) { setName(frame.name); }

void Picture::render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    support.drawTexture(*frame_->texture, frame_->pixels, parentMatrix * transformationMatrix(), frame_->width(),
                        frame_->height(), 0xFFFFFF, a);
}

MovieClip::MovieClip(std::vector<const Frame*> frames, double fps)
    : Picture(*frames.at(0)), frames_(std::move(frames)), frameDuration_(1.0 / fps) {}

void MovieClip::advanceTime(double seconds) {
    elapsed_ += seconds;
    double total = frameDuration_ * static_cast<double>(frames_.size());
    elapsed_ = std::fmod(elapsed_, total);
    int index = static_cast<int>(elapsed_ / frameDuration_ + 1e-9);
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

void PictureBatch::render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (a <= 0) return;
    Matrix m = parentMatrix * transformationMatrix();
    for (const Item& i : items_) {
        Matrix local{i.scaleX, 0, 0, i.scaleY, i.x, i.y};
        support.drawTexture(*i.frame->texture, i.frame->pixels, m * local, i.frame->width(), i.frame->height(),
                            0xFFFFFF, a);
    }
}

}  // namespace engine
