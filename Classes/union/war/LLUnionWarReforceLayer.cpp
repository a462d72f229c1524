/*
 * Builds the recruiting screens for the garrison and for the reinforcements, and the dialog that
 * buys tea eggs for the garrison. An order on either screen is answered with fresh data, from
 * which the screen is redrawn: the garrison redraws just the part under top_, the reinforcements
 * redraw everything. The garrison screen also refreshes itself through two countdowns, a fixed one
 * and one for the troops' remaining service. Both end in requestForReload, which lets one reload
 * out at a time. Leaving either screen withdraws its calls.
 */
#include "union/war/LLUnionWarReforceLayer.h"

#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"
#include "union/war/WarTexts.h"

namespace drel {
namespace {

// Further entries of the server's list are left out, because both screens lay out their row for
// three cells.
constexpr int kOffersShown = 3;
constexpr float kLineSize = 28;

}  // namespace

// The garrison.

LLUnionWarDefReforceLayer::LLUnionWarDefReforceLayer(const LLJson& answer)
    : id_(answer["id"].toInt()), eggsQuote_(answer) {
    ui::TopBar* bar = ui::listScreen(
        *this, "招募守军", [this] { closeBtnOnTouched(); }, "common_bg5.png");
    bar->addRuleButton([this] { ruleBtnOnTouched(); })->setX(70);
    // A node of its own, so that buildTopContent can clear the figures without touching the bar or
    // the offers.
    top_ = ui::designArea().in(this);
    buildTopContent(answer);

    int index = 0;
    // The offers are built once from the first answer; later answers change just the figures above
    // them. The cells stand at 120, 320 and 520 in design units.
    for (LLJson offer : answer["list"]) {
        if (index == kOffersShown) break;
        Node* cell = war::recruitOffer(offer, [this](const LLJson& type) { recruitBtnOnTouched(type); });
        ui::put(cell).anchor(kCenter).atDesign(120 + 200 * index++, 210).in(this);
    }
    startReloadCounter();
}

void LLUnionWarDefReforceLayer::onExit() {
    // The answer handlers hold a plain pointer to this layer, so calls still out are withdrawn
    // before it leaves.
    server_.withdraw();
    Layer::onExit();
}

// Starts itself again at each end without waiting for the answer. If a reload is still out at that
// moment, this round asks for nothing and the next one comes 600 seconds later.
void LLUnionWarDefReforceLayer::startReloadCounter() {
    reloadCounter_.count(kReloadSeconds, {.end = ui::Ticking::End::atZero}, {}, [this] {
        requestForReload();
        startReloadCounter();
    });
}

// Draws the figures from an answer and sets the service countdown by them. Clearing top_ also
// takes the old service line away, so serviceLine_ has to be set anew before a countdown writes to
// it.
void LLUnionWarDefReforceLayer::buildTopContent(const LLJson& answer) {
    top_->removeAllChildren();
    const int troops = answer["reforcenum"].toInt();
    const int seconds = answer["time"].toInt();
    const float top = winSize().height - 280;

    // The top row is placed from right to left, button, count and then icon, so a longer count
    // pushes the icon further left.
    LLCellMenu* eggs = ui::pictureButton("union_jzpuls_btn.png", [this] { addEggsBtnOnTouched(); }).get();
    ui::put(eggs).at(kDesignWidth - eggs->width() / 2 - 20, top).in(top_);
    Label* count = ui::label(answer["eggnum"].toText(), kLineSize, palette::kValue).anchor(kRight).before(eggs, 10);
    Sprite* icon = ui::picture("union_eggicon.png").anchor(kRight).before(count, 4);

    // The four lines hang below the icon, 50 apart: with first at 600 they stand at 600, 550, 500
    // and 450.
    const float first = icon->y() - 60;
    ui::label(strf("军队人数:  %d", troops), kLineSize, palette::kGreen).anchor(kLeft).at(40, first).in(top_);
    ui::label(strf("军队加成:  攻击+%s  血量+%s", answer["atkattr"].toText(), answer["hpattr"].toText()), kLineSize,
              palette::kHint)
        .anchor(kLeft)
        .at(40, first - 50)
        .in(top_);
    ui::label(strf("消耗茶叶蛋:  %s", answer["useegg"].toText()), kLineSize).anchor(kLeft).at(40, first - 100).in(top_);
    // A negative time from the server is shown as zero.
    serviceLine_ = ui::label(strf("持续时间:  %s", ui::clockText(std::max(seconds, 0))), kLineSize, palette::kValue)
                       .anchor(kLeft)
                       .at(40, first - 150)
                       .in(top_);

    // Troops that serve count down a second a tick to a reload on the tick that leaves 0, also from 0; a count that
    // runs is left alone while no troops are reported.
    if (troops == 0 && seconds == 0) {
        service_.stop();
    } else if (troops >= 1) {
        // The tick reads serviceLine_ afresh, so a countdown left running through a rebuild writes
        // to the new label. The reload at its end comes back through buildTopContent, which
        // decides on the next countdown.
        service_.count(
            seconds, {.end = ui::Ticking::End::atZero},
            [this](int left) { serviceLine_->setText(strf("持续时间:  %s", ui::clockText(left))); },
            [this] { requestForReload(); });
    }
}

// The common end of recruiting, supplying and reloading: shows the change in contribution, then
// redraws the figures.
void LLUnionWarDefReforceLayer::answered(const LLJson& answer) {
    LLTools::showUnionContributionBar(answer);
    buildTopContent(answer);
}

void LLUnionWarDefReforceLayer::requestForRecruit(const LLJson& type) {
    server_.call("strongholdrecruitdefending", {{"id", id_}, {"type", type}}).paying().then([this](LLJson answer) {
        answered(answer);
    });
}

void LLUnionWarDefReforceLayer::addEggsBtnOnTouched() {
    // The dialog may outlast the screen, which only "补 充" reaches.
    auto* alert = drel::create<LLUnionWarAddEggsAlert>(eggsQuote_, [screen = WeakRef(this)] {
        if (screen) screen->requestForAddEggs();
    });
    if (alert) alert->show();
}

void LLUnionWarDefReforceLayer::requestForAddEggs() {
    // Just the stronghold's id goes out, neither the amount nor the price that the dialog showed.
    server_.call("strongholdsupply", {{"id", id_}}).paying().then([this](LLJson answer) { answered(answer); });
}

// At most one reload is out; one that falls due while an order is out goes out beside it.
void LLUnionWarDefReforceLayer::requestForReload() {
    if (reloadPending_) return;
    // Has to be cleared on success and on failure alike: left set, it would block every later
    // reload from both countdowns. On success it is cleared before the redraw, which may start a
    // countdown anew.
    reloadPending_ = true;
    server_.call("strongholddefendinginfo", {{"id", id_}})
        .then([this](LLJson answer) {
            reloadPending_ = false;
            answered(answer);
        })
        .otherwise([this] { reloadPending_ = false; });
}

// The id goes along because the garrison's rule page hands it back when it returns here.
void LLUnionWarDefReforceLayer::ruleBtnOnTouched() { hub().jumpToLayer(kLayerUnionDefRule, id_); }
void LLUnionWarDefReforceLayer::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMap); }

// The tea eggs.

LLUnionWarAddEggsAlert::LLUnionWarAddEggsAlert(const LLJson& quote, std::function<void()> onSupply)
    : LLAlertLayerNew({560, 480}), onSupply_(std::move(onSupply)) {
    NinePatch* box = frame();
    const Size size = box->size();
    addCloseButton(50, 50);
    Label* warning = ui::label("如果不及时补充茶叶蛋,守军将会军心涣散", 26, palette::kValue)
                         .fit(size.width - 40)
                         .at(size.width / 2, size.height - 100)
                         .in(box);
    ui::label(quote["warningstr"].toText(), 24, palette::kGreen)
        .fit(size.width - 40)
        .at(warning->x(), warning->y() - 50)
        .in(box);
    NinePatch* plate = ui::panel("union_recruit_info_bg.png", {180, 60}).centered().in(box);
    Sprite* egg = ui::picture("union_eggicon.png").anchor(kLeft).at(10, 30).in(plate);
    ui::label(strf("+%d", quote["addeggnum"].toInt()), 28, palette::kValue).anchor(kLeft).after(egg, 10);
    LLCellMenu* supply =
        ui::button("补 充", 30, {140, 56}, [this] { confirmBtnOnTouched(); }).at(size.width / 2, 115).in(box);
    Sprite* gold =
        ui::picture("gold_icon.png").anchor(kTop).at(supply->x() - 40, supply->y() - supply->height() / 2 - 6).in(box);
    ui::label(strf("%d", quote["addprice"].toInt()), 24, palette::kGreen).anchor(kLeft).after(gold, 10);
}

void LLUnionWarAddEggsAlert::confirmBtnOnTouched() {
    // Emptied before the call, so a second tap while the dialog is closing finds nothing to call
    // and cannot pay twice.
    if (const std::function<void()> supply = std::exchange(onSupply_, {})) supply();
    close();
}

// The reinforcements.

LLUnionWarReforceLayer::LLUnionWarReforceLayer(const LLJson& answer) { reload(answer); }

void LLUnionWarReforceLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

// Serves both the constructor and the answer to a recruiting order. The whole screen is thrown
// away and built again, bar included, which works because the class keeps no pointers to its
// children.
void LLUnionWarReforceLayer::reload(const LLJson& answer) {
    removeAllChildren();
    ui::TopBar* bar = ui::listScreen(
        *this, "招募援军", [this] { closeBtnOnTouched(); }, "common_bg5.png");
    bar->addRuleButton([this] { ruleBtnOnTouched(); }, kLeft, 15);
    const float barBottom = bar->y() - bar->height() / 2;

    // Made before it is placed, because its own height goes into its position.
    Label* count = ui::label("援军人数：", 27.5, palette::kGreen).anchor(kLeft).get();
    ui::put(count).atDesign(50, barBottom - 80 - count->height() / 2).in(this);
    ui::label(answer["reforcenum"].toText(), 27.5, palette::kValue).anchor(kLeft).after(count);
    Label* bonus = ui::label("属性加成：", 27.5, palette::kGreen).anchor(kLeft).get();
    ui::put(bonus).at(count->x(), count->y() - count->height() / 2 - bonus->height() / 2 - 15).in(this);
    ui::label(strf("攻击+%s 血量+%s", war::bonusText(answer["atkattr"]), war::bonusText(answer["hpattr"])), 27.5,
              palette::kValue)
        .anchor(kLeft)
        .after(bonus);

    int index = 0;
    for (LLJson offer : answer["list"]) {
        if (index == kOffersShown) break;
        Node* cell = war::recruitOffer(offer, [this](const LLJson& type) { recruitBtnOnTouched(type); });
        ui::put(cell)
            .anchor(kCenter)
            .atDesign(kDesignWidth * (0.5f + (index++ - 1) * 0.3f), cell->height() / 2 + 40 + 90)
            .in(this);
    }
}

void LLUnionWarReforceLayer::requestForRecruit(const LLJson& type) {
    // No stronghold id goes out here, unlike the garrison's order. The answer must carry the
    // figures and the offers, since the screen is rebuilt from it alone.
    server_.call("strongholdrecruitreinforcements", {{"type", type}}).paying().then([this](LLJson answer) {
        LLTools::showUnionContributionBar(answer);
        reload(answer);
    });
}

void LLUnionWarReforceLayer::ruleBtnOnTouched() { hub().jumpToLayer(kLayerUnionReforceRule); }
void LLUnionWarReforceLayer::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMap); }

}  // namespace drel
