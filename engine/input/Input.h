// Where a host delivers touches, keys, typed text and accelerometer samples.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/TouchDispatcher.h"

namespace drel {

enum class KeyboardKind { text, number, phone, password };

// What the host needs in order to show a keyboard or place an input method.
struct KeyboardRequest {
    KeyboardKind kind = KeyboardKind::text;
    Rect field;  // in design points
};

// A field that can hold the text focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;

    // What an input method is still composing; it replaces the last such text.
    virtual void setComposition(std::string_view text) = 0;

    // The player pressed the return key. The focus is lost right after.
    virtual void submit() = 0;
    virtual void focusLost() = 0;
};

class Input {
public:
    // For the host.

    TouchDispatcher& touches() { return touches_; }

    // Ends text entry when there is any, and goes to a layer otherwise.
    void backKey();
    void accelerated(const Acceleration& acceleration);

    // These do nothing while no field has the focus.
    void typed(std::string_view text);
    void composing(std::string_view text);
    void backspace();
    void returnKey();
    bool hasTextFocus() const { return focus_ != nullptr; }

    // Called with a request when the keyboard should show, and with none when it should go.
    using KeyboardHandler = std::function<void(const std::optional<KeyboardRequest>&)>;
    void setKeyboardHandler(KeyboardHandler handler) { keyboardHandler_ = std::move(handler); }

    // For the engine.

    void listenForBackKey(Layer& layer, bool listening);
    void listenForAcceleration(Layer& layer, bool listening);

    // A receiver gives the focus up before it leaves the stage.
    void focus(TextReceiver& receiver, const KeyboardRequest& request);
    void dropFocus();

    void reset();

private:
    TouchDispatcher touches_;
    std::vector<Layer*> backKeyListeners_;
    std::vector<Layer*> accelerationListeners_;
    TextReceiver* focus_ = nullptr;
    KeyboardHandler keyboardHandler_;
};

Input& input();

}  // namespace drel
