// The bind-phone gift: the page that offers to bind a number, or shows the bound one, and the dialog that binds it.
#pragma once

#include <optional>
#include <string>

#include "activity/centre/LLActivity.h"
#include "engine/widgets/EditBox.h"
#include "ui/button/LLCellMenu.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLBindPhoneAlert : public LLAlertLayerNew {
public:
    static LLBindPhoneAlert* create() { return drel::create<LLBindPhoneAlert>(); }

    LLBindPhoneAlert();

    // Runs with the bound number after a bind, and once more (with the same number, or null without a bind) when the
    // dialog leaves the scene.
    void setBindCallback(const Owner& owner, std::function<void(const std::string* number)> callback);

    void bindBtnOnTouched();
    void requestForBind(const std::string& number);

    // The input checks, in order; empty when the two entries may be sent.
    static std::string refusalFor(const std::string& first, const std::string& second);

private:
    Server server_;
    RefPtr<EditBox> first_;
    RefPtr<EditBox> second_;
    std::optional<std::string> bound_;
};

class LLActivity_15 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void bindBtnOnTouched();
    void rechargeBtnOnTouched();
    void bindSuccess(const std::string* number);

private:
    RefPtr<LLCellMenu> bind_;
    RefPtr<LLCellMenu> recharge_;
    RefPtr<Node> numberFrame_;
    RefPtr<Label> number_;
    RefPtr<Label> time_;
    RefPtr<Label> description_;
};

}  // namespace drel
