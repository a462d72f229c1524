// The player's bag: every general, piece of equipment and item that he owns.
#pragma once

#include <functional>

#include "core/net/Server.h"
#include "model/card/LLBaseCardData.h"

namespace drel {

class LLPackage : public Ref {
public:
    using Callback = std::function<void()>;

    // A capacity is only ever raised.
    int getRoleCapacity() const { return roleCapacity_; }
    void setRoleCapacity(int capacity);
    int getEquipCapacity() const { return equipCapacity_; }
    void setEquipCapacity(int capacity);

    // A card whose package id is held already is merged into the held object, which the formation may be using.
    void addCard(LLBaseCardData* card);

    // Generals and equipment only.
    void removeCard(int packageId);
    void removeCardsInArray(const CardArray& cards);
    void adjustAllHorseLevelByPlayerLv(int level);

    LLBaseCardData* cardByPid(int packageId) const;
    static LLBaseCardData* cardByPid(const CardArray& cards, int packageId);

    // The same among equipment and generals only.
    LLBaseCardData* containCard(int packageId) const;

    // The most stars first, except by sub type: those are in the order in which they came.
    CardArray cardArrayByType(eCardType type) const;
    CardArray cardArrayBySubType(eCardSubType subType) const;
    CardArray cardArrayByStar(int star, eCardType type) const;
    CardArray cardArrayByStar(int star, eCardSubType subType) const;
    CardArray cardArrayByCardId(int cardId) const;

    // The same lists without the cards of the formation. `kCardSubTypeNone` stands for any sub type.
    CardArray unEquipCardsByType(eCardType type) const;
    CardArray unEquipCardsBySubType(eCardSubType subType) const;
    CardArray unEquipCardsBy(eCardType type, eCardSubType subType, int star) const;
    CardArray unEquipCardArrayByStar(int star, eCardType type) const;
    CardArray unEquipCardArrayByStar(int star, eCardSubType subType) const;
    CardArray unEquipCardByCardid(int cardId) const;

    static CardArray sortedByStar(CardArray cards, eSortedOrder order);

    // Also takes the cards of the formation out of the given array.
    static CardArray bringCardInCampToFront(CardArray& cards);

    // Fetches the list if the player's reload flag asks for it, and otherwise succeeds at once. A failure has been
    // shown to the player already. No callback runs once the target has gone.
    void getRolePackageDataFromService(const Owner& target, Callback success, Callback failure = {});
    void getEquipPackageDataFromService(const Owner& target, Callback success, Callback failure = {});

    // Always fetches, and hands the answer's "luggage" on without keeping it.
    void getItemPackageDataFromService(const Owner& target, std::function<void(LLJson luggage)> success,
                                       Callback failure = {});

private:
    static constexpr int kFirstCapacity = 50;

    void addItem(LLBaseCardData& item);
    void requestBag(eCardType type, Callback success, Callback failure);
    const CardArray& listOf(eCardType type) const;

    int roleCapacity_ = kFirstCapacity;
    int equipCapacity_ = kFirstCapacity;
    CardArray roles_;
    CardArray equipment_;
    CardArray items_;
    Server server_{kNetworkFailureNarrow};
};

}  // namespace drel
