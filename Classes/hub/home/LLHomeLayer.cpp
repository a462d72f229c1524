/*
 * Builds the home screen once, in the constructor: the daily boxes, the ranking and message
 * buttons, the scrolling row of features and the card buttons above that row. A tap ends in
 * hub().jumpToLayer, by way of an Entrance or of openActivity. Whether a daily box is lit is read
 * only as the screen is built, while the two badges are read again by each loadData. The guide is
 * started last, when the buttons already exist.
 */
#include "hub/home/LLHomeLayer.h"

#include <algorithm>
#include <vector>

#include "core/host/LLDataRecord.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/draw/Particles.h"
#include "hub/HubState.h"
#include "hub/LLNavigationLayer.h"
#include "hub/UnreadBadge.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "ui/button/Buttons.h"
#include "ui/layout/CornerRow.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr int kSignInActivity = 50700;
constexpr int kDailyGoldActivity = 50800;

struct Entrance {
    const char* picture;
    LLLayerType type;
    const char* event = nullptr;
};

constexpr Entrance kFeatureRow[] = {
    {"home_friend_btn.png", kLayerFriend},   {"home_godanimalbtn.png", kLayerGodAnimal},
    {"home_chengjiubtn.png", kLayerMorale},  {"home_unionbtn.png", kLayerUnionHome},
    {"home_cardbk_btn.png", kLayerCardBook}, {"home_settingbtn.png", kLayerSetting},
};

// The handler keeps its own copy of the entrance, since callers also pass temporaries, which are
// gone long before the first tap. An entrance without an event is not recorded.
ui::Put<LLCellMenu> buttonFor(const Entrance& entrance) {
    return ui::pictureButton(entrance.picture, [entrance] {
        if (entrance.event) LLDataRecord::record(entrance.event);
        hub().jumpToLayer(entrance.type);
    });
}

// The activity is chosen before the jump, so the choice already stands when the activity screen
// opens.
void openActivity(int activity) {
    screens().chooseActivity(activity);
    hub().jumpToLayer(kLayerActivity);
}

}  // namespace

LLHomeLayer::LLHomeLayer() {
    ui::picture("home_bg.png").centered().in(this);
    addDailyBoxes();
    addSideButtons();
    // The feature row has to come first: the card buttons are placed from it.
    addCardButtons(addFeatureRow());
    guide().runGuider();
}

void LLHomeLayer::addDailyBoxes() {
    const auto addBox = [this](int place, const char* picture, bool isLit, TapHandler onTap) {
        auto button = ui::pictureButton(strf("%s_%s.png", picture, isLit ? "h" : "n"), std::move(onTap));
        // Places count from the middle box: with a picture 100 wide, places -1, 0 and 1 stand at
        // -80, 40 and 160 from the top centre.
        const float x = 40 + static_cast<float>(place) * (button.get()->width() + 20);
        auto* box = button.anchor(kBottom).at(kTop, x, -300).in(this);
        if (isLit) ui::put(Particles::create("home_boxeffect.plist")).at(box->position() + Point(0, 100)).z(1).in(this);
    };
    const HubState& state = hubState();
    addBox(0, "home_rewardbtn", state.getCanDailyreward(), [] { openActivity(kDailyGoldActivity); });
    addBox(-1, "home_signbtn", state.getCanContinuoussign(), [] { openActivity(kSignInActivity); });
    addBox(1, "home_etaskbtn", state.getCanDailyquest(), [] { hub().jumpToLayer(kLayerDailyTask); });
}

void LLHomeLayer::addSideButtons() {
    auto rankings = buttonFor({"home_rankbtn.png", kLayerTopRanking});
    rankings.atDesign(rankings.get()->width() / 2 + 10, height() - 260).in(this);
    auto* messages = buttonFor({"home_msgbtn.png", kLayerMessage, "newsbutton"}).below(rankings, 20);
    messageBadge_ = ui::put(drel::create<UnreadBadge>(0)).at(messages->position() + Point(20, 20)).in(this);
}

// Where the chat button rests in the row's corner, the buttons start to its right and close up to fit.
Node* LLHomeLayer::addFeatureRow() {
    auto* strip = ui::cornerRow([this](Node&, float inset) { placeFeatureButtons(inset); }).in(this);
    auto* row = ui::picture("home_scroll_bg.png").at(width() / 2, 170).in(strip);
    featureView_ = ui::put(LLScrollView::create(row->size())).in(row);
    featureView_->setDirection(LLScrollViewDirection::horizontal);
    // The buttons keep the order of kFeatureRow; placeFeatureButtons relies on it when it looks up
    // a button's type by index.
    for (const Entrance& entrance : kFeatureRow) featureButtons_.emplace_back(buttonFor(entrance).in(featureView_));
    achievementBadge_ = ui::put(drel::create<UnreadBadge>(0)).z(1).in(featureView_);
    // The first layout has no inset; the callback given to cornerRow repeats it with the inset it
    // receives.
    placeFeatureButtons(0);
    return row;
}

void LLHomeLayer::placeFeatureButtons(float start) {
    constexpr float kGap = 16;
    LLScrollView& view = *featureView_;
    float widths = 0;
    for (const RefPtr<LLCellMenu>& button : featureButtons_) widths += button->width();
    // Six buttons of 90 in a view of 640 leave 100 for five gaps: 20 each, cut to 16. With a start
    // of 70 the gap is 6. With a start of 120 it would be -4, so it becomes 0 and the row grows
    // wider than the view and scrolls.
    const float room = (view.width() - start - widths) / static_cast<float>(featureButtons_.size() - 1);
    const float gap = std::clamp(room, 0.0f, kGap);

    float left = start;
    for (std::size_t index = 0; index < featureButtons_.size(); ++index) {
        LLCellMenu& button = *featureButtons_[index];
        const Point place{left + button.width() / 2, view.height() / 2 - 4};
        button.setPosition(place);
        left += button.width() + gap;
        if (kFeatureRow[index].type == kLayerMorale) achievementBadge_->setPosition(place + Point(40, 20));
    }
    // The loop adds a gap after the last button too, which is taken off again here.
    view.setContentSize({left - gap, view.height()});
    view.scrollToStart();
}

void LLHomeLayer::addCardButtons(const Node* row) {
    auto* equipment = buttonFor({"home_equipbtn.png", kLayerEquipList, "homeequipbutton"}).above(row, 10);
    buttonFor({"home_rolebtn.png", kLayerRoleList, "homerolebutton"}).before(equipment, 20);
    buttonFor({"home_packagebtn.png", kLayerItemList, "bagbutton"}).after(equipment, 20);
}

// Until the camp has loaded the counts are not read here; loadData is public, so they can be
// filled in later.
void LLHomeLayer::onEnter() {
    if (player().getIsFinishLoadCamp()) loadData();
}

void LLHomeLayer::loadData() {
    refreshMessageCount();
    refreshAchieveNum();
}

void LLHomeLayer::refreshMessageCount() {
    const int unread = hubState().getUnReadNewsCount();
    messageBadge_->setText(unread);
    messageBadge_->setVisible(unread != 0);
}

// The badge shows a plain "N" rather than the number, and hides when there is nothing to report.
void LLHomeLayer::refreshAchieveNum() {
    achievementBadge_->setText("N");
    achievementBadge_->setVisible(hubState().getAchieveNum() != 0);
}

void LLHomeLayer::friendInviteBtnOnTouched() {
    LLTools::playButtonEffect();
    hub().jumpToLayer(kLayerFriendInvite);
}

}  // namespace drel
