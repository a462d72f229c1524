// What the player does to one friend: give him food, leave him a letter, look at his formation, or part with him.
#pragma once

#include <string>

#include "social/friends/LLFriendMgr.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLOperateAlertLayer : public LLAlertLayerNew {
public:
    static LLOperateAlertLayer* create() { return drel::create<LLOperateAlertLayer>(); }

    LLOperateAlertLayer();

    void setFrid(int rid) { rid_ = rid; }
    int getFrid() const { return rid_; }
    void setFriendInfo(const std::string& name, const std::string& level, bool foodGiven);
    void setManager(LLFriendMgr* manager) { manager_ = manager; }

    // Runs as the popup goes, however it goes: the list takes a deletion or a gift in.
    void setUpdateStateFunc(const Owner& owner, TapHandler callback) { setCallfuncO(owner, std::move(callback)); }

    void addProvenderBtnOnTouched();
    void leaveMessageBtnOnTouched();
    void checkCampBtnOnTouched();
    void deleteFriendBtnOnTouched();
    void showFriendCamp(const LLJson& answer);

    const std::string& pendingText() const { return pending_; }

protected:
    void onExit() override;

private:
    void showInputForSendMsg();
    void sendMessage(const std::string& text);

    RefPtr<LLFriendMgr> manager_;
    int rid_ = 0;
    std::string pending_;
    RefPtr<Label> name_;
    RefPtr<Label> level_;
    RefPtr<LLCellMenu> giveFood_;
};

}  // namespace drel
