/*
 * Reads the card database, checks it and makes cards from it. loadCardJsonDB has to succeed first,
 * since getCardData checks the version but never reads the file. Both checks answer a failure the
 * same way: they drop the database and post a notice, so further lookups find nothing until the
 * file is loaded again.
 */
#include "model/card/LLCardDataFactory.h"

#include <algorithm>

#include "core/LLJson.h"
#include "core/Notices.h"
#include "core/Singleton.h"
#include "core/cipher/Md5.h"
#include "core/data/LLDescManager.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"
#include "engine/scene/NotificationCenter.h"
#include "model/card/LLRandCardData.h"

namespace drel {
namespace {

constexpr int kMissingEntryCode = 1;

Singleton<LLCardDataFactory> factory(Lifetime::launch);

// The alerts don't show an id as it is.
std::int64_t disguised(int cardId) { return std::int64_t{cardId} * 4; }

}  // namespace

LLCardDataFactory* LLCardDataFactory::Instance() { return factory.get(); }

bool LLCardDataFactory::loadCardJsonDB() {
    if (!database_) {
        if (const auto bytes = files::read(CardDatabase::kFileName)) database_ = CardDatabase::fromFile(*bytes);
        // The cards' texts come with their table, rather than in the frame that first names a card.
        if (database_) LLDescManager::shareDesc();
    }
    // Runs for a database loaded earlier too, so each call repeats the check.
    return verifyVersion();
}

bool LLCardDataFactory::verifyVersion() const {
    const int version = leadingInt(getDBversion());
    if (version == kVersion) return true;
    clearCache();
    // Version 18 would read (Error:0x180,Code:1190).
    notices().post(kNoticeDatabaseVersionError, {strf("(Error:0x%d0,Code:1%d0)", version, kVersion)});
    return false;
}

bool LLCardDataFactory::verifyCardInfo(const std::optional<CardEntry>& entry, int cardId, int code) const {
    if (entry && entry->id == cardId) return true;
    // The entry must be a copy, as getCardInfoById gives it, because its id is still read after
    // the database is gone.
    clearCache();
    if (entry) {
        // Asking for 10001 and finding 10002 reads (Error:1x400040,Code:1400080).
        const std::string text = strf("(Error:1x%d0,Code:1%d0)", disguised(cardId), disguised(entry->id));
        notices().post(kNoticeDatabaseError, {text});
    } else {
        const std::string path = files::find(CardDatabase::kFileName);
        notices().post(kNoticeDatabaseVersionError, {strf("(Error:%d ,%s,Code:1%d1)", code, path, disguised(cardId))});
    }
    return false;
}

LLBaseCardData* LLCardDataFactory::getCardData(int cardId, int level, int packageId, int ownerId) const {
    const int key = wholeCardId(cardId);
    // Id 0, a record without "tid", is a placeholder: looked up, it would drop the database and lock the game.
    const bool known = cardId != 0 && verifyVersion() && verifyCardInfo(getCardInfoById(key), key, kMissingEntryCode);
    // The whole id serves only the check; the database gets the id as it was given. A failure
    // yields a placeholder instead of null, so the typed makeCard can still call a method on it.
    return known ? database_->getCardData(cardId, level, packageId, ownerId) : create<LLRandCardData>();
}

std::optional<CardEntry> LLCardDataFactory::getCardInfoById(int cardId) const {
    const CardEntry* entry = database_ ? database_->find(cardId) : nullptr;
    return entry ? std::optional(*entry) : std::nullopt;
}

std::vector<CardEntry> LLCardDataFactory::getAllCardInfo() {
    if (!loadCardJsonDB()) return {};
    // Text keys give the text order: 15000 comes before 1600.
    std::map<std::string, const CardEntry*> byKey;
    for (const auto& [cardId, entry] : database_->entries()) byKey.emplace(std::to_string(cardId), &entry);
    std::vector<CardEntry> entries;
    for (const auto& [key, entry] : byKey) entries.push_back(*entry);
    return entries;
}

std::string LLCardDataFactory::dbMd5() const {
    // Reads the file afresh, so no loaded database is needed.
    const auto bytes = files::read(CardDatabase::kFileName);
    return bytes ? LLTools::md5(*bytes) : "";
}

}  // namespace drel
