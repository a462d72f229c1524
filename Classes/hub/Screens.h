// Where the features tell the hub how their screens are built, so that neither includes the other's screens:
//     screens.add(kLayerCardBook, [](const Opening& opening) { return LLCardBookLayer::create(opening.answer); });
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/base/Ref.h"
#include "hub/LayerType.h"
#include "model/card/CardKinds.h"

namespace drel {

class LLBaseCamp;
class LLBaseCardData;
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

    struct Entry {
        Builder build;
        std::function<Json::Value()> requestMembers;
        std::function<std::optional<LLJson>()> cachedAnswer;
    };

    void add(LLLayerType type, Builder builder) { entries_.at(type).build = std::move(builder); }
    template <std::invocable<> Function>
    void add(LLLayerType type, Function builder) {
        add(type, [builder](const Opening&) -> Node* { return builder(); });
    }

    // Members of the opening request that only the feature knows, as an object: the campaign's "taskversion".
    void setRequestMembers(LLLayerType type, std::function<Json::Value()> members) {
        entries_.at(type).requestMembers = std::move(members);
    }

    // For a feature that keeps its own answer: while this gives one, the screen is built from it without a request.
    void setCachedAnswer(LLLayerType type, std::function<std::optional<LLJson>()> answer) {
        entries_.at(type).cachedAnswer = std::move(answer);
    }

    const Entry& entry(LLLayerType type) const { return entries_.at(type); }

    // Dialogs that the hub and other features show.

    // A card's detail popup, for its kind, without the buttons that change the card: a fragment shows its whole
    // card, and a null card or a kind without a popup shows nothing. A general who stands in the formation shows its
    // bonds and totals; give the player's (`player().getCamp()`), another's or none.
    std::function<void(LLBaseCardData* card, LLBaseCamp* formation)> showCardDetail = [](LLBaseCardData*, LLBaseCamp*) {
    };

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

    std::function<void()> showVipPrivileges = [] {};
    std::function<void()> showPriceList = [] {};
    std::function<void(LLJson achievement)> showAchievement = [](LLJson) {};

private:
    std::array<Entry, kLayerTypeCount> entries_;
};

// Filled at launch by app/Features.cpp.
Screens& screens();

}  // namespace drel
