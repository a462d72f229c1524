#include "pvp/hub/LLPVPLayer.h"

#include "core/player/LLPlayerManager.h"
#include "pvp/arena/LLRankingListLayer.h"
#include "pvp/contest/LLPVPContestLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

// The tabs stand where the bar's ends leave 70 points to their middles, and overlap by 5.
constexpr float kTabMargin = 5;
constexpr float kTabOverlap = -5;
constexpr float kContestTabWidth = 160;

}  // namespace

LLPVPLayer::LLPVPLayer(int type) {
    ui::TopBar* bar = ui::topBar(*this);
    tabs_ = bar->addTabs({"pvp_textpic.png", "contest_textpic.png"}, [this](int tab) { btnOnTouched(tab); }, kTabMargin,
                         kTabOverlap, {0, kContestTabWidth});
    tabs_->setSelectsOnTap(false);
    tabs_->setReportsEveryTap(true);  // the contest's level gate answers a tap on its own tab too
    rule_ = bar->addRuleButton([this] { ruleBtnOnTouched(); }, kRight, kTabMargin, ui::RuleFaces::likeTabs);
    show(type != kArena ? kContest : kArena);
}

void LLPVPLayer::btnOnTouched(int tab) {
    if (tab == kContest && player().getLevel() < kContestLevel) {
        return LLTools::showAlertBar("大哥,擂台赛将在30级开启,加油练级吧");
    }
    if (tab == type_) return;
    show(tab == kContest ? kContest : kArena);
}

void LLPVPLayer::ruleBtnOnTouched() { LLPVPContestLayer::showRules(); }

void LLPVPLayer::show(ePVPLayerType type) {
    if (mode_) mode_->removeFromParent();
    type_ = type;
    tabs_->select(type);
    rule_->setVisible(type == kContest);
    mode_ = type == kContest ? static_cast<Node*>(LLPVPContestLayer::create()) : LLRankingListLayer::create();
    addChild(mode_);
}

}  // namespace drel
