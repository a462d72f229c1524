/*
 * Turns the text tables into one map of cards by id, with a second map from name to id through
 * which later rows refer to earlier ones. readTable cuts a row into cells and hands them to a row
 * reader, which has add store the card and then fills in the JSON values of its kind. The order of
 * the tables matters: generals look up jobs and skills, bonds look up generals and equipment, and
 * pictures look up cards of whatever kind. Helpers throw a Fault without a place, and blame in
 * readTable adds the file and line. Two checks over the finished set come last.
 */
#include "assets/builder/cards/CardSet.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"

namespace drel::assets {

namespace {

// What ruleOf finds by the number of a CardKind: a name for messages and the ids, both ends
// included, that add accepts. The ranges of generals and offerings overlap from 15000 to 15999,
// where the id map that the kinds share turns a clash into a duplicate id.
struct KindRule {
    const char* name;
    int firstId;
    int lastId;
};

// In the order of CardKind.
constexpr KindRule kKinds[] = {
    {"general", kFirstGeneral, 15999}, {"offering", 15000, 15999}, {"piece of equipment", 16000, 19999},
    {"skill", 20000, 20999},           {"item", 21000, 29999},
};

// A general's attributes that stars and talents scale, in the order of the tables' columns.
struct ScaledAttribute {
    const char* key;
    // Indexed by stars minus one: the share of the job's value that a general with that many stars
    // starts from.
    double byStars[5];
    double growth;  // The share of the level-1 value that each further level adds.
};

constexpr ScaledAttribute kScaledAttributes[] = {
    {"atk", {0.46, 0.56, 0.70, 0.84, 1}, 0.09},
    {"def", {0.40, 0.52, 0.68, 0.84, 1}, 0.09},
    {"hp", {0.35, 0.47, 0.61, 0.80, 1}, 0.09},
    {"speed", {0.84, 0.88, 0.92, 0.96, 1}, 0.004},
};
// Taken from the job as they stand, without stars or talents, and with one flat growth.
constexpr const char* kChanceAttributes[] = {"crit", "dodge"};
constexpr int kChanceGrowth = 3;

// Main and second attribute of weapons, armour, ornaments and horses.
constexpr const char* kEquipmentAttributes[][2] = {
    {"atk", "crit"}, {"def", "antcrit"}, {"hp", "antdodge"}, {"speed", "dodge"}};

constexpr int kMostStars = 5;
constexpr int kSkillStars = 3;
constexpr int kActionsPerPeerlessSkill = 3;
// Skills with a lower id are entry skills; skillId tests against this bound.
constexpr int kFirstFightSkill = 20400;
constexpr std::size_t kMostBonds = 6;  // What the formation screen has room for.
constexpr int kLargestValue = 10'000'000;
// Fills a cell that has nothing to name, because readTable refuses an empty one.
constexpr std::string_view kNone = "-";
// What a bust is assembled from, with the part that it has when its row names none (docs/cards.md). Its colours,
// build, turn and pose don't make it another general.
constexpr std::pair<std::string_view, std::string_view> kBustParts[] = {
    {"face", "oval"},  {"eyes", "calm"},   {"brows", "straight"}, {"nose", "straight"}, {"mouth", "firm"},
    {"beard", "none"}, {"mark", "none"},   {"age", "grown"},      {"hairdo", "knot"},   {"hat", "none"},
    {"body", "robe"},  {"collar", "none"}, {"hold", "none"},      {"carry", "none"},
};

// An offering can be put into the formation, so it has to be able to take its turn.
constexpr int kOfferingSkill = 20400;
constexpr int kOfferingJobIcon = 4;
constexpr double kOfferingAttributes[] = {10, 10, 100, 800};

const KindRule& ruleOf(CardKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

// A general with any other skill would never end his turn.
bool isKnownToBattle(int skill) {
    return (skill >= 20000 && skill <= 20004) || (skill >= 20400 && skill <= 20426 && skill != 20407 && skill != 20411);
}

// A cell that is no number becomes least - 1, so the range test rejects it too. With stars from 1
// to 5, "x" turns into 0 and fails, as do "6" and "2.5".
int wholeNumber(const std::string& cell, const char* what, int least, int most) {
    const double number = isNumber(cell) ? toNumber(cell) : least - 1;
    if (number < least || number > most || number != std::floor(number)) {
        throw Fault(strf("bad %s \"%s\": expected a whole number from %d to %d", what, cell, least, most));
    }
    // The range test came first, so the value fits an int.
    return static_cast<int>(number);
}

int starsIn(const std::string& cell) { return wholeNumber(cell, "stars", 1, kMostStars); }

std::vector<double> numbersIn(const std::string& cell, std::size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : splitWords(cell)) numbers.push_back(toNumber(word));
    if (numbers.size() != count) throw Fault(strf("expected %d numbers in \"%s\"", count, cell));
    return numbers;
}

// The game keeps one decimal of a growth. It is written as that text, which the game reads as it would the number and
// parses several times faster.
void setAttribute(Card& card, const std::string& key, double base, double growth) {
    // A base of 126 with a growth of 11.34 is stored as 126 under "atk" and as the text "11.3"
    // under "atkg".
    card.values[key] = static_cast<int>(std::lround(base));
    card.values[key + "g"] = strf("%.1f", std::round(growth * 10) / 10);
}

// 1 to 4 among generals; the same attribute's kind is 4 more with equipment.
int bondKind(const std::string& attribute, bool needsEquipment) {
    // The position in kScaledAttributes decides the kind, so reordering that table would change
    // the bonds: "hp", at index 2, gives 3, or 7 with equipment.
    const auto* found = std::ranges::find(kScaledAttributes, attribute, &ScaledAttribute::key);
    if (found == std::end(kScaledAttributes)) throw Fault(strf("a bond cannot raise \"%s\"", attribute));
    return static_cast<int>(found - kScaledAttributes) + (needsEquipment ? 5 : 1);
}

}  // namespace

CardSet::CardSet(const Path& folder) {
    readTable(folder / "jobs.txt", 9, &CardSet::readJob);
    readTable(folder / "skills.txt", 3, &CardSet::readSkill);
    readTable(folder / "generals.txt", 9, &CardSet::readGeneral);
    readTable(folder / "offerings.txt", 6, &CardSet::readOffering);
    readTable(folder / "equipment.txt", 6, &CardSet::readEquipment);
    readTable(folder / "items.txt", 5, &CardSet::readItem);
    readTable(folder / "bonds.txt", 5, &CardSet::readBond);
    for (const Path& table : filesIn(folder / "pictures", ".txt")) readTable(table, 2, &CardSet::readPicture);
    // Empty cells are refused, so an empty text here means that no picture row named this card.
    for (const auto& [id, card] : cards_) {
        if (card.picture.text.empty()) throw SourceError(card.origin, strf("\"%s\" has no picture", card.name));
    }
    checkBustsDiffer();
}

// Reduces a bust to a list with one value for each entry of kBustParts and uses that list as a map
// key, so that equal busts collide. The usual parts are filled in first, which makes a row that
// says eyes=calm equal to one that leaves the eyes out.
void CardSet::checkBustsDiffer() const {
    std::map<std::vector<std::string>, const Card*> owners;
    for (const auto& [id, card] : cards_) {
        const std::vector<std::string> words = splitWords(card.picture.text);
        if (card.kind != CardKind::general || words.empty() || words[0] != "bust") continue;
        std::vector<std::string> parts;
        for (const auto& [part, usual] : kBustParts) parts.emplace_back(usual);
        for (const std::string& word : std::span(words).subspan(1)) {
            const auto [key, value] = splitSetting(word);
            const auto* part =
                std::ranges::find(kBustParts, key, &std::pair<std::string_view, std::string_view>::first);
            // Settings outside kBustParts are passed over; of a repeated part the last value
            // counts.
            if (part != std::end(kBustParts)) parts[part - kBustParts] = value;
        }
        // emplace leaves an existing entry alone, so on a collision owner is the general with the
        // lower id, and the message can name both.
        const auto [owner, isNew] = owners.emplace(parts, &card);
        if (!isNew) {
            throw SourceError(card.picture.origin,
                              strf("\"%s\" has the same parts as \"%s\"", card.name, owner->second->name));
        }
    }
}

// Trims the cells and demands the exact number of columns before it calls the reader, so a row
// reader can index its cells without checks of its own. A Fault from these tests or from the
// reader leaves as a SourceError with the place of the row.
void CardSet::readTable(const Path& path, std::size_t columns, void (CardSet::*readRow)(const Row&)) {
    for (const Line& line : readRows(path)) {
        blame(line.origin, [&] {
            Row row{line.origin, {}};
            for (const std::string& cell : split(line.text, '|')) {
                // The cell is not stored yet, so the size plus one is its column, counted from 1.
                if (trim(cell).empty()) throw Fault(strf("column %d has no text", row.cells.size() + 1));
                row.cells.emplace_back(trim(cell));
            }
            if (row.cells.size() != columns)
                throw Fault(strf("expected %d columns, not %d", columns, row.cells.size()));
            (this->*readRow)(row);
        });
    }
}

// Columns: name, icon, opening, then six numbers in the order of kScaledAttributes followed by
// kChanceAttributes, which readGeneral walks with one running index.
void CardSet::readJob(const Row& row) {
    Job job;
    job.icon = wholeNumber(row.cells[1], "icon", 1, kLargestValue);
    // Counts down as the opening goes up: 1 gives type 3, 2 gives 2 and 3 gives 1.
    job.battleType = kActionsPerPeerlessSkill + 1 - wholeNumber(row.cells[2], "opening", 1, kActionsPerPeerlessSkill);
    for (const std::string& cell : std::span(row.cells).subspan(3)) job.attributes.push_back(toNumber(cell));
    if (!jobs_.emplace(row.cells[0], job).second) throw Fault(strf("duplicate job \"%s\"", row.cells[0]));
}

void CardSet::readSkill(const Row& row) {
    const Card& skill = add(row, CardKind::skill, kSkillStars);
    // add accepts the whole id range of skills; this narrows it to the ids that isKnownToBattle
    // lists.
    if (!isKnownToBattle(skill.id)) throw Fault(strf("the battle has no skill %d", skill.id));
}

// Columns: id, name, stars, job, four talents in percent, two fight skills, an entry skill or "-",
// and the description, which add takes from the last cell.
void CardSet::readGeneral(const Row& row) {
    Card& general = add(row, CardKind::general, starsIn(row.cells[2]));
    const auto found = jobs_.find(row.cells[3]);
    if (found == jobs_.end()) throw Fault(strf("unknown job \"%s\"", row.cells[3]));
    const Job& job = found->second;
    general.values["job"] = job.battleType;
    general.values["jobicon"] = job.icon;

    const auto talents = numbersIn(row.cells[4], std::size(kScaledAttributes));
    std::size_t column = 0;
    for (const ScaledAttribute& attribute : kScaledAttributes) {
        // A job's 200 atk at 3 stars with a talent of 90 gives 200 * 0.70 * 90 / 100 = 126, and a
        // growth of 126 * 0.09 = 11.34.
        const double base = job.attributes[column] * attribute.byStars[general.stars - 1] * talents[column] / 100;
        setAttribute(general, attribute.key, base, base * attribute.growth);
        ++column;
    }
    // column stands at 4 here, just past the scaled attributes, where the job keeps its chances.
    for (const char* key : kChanceAttributes) setAttribute(general, key, job.attributes[column++], kChanceGrowth);

    general.values["skill3id"] = skillId(row.cells[5], false);
    general.values["skill2id"] = skillId(row.cells[6], false);
    general.values["skill1id"] = row.cells[7] == kNone ? 0 : skillId(row.cells[7], true);
}

void CardSet::readOffering(const Row& row) {
    Card& offering = add(row, CardKind::offering, starsIn(row.cells[2]));
    offering.values["addexp"] = wholeNumber(row.cells[3], "experience", 0, kLargestValue);
    offering.values["addmoney"] = wholeNumber(row.cells[4], "price", 0, kLargestValue);
    offering.values["job"] = 1;
    offering.values["jobicon"] = kOfferingJobIcon;
    offering.values["skill1id"] = 0;
    offering.values["skill2id"] = offering.values["skill3id"] = kOfferingSkill;
    // Values and names are matched by index, so kOfferingAttributes has to keep the order of
    // kScaledAttributes.
    for (std::size_t i = 0; i < std::size(kScaledAttributes); ++i) {
        setAttribute(offering, kScaledAttributes[i].key, kOfferingAttributes[i], 1);
    }
}

void CardSet::readEquipment(const Row& row) {
    Card& piece = add(row, CardKind::equipment, starsIn(row.cells[2]));
    std::size_t column = 3;
    // The id picks the family: 17003 gives (17003 - 16000) / 1000 = 1, so its cells hold def and
    // antcrit. The id range that add enforces keeps this index between 0 and 3.
    for (const char* key : kEquipmentAttributes[(piece.id - ruleOf(piece.kind).firstId) / kIdsPerFamily]) {
        const auto baseAndGrowth = numbersIn(row.cells[column++], 2);
        setAttribute(piece, key, baseAndGrowth[0], baseAndGrowth[1]);
    }
}

void CardSet::readItem(const Row& row) {
    const std::string& usable = row.cells[3];
    if (usable != "yes" && usable != "no") throw Fault(strf("expected yes or no, not \"%s\"", usable));
    // The flag is the reverse of the column: "no" is stored as 1.
    add(row, CardKind::item, starsIn(row.cells[2])).values["unuse"] = usable == "no" ? 1 : 0;
}

// Gives the bond to each general in the list, seen from his own side. Without equipment his iid
// array names the others, so of three generals each gets the other two; with equipment it holds
// that piece alone.
void CardSet::readBond(const Row& row) {
    const bool needsEquipment = row.cells[4] != kNone;
    const auto names = splitWords(row.cells[3]);
    for (const std::string& name : names) {
        if (std::ranges::count(names, name) > 1) throw Fault(strf("\"%s\" is named twice", name));
        Card& general = find(name, CardKind::general);
        Json::Value bond;
        bond["rtype"] = bondKind(row.cells[1], needsEquipment);
        bond["value"] = wholeNumber(row.cells[2], "percent", 1, 100);
        if (needsEquipment) {
            bond["iid"].append(find(row.cells[4], CardKind::equipment).id);
        } else {
            for (const std::string& other : names) {
                if (other != name) bond["iid"].append(find(other, CardKind::general).id);
            }
        }
        // One name together with "-" leaves iid without entries, since the loop skips the general
        // himself.
        if (bond["iid"].empty()) throw Fault("a bond needs a second general or a piece of equipment");
        // Both lists grow together, which keeps a title at the same index as its bond.
        general.values["rs"].append(bond);
        general.bondTitles.push_back(row.cells[0]);
        if (general.bondTitles.size() > kMostBonds)
            throw Fault(strf("\"%s\" has more than %d bonds", name, kMostBonds));
    }
}

void CardSet::readPicture(const Row& row) {
    Card& card = find(row.cells[0]);
    if (!card.picture.text.empty()) {
        throw Fault(strf("\"%s\" has a picture already, at %s", card.name, card.picture.origin.text()));
    }
    card.picture = {row.origin, row.cells[1]};
}

// Stores the fields that the kinds share and returns the card inside the map for the caller to
// fill in. The reference stays valid while further cards are added, since a std::map doesn't move
// its elements.
Card& CardSet::add(const Row& row, CardKind kind, int stars) {
    Card card;
    card.origin = row.origin;
    card.kind = kind;
    card.id = wholeNumber(row.cells[0], "id", ruleOf(kind).firstId, ruleOf(kind).lastId);
    card.stars = stars;
    card.name = row.cells[1];
    card.description = row.cells.back();

    const auto [stored, isNewId] = cards_.emplace(card.id, card);
    if (!isNewId) throw Fault(strf("duplicate id %d, first at %s", card.id, stored->second.origin.text()));
    // Names are unique across kinds, because a picture row finds its card by name alone. The
    // failed emplace keeps the first id, so find yields the earlier card for the message.
    if (!idsByName_.emplace(card.name, card.id).second) {
        throw Fault(strf("duplicate name \"%s\", first at %s", card.name, find(card.name).origin.text()));
    }
    return stored->second;
}

Card& CardSet::find(const std::string& name) {
    const auto found = idsByName_.find(name);
    if (found == idsByName_.end()) throw Fault(strf("unknown card \"%s\"", name));
    return cards_.at(found->second);
}

Card& CardSet::find(const std::string& name, CardKind kind) {
    // contains comes first, so that an unknown name is reported with the kind that was wanted and
    // not as an unknown card.
    if (!idsByName_.contains(name) || find(name).kind != kind) {
        throw Fault(strf("unknown %s \"%s\"", ruleOf(kind).name, name));
    }
    return find(name);
}

int CardSet::skillId(const std::string& name, bool isEntrySkill) {
    const int id = find(name, CardKind::skill).id;
    // Refuses a mismatch in both directions: 20003 where a fight skill is wanted, and 20400 where
    // an entry skill is.
    if ((id < kFirstFightSkill) != isEntrySkill) {
        throw Fault(strf("\"%s\" is %s entry skill", name, isEntrySkill ? "no" : "an"));
    }
    return id;
}

}  // namespace drel::assets
