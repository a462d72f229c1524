// The toast: one line of text that rises, fades and removes itself.
#pragma once

#include <string_view>

#include "engine/draw/NinePatch.h"

namespace drel {

class LLJson;

class LLAlertBar : public NinePatch {
public:
    // Null for an empty text.
    static LLAlertBar* create(std::string_view text);

    // Adds one to the running scene, at that fraction of the window's height.
    static void show(std::string_view text, float heightFraction = 0.7f);

    // Starts decoding its ground, for a toast that comes a moment later.
    static void preparePictures();

    explicit LLAlertBar(std::string_view text);

protected:
    void onEnter() override;
};

namespace LLTools {

// How the game reports errors, refusals and small confirmations. An empty text shows nothing.
void showAlertBar(std::string_view text);

void netErrorAlertBar();

// Congratulates on the union contribution that an answer brings, if it brings any.
void showUnionContributionBar(const LLJson& answer);

}  // namespace LLTools
}  // namespace drel
