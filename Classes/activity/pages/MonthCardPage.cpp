/*
 * Shows either two month card offers or the card the player owns, depending on the state in the
 * slice. init() draws the fixed background, and reload() reads the state and builds the matching
 * frames, after removeFrames() has taken down those that stood before. In the owned view one of
 * two buttons in the same place is shown, and a successful claim swaps them without building the
 * page again.
 */
#include "activity/pages/MonthCardPage.h"

#include <algorithm>

#include "core/data/UiText.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/ReservedCorner.h"

namespace drel {
namespace {

// Both buttons call getBtnOnTouched() and are told apart there by these tags.
constexpr int kGetTag = 1;
constexpr int kGotTag = 2;

}  // namespace

bool LLActivity_14::init(LLActivityDataSource* source, int type, unsigned index) {
    if (!LLActivity::init(source, type, index)) return false;
    const Size window = winSize();
    ui::picture("act_bg2.png").at(pageCentre()).in(this);
    auto* title = ui::picture("yueka_bigtitle.png").in(this);
    // The position is the picture's centre, so half its height is taken off to keep its top 204
    // below the window's top whatever the picture's size.
    title->setPosition({window.width / 2, window.height - 24 - 180 - title->height() / 2});
    // 20 left of the layout's edge: at 0 the figure would cover the start of the offers' lines.
    ui::picture("guide_36C.png")
        .flipX()
        .scale(window.height * 1.3f / 960)
        .anchor(kLeft)
        .z(10)
        .atDesign(-20, 0.45f * window.height)
        .in(this);
    // Our panel is a nine-patch: 600 by 130 stands for the picture drawn at 0.6 of its height. Its bottom is 100 up,
    // not 143 (half the unscaled height up): there it would cover the second offer's button at 640 x 960.
    auto* panel = ui::panel("act_c9_bg1.png", {600, 130}).in(this);
    // The centre is given here: at a height of 130 it lies at 165, which puts the bottom at 100.
    panel->setPosition({window.width / 2, 100 + panel->height() / 2});
    // The text keeps clear of the chat button's corner.
    const float chatRight = std::max(ui::reservedCorner().right() - panel->bounds().x, 20.0f);
    ui::label(LLTools::getUItextForKey("mouthcard"), 28, palette::kValue)
        .box(panel->width() - chatRight - 20, 0.9f * panel->height(), HAlign::left, VAlign::center)
        .anchor(kLeft)
        .at(chatRight + 6, panel->height() / 2)
        .in(panel);
    return true;
}

// State 0 shows the offers, 1 and 2 the owned card. Any other state leaves the page as it stands.
void LLActivity_14::reload() {
    LLActivity::reload();
    const LLJson slice = view();
    eid_ = slice["eid"].toInt();
    state_ = slice["state"].toInt();
    if (state_ == 0) {
        initUnbuy();
    } else if (state_ == 1 || state_ == 2) {
        initBuyed();
    }
}

// Clears both views, since a reload may go from the offers to the owned card or back. It does
// nothing when neither has been built.
void LLActivity_14::removeFrames() {
    for (const RefPtr<Node>& frame : offerFrames_) frame->removeFromParent();
    offerFrames_.clear();
    if (ownedFrame_) ownedFrame_->removeFromParent();
    ownedFrame_ = nullptr;
}

void LLActivity_14::initUnbuy() {
    removeFrames();
    const Size window = winSize();
    constexpr const char* kTitles[] = {"yueka_title_30.png", "yueka_title_50.png"};
    // The frames' centres as parts of the window's height. At 960 they lie at about 547 and 317,
    // and with frames 192 high a gap of about 38 remains between them.
    constexpr float kHeights[] = {0.57f, 0.33f};
    const LLJson offers = view()["monthcard"];
    for (int offer = 0; offer < 2; ++offer) {
        auto* frame = ui::panel("touming_frame.png", {448, 0.2f * window.height}).in(this);
        frame->setPosition({0.6f * window.width, kHeights[offer] * window.height});
        offerFrames_.push_back(frame);
        auto* title = ui::picture(kTitles[offer]).pin(kTop, 20).in(frame);
        const int reward = offers[offer]["reward"].toInt();
        const int days = offers[offer]["duration"].toInt();
        // One factor is widened before multiplying, so the product is not limited to int. A reward
        // of 100 for 30 days gives 3000.
        const long long total = static_cast<long long>(reward) * days;
        // The numbers and words are separate labels in one row, which fit() holds to the frame's
        // width less 70, so long numbers do not run out of the frame.
        ui::row({ui::label("每天", 28, palette::kValue), ui::label(strf("%d", reward), 28, palette::kValue),
                 ui::label("元宝X", 28, palette::kValue), ui::label(strf("%d", days), 28, palette::kValue),
                 ui::label("天=", 28, palette::kValue), ui::label(strf("%lld", total), 28, palette::kValue),
                 ui::label("元宝", 28, palette::kValue)},
                2)
            .fit(frame->width() - 70)
            .anchor(kTopLeft)
            .at(50, title->y() - title->height() / 2 - 8)
            .in(frame);
        ui::pictureButton("rechargenow_btn.png", [this] { buyBtnOnTouched(); }).pin(kBottom, 10).in(frame);
    }
}

void LLActivity_14::initBuyed() {
    removeFrames();
    const Size window = winSize();
    const LLJson slice = view();
    // The width comes to 640 less 0.3 of the window's width: 448 at 640 wide, about 410 at 768.
    // The frame gets narrower as the window gets wider.
    auto* frame =
        ui::panel("touming_frame.png", {0.7f * window.width - (window.width - 640), 0.45f * window.height}).in(this);
    frame->setPosition({0.6f * window.width, 0.45f * window.height});
    ownedFrame_ = frame;
    const Size size = frame->size();
    auto* title = ui::optionalPicture(strf("yueka_title_%d.png", slice["type"].toInt()), "yueka_title_30.png")
                      .pin(kTop, 20)
                      .in(frame);
    auto* days = ui::row({ui::label("剩余", 28, palette::kValue),
                          ui::label(strf("%d", slice["duration"].toInt()), 28, palette::kValue),
                          ui::label("天", 28, palette::kValue)},
                         4)
                     .anchor(kTop)
                     .at(size.width / 2, title->y() - title->height() / 2 - 12)
                     .in(frame);
    auto* gold =
        ui::row({ui::picture("gold.png"), ui::label(strf("%d", slice["reward"].toInt()), 28, palette::kValue)}, 6)
            .anchor(kTop)
            .below(days, 10);
    ui::label(LLTools::getUItextForKey("mouthcardtip"), 28, palette::kValue)
        .box(0.7f * size.width, 0.2f * size.height, HAlign::center)
        .anchor(kTop)
        .below(gold, 12);
    // Both buttons start hidden at the same spot, and refreshGetBtn() at the end shows the one for
    // the state.
    getButton_ = ui::pictureButton("act_get_btn.png", [this] { getBtnOnTouched(kGetTag); })
                     .tag(kGetTag)
                     .hidden()
                     .pin(kBottom, 30)
                     .in(frame);
    gotButton_ = ui::pictureButton("act_geted_btn.png", [this] { getBtnOnTouched(kGotTag); })
                     .tag(kGotTag)
                     .hidden()
                     .pin(kBottom, 30)
                     .in(frame);
    refreshGetBtn();
}

// Needs the buttons of initBuyed() and returns if they were never made. State 1 shows the button
// that claims, state 2 the one that marks the gold as taken.
void LLActivity_14::refreshGetBtn() {
    if (!getButton_) return;
    if (state_ == 1) {
        getButton_->setVisible(true);
        gotButton_->setVisible(false);
    } else if (state_ == 2) {
        getButton_->setVisible(false);
        gotButton_->setVisible(true);
    }
}

// The button for gold already taken can still be touched, so its tag is turned away here before a
// claim is sent.
void LLActivity_14::getBtnOnTouched(int tag) {
    if (tag == kGotTag) return;
    // The state changes only when the claim has gone through, so until then the claim button stays
    // in view.
    claim(eid_, kNetworkFailure).then([this] {
        LLTools::showAlertBar("成功领取元宝奖励");
        state_ = 2;
        refreshGetBtn();
        // The slice keeps its state: a page built again from the same list offers the day's gold again, and the
        // server refuses a second claim.
    });
}

// Both offers lead to the same price list. Which of them was touched is not passed on.
void LLActivity_14::buyBtnOnTouched() { screens().showPriceList(); }

}  // namespace drel
