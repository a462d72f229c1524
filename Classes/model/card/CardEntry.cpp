#include "model/card/CardEntry.h"

#include "core/LLJson.h"
#include "model/card/Truncate.h"

namespace drel {
namespace {

// A number is read by way of its text, so a real keeps one decimal. A whole number can skip that step.
double readReal(const LLJson& value) {
    if (value.value().type() == Json::realValue) return LLJson(value.toText()).toDouble();
    return value.toDouble();
}

int readWhole(const LLJson& value) { return truncated<int>(readReal(value)); }

CardRelation readRelation(const LLJson& json) {
    return {json["iid"].toInts(), leadingInt(json["rtype"].toText()), leadingInt(json["value"].toText())};
}

}  // namespace

CardEntry CardEntry::read(LLJson json) {
    const auto whole = [&](std::string_view key) { return readWhole(json[key]); };
    const auto real = [&](std::string_view key) { return readReal(json[key]); };
    CardEntry entry{
        .id = whole("iid"),
        .textId = whole("docid"),
        .star = whole("star"),
        .iconId = whole("spicid"),
        .spriteId = whole("bpicid"),
        .packageId = whole("pid"),
        .level = whole("lv"),
        .base = {whole("atk"), whole("def"), whole("hp"), whole("speed"), whole("crit"), whole("dodge"),
                 whole("antcrit"), whole("antdodge")},
        .growth = {real("atkg"), real("defg"), real("hpg"), real("speedg"), real("critg"), real("dodgeg"),
                   real("antcritg"), real("antdodgeg")},
        .addExp = whole("addexp"),
        .addMoney = whole("addmoney"),
        .buffId = whole("skill1id"),
        .skillId = whole("skill2id"),
        .normalSkillId = whole("skill3id"),
        .jobIcon = whole("jobicon"),
        .battleType = static_cast<eRoleBattleType>(whole("job")),
        .usable = whole("unuse") == 0,
    };
    for (LLJson relation : json["rs"]) entry.relations.push_back(readRelation(relation));
    return entry;
}

}  // namespace drel
