// A box that each tap ticks or clears.
#pragma once

#include "engine/widgets/ControlButton.h"

namespace drel {

class CheckBox : public ControlButton {
public:
    static CheckBox* create(std::string_view clearPicture, std::string_view tickedPicture, bool ticked = false);

    CheckBox(std::string_view clearPicture, std::string_view tickedPicture, bool ticked);

    bool isTicked() const { return ticked_; }
    void setTicked(bool ticked);

    // Called when the player changes it, not for `setTicked`.
    void onChange(std::function<void(bool ticked)> handler);

private:
    Node* tick_;
    bool ticked_ = false;
};

}  // namespace drel
