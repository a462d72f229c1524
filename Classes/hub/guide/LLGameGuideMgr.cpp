#include "hub/guide/LLGameGuideMgr.h"

#include "core/Singleton.h"
#include "core/player/LLPlayerManager.h"
#include "hub/guide/LLGuiderMaskLayer.h"

namespace drel {
namespace {

constexpr int kFirstGuidedStage = 30001;
constexpr int kSecondGuidedStage = 30005;
constexpr unsigned kTaskAfterFirstStage = 3;

Singleton<LLGameGuideMgr> sharedGuide(Lifetime::login);

}  // namespace

LLGameGuideMgr* LLGameGuideMgr::shareGuide() { return sharedGuide.get(); }

void LLGameGuideMgr::destoryGuide() { sharedGuide.destroy(); }

void LLGameGuideMgr::initGameGuiderTaskId(const LLJson& answer) {
    if (answer.isNull()) return;
    if (answer.has("role")) task_ = answer["role"]["guide"].toUInt();
    step_ = 1;
    player().setGuideRunning(task_ < kLastTask);
}

bool LLGameGuideMgr::isGuiding() const { return player().shouldRunGuider(); }

bool LLGameGuideMgr::runGuider() { return isGuiding() && runGuider(task_); }

bool LLGameGuideMgr::runGuider(unsigned task) {
    clearMaskLayer();
    return task <= kLastTask;
}

void LLGameGuideMgr::clearMaskLayer() {
    if (mask_) mask_->removeFromParent();
    mask_ = nullptr;
}

void LLGameGuideMgr::finishBattleGuiderStep(int stageId) {
    if (!isGuiding() || (stageId != kFirstGuidedStage && stageId != kSecondGuidedStage)) return;
    task_ = stageId == kFirstGuidedStage ? kTaskAfterFirstStage : kLastTask;
    step_ = 1;
}

void LLGameGuideMgr::setGuideTaskId(unsigned task) {
    if (std::exchange(task_, task) != task) step_ = 1;
}

}  // namespace drel
