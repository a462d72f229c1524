// The new-player guide: which step is due, and the mask that shows it. The screens move it on by calling `runGuider`.
#pragma once

#include "core/LLJson.h"
#include "engine/base/Ref.h"

namespace drel {

class LLGuiderMaskLayer;

class LLGameGuideMgr : public Ref {
public:
    // A login that reports this task, or a later one, has no guide.
    static constexpr unsigned kLastTask = 9;

    static LLGameGuideMgr* shareGuide();
    static void destoryGuide();

    // Takes the task from the "role" of the login's answer.
    void initGameGuiderTaskId(const LLJson& answer);

    // The same as `player().shouldRunGuider()`.
    bool isGuiding() const;

    // Shows the step that is due. Does nothing, and gives false, unless the guide runs.
    bool runGuider();
    bool runGuider(unsigned task);

    // For a screen that lays a result over the hub before the guide goes on.
    void clearMaskLayer();

    // A guided battle of that stage has been won.
    void finishBattleGuiderStep(int stageId);

    // Another task starts at its first step.
    unsigned getGuideTaskId() const { return task_; }
    void setGuideTaskId(unsigned task);
    unsigned getStepIdx() const { return step_; }
    void setStepIdx(unsigned step) { step_ = step; }

private:
    unsigned task_ = kLastTask;
    unsigned step_ = 1;  // the one that the next `runGuider` shows
    WeakRef<LLGuiderMaskLayer> mask_;
};

inline LLGameGuideMgr& guide() { return *LLGameGuideMgr::shareGuide(); }

}  // namespace drel
