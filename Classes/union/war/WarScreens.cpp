#include "union/war/WarScreens.h"

#include "hub/Screens.h"
#include "union/war/LLUninoWarStronghold.h"
#include "union/war/LLUnionBattleMap.h"
#include "union/war/LLUnionDefCampLayer.h"
#include "union/war/LLUnionWarAttackLayer.h"
#include "union/war/LLUnionWarEnemyFort.h"
#include "union/war/LLUnionWarReforceLayer.h"
#include "union/war/LLUnionWarRulesLayer.h"
#include "union/war/LLUnionWarehouseLayer.h"

namespace drel {
namespace {

template <class Screen>
Node* fromAnswer(const Opening& opening) {
    return Screen::create(opening.answer);
}

}  // namespace

void addUnionWarScreens(Screens& screens) {
    screens.add(kLayerUnionBattleMap, fromAnswer<LLUnionBattleMap>);
    screens.add(kLayerUnionBattleDynamic, [](const Opening& opening) {
        LLUnionBattleDynamic* log = LLUnionBattleDynamic::create(opening.answer);
        if (log) log->setPreLayer(opening.from);
        return log;
    });
    screens.add(kLayerUnionStronghold, fromAnswer<LLUninoWarStronghold>);
    screens.add(kLayerUnionDefCamp, fromAnswer<LLUnionDefCampLayer>);
    screens.add(kLayerUnionDefReforce, fromAnswer<LLUnionWarDefReforceLayer>);
    screens.add(kLayerUnionAttackReforce, fromAnswer<LLUnionWarReforceLayer>);
    screens.add(kLayerUnionWarehouse, fromAnswer<LLUnionWarehouseLayer>);
    screens.add(kLayerUnionWarAttack, fromAnswer<LLUnionWarAttackLayer>);
    screens.add(kLayerUnionEnemyFort, [](const Opening& opening) {
        return LLUnionWarEnemyFort::create(opening.answer, opening.number == 1);
    });
    screens.add(kLayerUnionDefRule,
                [](const Opening& opening) { return drel::create<LLUnionWarDefenseRuleLayer>(opening.number); });
    screens.add(kLayerUnionWarRule, [](const Opening& opening) {
        return drel::create<LLUnionWarRulesLayer>("争战规则", "union_war_rule", opening.from);
    });
    screens.add(kLayerUnionReforceRule, [](const Opening& opening) {
        return drel::create<LLUnionWarRulesLayer>("援军规则", "union_war_reforce_rule", opening.from);
    });
}

}  // namespace drel
