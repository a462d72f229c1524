// The settings: music and effects, the bulletin, invitation and gift codes, help, feedback and switching the account;
// and the dialogs that belong to them.
#pragma once

#include <string>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class EditBox;
class LLCellMenu;
class LLScrollView;

class LLGameSettingLayer : public Layer {
public:
    static LLGameSettingLayer* create() { return drel::create<LLGameSettingLayer>(); }

    LLGameSettingLayer();

    // The player's last feedback comes back into the dialog after it failed.
    void showInputAlert();
    void requestForSendSuggest();
    void requstForInvitationInfo();

protected:
    void onExit() override;

private:
    struct Row;

    void addRow(const Row& row, int index);
    void bgmBtnOnTouched(LLCellMenu& button);
    void effectBtnOnTouched(LLCellMenu& button);
    void changeAccountBtnOnTouched();

    Server server_{kNetworkFailure};
    std::string feedback_;
    RefPtr<LLScrollView> rows_;
    RefPtr<Node> musicOff_;
    RefPtr<Node> effectsOff_;
};

// The gift code. The dialog stays open after every answer, for the next code.
class LLCdkeySpreeAlert : public LLAlertLayerNew {
public:
    static LLCdkeySpreeAlert* create() { return drel::create<LLCdkeySpreeAlert>(); }

    LLCdkeySpreeAlert();

    void requestForGetSpree();

private:
    Server server_{kNetworkFailureNoComma};
    RefPtr<EditBox> code_;
};

// The questions and answers of "Q&A.plist".
class LLQuestionAlert : public LLAlertLayerNew {
public:
    static LLQuestionAlert* create() { return drel::create<LLQuestionAlert>(); }

    LLQuestionAlert();
};

// The invitation code the player has entered, or a field to enter one; the player's own, and what it has brought.
class LLInvitationCodeAlert : public LLAlertLayerNew {
public:
    // From the "inviteinfo" answer.
    static LLInvitationCodeAlert* create(const LLJson& answer) { return drel::create<LLInvitationCodeAlert>(answer); }

    explicit LLInvitationCodeAlert(const LLJson& answer);

    void requestForInputCode(const std::string& code);

private:
    void createRewardLabel(int level, const LLJson& progress, float y);

    Server server_;
    RefPtr<EditBox> code_;
};

}  // namespace drel
