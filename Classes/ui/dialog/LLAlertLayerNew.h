// The base of the game's dialogs: a framed panel over a dimmed window.
#pragma once

#include "ui/button/Buttons.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

// The frame exists once this constructor has run; a dialog puts its content in it.
class LLAlertLayerNew : public LLNotouchLayerColor {
public:
    static constexpr int kLightDimming = 100;
    static constexpr int kDarkDimming = 200;

    // The frame is centred in the window, or on the given point.
    explicit LLAlertLayerNew(Size frameSize = {600, 900});
    LLAlertLayerNew(Size frameSize, Point centre);

    NinePatch* frame() const { return frame_; }

    // Starts decoding the frame and the cross, for a dialog that opens a moment later.
    static void preparePictures();

    // Runs when the dialog leaves the stage, however it is closed, unless the owner has gone by then.
    void setCallfuncO(const Owner& owner, TapHandler callback) { onClosed_ = {owner, std::move(callback)}; }
    void clearCallfuncO() { onClosed_ = {}; }
    const OwnedCallback<>& getCallfuncO() const { return onClosed_; }

    // Plays the button sound and closes.
    virtual void closeBtnOnTouched();
    void close() { removeFromParent(); }

    // Outlined, with its middle that far below the frame's top.
    Label* addTitle(const ui::Text& text, float fontSize = 30, Color color = palette::kValue, float fromTop = 50);
    Sprite* addTitlePicture(std::string_view picture, float fromTop = 50);

    // The cross, with its middle that far from the frame's top right corner. It calls `closeBtnOnTouched`.
    LLCellMenu* addCloseButton(float fromRight = 50, float fromTop = 40);

    // A standard button that calls `closeBtnOnTouched`, for the dialog to place.
    ui::Put<LLCellMenu> dismissButton(std::string_view title, float fontSize = LLCellMenu::kStandardFontSize,
                                      Size size = LLCellMenu::kStandardSize);

protected:
    void onExit() override;

private:
    RefPtr<NinePatch> frame_;
    OwnedCallback<> onClosed_;
};

}  // namespace drel
