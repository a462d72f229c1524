/*
 * Shows the two kinds of worship with their gains and, below them, a scrolling record of visits.
 * The constructor lays out the fixed parts once, and reload fills in what depends on the answer.
 * The first answer, the answer to a visit and a change of the corner inset all go through reload,
 * which keeps the answer in shown_ so that it can be drawn again without asking the server.
 */
#include "union/worship/LLUnionWorshipLayer.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/draw/Particles.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kRecordSize = 20;
constexpr float kRecordGap = 10;
constexpr float kRecordLeft = 20;

}  // namespace

LLUnionWorshipLayer::LLUnionWorshipLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "参拜大哥", [this] { returnBtnOnTouched(); });
    bar->title()->setPosition(bar->size().center() + Point{0, 5});
    const Size window = winSize();
    auto* background = ui::picture("union_worship_bg.png").anchor(kBottom).at(window.width / 2, 90).in(this);
    ui::put(Particles::create("smoke.plist")).atFraction(0.5, 0.4).in(background);

    const float y = window.height * 0.3f;
    free_ = ui::button("参 拜", 32, {180, 70}, [this] { worshipBtnOnTouched(kFreeVisit); })
                .at(window.width / 2 - 150, y)
                .in(this);
    gold_ = ui::button("膜 拜", 32, {180, 70}, [this] { worshipBtnOnTouched(kGoldVisit); })
                .at(window.width / 2 + 150, y)
                .in(this);
    // The dark words stand on light plaques over the picture.
    auto* freeGain = ui::panel("union_inputbg.png", {220, 44}).anchor(kTop).below(free_, 6);
    ui::label("100势力经验", 28, palette::kBrown).centered().in(freeGain);
    auto* goldGain = ui::panel("union_inputbg.png", {300, 44}).anchor(kTop).below(gold_, 6);
    ui::row({ui::label("300势力经验", 28, palette::kBrown), ui::picture("gold.png").scale(0.8),
             ui::label("100", 28, palette::kBrown)},
            4)
        .anchor(kCenter)
        .centered()
        .in(goldGain);

    // The records begin 8 below the lower of the two plaques: with lower edges at 210 and 200, the
    // top is 192.
    const float top = std::min(freeGain->bounds().y, goldGain->bounds().y) - 8;
    const Rect records = ui::listAreaUpTo(top, 600);
    auto* frame = ui::panel("touming_frame.png", records.size()).anchor(kBottomLeft).at(records.origin()).in(this);
    // Where the chat button rests over the frame, the records start to its right.
    auto* row = ui::cornerRow([this](Node&, float inset) {
                    // The inset moves the text only when it exceeds the usual margin: 0 leaves 20,
                    // while 90 starts the records at 90. The rows are then rebuilt, as their place
                    // and fitted width both depend on it.
                    recordLeft_ = std::max(kRecordLeft, inset);
                    reload(shown_);
                }).in(frame);
    records_ = ui::scrollView({{0, frame->height() * 0.025f}, {frame->width(), frame->height() * 0.95f}}).in(row);
    // Must be set before the first reload, which takes it as the lower bound of the content's
    // height.
    leastHeight_ = records_->height() * 1.5f;
    reload(answer);
}

void LLUnionWorshipLayer::onExit() {
    // The answer's callback holds a bare pointer to this layer, so calls are withdrawn when it
    // leaves the stage.
    server_.withdraw();
    Layer::onExit();
}

// The records never take less than one and a half views, and take more when there are more of them: at a fixed
// height the later ones would lie outside the scrollable area, out of reach.
void LLUnionWorshipLayer::reload(const LLJson& answer) {
    shown_ = answer;
    // Both buttons follow the one state, so a visit of either kind that changes it closes both.
    const bool open = answer["state"].toInt() == 1;
    free_->setEnabled(open);
    gold_->setEnabled(open);

    records_->getContainer()->removeAllChildren();
    const LLJson records = answer["records"];
    // Anything but an array, such as a missing member, counts as no records.
    const int count = records.isArray() ? records.size() : 0;
    // Measured on a sample label, so that the spacing follows the font's real height.
    const float line = ui::label("参", kRecordSize).get()->height() + kRecordGap;
    // With lines of 30 and a least height of 600, 10 records need 330 and get 600, while 25 get
    // 780. The first then stands at 750 and the last at 30, inside the content.
    const float height = std::max(leastHeight_, count * line + 30);
    records_->setContentSize({records_->width(), height});
    for (int i = 0; i < count; ++i) {
        const LLJson record = records[i];
        const float y = height - i * line - 30;
        ui::label(record["content"].toText(), kRecordSize)
            .fit(records_->width() - 180 - recordLeft_)
            .anchor(kLeft)
            .at(recordLeft_, y)
            .tag(i)
            .in(records_);
        ui::label(record["time"].toText(), kRecordSize)
            .anchor(kRight)
            .at(records_->width() - 20, y)
            .tag(i + 10)
            .in(records_);
    }
    records_->scrollToStart();
}

void LLUnionWorshipLayer::worshipBtnOnTouched(int type) {
    // The type is 0 for the free visit and 1 for the gold one. The answer carries both the gains
    // for the message and the new state and records, so it goes straight to reload.
    server_.call("guildvisit", {{"type", type}}).paying().then([this](LLJson answer) {
        LLTools::showAlertBar(
            strf("恭喜大哥,获得%d军资,%d贡献", answer["attribute"].toInt(), answer["getdevote"].toInt()));
        reload(answer);
    });
}

void LLUnionWorshipLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

}  // namespace drel
