/*
 * Builds a toast, puts it into the running scene and leaves the rest to the toast, whose entering
 * starts the actions that end in its removal. The LLTools functions all pass through showAlertBar,
 * so they share one height and the rule that an empty text shows nothing.
 */
#include "ui/dialog/Toast.h"

#include "core/LLJson.h"
#include "core/data/UiText.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/Scene.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr float kBarWidth = 570;
constexpr float kTextMargin = 15;  // a long text shrinks to end this far inside the bar's rounded ends
constexpr int kTextTag = 100;

// In front of a dialog that opens in the same breath.
constexpr int kToastZ = 10000;

constexpr std::string_view kGround = "alertbar_bg.png";

}  // namespace

LLAlertBar* LLAlertBar::create(std::string_view text) {
    return text.empty() ? nullptr : drel::create<LLAlertBar>(text);
}

void LLAlertBar::show(std::string_view text, float heightFraction) {
    if (LLAlertBar* bar = create(text))
        ui::put(bar).atFraction(0.5, heightFraction).z(kToastZ).in(director().runningScene());
}

void LLAlertBar::preparePictures() { textureCache().prefetch({std::string(kGround)}); }

LLAlertBar::LLAlertBar(std::string_view text) {
    setPicture(kGround);
    setSize({kBarWidth, height()});
    // Lets the fade of the bar take the label with it.
    setCascadesOpacity(true);
    // The text gets 570 - 2 * 15 = 540 points.
    ui::label(text, 24, palette::kValue).fit(kBarWidth - 2 * kTextMargin).tag(kTextTag).centered().in(this);
}

// On screen for 0.3 + 1.4 + 1 = 2.7 seconds; removeSelf has to come last, as it ends the toast.
void LLAlertBar::onEnter() { run(sequence(moveBy(0.3, {0, 50}), delay(1.4), fadeOut(1), removeSelf())); }

void LLTools::showAlertBar(std::string_view text) { LLAlertBar::show(text, 0.66f); }

void LLTools::netErrorAlertBar() { showAlertBar(getUItextForKey("request_error_msg")); }

void LLTools::showUnionContributionBar(const LLJson& answer) {
    if (answer.has("getdevote")) showAlertBar(strf("恭喜大哥获得%d势力贡献", answer["getdevote"].toInt()));
}

}  // namespace drel
