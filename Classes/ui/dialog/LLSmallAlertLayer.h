// The message box: a title, a text and a row of buttons, any of which closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLSmallAlertLayer;

class LLSmallAlertLayerDelegate : public WidgetDelegate {
public:
    // The box is still on stage, and its tag tells it from the owner's other boxes.
    virtual void LLAlertLayerButtonOnTouched(LLSmallAlertLayer* alert, int buttonIndex) = 0;
};

class LLSmallAlertLayer : public LLAlertLayerNew {
public:
    using OptionalText = std::optional<std::string_view>;

    static LLSmallAlertLayer* create(OptionalText title, OptionalText text, const std::vector<std::string>& buttons);

    LLSmallAlertLayer(OptionalText title, OptionalText text, const std::vector<std::string>& buttons);

    void setDelegate(LLSmallAlertLayerDelegate* delegate) { delegate_ = delegate; }
    LLSmallAlertLayerDelegate* getDelegate() const { return delegate_; }

    // The same news as the delegate gets, as a function.
    void onButton(const Owner& owner, std::function<void(int index)> handler) {
        onButton_ = {owner, std::move(handler)};
    }

    // Ignored by a box that was made without a text.
    void setString(std::string_view text);

    void setShowAnimation(bool shows) { showAnimation_ = shows; }
    bool getShowAnimation() const { return showAnimation_; }

    // Lays the buttons out in that many rows, and shortens the text to make room.
    void setBtnColumn(int rows);

protected:
    void onEnter() override;
    virtual void runAnimation();

private:
    void placeButtons(int perRow, int rows, float bottomMargin);
    void buttonOnTouched(int index);

    DelegateRef<LLSmallAlertLayerDelegate> delegate_;
    OwnedCallback<int> onButton_;
    std::vector<RefPtr<LLCellMenu>> buttons_;
    RefPtr<Label> text_;
    bool showAnimation_ = true;
};

namespace ui {

inline constexpr std::string_view kKindReminder = "温馨提示";

// One button of a message box; without a handler it only closes the box.
struct Choice {
    std::string title;
    TapHandler onChosen = {};
};

// Shows a box. Its handlers run only while the owner exists.
LLSmallAlertLayer* messageBox(const Owner& owner, std::string_view title, std::string_view text,
                              std::vector<Choice> choices);

}  // namespace ui
}  // namespace drel
