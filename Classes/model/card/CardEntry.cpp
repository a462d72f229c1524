#include "model/card/CardEntry.h"

#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/Arithmetic.h"
#include "core/LLJson.h"

namespace drel {
namespace {

// A number is read by way of its text, so a real keeps one decimal. A whole number can skip that step.
double readReal(const LLJson& value) {
    if (value.value().type() != Json::realValue) return value.toDouble();
    const std::string text = value.toText();
    double real = 0;
    std::from_chars(text.data(), text.data() + text.size(), real);
    return real;
}

int readWhole(const LLJson& value) { return truncated<int>(readReal(value)); }

// A relation keeps its values as texts, and reads each one's leading number when asked.
int asKeptText(const LLJson& value) { return leadingInt(value.toText()); }

CardRelation readRelation(const LLJson& json) {
    std::vector<int> cardIds;
    for (LLJson cardId : json["iid"]) cardIds.push_back(asKeptText(cardId));
    return {std::move(cardIds), asKeptText(json["rtype"]), asKeptText(json["value"])};
}

// How each key of an entry is kept. A key that the table lacks is passed over, and a missing one keeps its default.
using Keeper = void (*)(CardEntry&, const LLJson&);

template <auto Field>
constexpr Keeper whole = [](CardEntry& entry, const LLJson& value) { entry.*Field = readWhole(value); };

template <auto Field>
constexpr Keeper baseValue = [](CardEntry& entry, const LLJson& value) { entry.base.*Field = readWhole(value); };

template <auto Field>
constexpr Keeper growthValue = [](CardEntry& entry, const LLJson& value) { entry.growth.*Field = readReal(value); };

const std::unordered_map<std::string_view, Keeper>& keepers() {
    using Ints = Attributes<int>;
    using Reals = Attributes<double>;
    static const std::unordered_map<std::string_view, Keeper> table{
        {"iid", whole<&CardEntry::id>},
        {"docid", whole<&CardEntry::textId>},
        {"star", whole<&CardEntry::star>},
        {"spicid", whole<&CardEntry::iconId>},
        {"bpicid", whole<&CardEntry::spriteId>},
        {"pid", whole<&CardEntry::packageId>},
        {"lv", whole<&CardEntry::level>},
        {"atk", baseValue<&Ints::atk>},
        {"def", baseValue<&Ints::def>},
        {"hp", baseValue<&Ints::hp>},
        {"speed", baseValue<&Ints::speed>},
        {"crit", baseValue<&Ints::crit>},
        {"dodge", baseValue<&Ints::dodge>},
        {"antcrit", baseValue<&Ints::antCrit>},
        {"antdodge", baseValue<&Ints::antDodge>},
        {"atkg", growthValue<&Reals::atk>},
        {"defg", growthValue<&Reals::def>},
        {"hpg", growthValue<&Reals::hp>},
        {"speedg", growthValue<&Reals::speed>},
        {"critg", growthValue<&Reals::crit>},
        {"dodgeg", growthValue<&Reals::dodge>},
        {"antcritg", growthValue<&Reals::antCrit>},
        {"antdodgeg", growthValue<&Reals::antDodge>},
        {"addexp", whole<&CardEntry::addExp>},
        {"addmoney", whole<&CardEntry::addMoney>},
        {"skill1id", whole<&CardEntry::buffId>},
        {"skill2id", whole<&CardEntry::skillId>},
        {"skill3id", whole<&CardEntry::normalSkillId>},
        {"jobicon", whole<&CardEntry::jobIcon>},
        {"job", [](CardEntry& entry,
                   const LLJson& value) { entry.battleType = static_cast<eRoleBattleType>(readWhole(value)); }},
        {"unuse", [](CardEntry& entry, const LLJson& value) { entry.usable = readWhole(value) == 0; }},
        {"rs",
         [](CardEntry& entry, const LLJson& value) {
             for (LLJson relation : value) entry.relations.push_back(readRelation(relation));
         }},
    };
    return table;
}

}  // namespace

// One pass over the members: a database holds thousands of entries, and looking up each key costs more.
CardEntry CardEntry::read(LLJson json) {
    CardEntry entry;
    const std::unordered_map<std::string_view, Keeper>& table = keepers();
    for (const auto& [key, value] : json.members()) {
        if (const auto keeper = table.find(key); keeper != table.end()) keeper->second(entry, value);
    }
    return entry;
}

}  // namespace drel
