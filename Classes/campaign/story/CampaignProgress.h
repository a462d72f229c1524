// How far the player has come in the campaign, as the "role" record tells it: the last stage won of each kind.
#pragma once

namespace drel {

class CampaignProgress {
public:
    // One below the first stage's id: the progress of a player who has won none.
    static constexpr int kNoStageWon = 30000;
    static constexpr int kNoEliteStageWon = 35000;

    // The normal campaign's only rises.
    int getCurTaskId() const { return stageWon_; }
    void setCurTaskId(int id);
    int getCurEliteTaskid() const { return eliteStageWon_; }
    void setCurEliteTaskid(int id) { eliteStageWon_ = id; }

    // The stage offered next, the one after the last won.
    int getFightTaskId() const { return stageWon_ + 1; }

private:
    int stageWon_ = kNoStageWon;
    int eliteStageWon_ = kNoStageWon;
};

CampaignProgress& campaignProgress();

// Has the "role" record's "taskid" and "heroictaskid" read into the progress.
void readCampaignProgress();

}  // namespace drel
