// One chapter's stages as an accordion, and a row for its three-star reward until that is claimed. A stage row starts
// a fight or a sweep; the same screen serves normal and elite chapters.
#pragma once

#include <optional>

#include "campaign/story/CampaignKind.h"
#include "ui/dialog/LLSmallAlertMgr.h"
#include "ui/effect/SheetHold.h"
#include "ui/list/LLDetailTableView.h"

namespace drel {

class Label;

class LLSubTaskCell : public LLDetailTableViewCell {
public:
    using Handler = std::function<void(int stageId)>;

    LLSubTaskCell(const Stage& stage, const CampaignKind& kind, Handler onFight, Handler onSweep);

    int stageId() const { return stage_.id; }

    // Takes the stage's new counts.
    void reloadValue(const Stage& stage);
    void updateCount(int fightsUsed);

protected:
    void addDescSprite() override;
    void removeDescSprite() override;

private:
    void addTitle(const CampaignKind& kind, Handler onFight, Handler onSweep);

    Stage stage_;
    RefPtr<Label> left_;
    RefPtr<Label> allowed_;
    RefPtr<Node> description_;
};

// Never opens.
class LLSubTaskRewardCell : public LLDetailTableViewCell {
public:
    LLSubTaskRewardCell(const ChapterReward& reward, const CampaignKind& kind, std::function<void()> onClaim);

    void showDescLayer() override {}
};

class LLSubTaskLayer : public Layer, private LLDetailTableViewDataSource {
public:
    // Null for a type that is no campaign's.
    static LLSubTaskLayer* create(const Chapter& chapter, int type);

    LLSubTaskLayer(const Chapter& chapter, const CampaignKind& kind);

    LLDetailTableView* list() const { return list_; }

    // The row opened on entry: the last stage fought, or else the next one, or else the first short of three stars.
    // Null while the guide runs.
    static std::optional<int> defaultRow(const Chapter& chapter, const CampaignKind& kind);

private:
    Size cellSizeForTable(LLDetailTableView* list, int index) override;
    LLDetailTableViewCell* tableCellAtIndex(LLDetailTableView* list, int index) override;
    int numberOfCellsInTableView(LLDetailTableView* list) override;

    bool hasRewardRow() const;
    const Stage* stageOf(int stageId) const;
    void showDefaultCell();
    void checkFunctionIntroduction();
    void fightBtnOnTouched(int stageId);
    void saodangBtnOnTouched(int stageId);
    void failToFight(int code);
    void successSaodagn(int stageId);
    void rewardBtnOnTouched();
    void successReward();
    void backBtnOnTouched();

    Chapter chapter_;
    const CampaignKind& kind_;
    ui::SheetHold sword_{"task_battle_sword"};
    RefPtr<LLDetailTableView> list_;
    LLSmallAlertMgr prompts_;
};

}  // namespace drel
