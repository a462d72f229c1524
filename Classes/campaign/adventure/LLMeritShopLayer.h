// The adventure's two merit shops, 聚贤庄 for generals and 武魂馆 for hero fragments: eight offers bought with merit,
// renewed when the countdown ends or at once for a refresh token or 10 gold. The shops differ in a row of a table.
#pragma once

#include <array>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/effect/Countdown.h"

namespace drel {

class Label;
class LLCellMenu;
class LLMeritShopLayer;
class Sprite;

struct MeritShopKind {
    enum class Close { toAdventure, back };

    const char* title;
    const char* listKey;
    const char* refreshAction;
    const char* buyAction;
    bool (*buyable)(int state);
    bool greyWhenBought;  // an offer bought shows a grey button, and any other state none
    bool showsRank;
    bool showsCount;
    Close close;
    bool closeSound;
    bool refreshesInForeground;
    const char* failureText;  // null for the toolkit's own

    // The cell's name and price.
    float nameSize;
    float nameAboveIconBottom;
    const char* namePlaceholder;
    Point price;
    const char* pricePlaceholder;

    // The bottom panel.
    float firstLineBelowTop;
    float mineToRefresh;
};

extern const MeritShopKind kRecruitShop;
extern const MeritShopKind kHeroMound;

class LLMeritShopCell : public Node {
public:
    LLMeritShopCell(LLMeritShopLayer* shop, const MeritShopKind& kind);

    LLMeritShopLayer* getTargetLayer() const { return shop_; }
    void setTargetLayer(LLMeritShopLayer* shop) { shop_ = shop; }

    void reload(const LLJson& offer);

    LLCellMenu* exchangeButton() const { return exchange_; }
    int offerId() const { return offerId_; }

private:
    void buyBtnOnTouched();
    void showCardInfo();
    void setCard(int tid);
    void placeName();

    const MeritShopKind& kind_;
    WeakRef<LLMeritShopLayer> shop_;
    RefPtr<Sprite> picture_;
    RefPtr<LLCellMenu> card_;
    RefPtr<Label> name_;
    RefPtr<Label> price_;
    RefPtr<LLCellMenu> exchange_;
    int offerId_ = 0;
    int state_ = 0;
    int tid_ = 0;
};

class LLMeritShopLayer : public Layer {
public:
    static constexpr int kOffers = 8;

    static LLMeritShopLayer* create(const MeritShopKind& kind, LLJson answer) {
        return drel::create<LLMeritShopLayer>(kind, answer);
    }

    LLMeritShopLayer(const MeritShopKind& kind, LLJson answer);
    ~LLMeritShopLayer() override;

    void reload(const LLJson& record);
    void buyBtnOnTouched(int offerId);
    void refreshBtnTouched();
    void requestForAutoRefresh();

    int secondsLeft() const { return countdown_.secondsLeft(); }
    LLMeritShopCell* cell(int index) const { return cells_[index]; }

private:
    ServerCall ask(const char* action, JsonMember member);
    void loadBottomInfo();
    void updateTime(int seconds);
    void returnBtnOnTouched();

    const MeritShopKind& kind_;
    std::array<RefPtr<LLMeritShopCell>, kOffers> cells_;
    RefPtr<Label> merit_;
    RefPtr<Label> rank_;
    RefPtr<Label> countdownLabel_;
    RefPtr<Label> refreshPrice_;
    ui::Countdown countdown_{*this};
    Server server_;
};

// The shops under their own names.
struct LLAdventureJxzLayer {
    static LLMeritShopLayer* create(LLJson answer) { return LLMeritShopLayer::create(kRecruitShop, std::move(answer)); }
};

struct LLAdventureHeroMoundLayer {
    static LLMeritShopLayer* create(LLJson answer) { return LLMeritShopLayer::create(kHeroMound, std::move(answer)); }
};

}  // namespace drel
