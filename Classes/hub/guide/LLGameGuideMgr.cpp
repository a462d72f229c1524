/*
 * Walks a new player through a fixed script, with task_ and step_ naming the row that the next
 * runGuider call shows. A call removes the old mask, lays the row's layer over the hub and moves
 * the counters on at once, without waiting for the player to act. The login data sets the starting
 * task and must come first, as it also takes the window size that the holes are laid out by.
 * During the two guided fights the counters stand still until finishBattleGuiderStep sets them.
 */
#include "hub/guide/LLGameGuideMgr.h"

#include <algorithm>

#include "core/Singleton.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/Director.h"
#include "hub/LLNavigationLayer.h"
#include "hub/guide/GuideScript.h"
#include "hub/guide/LLGuiderMaskLayer.h"
#include "hub/newcomer/LLChooseCountryLayer.h"
#include "hub/newcomer/LLSetRoleNameLayer.h"

namespace drel {
namespace {

constexpr int kFirstGuidedStage = 30001;
constexpr int kSecondGuidedStage = 30005;
constexpr unsigned kTaskAfterFirstStage = 3;
constexpr int kGuideZ = 100;
constexpr const char* kNoWords = "开始进入三国世界...";

// The slide of the battle grid's step: the finger's tip goes along the middle of the hole, from the left cell to the
// middle one.
constexpr float kSlideFromLeft = 128;

Singleton<LLGameGuideMgr> sharedGuide(Lifetime::login);

}  // namespace

LLGameGuideMgr* LLGameGuideMgr::shareGuide() { return sharedGuide.get(); }

void LLGameGuideMgr::destoryGuide() { sharedGuide.destroy(); }

// Null data changes nothing. Data without a "role" keeps the present task but still starts it at
// step 1. A reported 4 begins the guide at task 4, while 9 or more leaves it off and the words
// unloaded.
void LLGameGuideMgr::initGameGuiderTaskId(const LLJson& roleData) {
    if (roleData.isNull()) return;
    if (roleData.has("role")) {
        const LLJson reported = roleData["role"]["guide"];
        // Unsigned, as the server keeps it: a negative task lies above the last one and starts no guide.
        task_ = static_cast<unsigned>(reported.toInt());
    }
    window_ = winSize();
    step_ = 1;
    const bool guiding = task_ < kLastTask;
    player().setGuideRunning(guiding);
    if (guiding) loadGuideWords();
}

bool LLGameGuideMgr::isGuiding() const { return player().shouldRunGuider(); }

bool LLGameGuideMgr::runGuider() { return isGuiding() && runGuider(task_); }

// The row goes by the parameter but the words by task_, so the two match when the caller passes
// task_, as both callers here do.
bool LLGameGuideMgr::runGuider(unsigned task) {
    clearMaskLayer();
    if (task > kLastTask) return false;
    // Read before the switch below moves the counters on, or the mask would carry the words of the
    // following step.
    const std::string words = readGuideWordByStep();
    const GuideStep* row = guideStepOf(task, step_);
    if (!row) {
        // Step 4 of task 2 leaves step_ at 5, where it holds until the fight is won. Any other gap
        // in the script is stepped over, one step per call.
        if (!waitsForBattle(task, step_)) ++step_;
        return true;
    }

    LLNavigationLayer& nav = hub();
    const float height = window_.height;
    switch (row->shows) {
        case GuideStep::Shows::nothing: break;
        case GuideStep::Shows::opening:
            if (LLGuiderMaskLayer2* opening = LLGuiderMaskLayer2::create()) {
                opening->setStringForGuide(words);
                opening->adjustTalkLayerPos(window_.center());
                // By the time of the touch step_ is already 2, so the call clears this layer and
                // brings up the naming step.
                opening->setTouchCallFunc(*opening, [] { guide().finishTransitionLayer(); });
                nav.addChild(opening, kGuideZ);
                mask_ = opening;
            }
            break;
        case GuideStep::Shows::naming:
            // Neither this layer nor the chooser below is kept in mask_, so clearMaskLayer does
            // not remove them.
            if (LLSetRoleNameLayer* naming = LLSetRoleNameLayer::create()) nav.addChild(naming, kGuideZ);
            break;
        case GuideStep::Shows::startingGeneral:
            if (LLChooseCountryLayer* chooser = LLChooseCountryLayer::create()) {
                chooser->setTalkWord(words);
                nav.addChild(chooser, kGuideZ);
            }
            break;
        case GuideStep::Shows::maskWithTalk:
        case GuideStep::Shows::plainMask:
            if (LLGuiderMaskLayer* mask = LLGuiderMaskLayer::create(row->shows == GuideStep::Shows::maskWithTalk)) {
                const float y = row->y.at(height);
                mask->setStringForGuide(words);
                mask->setUpSideDown(row->fingerBelow);
                mask->setCanTouchRect(row->edge == GuideStep::Edge::top
                                          ? adaptRectFromTop(row->x, y, row->width, row->height)
                                          : adaptRectFromBottom(row->x, y, row->width, row->height));
                if (row->talkY) mask->adjustTalkLayerPos({window_.width / 2, row->talkY->at(height)});
                if (row->slides) {
                    // The design, 640 wide, is centred in the window. In one 768 wide left is 64,
                    // and the finger slides from 192 to 384.
                    const float left = (window_.width - 640) / 2;
                    mask->showHolo(false);
                    mask->arrowSlideAt({left + kSlideFromLeft, y}, {window_.width / 2, y});
                }
                nav.addChild(mask, kGuideZ);
                mask_ = mask;
            }
            if (row->activatesFirstTab) activeItemAtIndex(0);
            break;
    }

    switch (row->then) {
        case GuideStep::Then::nextStep: ++step_; break;
        case GuideStep::Then::nextTask: setGuideTaskId(task + 1); break;
        case GuideStep::Then::end:
            // Lies above kLastTask, so a later runGuider(task_) gives false even when called
            // without the isGuiding check.
            task_ = kEnded;
            step_ = 1;
            player().setGuideRunning(false);
            break;
    }
    return true;
}

void LLGameGuideMgr::clearMaskLayer() {
    // The reference is weak, so a mask that has already gone needs no removal here.
    if (mask_) mask_->removeFromParent();
    mask_ = nullptr;
}

void LLGameGuideMgr::finishBattleGuiderStep(int stageId) {
    if (!isGuiding() || (stageId != kFirstGuidedStage && stageId != kSecondGuidedStage)) return;
    // Stage 30001 leads to task 3 and stage 30005 to task 9. Just the counters change; the step
    // shows at the next runGuider.
    task_ = stageId == kFirstGuidedStage ? kTaskAfterFirstStage : kLastTask;
    step_ = 1;
}

void LLGameGuideMgr::setGuideTaskId(unsigned task) {
    // Setting the task that already runs keeps its step: at task 5, step 3, a 5 changes nothing
    // and a 6 gives step 1.
    if (std::exchange(task_, task) != task) step_ = 1;
}

void LLGameGuideMgr::loadGuideWords() { words_ = Plist::load("guideword.plist"); }

std::string LLGameGuideMgr::readGuideWordByStep() const {
    if (!words_.isDictionary()) return kNoWords;
    // The keys count tasks from 1 but steps as they are: task 0, step 2 reads "1_2". A missing or
    // empty entry falls back to kNoWords.
    std::string words = words_[std::to_string(task_ + 1) + "_" + std::to_string(step_)].toText();
    if (words.empty()) return kNoWords;
    if (const std::size_t mark = words.find('#'); mark != std::string::npos) {
        words.replace(mark, 1, player().getName());
    }
    return words;
}

void LLGameGuideMgr::finishTransitionLayer() { runGuider(task_); }

Rect LLGameGuideMgr::adaptRectFromTop(float x, float y, float width, float height) const {
    // Keeps the distance from the window's top. A centre at 200, 680 with size 180 x 80 lies 280
    // below the design's top; in a window of 640 x 1136 that gives x 110, y 816.
    return {(window_.width - 640) / 2 + x - width / 2, window_.height - (960 - y) - height / 2, width, height};
}

Rect LLGameGuideMgr::adaptRectFromBottom(float x, float y, float width, float height) const {
    // Here y needs no shift, as heights count from the bottom; x alone is moved, by half the width
    // beyond 640.
    return {(window_.width - 640) / 2 + x - width / 2, y - height / 2, width, height};
}

void LLGameGuideMgr::requestForEquipCards() {
    // The callback captures nothing, so it does not reach back into the guide when the answer
    // arrives.
    server_.call("bag", {{"type", 2}}).connectTimeout(5).then([](LLJson answer) {
        LLGameManager::initEquipCards(answer["bag"]);
    });
}

void LLGameGuideMgr::activeItemAtIndex(unsigned /*index*/) {}

void LLGameGuideMgr::activeAllItems() {}

}  // namespace drel
