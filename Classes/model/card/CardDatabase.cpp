/*
 * Loads card entries from an enciphered JSON text and makes card objects from them. `fromFile`
 * deciphers the text, has `partsOf` cut a large one into small objects, parses these in parallel
 * and merges the results in order; whenever cutting or parsing a part fails, it parses the whole
 * text at once. `getCardData` then looks up an entry and lets `makeCard` choose the class.
 */
#include "model/card/CardDatabase.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "core/LLJson.h"
#include "core/cipher/Cipher.h"
#include "engine/base/Parallel.h"
#include "model/card/Cards.h"

namespace drel {

namespace {

// A large file is parsed in a few parts of whole members, each on a thread of its own: jsoncpp takes most of the time
// that a database of thousands of cards needs to load.
constexpr std::size_t kBytesPerPart = 256 * 1024;
constexpr std::size_t kMostParts = 4;

constexpr std::string_view kSpace = " \t\r\n";

// Nothing follows the object, and no member between two bounds is empty, which the parts could let through.
bool isPlainObject(std::string_view text, const std::vector<std::size_t>& bounds) {
    if (text.find_first_not_of(kSpace, bounds.back() + 1) != std::string_view::npos) return false;
    for (std::size_t index = 1; index < bounds.size(); ++index) {
        // Refuses `{}` as well as a doubled or trailing comma: the next character that isn't space
        // must come before the next bound.
        if (text.find_first_not_of(kSpace, bounds[index - 1] + 1) >= bounds[index]) return false;
    }
    return true;
}

// The offsets of the root object's braces and of the commas between its members. Empty for a text that is not one
// plain object, such as one with comments: that is parsed in one piece.
std::vector<std::size_t> memberBounds(std::string_view text) {
    std::vector<std::size_t> bounds;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inText) {
            // Skips the escaped character, so the quote in `\"` doesn't end the text.
            if (character == '\\') ++at;
            inText = character != '"';
            continue;
        }
        if (character == '"') {
            inText = true;
        } else if (character == '{' || character == '[') {
            // The first bracket has to be the brace of the root object; an array at the root is
            // refused.
            if (depth == 0 && (character != '{' || !bounds.empty())) return {};
            if (depth++ == 0) bounds.push_back(at);
        } else if (character == '}' || character == ']') {
            if (--depth == 0) {
                bounds.push_back(at);
                return isPlainObject(text, bounds) ? bounds : std::vector<std::size_t>();
            }
        } else if (character == ',' && depth == 1) {
            // Commas deeper down belong to a member's own value and must not cut it apart.
            bounds.push_back(at);
        } else if (character == '/' || (depth == 0 && !std::isspace(static_cast<unsigned char>(character)))) {
            return {};
        }
    }
    // The text ended before the root object was closed.
    return {};
}

}  // namespace

std::vector<std::string> CardDatabase::partsOf(std::string_view text) {
    // Rounds down: 600 KB give two parts, 3 MB are held to four. Below 512 KB it comes to 0 or 1,
    // and the empty result tells the caller to parse in one piece.
    const std::size_t wanted = std::min(kMostParts, text.size() / kBytesPerPart);
    const std::vector<std::size_t> bounds = wanted > 1 ? memberBounds(text) : std::vector<std::size_t>();
    std::vector<std::string> parts;
    // Needs at least as many members as parts. Each round takes one member or more, so the loop
    // ends at the closing brace.
    for (std::size_t from = 0; bounds.size() > wanted && from + 1 < bounds.size();) {
        // Where this part should end if all were equally long: at 300, 600 and 900 KB for three
        // parts of 900 KB. The part runs on to the first bound at or after that.
        const std::size_t end = text.size() * (parts.size() + 1) / wanted;
        std::size_t to = from + 1;
        while (to + 1 < bounds.size() && bounds[to] < end) ++to;
        // Leaves out the bounds themselves and adds braces, which makes each part an object that
        // can be parsed alone.
        parts.push_back("{" + std::string(text.substr(bounds[from] + 1, bounds[to] - bounds[from] - 1)) + "}");
        from = to;
    }
    return parts;
}

CardDatabase::CardDatabase(const LLJson& root) { add(root); }

void CardDatabase::add(const LLJson& root) {
    if (root.has("version")) version_ = root["version"].toText();
    for (const auto& [key, entry] : root.members()) {
        const int cardId = leadingInt(key);
        // Only keys that are exactly a number pass: "version" and "007" don't survive the way to
        // an int and back. A later entry replaces an earlier one with the same id.
        if (key == std::to_string(cardId) && !entry.isNull()) entries_.insert_or_assign(cardId, CardEntry::read(entry));
    }
}

CardDatabase CardDatabase::fromFile(std::string_view bytes) {
    const std::string text = decipher(bytes);
    const std::vector<std::string> texts = partsOf(text);
    // One slot for each part: a thread writes only its own, so no lock is needed, and a slot left
    // empty marks a part that failed.
    std::vector<std::optional<CardDatabase>> parts(texts.size());
    inParallel(texts.size(), [&](std::size_t part) {
        if (const std::optional<LLJson> root = LLJson::tryParse(texts[part])) parts[part] = CardDatabase(*root);
    });
    if (texts.empty() || !std::ranges::all_of(parts, [](const auto& part) { return part.has_value(); })) {
        return CardDatabase(LLJson::parse(text));
    }
    CardDatabase database;
    // Merged in the order of the text, so that the last version and the last of duplicate ids win,
    // as they do in `add`.
    for (std::optional<CardDatabase>& part : parts) {
        if (!part->version_.empty()) database.version_ = part->version_;
        for (auto& [cardId, entry] : part->entries_) database.entries_.insert_or_assign(cardId, std::move(entry));
    }
    return database;
}

const CardEntry* CardDatabase::find(int cardId) const {
    const auto found = entries_.find(cardId);
    return found == entries_.end() ? nullptr : &found->second;
}

LLBaseCardData* CardDatabase::getCardData(int cardId, int level, int packageId, int ownerId) const {
    // A piece shares the entry of its whole card. `makeCard` still gets the original id, by which
    // it recognises the piece.
    const CardEntry* entry = find(wholeCardId(cardId));
    if (!entry) return create<LLRandCardData>();

    LLBaseCardData* card = makeCard(cardId, *entry);
    if (card->getCardType() != kCardTypeUnknown) card->setIdInPackage(packageId);
    // Level and owner are set only on the kinds of card that have them; for others the arguments
    // are ignored.
    if (card->as<LLFightCardData>()) card->setLevel(level);
    if (auto* equip = card->as<LLEquipCardData>()) equip->setOwnerId(ownerId);
    return card;
}

LLBaseCardData* CardDatabase::makeCard(int cardId, const CardEntry& entry) {
    // Tested before the type, so a piece doesn't become a full card of its kind.
    if (isPieceId(cardId)) return create<LLPieceCardData>(entry);
    switch (LLTools::cardTypeByCardid(cardId)) {
        case kCardTypeRole: return create<LLRoleCardData>(entry);
        case kCardTypeEquip: return create<LLEquipCardData>(entry);
        case kCardTypeItem: return create<LLItemCardData>(entry);
        case kCardTypeSkill: return create<LLSkillCardData>(entry);
        default: return create<LLRandCardData>();
    }
}

}  // namespace drel
