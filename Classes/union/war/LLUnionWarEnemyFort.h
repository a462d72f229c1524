// A stronghold of another union: its garrison post by post, spying out the post in front, and the declaration of war.
#pragma once

#include <functional>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class Label;
class LLCellMenu;

namespace ui {
class SnapStrip;
}

class LLUnionWarEnemyFort : public Layer {
public:
    static constexpr float kStep = 320;

    // Null for an empty or null stronghold. `holdsNone`: the player's union holds no stronghold, and may declare war.
    static LLUnionWarEnemyFort* create(const LLJson& stronghold, bool holdsNone);

    LLUnionWarEnemyFort(const LLJson& stronghold, bool holdsNone);

    void spyBtnOnTouched();
    void declareWarBtnOnTouched();
    void closeBtnOnTouched();
    void requestForSpy(int jobId);
    void requestForDeclareWar();
    void reload(const LLJson& answer);
    void successDelcareWar(const LLJson& answer);

    ui::SnapStrip* strip() const { return strip_; }
    int postInFront() const { return front_; }

private:
    void fillStrip(int selected);
    void showPostInFront();

    Server server_{kNetworkFailureShort};
    int id_ = 0;
    LLJson posts_;
    Rect stripArea_;
    RefPtr<ui::SnapStrip> strip_;
    RefPtr<Label> postName_;
    RefPtr<Label> holder_;
    RefPtr<Label> power_;
    RefPtr<LLCellMenu> spy_;
    RefPtr<Label> price_;
    int front_ = 0;
    int price_value_ = -1;
    int jobId_ = 0;
};

// The question before spying and before declaring war.
class LLUnionWarSpyAlert : public LLAlertLayerNew {
public:
    explicit LLUnionWarSpyAlert(const std::string& question);

    void setConfirmCallBack(std::function<void()> confirm) { confirm_ = std::move(confirm); }
    const std::function<void()>& getConfirmCallBack() const { return confirm_; }
    void confirmBtnOnTouched();

private:
    std::function<void()> confirm_;
};

}  // namespace drel
