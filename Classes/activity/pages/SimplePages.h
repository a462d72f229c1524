// Two simple pages: free grain at set times of the day, and the activeness page, a fixed layout.
#pragma once

#include "activity/centre/LLActivity.h"
#include "engine/draw/ProgressBar.h"
#include "ui/button/LLCellMenu.h"
#include "ui/list/Lists.h"

namespace drel {

class LLActivity_1 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();
    void btnOnTouched();
    void requestReceived(int eid);
    bool claimable() const { return button_->isEnabled(); }

private:
    RefPtr<Label> message_;
    RefPtr<Label> time_;
    RefPtr<LLCellMenu> button_;
    int eid_ = 0;
    int reward_ = 0;
    int state_ = 0;
};

// Shows the same ten rows whatever the server sends, and sends nothing.
class LLActivity_12 : public LLActivity {
public:
    static constexpr int kRows = 10;

    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

private:
    RefPtr<ui::RecordTable<int>> table_;
    RefPtr<ProgressBar> bar_;
};

}  // namespace drel
