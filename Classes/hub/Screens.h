// Where the features tell the hub how their screens are opened and built, and where the player goes after their
// fights, so that neither includes the other's screens:
//     screens.add({kLayerCardBook, request, "manual"},
//                 [](const Opening& opening) { return LLCardBookLayer::create(opening.answer); });
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/base/Ref.h"
#include "hub/LayerType.h"
#include "hub/navigation/ScreenTable.h"
#include "model/card/CardKinds.h"

namespace drel {

class LLAlertLayerNew;
class LLBaseCamp;
class LLBaseCardData;
class LLGameScene;
class Node;

// What a screen is built from.
struct Opening {
    // The opening request's answer, or the member of it that the screen shows; the cached answer; the luggage; or the
    // jump's JSON argument.
    LLJson answer;

    // The jump's card, or null.
    RefPtr<LLBaseCardData> card;

    // The jump's id; the division of a hegemony report; for an enemy stronghold, 1 when the player holds none.
    int number = 0;

    // The type of the screen that is being left.
    LLLayerType from = kLayerHome;
};

class Screens {
public:
    // Null opens nothing.
    using Builder = std::function<Node*(const Opening&)>;

    // What the button of a screen in a bottom-bar panel says under its picture, and the count of its badge.
    struct PanelStatus {
        std::string caption;
        std::optional<int> count = {};
    };

    struct Entry {
        ScreenRow row;
        Builder build;
        std::function<PanelStatus()> panelStatus;
    };

    Screens();

    // A screen opened at once by a jump, or by the way its row gives.
    void add(LLLayerType type, Builder builder) { add(ScreenRow{type}, std::move(builder)); }
    void add(ScreenRow row, Builder builder);
    template <std::invocable<> Function>
    void add(ScreenRow row, Function builder) {
        add(std::move(row), [builder](const Opening&) -> Node* { return builder(); });
    }
    template <std::invocable<> Function>
    void add(LLLayerType type, Function builder) {
        add(ScreenRow{type}, std::move(builder));
    }
    // A way into a screen that another row builds (its `screen`).
    void addRow(ScreenRow row);

    void setPanelStatus(LLLayerType type, std::function<PanelStatus()> status) {
        entries_.at(type).panelStatus = std::move(status);
    }

    const Entry& entry(LLLayerType type) const { return entries_.at(type); }

    // Where a new home scene of that init type puts the player; the answer is the one that ended the fight, or null.
    using Return = std::function<void(LLGameScene& scene, const LLJson& answer)>;
    void addReturn(eGameSceneInitType type, Return go) { returns_[type] = std::move(go); }
    const Return* returnOf(eGameSceneInitType type) const;

    // Dialogs that the hub and other features show.

    // A card's detail popup, for its kind, without the buttons that change the card: a fragment shows its whole
    // card, and a null card or a kind without a popup (a gift pack's is its own) shows nothing. A general who stands in
    // the formation shows its bonds and totals; give the player's (`player().getCamp()`), another's or none.
    std::function<void(LLBaseCardData* card, LLBaseCamp* formation)> showCardDetail = [](LLBaseCardData*, LLBaseCamp*) {
    };
    // A gift pack's contents popup, which `showCardDetail` doesn't open; a card of another kind shows nothing.
    std::function<void(LLBaseCardData* pack)> showGiftDetail = [](LLBaseCardData*) {};

    // A formation seat by seat, from the seat given, usually another player's: "roletroop" {"orid"} reads it. A null
    // formation shows nothing.
    std::function<void(LLBaseCamp* formation, int seat)> showFormation = [](LLBaseCamp*, int) {};

    // Asks for another player's formation with "roletroop" {"orid"} on the asker's own `Server`, and shows it from
    // the first seat. The call can be added to: `.failureText(...)`.
    std::function<ServerCall(Server& server, int roleId)> lookUpFormation = [](Server& server, int roleId) {
        return server.call("roletroop", {{"orid", roleId}});
    };

    // Pushes the pick-one-card list with a title. `confirm` gets the chosen card, or null for none, and says whether
    // the list goes now; one that stays is taken off later with `hub().popLayer()`.
    using CardConfirm = std::function<bool(LLBaseCardData* chosen)>;
    std::function<void(CardArray cards, std::string title, CardConfirm confirm)> chooseCard = [](CardArray, std::string,
                                                                                                 CardConfirm) {};

    // The type of the activity that the activity centre opens on the next time it opens, or switches to while it is
    // shown: set before or after the jump that opens it, whose request is still out.
    std::function<void(int activity)> chooseActivity = [](int) {};

    // The VIP privileges, for the caller to show; null when they can't be made.
    std::function<LLAlertLayerNew*()> vipPrivileges = [] { return nullptr; };
    std::function<void()> showPriceList = [] {};
    std::function<void(LLJson achievement)> showAchievement = [](LLJson) {};

private:
    std::array<Entry, kLayerTypeCount> entries_;
    std::map<eGameSceneInitType, Return> returns_;
};

// Filled at launch by app/Features.cpp.
Screens& screens();

}  // namespace drel
