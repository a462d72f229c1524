// The page that explains friend invitations: a gift for entering a friend's code, gold for the first recharge of each
// friend invited, and the list of those invited. It has no data of its own yet, so what it shows stands still.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLInvitedFriendLayer : public LLAlertLayerNew {
public:
    static constexpr int kRows = 16;

    static LLInvitedFriendLayer* create() { return drel::create<LLInvitedFriendLayer>(); }

    LLInvitedFriendLayer();
};

class LLFriendInviteLayer : public Layer {
public:
    static LLFriendInviteLayer* create() { return drel::create<LLFriendInviteLayer>(); }

    LLFriendInviteLayer();

    void returnBtnOnTouched();
    void lookInviteBtnOnTouched();
};

}  // namespace drel
