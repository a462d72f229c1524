// A one-line text field: a tap gives it the focus, and the host's keyboard types into it.
#pragma once

#include <limits>
#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/ControlButton.h"

namespace drel {

// Editing ends with the return key, the back key, a touch elsewhere or leaving the stage.
// A box that is high enough wraps its line; any other scrolls it sideways.
class EditBox : public ControlButton, private TextReceiver {
public:
    // The background may be null.
    static EditBox* create(Size size, Node* background);

    EditBox(Size size, Node* background);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    void setFont(std::string_view font, float fontSize);
    void setTextColor(Color color);
    void setPlaceholder(std::string_view placeholder);
    // Grey unless told otherwise.
    void setPlaceholderColor(Color color);

    // In characters; what is typed beyond it is dropped.
    void setMaxLength(int length);

    // A number or phone keyboard takes only digits; a password shows as dots.
    void setKeyboard(KeyboardKind kind);

    void setSize(Size size) override;

    void onTextChanged(std::function<void()> handler) { textChanged_ = std::move(handler); }
    void onReturn(std::function<void()> handler) { returned_ = std::move(handler); }
    void onEditingEnded(std::function<void()> handler) { editingEnded_ = std::move(handler); }

    bool isEditing() const { return editing_; }
    void beginEditing();
    void endEditing();

private:
    void report(Event event) override;
    void onExit() override;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void setComposition(std::string_view text) override;
    void submit() override;
    void focusLost() override;

    bool accepts(char32_t character) const;
    void edit(std::string text);
    std::string displayedText() const;
    void refresh();

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Color textColor_;
    Color placeholderColor_{166, 166, 166};
    std::size_t maxLength_ = std::numeric_limits<std::size_t>::max();
    KeyboardKind keyboard_ = KeyboardKind::text;
    bool editing_ = false;

    Node* field_;
    Label* label_;
    Node* caret_;
    Layer* watcher_;

    std::function<void()> textChanged_;
    std::function<void()> returned_;
    std::function<void()> editingEnded_;
};

}  // namespace drel
