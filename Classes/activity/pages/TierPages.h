// The reward tier pages: tiers reached by recharging, by spending gold, and by days with a recharge. One page and one
// row serve all three; a table holds where they differ.
#pragma once

#include "activity/centre/LLActivity.h"
#include "engine/draw/NinePatch.h"
#include "engine/draw/Sprite.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/LLScrollView.h"

namespace drel {

class LLActivity_9;

// A tier: its caption and button, and two optional blocks, the rewards to choose one of and those always given.
class LLActivity_9_Cell : public NinePatch {
public:
    static constexpr float kIconSpacing = 40;

    // The kinds, by what the row's "reward" holds.
    enum class Kind { plain, icons, choice, both };
    static Kind kindOf(const LLJson& reward, bool rewardIsList);
    static float heightOf(Kind kind);

    virtual bool init(LLActivity_9* page, LLScrollView* list, Kind kind);
    virtual void reload(const LLJson& row);
    virtual void rewardBtnOnTouched();

    void itemTouched(int place);
    int chosenReward() const { return chosen_; }
    bool offersChoice() const { return offersChoice_; }

private:
    struct Place {
        RefPtr<Node> icon;
        RefPtr<Label> caption;
    };
    std::vector<Place> addBlock(float top, bool choices);
    void fill(std::vector<Place>& places, const LLJson& rewards, bool choices);

    LLActivity_9* page_ = nullptr;
    LLScrollView* list_ = nullptr;  // which holds the row
    RefPtr<Label> caption_;
    RefPtr<LLCellMenu> button_;
    RefPtr<Sprite> claimed_;
    RefPtr<Sprite> selection_;
    std::vector<Place> choices_;
    std::vector<Place> icons_;
    Kind kind_ = Kind::plain;
    int eid_ = 0;
    int state_ = 0;
    int chosen_ = -1;
    bool offersChoice_ = false;
};
using LLActivity_13_Cell = LLActivity_9_Cell;
using LLActivity_16_Cell = LLActivity_9_Cell;

// Where the three pages differ.
struct TierVariant {
    enum class Header { recharge, spending, days };
    Header header;
    bool rewardIsList;         // "reward" is the array of rewards, not {"normal", "choose"}
    bool rowCaptionIsTarget;   // "充值满%d天" with the row's "target", in place of its "desc"
    bool notReachedRecharges;  // the button of a tier not reached opens the price list
    bool tintsPressedButton;
    bool countsRemainingTimes;  // a claimed tier with "remaintimes" left is claimable again
    bool keepsScrollAfterClaim;
    const char* popupTitle;
    const char* failureText;
};

class LLActivity_9 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    LLActivity_9_Cell* cellFactory(const LLJson& row);
    void requestForReward(int eid, int chosenReward, int state, bool offersChoice);
    void showRechargeAlert();

    const TierVariant& variant() const { return *variant_; }
    LLScrollView* list() const { return list_; }

    // A count of a reward as its caption shows it.
    static std::string rewardCaption(const std::string& name, int count);

    // A row after its claim: claimed, or claimable again while it has times left.
    static void markClaimed(Json::Value& row, bool countsRemainingTimes);

    LLActivity_9();

protected:
    explicit LLActivity_9(const TierVariant& variant) : variant_(&variant) {}

private:
    void buildHeader();
    void showRows(bool keepScroll);

    const TierVariant* variant_;
    RefPtr<Label> description_;
    RefPtr<Label> progress_;
    RefPtr<LLScrollView> list_;
    int claiming_ = 0;
};

// The consumption tiers.
class LLActivity_13 : public LLActivity_9 {
public:
    LLActivity_13();
};

// The days with a recharge.
class LLActivity_16 : public LLActivity_9 {
public:
    LLActivity_16();
};

}  // namespace drel
