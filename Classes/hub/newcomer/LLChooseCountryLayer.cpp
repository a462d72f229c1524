/*
 * Builds one column per starting card, with icon, description and button, above a guide who
 * speaks. A press runs chooseCardBtnOnTouched(), which stores the card and sends the request; the
 * answer reaches chosen(), which puts the card into the player's data, moves the guide on and
 * removes the dialog. The isRequesting_ flag spans that round trip, and a failed request lowers it
 * so that the player can choose again.
 */
#include "hub/newcomer/LLChooseCountryLayer.h"

#include "core/host/LLDataRecord.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/guide/LLGuiderTalkLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLPackage.h"
#include "model/card/LLRoleCardData.h"
#include "ui/button/Buttons.h"
#include "ui/card/CardViews.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr int kDimming = 200;
constexpr Size kFrameSize{615, 426};
constexpr Size kDescriptionSize{180, 108};
// An index into the fight positions, separate from the card's index 0 in the camp's own list.
constexpr int kFirstPosition = 5;  // the middle of the battle grid

}  // namespace

LLChooseCountryLayer::LLChooseCountryLayer() : LLNotouchLayerColor(kDimming) {
    setTouchEnabled(true);
    descriptions_ = Plist::load("guideword.plist");
    talk_ = ui::put(LLGuiderTalkLayer::create()).atFraction(0.5, 0.24).in(this);

    auto* frame = ui::panel("common_frame3.png", kFrameSize).atFraction(0.5, 0.7).in(this);
    for (int index = 0; index < std::ssize(kStartingCards); ++index) {
        const int cardId = kStartingCards[index];
        // The columns stand at 0.18, 0.50 and 0.82 of the width, which is about 111, 308 and 504
        // of 615 points.
        const float x = kFrameSize.width * (0.32f * static_cast<float>(index) + 0.18f);
        // At 0.6: at full size the 200-point icons ran 9 points into the description boxes under them.
        ui::picture("iconframe_4.png").scale(0.6).at(x, kFrameSize.height * 0.7f).in(frame);
        ui::cardIcon(cardId).scale(0.6).at(x, kFrameSize.height * 0.7f).in(frame);

        // Centred at 0.36 * 426 = 153, the box reaches from about 99 to 207, just above the
        // button, whose top is near 93.
        auto* box = ui::panel("common_blackframe.png", kDescriptionSize).at(x, kFrameSize.height * 0.36f).in(frame);
        std::string description = "读取失败";
        // For card 10102 the key is "role_10102_des". Without a loaded dictionary the fallback
        // text stays, and the cards can still be chosen.
        if (descriptions_.isDictionary()) description = descriptions_[strf("role_%d_des", cardId)].toText();
        // 7 in from each side, not 5 from the left and the box's width: so the text ran into the frame's border.
        ui::label(description, 24, palette::kGreen)
            .box(kDescriptionSize.width - 14, kDescriptionSize.height - 10, HAlign::left, VAlign::top)
            .fit(kDescriptionSize.width - 14, kDescriptionSize.height - 10)
            .anchor(kTopLeft)
            .at(7, kDescriptionSize.height - 5)
            .in(box);

        // The handler plays the click itself, hence silent().
        ui::button("选 他", 32, {156, 66}, [this, cardId] { chooseCardBtnOnTouched(cardId); })
            .silent()
            .tag(cardId)
            .at(x, kFrameSize.height * 0.14f)
            .in(frame);
    }
    setTalkWord(descriptions_.isDictionary() ? descriptions_["30003_2"].toText() : "");
}

void LLChooseCountryLayer::setTalkWord(std::string_view words) { talk_->setTalkWord(words); }

void LLChooseCountryLayer::chooseCardBtnOnTouched(int cardId) {
    LLTools::playButtonEffect();
    // A second press before the answer must not replace chosenCard_, since chosen() builds the
    // card from that field and not from the answer.
    if (isRequesting_) return;
    chosenCard_ = cardId;
    requestChooseCountry();
    LLDataRecord::record("roleid", strf("%d", cardId));
}

void LLChooseCountryLayer::requestChooseCountry() {
    isRequesting_ = true;
    server_.call("createrole", {{"storyid", static_cast<int>(player().getCountry())}, {"tid", chosenCard_}})
        .then([this](LLJson answer) { chosen(answer["cid"].toInt()); })
        .otherwise([this] { isRequesting_ = false; });
}

void LLChooseCountryLayer::chosen(int packageId) {
    isRequesting_ = false;
    // The answer supplies only the id of the new card; its kind comes from the player's choice.
    LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(chosenCard_, 1, packageId, 0);
    // If the factory gives no role card, the camp and package stay as they are, but the dialog
    // still closes and the guide goes on.
    if (auto* general = dynamic_cast<LLRoleCardData*>(card)) {
        player().getCamp()->replaceCardAtIndex(0, general);
        player().getCamp()->replaceCardFightIndex(kFirstPosition, general);
        player().getPackage()->addCard(general);
    }
    guide().runGuider();
    // Kept last, because leaving the parent can release this layer.
    removeFromParent();
}

}  // namespace drel
