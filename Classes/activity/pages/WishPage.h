// The wish: the player picks one of his four-star generals, the server names the general that the wish may bring
// instead, and each wish wins fragments of one of the two.
#pragma once

#include "activity/centre/LLActivity.h"
#include "model/card/LLBaseCardData.h"
#include "ui/button/LLCellMenu.h"
#include "ui/effect/LLAniLayer.h"

namespace drel {

inline constexpr const char* kNoticeWishChooserLeft = "replacecardtoexchangenoticefication";

// What the wheel stops on.
enum eWishRewardType { kWishTargetPiece = 1, kWishOwnPiece = 2, kWishOwnPieces = 3 };

class LLActivity_7;

// What the wish hero's chooser does on its confirm: it asks the server for the target, and only with one hands the
// pair to the page and goes. The chooser itself is the card list that the hub pushes.
class LLReplaceWisherLayer {
public:
    explicit LLReplaceWisherLayer(LLActivity_7& page) : page_(page) {}

    void open(CardArray cards);

    // Whether the chooser goes at once: never, as it waits for the server's target.
    bool confirmBtnOnTouched(LLBaseCardData* chosen);

private:
    void requestWishInfo();
    void receiveWishInfo(const LLJson& answer);

    LLActivity_7& page_;
    Server server_;
    RefPtr<LLBaseCardData> chosen_;
};

// Three icons turning round the middle of the window, until the one won comes to rest below it.
class LLWishTreeAniLayer : public LLAniLayer {
public:
    static constexpr double kStart = 4.71238898038469;  // 3π/2

    // cards[0] is the wish hero's fragment, cards[1] the target.
    static LLWishTreeAniLayer* createWithCards(const CardArray& cards, eWishRewardType kind);

    LLWishTreeAniLayer(const CardArray& cards, eWishRewardType kind);

    // Where the turning ends, and where the winning icon rests.
    static double endAngle(eWishRewardType kind);
    static double restingAngle(eWishRewardType kind);

protected:
    void onEnter() override;

private:
    void update(double seconds);
    void place();

    std::vector<RefPtr<Node>> icons_;
    eWishRewardType kind_;
    double angle_ = kStart;
    double end_ = 0;
};

class LLActivity_7 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void wishBtnOnTouched();
    void wishRoleIconOnTouched();
    void tarRoleIconOnTouched();

    // Which the wheel shows for a reward of the wish.
    static eWishRewardType rewardKind(const LLJson& reward, int targetId);

    LLBaseCardData* wishHero() const { return wishHero_; }
    void finishSelectedCards(const CardArray& pair);
    LLBaseCardData* target() const { return target_; }
    int allowed() const { return allowed_; }
    int used() const { return used_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void getDefaultCards();
    void requestCardList();
    void showWishRoleChooseLayer();
    void requestForWish(int tid);
    void showWishAnimation();
    void receivePieceSuccess();
    void updateTotalTimes();
    void updateIconsVisible();
    void forgetPair(const LLJson& answer);
    void showCount();

    RefPtr<LLBaseCardData> wishHero_;
    RefPtr<LLBaseCardData> target_;
    int used_ = 0;
    int allowed_ = 0;
    bool countsRecharges_ = false;
    LLJson reward_;
    RefPtr<Label> count_;
    RefPtr<Label> targetName_;
    RefPtr<Label> change_;
    RefPtr<LLCellMenu> wishButton_;
    RefPtr<LLCellMenu> heroButton_;
    RefPtr<LLCellMenu> targetButton_;
    RefPtr<Node> panel_;
    LLReplaceWisherLayer wisher_{*this};
};

}  // namespace drel
