// The sweep: a dialog that picks how many times a three-star stage is cleared without a battle, and the list of what
// each round brought.
#pragma once

#include <string>
#include <vector>

#include "core/net/Server.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

// How many sweeps may be chosen: at most 20, the fights left, and what the food pays for. A stage that costs no food
// sets no bound of its own.
int sweepMaximum(int fightsLeft, int food, int foodPerSweep);

// The count after a step, kept between 1 and the maximum.
int clampSweepCount(int count, int maximum);

class LLSaodangAlert : public LLAlertLayerNew {
public:
    // Null for a stage without any fight left.
    static LLSaodangAlert* create(const std::string& stageName, int chapterId, int stageId, int foodPerSweep,
                                  int fightsLeft, int type);

    LLSaodangAlert(const std::string& stageName, int chapterId, int stageId, int foodPerSweep, int fightsLeft,
                   int type);

    // Runs once, with the stage id, after a sweep that the server has played.
    void onSwept(const Owner& owner, std::function<void(int stageId)> callback) {
        onSwept_ = {owner, std::move(callback)};
    }

    // Gets the code of a full bag.
    void setFailFightCallFunc(const Owner& owner, std::function<void(int code)> callback) {
        onFailure_ = {owner, std::move(callback)};
    }

    int count() const { return count_; }

private:
    void step(int by);
    void changeLabelState();
    void requestForClear();
    void successToClearTask(const LLJson& answer);
    void failToClear(const LLJson& answer);

    Server server_;
    int stageId_;
    int chapterId_;
    int type_;
    int foodPerSweep_;
    int fightsLeft_;
    int count_;
    int levelBefore_ = 0;
    RefPtr<Label> countLabel_;
    RefPtr<Label> totalLabel_;
    std::vector<RefPtr<Node>> raises_;
    OwnedCallback<int> onSwept_;
    OwnedCallback<int> onFailure_;
};

// The lines of the result: a summary, and then one for each round.
std::vector<std::string> sweepLogLines(const LLJson& answer, int levelBefore, int levelNow);

// How high a line of the sweep's log stands: 40 points for every line of that width its text starts, drawn on one line
// as wide as `drawnWidth`.
float sweepLogLineHeight(float drawnWidth, float width);

class LLSaodangRetAlert : public LLAlertLayerNew {
public:
    // Null for a null answer.
    static LLSaodangRetAlert* create(const LLJson& answer, int levelBefore);

    LLSaodangRetAlert(const LLJson& answer, int levelBefore);
};

}  // namespace drel
