// The hegemony's two reports of one division: the preliminaries by group, with a switch to the player's own matches,
// each battle played again at once; and the top eight's matches, each opening its list of battles.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/JsonTable.h"

namespace drel {

class LLHegemonyReportLayer : public Layer {
public:
    static LLHegemonyReportLayer* create(const LLJson& answer, int division) {
        return drel::create<LLHegemonyReportLayer>(answer, division);
    }

    // From a "competepreliminaries" answer.
    LLHegemonyReportLayer(const LLJson& answer, int division);

    void allReportBtnOnTouched();
    void myReportBtnOnTouched();

    // The groups with only the player's own matches, each group that has one under its own title.
    static LLJson ownMatches(const LLJson& groups, int rid, int service);

protected:
    void onExit() override;

private:
    void reloadData(const LLJson& groups);

    Server server_;
    LLJson answer_;
    int division_;
    RefPtr<Label> title_;
    RefPtr<LLCellMenu> mine_;
    RefPtr<LLCellMenu> all_;
    RefPtr<LLScrollView> view_;
};

class LLHegemonyBaQiangReportLayer : public Layer {
public:
    static LLHegemonyBaQiangReportLayer* create(const LLJson& answer, int division) {
        return drel::create<LLHegemonyBaQiangReportLayer>(answer, division);
    }

    // From a "competequarterfinals" answer.
    LLHegemonyBaQiangReportLayer(const LLJson& answer, int division);

protected:
    void onExit() override;

private:
    void checkFightBtnOnTouched(int match);

    Server server_;
    int division_;
    int groupId_;
};

}  // namespace drel
