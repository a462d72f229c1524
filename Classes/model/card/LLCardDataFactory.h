// The game's own card database, and the place where screens get their cards. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/card/CardDatabase.h"
#include "model/card/LLBaseCardData.h"

namespace drel {

// A failed check drops the database and posts the notice that stops the game with an alert.
class LLCardDataFactory final : public CardSource {
public:
    static constexpr int kVersion = 19;

    static LLCardDataFactory* Instance();

    // Reads the file unless it is loaded already; false unless its version is the right one.
    bool loadCardJsonDB();
    void clearCache() const { database_.reset(); }
    std::string getDBversion() const { return database_ ? database_->version() : ""; }
    bool verifyVersion() const;
    bool verifyCardInfo(const std::optional<CardEntry>& entry, int cardId, int code) const;

    // An id that the database lacks fails the check and gives a placeholder; 0 gives one with no check.
    LLBaseCardData* getCardData(int cardId, int level = 1, int packageId = 0, int ownerId = 0) const override;
    LLBaseCardData* getCardData(const CardEntry& entry) const { return CardDatabase::makeCard(entry.id, entry); }

    std::optional<CardEntry> getCardInfoById(int cardId) const;

    // In the order of their ids compared as texts.
    std::vector<CardEntry> getAllCardInfo();

    // Of the file as it is stored; empty when it cannot be read.
    std::string dbMd5() const;

private:
    mutable std::optional<CardDatabase> database_;
};

// A card from the game's factory.
inline LLBaseCardData* makeCard(int cardId, int level = 1) {
    return LLCardDataFactory::Instance()->getCardData(cardId, level);
}

// The same as a T, or null for a card of another kind: `makeCard<LLRoleCardData>(10001, 30)`.
template <class T>
T* makeCard(int cardId, int level = 1) {
    return makeCard(cardId, level)->as<T>();
}

}  // namespace drel
