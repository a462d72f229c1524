// The outline behind a label.
#pragma once

#include "engine/text/Label.h"

namespace drel::LLLabelWithStroke {

// The label draws the outline itself, so it follows every change of text and place and needs no node of its own.
inline void createStroke(Label* label, float size, Color color) {
    if (label) label->setOutline(size, color);
}

}  // namespace drel::LLLabelWithStroke
