// The cards' names, descriptions and bond titles by text id, loaded on first use.
#pragma once

#include <string>
#include <vector>

#include "core/data/LLXMLReader.h"

namespace drel {

class LLDescManager {
public:
    static LLDescManager* shareDesc();
    static void destroyed();

    LLDescManager() { loadDescriptions(); }

    // False when the file gave no texts.
    bool loadDescriptions();

    // Empty for an unknown text id.
    const CardDesc& findCardDescByCardId(int textId) const;
    std::vector<std::string> findRelationTitleByCardId(int textId) const { return findCardDescByCardId(textId).rsDesc; }

    std::string getCardNameByCardTextId(int textId) const;

private:
    CardDescTable table_;
    CardDesc unknown_;
};

namespace LLTools {

inline std::string cardName(int textId) { return LLDescManager::shareDesc()->getCardNameByCardTextId(textId); }

}  // namespace LLTools
}  // namespace drel
