// What the toolkit's dialogs ask of the layers above them. The app fills it in where it wires the features together.
#pragma once

#include <functional>

#include "model/card/CardKinds.h"

namespace drel::ui {

struct HubLink {
    // Pushes the chooser of generals to decompose. The generals' bag has been loaded.
    std::function<void()> chooseRolesToDecompose = [] {};

    // Pushes the chooser of equipment to decompose, with these cards to choose from, or with none preset.
    std::function<void(const CardArray& cards)> chooseEquipToDecompose = [](const CardArray&) {};

    std::function<void()> openGuardianBeasts = [] {};
    std::function<void()> openGeneralList = [] {};

    // Shows a card's detail popup, without the buttons that change the card, with the player's formation.
    std::function<void(LLBaseCardData* card)> showCardDetail = [](LLBaseCardData*) {};

    // Gives the new-player guide the chance to run its next step.
    std::function<void()> runGuide = [] {};
};

HubLink& hubLink();

}  // namespace drel::ui
