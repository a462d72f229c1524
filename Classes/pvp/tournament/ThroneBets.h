// Bets on the throne's matches: the dialog that places one on a player of a match, and the record of the player's
// bets and what came of them.
#pragma once

#include <functional>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLGameQuizLayer : public LLAlertLayerNew {
public:
    using Placed = std::function<void(const std::string& name, int money)>;

    static LLGameQuizLayer* create(const LLJson& answer) { return drel::create<LLGameQuizLayer>(answer); }

    // From a "thronegambleinfo" answer: its two "players" and the amounts of "bet".
    explicit LLGameQuizLayer(const LLJson& answer);

    // Told of a placed bet, before the dialog goes; not told when it is closed without one.
    void onPlaced(const Owner& owner, Placed placed) { placed_ = {owner, std::move(placed)}; }

    void chooseCallback(int player);
    void chooseMoneyCallback(int grade);
    void quizCallback();

private:
    LLJson answer_;
    Server server_;
    std::optional<LLJson> target_;  // the chosen player's "rid", as it came
    std::optional<int> grade_;
    std::string chosenName_;
    int chosenMoney_ = 0;
    std::array<RefPtr<LLCellMenu>, 2> players_;
    std::vector<RefPtr<LLCellMenu>> amounts_;
    OwnedCallback<const std::string&, int> placed_;
};

// The bet record, from a "thronegamblelog" answer. It neither scrolls nor pages.
class LLQuizResultLayer : public Layer {
public:
    static LLQuizResultLayer* create(const LLJson& answer) { return drel::create<LLQuizResultLayer>(answer); }
    explicit LLQuizResultLayer(const LLJson& answer);

private:
    void showQuizResult(const LLJson& record, int index);

    NinePatch* frame_ = nullptr;
};

}  // namespace drel
