// The new-player guide: which step is due, and the mask that shows it. The screens move it on by calling `runGuider`.
#pragma once

#include <string>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/io/Plist.h"

namespace drel {

class LLGuiderMaskLayer;

class LLGameGuideMgr : public Ref {
public:
    // A login that reports this task, or a later one, has no guide.
    static constexpr unsigned kLastTask = 9;
    // The task once the guide has ended, until the next login.
    static constexpr unsigned kEnded = 10;

    static LLGameGuideMgr* shareGuide();
    static void destoryGuide();

    // Takes the task from the "role" of the login's role data, and the window's size.
    void initGameGuiderTaskId(const LLJson& roleData);

    // The same as `player().shouldRunGuider()`.
    bool isGuiding() const;

    // Shows the step that is due. Does nothing, and gives false, unless the guide runs.
    bool runGuider();
    // The script: shows the task's due step and moves the counters on. False for a task past the last.
    bool runGuider(unsigned task);

    // For a screen that lays a result over the hub before the guide goes on.
    void clearMaskLayer();
    // The mask of the step on show, if it is still there.
    LLGuiderMaskLayer* currentMask() const { return mask_.get(); }

    // A guided battle of that stage has been won. The guide only ever moves forward.
    void finishBattleGuiderStep(int stageId);

    // Another task starts at its first step.
    unsigned getGuideTaskId() const { return task_; }
    void setGuideTaskId(unsigned task);
    unsigned getStepIdx() const { return step_; }
    void setStepIdx(unsigned step) { step_ = step; }

    void loadGuideWords();
    // The words of the due step, with the player's name in place of the first "#".
    std::string readGuideWordByStep() const;

    // The opening text's touch: the next step, whether or not the guide runs.
    void finishTransitionLayer();

    // A rectangle given by its centre in the 640 x 960 design, keeping its distance from the window's top or bottom.
    Rect adaptRectFromTop(float x, float y, float width, float height) const;
    Rect adaptRectFromBottom(float x, float y, float width, float height) const;

    // Loads the player's equipment into the bag, connecting within 5 seconds from then on. No step asks for it yet.
    void requestForEquipCards();

    // The hub lets every tab work all the time, so these do nothing.
    void activeItemAtIndex(unsigned index);
    void activeAllItems();

private:
    unsigned task_ = kLastTask;
    unsigned step_ = 1;  // the one that the next `runGuider` shows
    Size window_;
    WeakRef<LLGuiderMaskLayer> mask_;
    Plist words_;
    Server server_{kNetworkFailure};
};

inline LLGameGuideMgr& guide() { return *LLGameGuideMgr::shareGuide(); }

}  // namespace drel
