/*
 * Carries out the core's prompts with the widgets of the UI. `toast` acts at once, while the other
 * functions hand back a node that they do not add to a parent themselves. Both kinds of message
 * box go through `makeStillBox`.
 */
#include "core/Prompts.h"

#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/LLWaitingLayer.h"
#include "ui/dialog/Toast.h"

namespace drel::prompts {
namespace {

LLSmallAlertLayer* makeStillBox(const std::string& title, const std::string& text,
                                const std::vector<std::string>& buttons) {
    LLSmallAlertLayer* box = LLSmallAlertLayer::create(title, text, buttons);
    box->setShowAnimation(false);
    return box;
}

}  // namespace

void toast(const std::string& text) { LLTools::showAlertBar(text); }

Node* makeWaitingLayer() { return LLWaitingLayer::create(); }

Node* makeBlockingAlert(const std::string& title, const std::string& text) { return makeStillBox(title, text, {}); }

Node* makeAlert(const std::string& title, const std::string& text, const std::string& button,
                std::function<void()> onButton) {
    LLSmallAlertLayer* box = makeStillBox(title, text, {button});
    // With a single button its index says nothing and is dropped. `onButton` must hold a function,
    // since calling an empty one throws.
    box->onButton(*box, [onButton = std::move(onButton)](int) { onButton(); });
    return box;
}

}  // namespace drel::prompts
