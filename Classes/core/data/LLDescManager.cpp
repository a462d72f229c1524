#include "core/data/LLDescManager.h"

#include "core/Singleton.h"
#include "engine/base/Log.h"

namespace drel {
namespace {

Singleton<LLDescManager> descriptions(Lifetime::launch);

}  // namespace

LLDescManager* LLDescManager::shareDesc() { return descriptions.get(); }

void LLDescManager::destroyed() { descriptions.destroy(); }

bool LLDescManager::loadDescriptions() {
    table_ = LLXMLReader::readDescriptionOfCard();
    return !table_.empty();
}

const CardDesc& LLDescManager::findCardDescByCardId(int textId) const {
    const auto found = table_.find(std::to_string(textId));
    return found != table_.end() ? found->second : unknown_;
}

std::string LLDescManager::getCardNameByCardTextId(int textId) const {
    logTrace("getCardNameByCardTextId = %d", textId);
    return findCardDescByCardId(textId).text("name", "读取名字失败");
}

}  // namespace drel
