// The first-login dialog in which the player names his role, with a dice for a name drawn from the name lists.
#pragma once

#include <string>

#include "core/net/Server.h"
#include "engine/io/Plist.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class EditBox;
class Label;

class LLSetRoleNameLayer : public LLNotouchLayerColor {
public:
    static LLSetRoleNameLayer* create() { return drel::create<LLSetRoleNameLayer>(); }

    LLSetRoleNameLayer();

    void rollBtnOnTouched();
    // A family name and a given name from the lists; empty when a list is.
    std::string randomName();
    void confirmBtnOnTouched();
    void requestSetRoleName();
    // Refuses a name of other characters than Chinese and Latin letters, and cuts a long one.
    void editBoxEditingDidEnd();

private:
    Server server_{kNetworkFailure};
    Plist familyNames_;
    Plist nameWords_;
    bool listsLoaded_ = false;
    RefPtr<EditBox> nameBox_;
    RefPtr<Label> message_;
};

}  // namespace drel
