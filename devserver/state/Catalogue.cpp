/*
 * Loads a pack's card database and card names once, at construction, and answers lookups from
 * those two tables. An entry's text id, not its card id, leads to its name. Lookups of a single
 * card first turn a fragment's id into that of its whole card, while the lists for draws filter
 * the database by type, star and subtype.
 */
#include "devserver/state/Catalogue.h"

#include <tinyxml.h>

#include <stdexcept>

#include "core/LLJson.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"

namespace drel::server {
namespace {

// A missing file leaves the document without a root, and the null handle then gives an empty map
// instead of a crash. When an id comes twice, the later name wins.
std::map<int, std::string> readNames(const std::string& path) {
    std::map<int, std::string> names;
    TiXmlDocument document;
    document.LoadFile(path.c_str(), TIXML_ENCODING_UTF8);
    const TiXmlElement* card = TiXmlHandle(document.RootElement()).FirstChildElement().ToElement();
    for (; card; card = card->NextSiblingElement()) {
        const TiXmlElement* name = card->FirstChildElement("name");
        if (card->Attribute("id") && name && name->GetText())
            names[leadingInt(card->Attribute("id"))] = name->GetText();
    }
    return names;
}

}  // namespace

Catalogue::Catalogue(const std::string& packFolder)
    : cards_(CardDatabase::fromFile(files::readPath(packFolder + "/" + CardDatabase::kFileName).value_or(""))),
      namesByTextId_(readNames(packFolder + "/cardDesc.xml")) {
    if (cards_.entries().empty()) throw std::runtime_error("no readable card database in " + packFolder);
}

const CardEntry& Catalogue::entry(int tid) const {
    if (!knows(tid)) throw std::logic_error(strf("the card database has no card %d", tid));
    return *cards_.find(wholeCardId(tid));
}

// A card without a name gives an empty text, and its fragment the suffix alone; an unknown id
// throws in `entry`.
std::string Catalogue::nameOf(int tid) const {
    const auto found = namesByTextId_.find(entry(tid).textId);
    return (found == namesByTextId_.end() ? "" : found->second) + (isPieceId(tid) ? "碎片" : "");
}

std::vector<int> Catalogue::idsOf(eCardType type, int star) const {
    std::vector<int> ids;
    for (const auto& [tid, entry] : cards_.entries()) {
        if (entry.star == star && LLTools::cardTypeByCardid(tid) == type) ids.push_back(tid);
    }
    return ids;
}

std::vector<int> Catalogue::generals(int star) const {
    std::vector<int> ids = idsOf(kCardTypeRole, star);
    std::erase_if(ids, [](int tid) { return LLTools::cardSubTypeByCardid(tid) == kCardSubTypeLegend; });
    return ids;
}

std::vector<int> Catalogue::equipment(int star, eCardSubType subType) const {
    std::vector<int> ids = idsOf(kCardTypeEquip, star);
    // With kCardSubTypeNone nothing is erased, so equipment of every subtype stays.
    std::erase_if(ids,
                  [&](int tid) { return subType != kCardSubTypeNone && LLTools::cardSubTypeByCardid(tid) != subType; });
    return ids;
}

}  // namespace drel::server
