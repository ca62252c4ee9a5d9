#pragma once
// A whole number shown in a text field of the HUD (the score, the best, the clock), formatted
// only when it changes: a steady tick that shows the same number formats nothing.

#include <string>

#include "engine/TextField.h"

class ShownNumber {
public:
    using Format = std::string (*)(long long value);
    ShownNumber(engine::TextField& field, Format format) : field_(&field), format_(format) {}

    void show(long long value) {
        if (shownAny_ && shown_ == value) return;
        shownAny_ = true;
        shown_ = value;
        field_->setText(format_(value));
    }

private:
    engine::TextField* field_;
    Format format_;
    long long shown_ = 0;
    bool shownAny_ = false;  // none yet: the field's text is its first one
};
