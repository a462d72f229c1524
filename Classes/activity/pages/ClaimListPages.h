// The pages that list rows to claim one by one: gold for levels reached, the day-by-day sign-in, and the daily gold.
#pragma once

#include <vector>

#include "activity/centre/LLActivity.h"
#include "ui/list/Lists.h"

namespace drel {

// A table of the slice's rows, each claimed with "receivereward" and written back when it has been.
class LLClaimListPage : public LLActivity {
protected:
    using Table = ui::RecordTable<LLJson>;

    void makeTable(Node* parent, Rect area, Size rowSize);

    // Shows the rows with that many rows scrolled past the top, as far as the table allows.
    void showRows(std::vector<LLJson> rows, int rowsAbove);

    virtual void buildRow(LLTableViewCell& row, const LLJson& record) = 0;

    RefPtr<Table> table_;
    Size rowSize_;
};

// Gold for the player levels reached.
class LLActivity_3 : public LLClaimListPage {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();
    void requestReward(int row);

private:
    void buildRow(LLTableViewCell& row, const LLJson& record) override;

    Json::Value rows_;
    int claiming_ = -1;
};

// The day-by-day sign-in: one sign a day, round the days, until the thirtieth.
class LLActivity_4 : public LLClaimListPage {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();
    void requestForSign(int day);

    // The day that is signed next, of the days of a round.
    static int currentDay(int times, int days) { return days > 0 ? ((times % days) + days) % days : 0; }

private:
    void buildRow(LLTableViewCell& row, const LLJson& record) override;

    RefPtr<Label> counter_;
    int eid_ = 0;
};

// The daily gold list.
class LLActivity_11 : public LLClaimListPage {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();
    void requestReward(int eid);

private:
    void buildRow(LLTableViewCell& row, const LLJson& record) override;

    int claiming_ = 0;
};

// "%s\nx%d", or with the count in ten thousands from 10000 on.
std::string dayRewardCaption(const std::string& name, int count);

}  // namespace drel
