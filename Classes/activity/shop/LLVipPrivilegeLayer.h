// What each VIP level brings: its privileges and its gift pack, from the files "vipinfo.plist" and "spree.plist".
#pragma once

#include "engine/io/Plist.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/effect/SheetHold.h"

namespace drel {

class LLScrollView;

class LLVipPrivilegeLayer : public LLAlertLayerNew {
public:
    static LLVipPrivilegeLayer* create() { return drel::create<LLVipPrivilegeLayer>(); }

    LLVipPrivilegeLayer();

    void loadVipPriviegeInfoFromPlist();

    // One level's block; `height` is what it takes in the list.
    Node* createCell(const Plist* privileges, int level, float& height);

    // "银币X150万" for silver, "名字X3" for anything else.
    static std::string rewardCaption(const std::string& name, int count);

private:
    void spreeItemOnTouched(int cardId);

    ui::SheetHold digits_{"ui_num_word"};
    Plist privileges_;
    Plist gifts_;
};

}  // namespace drel
