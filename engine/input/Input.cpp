/*
 * Passes the host's keys, text and accelerometer samples to whoever should have them. Text goes to
 * the one receiver with the focus; the back key ends that focus, or else goes to the layer that
 * began listening last. Focus changes also tell the keyboard handler. Receivers and layers are
 * held as plain pointers, so they must withdraw before they go.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Lasting.h"
#include "engine/scene/Layer.h"

namespace drel {
namespace {

bool isAmong(const std::vector<Layer*>& layers, const Layer* layer) { return std::ranges::count(layers, layer) > 0; }

void setMembership(std::vector<Layer*>& layers, Layer& layer, bool member) {
    if (!member) {
        // Adding a layer twice keeps its first place, which matters for the back key.
        std::erase(layers, &layer);
    } else if (!isAmong(layers, &layer)) {
        layers.push_back(&layer);
    }
}

}  // namespace

Input& input() { return lasting<Input>(); }

void Input::backKey() {
    if (focus_) return dropFocus();
    if (!backKeyListeners_.empty()) backKeyListeners_.back()->onBackKey();
}

void Input::accelerated(const Acceleration& acceleration) {
    // Handlers may change the list, so the loop runs over a copy and skips layers that have left
    // meanwhile.
    for (Layer* layer : std::vector(accelerationListeners_)) {
        if (isAmong(accelerationListeners_, layer)) layer->onAcceleration(acceleration);
    }
}

void Input::typed(std::string_view text) {
    if (focus_) focus_->insertText(text);
}

void Input::composing(std::string_view text) {
    if (focus_) focus_->setComposition(text);
}

void Input::backspace() {
    if (focus_) focus_->deleteBackward();
}

void Input::returnKey() {
    TextReceiver* receiver = focus_;
    if (!receiver) return;
    receiver->submit();
    // submit may have dropped the focus or given it to another field, which must then keep it.
    if (focus_ == receiver) dropFocus();
}

void Input::listenForBackKey(Layer& layer, bool listening) { setMembership(backKeyListeners_, layer, listening); }

void Input::listenForAcceleration(Layer& layer, bool listening) {
    setMembership(accelerationListeners_, layer, listening);
}

void Input::focus(TextReceiver& receiver, const KeyboardRequest& request) {
    // The old receiver hears of its loss before the new one takes over; asking again for the same
    // one only sends a new request.
    if (focus_ != &receiver) dropFocus();
    focus_ = &receiver;
    if (keyboardHandler_) keyboardHandler_(request);
}

void Input::dropFocus() {
    // Cleared before the callbacks, so a nested call finds no focus and returns.
    TextReceiver* receiver = std::exchange(focus_, nullptr);
    if (!receiver) return;
    if (keyboardHandler_) keyboardHandler_(std::nullopt);
    receiver->focusLost();
}

void Input::reset() {
    touches_.cancelAll();
    dropFocus();
}

}  // namespace drel
