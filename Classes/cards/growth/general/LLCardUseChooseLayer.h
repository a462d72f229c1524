// The sacrifice picker: the generals that a level-up uses up, ticked by the player or chosen by themselves.
#pragma once

#include "cards/choose/MultiCardChooser.h"
#include "core/net/Server.h"
#include "model/card/LLRoleCardData.h"

namespace drel {

struct Notice;

// Their text is the package ids of the cards, joined by commas.
inline constexpr const char* kNoticeOfferingsChosen = "bediedRolesSelectedNoticefication";
inline constexpr const char* kNoticeReplaceRoleToUpLevel = "replaceRoleToUpLevelNoticefication";
inline constexpr const char* kNoticeReplaceEquipUpLevel = "replaceEquipUpLevelNoticefication";

// The bag's cards that such a notice names, in its order.
CardArray cardsOfNotice(const Notice& notice);

// A general's row that also shows what he offers: experience here, and the beasts' experience when fed to them.
class LLCardMixCell : public LLCardChooseCellRole {
public:
    LLCardMixCell(LLBaseCardData* card, int offered);
};

class LLCardUseChooseLayer : public MultiCardChooser {
public:
    static LLCardUseChooseLayer* create() { return drel::create<LLCardUseChooseLayer>(); }

    LLCardUseChooseLayer();

    LLRoleCardData* getTargetRoleCard() const { return target_; }
    void setTargetRoleCard(LLRoleCardData* target) { target_ = target; }
    const CardArray& getBeDiedCards() const { return handedIn_; }
    void setBeDiedCards(CardArray cards) { handedIn_ = std::move(cards); }
    unsigned getExpToMaxRoleLv() const { return cap_; }
    void setExpToMaxRoleLv(unsigned cap) { cap_ = cap; }

    unsigned offeredExp() const;
    unsigned silverCost() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void requestRoleCardList();
    void loadData();
    LLCardChooseCellNew* makeRow(LLBaseCardData* card) override;
    CardArray shownCards() const override;
    bool mayChoose(const LLCardChooseCellNew& row) override;
    void confirmBtnOnTouched();
    void handBack();

    RefPtr<LLRoleCardData> target_;
    CardArray handedIn_;
    unsigned cap_ = 0;
    Server server_{kNetworkFailureNoComma};
};

}  // namespace drel
