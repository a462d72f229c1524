// The red dot with a count or a letter that tells of something new.
#pragma once

#include <algorithm>

#include "ui/layout/Layout.h"

namespace drel {

class UnreadBadge : public Sprite {
public:
    explicit UnreadBadge(const ui::Text& text) {
        setPicture("unreadnew_frame.png");
        label_ = ui::label("", 20).centered().in(this);
        setText(text);
    }

    void setText(const ui::Text& text) {
        constexpr float kRoom = 28;
        label_->setText(text.value);
        label_->setScale(kRoom / std::max(label_->width(), kRoom));
    }

private:
    RefPtr<Label> label_;
};

}  // namespace drel
