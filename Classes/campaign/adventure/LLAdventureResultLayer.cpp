/*
 * Plays the result of an exploration as a chain of timed steps. The strip rises to the middle,
 * shows the critical picture if there is one, pauses, and then hands the same answer on to a
 * second popup, or ends the search itself when there is neither item nor event. Whichever step
 * comes last calls finishSearch, so the explore screen gets its new data and the notice once the
 * popups are done. The target screen is held weakly and has to be set after creation, before the
 * timers run out.
 */
#include "campaign/adventure/LLAdventureResultLayer.h"

#include "engine/base/Format.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Action.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/CardViews.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

constexpr int kDimming = 100;
// Seconds. The strip rises for 0.3 and rests for 0.5, and the second popup closes 0.8 after its
// timer starts.
constexpr double kRise = 0.3;
constexpr double kPause = 0.5;
constexpr double kShown = 0.8;
constexpr Size kItemFrame{590, 460};
constexpr Size kEventFrame{300, 400};

}  // namespace

void finishSearch(LLAdventureLayer* screen, const LLJson& answer) {
    // The reload comes before the notice, so whoever hears the notice finds the screen's new
    // numbers in place. The notice goes out even when the screen is gone.
    if (screen) screen->reload(answer);
    notices().post(kNoticeSearchFinish);
}

// The strip.

LLAdventureResultLayer::LLAdventureResultLayer(LLJson answer)
    : LLNotouchLayerColor(kDimming), answer_(std::move(answer)) {
    // The strip starts at 20% of the window's height and rises by 30%, so it ends in the middle:
    // in a window 960 high, from 192 by 288 to 480.
    const Size window = winSize();
    NinePatch* frame = ui::panel("common_frame3.png", {600, 130}).at(window.width / 2, window.height * 0.2f).in(this);
    frame_ = frame;
    ui::picture("common_cellline.png").centered().in(frame);
    const auto gain = [frame](std::string_view icon, const std::string& text, float y) {
        const Node* picture = ui::picture(icon).atFraction(0.3f, y).in(frame);
        ui::label(text, 28, palette::kValue).anchor(kLeft).after(picture, 0);
    };
    gain("exp.png", strf("经验 + %d", answer_["exp"].toInt()), 0.7f);
    gain("copper.png", strf("银币 + %d", answer_["money"].toInt()), 0.3f);
    critical_ = answer_["critical"].toInt();
    frame->run(sequence(moveBy(kRise, {0, window.height * 0.3f}), call([this] { moveToCenterCallback(); })));
}

void LLAdventureResultLayer::moveToCenterCallback() {
    // A critical of 0 shows nothing, and any other number picks its own picture, 2 giving
    // "adventure_result_crit2.png". The pop takes 0.15 + 0.05 = 0.2 seconds and fits inside the
    // pause that starts at the same moment.
    if (critical_ != 0) {
        ui::optionalPicture(strf("adventure_result_crit%d.png", critical_))
            .scale(0.1)
            .atFraction(0.8f, 0.5f)
            .run(sequence(scaleTo(0.15, 1.2), scaleTo(0.05, 1.0)))
            .in(frame_.get());
    }
    run(sequence(delay(kPause), call([this] { removeCallback(); })));
}

void LLAdventureResultLayer::removeCallback() {
    const LLJson item = answer_["item"];
    const LLJson event = answer_["event"];
    // If no popup can be made, the search is finished here, as otherwise nobody would refresh the
    // screen or post the notice.
    const auto showFound = [this](LLAdventureFoundLayer::Kind kind) {
        LLAdventureFoundLayer* found = LLAdventureFoundLayer::create(kind, answer_);
        if (!found) return finishSearch(target_, answer_);
        found->show();
        found->setTargetLayer(target_);
        found->playAnimation();
    };
    // The item goes first: an answer with both an item and an event shows only the item.
    if (!item.isNull()) {
        showFound(LLAdventureFoundLayer::Kind::item);
    } else if (event.isNull()) {
        finishSearch(target_, answer_);
    } else {
        showFound(LLAdventureFoundLayer::Kind::event);
    }
    // Last, because the steps above still read answer_ and target_.
    removeFromParent();
}

// The item or the event.

LLAdventureFoundLayer* LLAdventureFoundLayer::create(Kind kind, LLJson answer) {
    // Tested before construction, since the constructor lays out the popup from this very member.
    if (answer[kind == Kind::item ? "item" : "event"].isNull()) return nullptr;
    return drel::create<LLAdventureFoundLayer>(kind, std::move(answer));
}

LLAdventureFoundLayer::LLAdventureFoundLayer(Kind kind, LLJson answer)
    : LLAlertLayerNew(kind == Kind::item ? kItemFrame : kEventFrame, {winSize().width / 2, winSize().height * 0.55f}),
      answer_(std::move(answer)) {
    kind == Kind::item ? layOutItem() : layOutEvent();
    // The 0.8 seconds include the 0.2 of playAnimation.
    run(sequence(delay(kShown), call([this] { removeCallback(); })));
}

void LLAdventureFoundLayer::layOutItem() {
    const LLJson item = answer_["item"];
    const Size size = frame()->size();
    // An item without an id shows the placeholder card, as the card factory gives for id 0.
    LLBaseCardData* card = LLCardDataFactory::Instance()->getCardData(item["tid"].toInt(), 1, 0, 0);
    const Node* icon = ui::cardIcon(card).scale(0.8).atFraction(0.5f, 0.7f).in(frame());
    const Node* name =
        ui::label(strf("%sx%d", card->getCardName(), item["num"].toInt()), 28, palette::kValue).below(icon, 10);
    // The text gets a box of 531 by 138 in the 590 by 460 frame, hung 10 below the name's lower
    // edge.
    ui::label(item["des"].toText(), 28, palette::kValue)
        .box(size.width * 0.9f, size.height * 0.3f, HAlign::center, VAlign::center)
        .anchor(kTop)
        .at(size.width / 2, name->bounds().y - 10)
        .in(frame());
}

void LLAdventureFoundLayer::layOutEvent() {
    const LLJson event = answer_["event"];
    const Size size = frame()->size();
    const Node* picture = ui::picture("adventure_event_h.png").atFraction(0.5f, 0.7f).in(frame());
    // Fitted: a name of more than ten characters, 28 points each, would cross the 300-wide frame.
    const Node* name = ui::label(event["name"].toText(), 28, palette::kValue).fit(size.width - 20).below(picture, 30);
    const Node* caption = ui::label("难度:", 28, palette::kValue)
                              .anchor(kTopLeft)
                              .at(size.width * 0.28f, name->bounds().y - 40)
                              .in(frame());
    ui::stars(event["star"].toInt(), 1, 0).after(caption, 10);
}

void LLAdventureFoundLayer::playAnimation() {
    frame()->setScale(0.1);
    frame()->run(scaleTo(0.2, 1));
}

void LLAdventureFoundLayer::removeCallback() {
    // The members are used up before the popup leaves its parent, which may destroy it.
    finishSearch(target_, answer_);
    removeFromParent();
}

}  // namespace drel
