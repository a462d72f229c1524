// The worth list of a division's eight, with a bet on one of them while the season allows it.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/list/JsonTable.h"

namespace drel {

class LLHegemonyWorthListLayer : public Layer {
public:
    static LLHegemonyWorthListLayer* create(const LLJson& answer) {
        return drel::create<LLHegemonyWorthListLayer>(answer);
    }

    // From a "competecontestantsworth" answer.
    explicit LLHegemonyWorthListLayer(const LLJson& answer);

    // Bets the fixed amount on the contestant of that role and server.
    void requestForGamble(int rid, int service);

    ui::JsonTable* table() const { return table_; }

protected:
    void onExit() override;

private:
    void buildRow(LLTableViewCell& row, const LLJson& record);
    void successGamble(const LLJson& answer, int rid, int service);

    Server server_;
    int bet_ = 0;
    int state_ = 0;
    int type_ = 0;
    int seasonId_ = 0;
    RefPtr<ui::JsonTable> table_;
};

}  // namespace drel
