#include "assets/builder/cards/CardFiles.h"

#include <json/writer.h>

#include <algorithm>

#include "assets/builder/Pack.h"
#include "assets/builder/cards/CardSet.h"
#include "assets/builder/picture/Art.h"
#include "core/cipher/Cipher.h"
#include "engine/base/Format.h"

namespace drel::assets {

namespace {

constexpr int kDatabaseVersion = 19;  // The only one that the game accepts.

// The two event bosses, which no player can own.
constexpr int kBosses[] = {15005, 15006};

// 蜀, 魏, 吴, 晋, 群雄 and 传奇, in the order of their ids.
constexpr const char* kFactionBackdrops[] = {"green", "blue", "crimson", "teal", "purple", "gold"};
constexpr const char* kStarBackdrops[] = {"iron", "green", "blue", "purple", "orange"};

std::string enciphered(const Json::Value& document) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["precision"] = 1;
    writer["precisionType"] = "decimal";
    return encipher(Json::writeString(writer, document));
}

Json::Value databaseOf(const CardSet& set) {
    Json::Value database;
    database["version"] = kDatabaseVersion;
    for (const auto& [id, card] : set.cards()) {
        Json::Value& entry = database[std::to_string(id)] = card.values;
        entry["iid"] = id;
        entry["star"] = card.stars;
        entry["docid"] = entry["spicid"] = entry["bpicid"] = card.resourceId();
    }
    return database;
}

Json::Value cardBookExceptionsOf(const CardSet& set) {
    Json::Value settings;
    Json::Value& hidden = settings["unactivity"] = Json::arrayValue;
    for (const auto& [id, card] : set.cards()) {
        if (card.kind == CardKind::offering || std::ranges::count(kBosses, id) > 0) hidden.append(id);
    }
    return settings;
}

std::string descriptionsOf(const CardSet& set) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cards>\n";
    for (const auto& [id, card] : set.cards()) {
        xml += strf("<card id=\"%d\"><name>%s</name><des>%s</des>", card.resourceId(), escapeXml(card.name),
                    escapeXml(card.description));
        for (const std::string& title : card.bondTitles) xml += strf("<rs name=\"%s\"/>", escapeXml(title));
        xml += "</card>\n";
    }
    return xml + "</cards>\n";
}

const char* backdropOf(const Card& card) {
    if (card.kind != CardKind::general) return kStarBackdrops[card.stars - 1];
    return kFactionBackdrops[(card.id - kFirstGeneral) / kIdsPerFamily];
}

// How a general stands where his row says nothing: by his job (1 warrior, 2 archer, 3 strategist, 4 shield, 5 healer),
// and between the job's two poses by his id, so that a formation mixes them.
constexpr const char* kJobPoses[][2] = {
    {"raised", "turned"}, {"turned", "front"}, {"turned", "front"}, {"front", "raised"}, {"front", "turned"},
};

const char* poseOf(const Card& card) {
    const int job = card.values["jobicon"].asInt();
    if (job < 1 || job > static_cast<int>(std::size(kJobPoses))) return "front";
    const unsigned mixed = static_cast<unsigned>(card.id) * 2654435761u;
    return kJobPoses[job - 1][(mixed >> 16) % 2];
}

// What a general wears where his row says nothing: the colours of his faction, and metal that rises with his stars.
std::string dressOf(const Card& card) {
    if (card.kind != CardKind::general) return "";
    constexpr const char* kFactionDyes[] = {"main=green cap=green", "main=blue cap=navy",    "main=red cap=crimson",
                                            "main=teal cap=teal",   "main=purple cap=brown", "main=gold cap=crimson"};
    constexpr const char* kRankMetals[] = {"metal=iron trim=brown", "metal=iron trim=bronze", "metal=bronze trim=gold",
                                           "metal=silver trim=gold", "metal=gold trim=gold"};
    return strf("%s %s pose=%s ", kFactionDyes[(card.id - kFirstGeneral) / kIdsPerFamily], kRankMetals[card.stars - 1],
                poseOf(card));
}

// A row's own settings come last, so that they win. The game lays no frame under an item's icon.
void addPictures(Art& art, const Card& card) {
    const std::string settings = strf("seed=%d back=%s stars=%d %ssubject=%s", card.id, backdropOf(card), card.stars,
                                      dressOf(card), card.picture.text);
    const bool isItem = card.kind == CardKind::item;
    art.addRow(card.picture.origin,
               strf("s_%d.png 200x200 card-icon framed=%d %s", card.resourceId(), isItem, settings));
    art.addRow(card.picture.origin, strf("b_%d.png 290x330 card-plate %s", card.resourceId(), settings));
}

}  // namespace

void addCards(Pack& pack, Art& art, const Path& folder) {
    if (!std::filesystem::is_directory(folder)) return;
    const CardSet set(folder);
    const Origin origin{folder.string()};
    pack.addFile("DREL.db", origin, enciphered(databaseOf(set)));
    pack.addFile("confi.db", origin, enciphered(cardBookExceptionsOf(set)));
    pack.addFile("cardDesc.xml", origin, descriptionsOf(set));
    for (const auto& [id, card] : set.cards()) addPictures(art, card);
}

}  // namespace drel::assets
