/*
 * Shows what each VIP level grants, one block for each level in a scrolling column. The
 * constructor does it all: it loads the privileges and gift packs from two plists, has
 * createCell() build each level's block and report its height, and stacks the blocks. A block
 * lists the level's privileges and below them up to five rewards of its gift pack; a reward that
 * is not an item can be pressed to see its detail.
 */
#include "activity/shop/LLVipPrivilegeLayer.h"

#include <algorithm>

#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/Screens.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLGiftCardData.h"
#include "ui/card/CardViews.h"
#include "ui/layout/Frames.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kBlockWidth = 540;
constexpr float kHeaderHeight = 60;
constexpr float kLineHeight = 40;
constexpr int kMostRewards = 5;

}  // namespace

// Silver is counted in units of 10000 without decimals, so 50000 reads "银币X5万"; other rewards show
// their plain count.
std::string LLVipPrivilegeLayer::rewardCaption(const std::string& name, int count) {
    if (name == "银币") return strf("%sX%.0f万", name, count / 10000.0);
    return strf("%sX%d", name, count);
}

LLVipPrivilegeLayer::LLVipPrivilegeLayer()
    : LLAlertLayerNew({600, 810}, {winSize().width / 2, winSize().height * 0.53f}) {
    setOpacity(0);
    addTitlePicture("vip_privilege.png", 40);
    // Has to come before the loop, which takes the number of levels from privileges_.
    loadVipPriviegeInfoFromPlist();

    std::vector<Node*> blocks;
    for (int level = 1; level <= static_cast<int>(privileges_.size()); ++level) {
        float height = 0;
        const std::string key = strf("vip%d", level);
        // Levels are looked up by name, "vip1" onwards. One without an entry still gets a block,
        // an empty one.
        Node* block = createCell(privileges_.has(key) ? &privileges_[key] : nullptr, level, height);
        // The holder is 10 taller than the reported height, which is itself 5 more than the block,
        // so blocks stand 15 apart.
        Node* holder = ui::group({kBlockWidth, height + 10});
        ui::put(block).anchor(kTopLeft).at(kTopLeft, 0, 0).in(holder);
        blocks.push_back(holder);
    }
    const Size room = frame()->size();
    auto* view = ui::scrollStack({{(room.width - 540) / 2, 10}, {540, 728}}, blocks).in(frame());
    forwardWhileOnStage(*view);
    addCloseButton();
}

void LLVipPrivilegeLayer::loadVipPriviegeInfoFromPlist() {
    privileges_ = Plist::load("vipinfo.plist");
    gifts_ = Plist::load("spree.plist");
    // Privileges must be a dictionary keyed by level and gifts an array in level order. A file of
    // another shape is replaced by an empty Plist.
    if (!privileges_.isDictionary()) privileges_ = Plist();
    if (!gifts_.isArray()) gifts_ = Plist();
}

// Sets height on both paths, 5 more than the panel's own: 505 for the empty one, and with 3
// privileges 40 * 3 + 257 = 377 gives 382.
Node* LLVipPrivilegeLayer::createCell(const Plist* privileges, int level, float& height) {
    if (!privileges || !privileges->isArray()) {
        height = 505;
        return ui::panel("common_titlebg_transparent.png", {kBlockWidth, 500});
    }
    const int count = static_cast<int>(privileges->size());
    const float blockHeight = kLineHeight * count + 257;
    height = blockHeight + 5;
    NinePatch* block = ui::panel("common_titlebg_transparent.png", {kBlockWidth, blockHeight});

    auto* header = ui::panel("common_blackframe.png", {536, kHeaderHeight}).anchor(kTop).at(kTop, 0, -3).in(block);
    auto* vip = ui::picture("vip_big.png").anchor(kRight).at(kCenter, 20, 0).in(header);
    ui::put(LLTools::numberWordNode(level)).anchor(kLeft).after(vip, 30);
    // Marks the player's own level only. The blocks start at level 1, so a player of level 0 sees
    // no mark.
    if (player().getVipLv() == level) {
        auto* here = ui::label("我在这里", 20, palette::kValue).anchor(kRight).at(kRight, -10, 0).in(header);
        ui::picture("location_mark.png").anchor(kRight).before(here, 5);
    }

    // A long privilege shrinks to end inside the block, and a long reward caption to its slot and a little more,
    // which they would otherwise overrun.
    const float top = blockHeight - kHeaderHeight;
    // Lines count from 1 for the caption and the position, while the array counts from 0.
    for (int line = 1; line <= count; ++line) {
        auto* caption = ui::label(strf("特权%d:", line), 26, palette::kValue)
                            .anchor(kLeft)
                            .at(kBlockWidth * 0.04f, top - kLineHeight * line + 10)
                            .in(block);
        ui::label((*privileges)[static_cast<std::size_t>(line - 1)].toText(), 24, palette::kValue)
            .fit(kBlockWidth - 130)
            .anchor(kLeft)
            .at(caption->position().x + 90, caption->position().y)
            .in(block);
    }

    // The gift of level 1 is at index 0. A level without a gift ends with its privileges.
    const Plist& spree = gifts_[static_cast<std::size_t>(level - 1)];
    LLGiftCardData* gift = spree.isDictionary() ? LLGiftCardData::createFromPlist(spree) : nullptr;
    if (!gift) return block;
    ui::label("VIP礼包奖励", 30, palette::kValue).at(kBlockWidth / 2, top - (kLineHeight * count + 40)).in(block);
    // Five slots of floor(480 / 5) = 96 with gaps of 10: the centres are at 58, 164, 270, 376 and
    // 482, and the last slot ends at 530 of 540.
    const float slot = std::floor((kBlockWidth - 60) / kMostRewards);
    const CardArray& content = gift->getContent();
    for (int index = 0; index < std::min<int>(std::ssize(content), kMostRewards); ++index) {
        LLBaseCardData* card = content[index];
        const float x = slot / 2 + 10 + (slot + 10) * index;
        auto* caption = ui::label(rewardCaption(card->getCardName(), card->getNum()), 19, Color{234, 205, 67})
                            .fit(slot + 8)
                            .in(block);
        // Set after the fitting, since it depends on the caption's height. The captions stand on a
        // common line at 10, each with its icon 4 above it.
        caption->setPosition({x, 10 + caption->height() / 2});
        Node* icon = ui::cardIcon(card).fit(slot);
        if (card->getCardType() == kCardTypeItem) {
            ui::put(icon).anchor(kBottom).at(x, caption->position().y + caption->height() / 2 + 4).in(block);
        } else {
            // The handler keeps only the id; spreeItemOnTouched() makes a new card from it, so the
            // gift need not outlive this method.
            ui::nodeButton(icon, [this, id = card->getCardId()] { spreeItemOnTouched(id); })
                .anchor(kBottom)
                .at(x, caption->position().y + caption->height() / 2 + 4)
                .in(block);
        }
    }
    return block;
}

void LLVipPrivilegeLayer::spreeItemOnTouched(int cardId) {
    screens().showCardDetail(LLCardDataFactory::Instance()->getCardData(cardId, 1, 0, 0), nullptr);
}

}  // namespace drel
