// Labels, pictures and panels, each made and placed in one line. None is ever null: a missing picture shows nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/draw/NinePatch.h"
#include "engine/draw/ProgressBar.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "ui/layout/Palette.h"
#include "ui/layout/Put.h"

namespace drel::ui {

// A text, or a whole number written as one.
struct Text {
    Text(std::string_view text) : value(text) {}
    Text(std::string text) : value(std::move(text)) {}
    Text(const char* text) : value(text ? text : "") {}
    Text(std::integral auto number) : value(std::to_string(number)) {}

    std::string value;
};

// In the game's font, anchored at its centre.
Put<Label> label(const Text& text, float fontSize, Color color = kWhite);

// Gives a label a new text at its own size, shrunk evenly where the text is wider than `width`.
void setTextWithin(Label& label, std::string_view text, float width);

// A file or a loaded frame, anchored at its centre.
Put<Sprite> picture(std::string_view name);

// For a name that came from the server: shows the fallback, or nothing, when the game has no such picture.
Put<Sprite> optionalPicture(std::string_view name, std::string_view fallback = {});

// A picture stretched with its corners kept, anchored at its centre. Without a size it has its own.
Put<NinePatch> panel(std::string_view name, Size size = {});

// A bar that fills from the left.
Put<ProgressBar> progressBar(std::string_view name, float percentage = 0);

// An empty holder, anchored at its bottom left.
Put<Node> group(Size size = {});

// An empty holder as high as the window that covers the 640-wide design, so that its children use design points.
Put<Node> designArea();

}  // namespace drel::ui
