// Every card of the game, read from the tables of assets/cards and checked against each other.
#pragma once

#include <json/value.h>

#include <map>
#include <span>

#include "assets/builder/Source.h"

namespace drel::assets {

inline constexpr int kFirstGeneral = 10000;
inline constexpr int kIdsPerFamily = 1000;  // A faction, or a kind of equipment.

enum class CardKind { general, offering, equipment, skill, item };

struct Card {
    Origin origin;
    CardKind kind = CardKind::item;
    int id = 0;
    int stars = 0;
    std::string name;
    std::string description;
    Json::Value values{Json::objectValue};  // The members of its database entry that depend on its kind.
    std::vector<std::string> bondTitles;    // In the order of values["rs"].
    Line picture;                           // Its row's settings in the table of pictures.

    // The number of its text, its icon and its large picture.
    int resourceId() const { return id * 10; }
};

class CardSet {
public:
    // Throws a SourceError at the first row that is malformed or names something that doesn't exist.
    explicit CardSet(const Path& folder);

    const std::map<int, Card>& cards() const { return cards_; }

private:
    struct Row {
        Origin origin;
        std::vector<std::string> cells;
    };
    struct Job {
        int icon = 0;
        int battleType = 0;
        std::vector<double> attributes;
    };

    void readTable(const Path& path, std::size_t columns, void (CardSet::*readRow)(const Row&));
    void readJob(const Row& row);
    void readSkill(const Row& row);
    void readGeneral(const Row& row);
    void readOffering(const Row& row);
    void readEquipment(const Row& row);
    void readItem(const Row& row);
    void readBond(const Row& row);
    void readPicture(const Row& row);
    // No two generals' busts are assembled from the same parts.
    void checkBustsDiffer() const;

    Card& add(const Row& row, CardKind kind, int stars);
    Card& find(const std::string& name);
    Card& find(const std::string& name, CardKind kind);
    int skillId(const std::string& name, bool isEntrySkill);

    std::map<std::string, Job> jobs_;
    std::map<int, Card> cards_;
    std::map<std::string, int> idsByName_;
};

}  // namespace drel::assets
