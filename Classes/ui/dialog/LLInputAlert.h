// The dialog in which the player types one line and sends it.
#pragma once

#include <functional>
#include <string>

#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class EditBox;
class LLInputAlert;

class LLInputAlertDelegate : public WidgetDelegate {
public:
    // The text is never empty.
    virtual void LLInputAlertConfirmButtonOnTouched(LLInputAlert*, const std::string& /*text*/) {}
    virtual void LLInputAlertDidAppear() {}
    virtual void LLInputAlertDisAppear() {}
};

class LLInputAlert : public LLAlertLayerNew {
public:
    using SendHandler = std::function<void(const std::string& text)>;

    static LLInputAlert* create() { return drel::create<LLInputAlert>(); }

    // Shows one that starts with the text, such as one that didn't go out before, and sends to the owner.
    static LLInputAlert* open(const Owner& owner, std::string_view text, SendHandler handler);

    LLInputAlert();

    void setDelegate(LLInputAlertDelegate* delegate) { delegate_ = delegate; }
    LLInputAlertDelegate* getDelegate() const { return delegate_; }

    // The sent text, for an owner that is no delegate.
    void onSend(const Owner& owner, SendHandler handler) { onSend_ = {owner, std::move(handler)}; }

    void setString(std::string_view text);
    void setTitle(std::string_view text);

    // In characters. The title is rewritten to say so.
    void setMaxLength(int length);

    // Closes without the button sound.
    void closed() { close(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void confirmBtnOnTouched();

    DelegateRef<LLInputAlertDelegate> delegate_;
    OwnedCallback<const std::string&> onSend_;
    RefPtr<EditBox> editBox_;
    RefPtr<Label> title_;
};

}  // namespace drel
