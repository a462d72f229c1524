// One page of the dungeon screen: the dungeons of one activity as an accordion, each with its food, fights left, a
// countdown to its opening or closing and its challenge button, and a last row with the activity's description.
#pragma once

#include <string>

#include "core/net/Server.h"
#include "ui/dialog/LLSmallAlertMgr.h"
#include "ui/list/LLDetailTableView.h"

namespace drel {

class Label;
class LLCellMenu;
class LLTimeTaskLayer;

// "1天", "3小时" or "12分钟" for a dungeon's "time", whose sign is ignored.
std::string dungeonCountdownText(int seconds);

// What the dungeon screen asks of a page.
class LLDungeonsLayer : public Layer {
public:
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }

    // Takes the cached list again, and tells whether a countdown has run out.
    virtual bool refresh() { return false; }

    // The cached "content" of the page's activity; `list` stays as it is without a cache.
    void findContentValueByType(LLJson& list) const;

private:
    int type_ = 0;
};

class LLTimeTaskCell : public LLDetailTableViewCell {
public:
    static constexpr float kTitleHeight = 125;
    static constexpr float kDescHeight = 140;

    explicit LLTimeTaskCell(LLTimeTaskLayer* page);

    LLTimeTaskLayer* getTargetLayer() const { return page_; }
    void setTargetLayer(LLTimeTaskLayer* page) { page_ = page; }

    // A null or empty record changes nothing.
    void reloadTitle(const LLJson& dungeon);
    void reloadDetail(const LLJson& dungeon);

    LLCellMenu* challengeButton() const { return challenge_; }

protected:
    void addDescSprite() override;
    void removeDescSprite() override;

private:
    void fightBtnOnTouched();

    WeakRef<LLTimeTaskLayer> page_;
    RefPtr<LLCellMenu> challenge_;
    RefPtr<Label> name_;
    float nameRoom_ = 0;
    RefPtr<Label> food_;
    RefPtr<Label> fights_;
    RefPtr<Label> caption_;
    RefPtr<Label> countdown_;
    RefPtr<Node> panel_;
    RefPtr<Label> description_;
    RefPtr<Label> rewards_;
    std::string descriptionText_ = "未能读取关卡描述";
    std::string rewardsText_ = "读取失败";
};

class LLTimeTaskLayer : public LLDungeonsLayer, private LLDetailTableViewDelegate, private LLDetailTableViewDataSource {
public:
    static LLTimeTaskLayer* create() { return drel::create<LLTimeTaskLayer>(); }

    LLTimeTaskLayer();

    const std::string& getDesc() const { return desc_; }
    void setDesc(std::string desc) { desc_ = std::move(desc); }

    // Builds the rows afresh and shows the top.
    void loadData(const LLJson& list);

    bool refresh() override;
    void challengeBtnClicked(int dungeonId);

    LLDetailTableView* list() const { return list_; }

private:
    void tableCellTouched(LLDetailTableView* list, LLDetailTableViewCell* cell) override;
    Size cellSizeForTable(LLDetailTableView* list, int index) override;
    LLDetailTableViewCell* tableCellAtIndex(LLDetailTableView* list, int index) override;
    int numberOfCellsInTableView(LLDetailTableView* list) override;

    void startBattle(const LLJson& answer);

    std::string desc_;
    LLJson dungeons_;
    RefPtr<LLDetailTableView> list_;
    LLSmallAlertMgr prompts_;
    Server server_{kNetworkFailure};
};

}  // namespace drel
