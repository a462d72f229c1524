// The friends screen: the friend list with the gift of food to all, and the tab that adds friends, by name or from
// the strangers that the server recommends. Both tabs and the popup of a friend work through one friends manager.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "social/friends/LLFriendMgr.h"
#include "ui/layout/TopBar.h"
#include "ui/list/JsonTable.h"

namespace drel {

// One row of either list: a name, a level, the combat power, the last login and a button.
void addPlayerRow(LLTableViewCell& row, const LLJson& entry, std::string_view buttonTitle, TapHandler onTap,
                  float separatorOffset);

class LLFriendLayer : public Layer {
public:
    static LLFriendLayer* create() { return drel::create<LLFriendLayer>(); }

    LLFriendLayer();

    void setManager(LLFriendMgr* manager) { manager_ = manager; }

    // From the top, after a list answer; nothing for a null one.
    void reloadList(const LLJson& answer);
    // The manager's list from the top, whatever its last answer.
    void showManagerList() { show(false); }
    // The manager's list where the list was scrolled.
    void updateState();
    void showOperateLayer(unsigned rid);
    void sendAllBtnOnTouched();

    ui::JsonTable* table() const { return table_; }
    Label* countLabel() const { return count_; }

protected:
    void onExit() override;

private:
    void show(bool keepingOffset);

    RefPtr<LLFriendMgr> manager_;
    RefPtr<Label> count_;
    RefPtr<ui::JsonTable> table_;
};

class LLStrangerLayer : public Layer {
public:
    static LLStrangerLayer* create(LLFriendMgr* manager) {
        return manager ? drel::create<LLStrangerLayer>(manager) : nullptr;
    }

    explicit LLStrangerLayer(LLFriendMgr* manager);

    // The manager's strangers, from the top.
    void reload();
    void refreshBtnOnToucehd();
    void addFriendBtnOnTouched();
    void addFriendByRid(unsigned rid);

    ui::JsonTable* table() const { return table_; }

protected:
    void onExit() override;

private:
    void addSuccess();

    RefPtr<LLFriendMgr> manager_;
    RefPtr<EditBox> input_;
    RefPtr<ui::JsonTable> table_;
};

class LLFriendCtrLayer : public Layer {
public:
    enum Tab { kFriends = 0, kAdding = 1 };

    // Null without a manager.
    static LLFriendCtrLayer* create(LLFriendMgr* manager) {
        return manager ? drel::create<LLFriendCtrLayer>(manager) : nullptr;
    }

    explicit LLFriendCtrLayer(LLFriendMgr* manager);

    void friendTabBtnOnTouched();
    void addTabBtnOnTouched();

    Tab currentTab() const { return tab_; }
    Node* content() const { return content_; }

private:
    void openFriendTab();
    void openAddTab();
    void replaceContent(Node* content);

    RefPtr<LLFriendMgr> manager_;
    RefPtr<ui::Tabs> tabs_;
    RefPtr<Node> content_;
    Tab tab_ = kFriends;
};

}  // namespace drel
