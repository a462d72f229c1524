/*
 * Holds a fixed table of features with the levels they need, and answers whether one is open for
 * the levels that the caller passes in. The overloads that take an id look up the record and hand
 * it to those that take a record, so the rule itself stands in one place. The prompting pair adds
 * a toast on a refusal.
 */
#include "core/player/LLFunctionFilter.h"

#include <algorithm>

#include "core/Prompts.h"
#include "engine/base/Format.h"
#include "engine/base/Lasting.h"

namespace drel {
namespace {

using Function = LLFunctionFilter::Function;

// The values follow the member order of `Function`, VIP level first. Its 0 leaves the player level
// as the only condition.
Function openingAt(int level, const char* name, LLFunctionFilter::FunctionId id) {
    return {0, level, name, "default_icon.png", id, LLFunctionFilter::kFunctionTypeGeneral};
}

std::string openingText(const Function& function) {
    const auto& [vipLevel, level, name, icon, id, type] = function;
    if (level > 0 && vipLevel > 0) return strf("大哥,玩家等级达到%d级或者Vip%d开启此功能", level, vipLevel);
    if (vipLevel > 0) return strf("大哥,达到Vip%d开启此功能", vipLevel);
    // The entries of the table end here: 斗阵 gives its name and 15.
    if (level > 0) return strf("大哥,%s将在%d级开启,加油练级吧", name, level);
    return {};
}

}  // namespace

const LLFunctionFilter* LLFunctionFilter::instance() { return &lasting<LLFunctionFilter>(); }

LLFunctionFilter::LLFunctionFilter()
    : functions_{
          openingAt(15, "斗阵", kFunctionFormationBattle),
          openingAt(20, "装备淬炼", kFunctionEquipTemper),
          openingAt(8, "武将进阶", kFunctionRoleNirvana),
          openingAt(44, "神兽", kFunctionGodAnimal),
          openingAt(41, "晶矿", kFunctionMine),
      } {}

Function LLFunctionFilter::getFunction(FunctionId id) const {
    const auto found = std::ranges::find(functions_, id, &Function::id);
    // An id without an entry yields minimums of 0, so a feature stays locked only while the table
    // lists it. Tell the empty record by its type, not its id, which is 0 like that of
    // `kFunctionGodAnimal`.
    return found != functions_.end() ? *found : Function();
}

bool LLFunctionFilter::isFunctionOpen(const Function& function, int level, int vipLevel) const {
    // The minimums are inclusive: a feature at 15 is closed at 14 and open at 15.
    return level >= function.level && vipLevel >= function.vipLevel;
}

bool LLFunctionFilter::isFunctionOpen(FunctionId id, int level, int vipLevel) const {
    return isFunctionOpen(getFunction(id), level, vipLevel);
}

bool LLFunctionFilter::promptIsFunctionOpen(const Function& function, int level, int vipLevel) const {
    if (isFunctionOpen(function, level, vipLevel)) return true;
    prompts::toast(openingText(function));
    return false;
}

bool LLFunctionFilter::promptIsFunctionOpen(FunctionId id, int level, int vipLevel) const {
    return promptIsFunctionOpen(getFunction(id), level, vipLevel);
}

}  // namespace drel
