/*
 * Shows another union's stronghold as a strip of posts and sends two orders against it, spying and
 * declaring war. The strip holds one picture per entry of posts_, in the same order, so the
 * strip's index is also the index into posts_. Each time a post comes to the front, its job id and
 * price are copied into fields, from which the spy button works. Both orders pass through a
 * question dialog first. A spying answer brings a new list and refills the strip, while a war
 * answer opens the attack screen.
 */
#include "union/war/LLUnionWarEnemyFort.h"

#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"
#include "ui/list/SnapStrip.h"
#include "union/war/LLUnionWarAttackLayer.h"

namespace drel {
namespace {

// The post with this "jobid" is held by troops rather than by one holder, so its two lines read as
// a head count and a bonus.
constexpr int kGarrison = 11;
constexpr std::string_view kUnknown = "common_unknow.png";
constexpr Size kButton{135, 55};
constexpr double kSnapSecondsPerStep = 1.5;  // the strip glides a post's width in a second and a half

// Any value but 0 counts as spied here, while pictureOf asks for exactly 1. A post with "estate" 2
// thus shows its texts and locks the spy button, yet keeps the unknown picture.
bool isSpied(const LLJson& post) { return post["estate"].toInt() != 0; }

// A post spied out with a general shows him; any other the unknown picture, twice its size.
std::string pictureOf(const LLJson& post) {
    const int tid = post["tid"].toInt();
    if (post["estate"].toInt() != 1 || tid <= 0) return std::string(kUnknown);
    // A general without a card falls back to the unknown picture as well, so there is a picture
    // name for every post and the indexes stay in step.
    const LLBaseCardData* card = makeCard(tid);
    return card ? card->getBigPicName() : std::string(kUnknown);
}

}  // namespace

LLUnionWarEnemyFort* LLUnionWarEnemyFort::create(const LLJson& stronghold, bool holdsNone) {
    if (!stronghold.isObject() || stronghold.size() == 0) return nullptr;
    return drel::create<LLUnionWarEnemyFort>(stronghold, holdsNone);
}

// The order of building matters: showPostInFront writes to the labels and the spy button, so it
// runs last, when they exist.
LLUnionWarEnemyFort::LLUnionWarEnemyFort(const LLJson& stronghold, bool holdsNone)
    : id_(stronghold["id"].toInt()), posts_(stronghold["list"]) {
    const Size window = winSize();
    const float scale = window.height / 960;
    ui::TopBar* bar = ui::listScreen(
        *this, "据 点", [this] { closeBtnOnTouched(); }, "common_bg5.png");
    const float barBottom = bar->y() - bar->height() / 2;

    const Size view{kDesignWidth, 330};
    // The strip's middle lies 60% of the way from 90 up to the bar. With the bar's bottom at 790
    // that is 90 + 0.6 * 700 = 510, and the strip spans 345 to 675.
    const float middle = 90 + 0.6f * (barBottom - 90);
    stripArea_ = {(window.width - view.width) / 2, middle - view.height / 2, view.width, view.height};

    postName_ = ui::label("", 30, palette::kValue).in(this);
    postName_->setPosition({window.width / 2, stripArea_.top() + (postName_->height() / 2 + 30) * scale});
    fillStrip(0);

    holder_ = ui::label("", 30, palette::kValue).in(this);
    holder_->setPosition({window.width / 2, stripArea_.y - holder_->height() / 2 * scale});
    power_ = ui::label("", 22, palette::kGreen).in(this);
    power_->setPosition({window.width / 2, holder_->y() - holder_->height() / 2 - power_->height() / 2 - 10});

    spy_ = ui::button("刺 探", 30, kButton, [this] { spyBtnOnTouched(); })
               .atDesign(160, window.height * 200 / 960)
               .in(this);
    Sprite* gold = ui::picture("gold_icon.png")
                       .anchor(kTopLeft)
                       .at(spy_->x() - kButton.width / 2 + 30, spy_->y() - kButton.height / 2 - 20)
                       .in(this);
    price_ = ui::label("", 22, palette::kGreen).anchor(kLeft).after(gold, 10);
    LLCellMenu* declare = ui::button("宣 战", 30, kButton, [this] { declareWarBtnOnTouched(); })
                              .at(window.width - spy_->x(), spy_->y())
                              .in(this);
    // Set once and not kept in a field: a reload after spying leaves this button as it was.
    declare->setEnabled(holdsNone);
    showPostInFront();
}

// Replaces the whole strip, since the pictures are handed over when it is made. The texts are left
// to the caller, who calls showPostInFront once the labels exist.
void LLUnionWarEnemyFort::fillStrip(int selected) {
    if (strip_) strip_->removeFromParent();
    std::vector<std::string> pictures;
    for (LLJson post : posts_) pictures.push_back(pictureOf(post));
    strip_ = ui::put(drel::create<ui::SnapStrip>(stripArea_.size(), kStep, pictures)).at(stripArea_.origin()).in(this);
    // The pictures stand on the strip's bottom line; the unknown one is shown twice its size.
    const std::vector<RefPtr<Node>>& shown = strip_->getContainer()->children();
    for (std::size_t k = 0; k < shown.size() && k < pictures.size(); ++k) {
        if (pictures[k] == kUnknown) shown[k]->setScale(2);
        shown[k]->setAnchor(kBottom);
        shown[k]->setY(0);
    }
    strip_->setBounceable(false);
    strip_->setSnapSecondsPerStep(kSnapSecondsPerStep);
    strip_->select(selected);
    // Registered after select, so that placing the strip cannot call showPostInFront. During
    // construction the holder's labels and the buttons are still missing at this point.
    strip_->onSelected([this](int) { showPostInFront(); });
}

void LLUnionWarEnemyFort::showPostInFront() {
    // A negative selection counts as the first post.
    front_ = std::max(strip_->selected(), 0);
    const LLJson post = posts_[front_];
    jobId_ = post["jobid"].toInt();
    // Kept as a number for the gold check and the question; the label below shows the server's own
    // text.
    price_value_ = post["eprice"].toInt();
    const bool spied = isSpied(post);
    spy_->setEnabled(!spied);
    postName_->setText(post["ejname"].toText());
    price_->setText(post["eprice"].toText());
    // "ebattle" has two meanings: a spied post with 500 reads as 500 troops for the garrison and
    // as a battle strength of 500 for any other post.
    if (jobId_ == kGarrison) {
        holder_->setText(spied ? strf("守军数量:%d", post["ebattle"].toInt()) : "守军数量:????");
        power_->setText(spied ? post["ebuff"].toText() : "属性加成:????");
    } else {
        holder_->setText(spied ? post["epname"].toText() : "????");
        power_->setText(spied ? strf("战斗力:%d", post["ebattle"].toInt()) : "战斗力:????");
    }
}

void LLUnionWarEnemyFort::spyBtnOnTouched() {
    // Gold equal to the price is enough: with a price of 100, 99 stops here without a question and
    // 100 goes on.
    if (player().getGold() < price_value_) {
        LLTools::showAlertBar("大哥，元宝不足!");
        return;
    }
    auto* ask = drel::create<LLUnionWarSpyAlert>(strf("确定要花费%d元宝刺探敌方%s?", price_value_, postName_->text()));
    if (!ask) return;
    // The post that the question names, whatever the strip shows when it is answered: the strip may still glide under
    // the question, and the gold would otherwise go on a post that the player never agreed to spy on.
    ask->setConfirmCallBack([fort = WeakRef(this), job = jobId_] {
        if (fort) fort->requestForSpy(job);
    });
    ask->show();
}

void LLUnionWarEnemyFort::declareWarBtnOnTouched() {
    auto* ask = drel::create<LLUnionWarSpyAlert>("是否对该据点发起进攻?");
    if (!ask) return;
    // The weak reference lets the dialog outlast the screen; a confirmation then sends nothing.
    ask->setConfirmCallBack([fort = WeakRef(this)] {
        if (fort) fort->requestForDeclareWar();
    });
    ask->show();
}

void LLUnionWarEnemyFort::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMapSimple); }

// Takes the job id from the question instead of reading jobId_, which follows the strip. The price
// is not sent.
void LLUnionWarEnemyFort::requestForSpy(int jobId) {
    server_.call("strongholdsurvey", {{"id", id_}, {"jobid", jobId}}).paying().then([this](LLJson answer) {
        reload(answer);
    });
}

void LLUnionWarEnemyFort::requestForDeclareWar() {
    server_.call("strongproclaimwar", {{"id", id_}}).then([this](LLJson answer) { successDelcareWar(answer); });
}

void LLUnionWarEnemyFort::reload(const LLJson& answer) {
    posts_ = answer["list"];
    // Refilled at front_, so the post that was in front stays there and its new texts and picture
    // appear in place.
    fillStrip(front_);
    showPostInFront();
}

void LLUnionWarEnemyFort::successDelcareWar(const LLJson& answer) {
    hub().addNewLayer(kLayerUnionWarAttack, LLUnionWarAttackLayer::create(answer["myattackinfo"]));
}

// The question.

LLUnionWarSpyAlert::LLUnionWarSpyAlert(const std::string& question) : LLAlertLayerNew({450, 360}) {
    NinePatch* box = frame();
    const Size size = box->size();
    ui::label(question, 25, palette::kValue).box(size.width - 50, 0, HAlign::center).at(225, 210).in(box);
    const float y = 50 + LLCellMenu::kStandardSize.height / 2;
    dismissButton("取   消").at(size.width / 4, y).in(box);
    ui::button("确   认", [this] { confirmBtnOnTouched(); }).at(size.width * 3 / 4, y).in(box);
}

void LLUnionWarSpyAlert::confirmBtnOnTouched() {
    // Calls a copy, so the function stays alive while it runs even if the call sets another one.
    // Without a callback the button just closes the dialog.
    if (const std::function<void()> confirm = confirm_) confirm();
    close();
}

}  // namespace drel
