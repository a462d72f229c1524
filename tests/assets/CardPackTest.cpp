// The cards of the real pack, as the game's own readers and battle rules see them.
#include <gmock/gmock.h>

#include <random>

#include "battle/rules/Fight.h"
#include "core/data/LLDescManager.h"
#include "desktop/Folders.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"
#include "model/card/CardDatabase.h"

namespace drel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class CardPack : public testing::Test {
protected:
    CardPack() {
        files::setSearchPaths({desktop::packFolder()});
        database_ = CardDatabase::fromFile(files::read(CardDatabase::kFileName).value_or(""));
    }

    std::vector<battle::Fighter> randomTroop(int stars, int level, bool isEnemy) {
        std::vector<CardEntry> generals;
        for (const auto& [id, entry] : database_.entries()) {
            if (id < 15000 && entry.star == stars) generals.push_back(entry);
        }
        std::vector<battle::Fighter> troop;
        for (const int location : {1, 2, 3, 5, 8}) {
            const CardEntry& card = generals[random_() % generals.size()];
            battle::Fighter& fighter = troop.emplace_back();
            fighter.location = location;
            fighter.isEnemy = isEnemy;
            fighter.atk = static_cast<int>(card.base.atk + (level - 1) * card.growth.atk);
            fighter.def = static_cast<int>(card.base.def + (level - 1) * card.growth.def);
            fighter.hp = fighter.maxHp = static_cast<int>(card.base.hp + (level - 1) * card.growth.hp);
            fighter.speed = static_cast<int>(card.base.speed + (level - 1) * card.growth.speed);
            fighter.crit = card.base.crit;
            fighter.dodge = card.base.dodge;
            fighter.learn({card.star, card.battleType, card.buffId, card.normalSkillId, card.skillId});
        }
        return troop;
    }

    CardDatabase database_;
    std::mt19937 random_{1};
};

TEST_F(CardPack, HoldsEveryCardThatTheGameNamesWithItsTextsAndPictures) {
    EXPECT_EQ(database_.version(), "19");
    for (const int id : {10000, 10100, 10101, 10102, 10103, 10104, 14000, 15000, 15001, 15002, 15006, 15100, 15101,
                         15103, 15200, 15201, 15202, 15400, 15401, 16111, 17000, 18704, 20422, 21000, 21001, 21005,
                         21006, 21007, 21008, 21010, 21012, 21013, 21024, 21025, 21026, 21027, 21028, 21029, 21030,
                         21031, 21032, 21053, 21057, 21058, 21059, 21060, 21061, 21063, 21073}) {
        EXPECT_TRUE(database_.find(id)) << id;
    }
    for (const auto& [id, entry] : database_.entries()) {
        const CardDesc& texts = LLDescManager::shareDesc()->findCardDescByCardId(entry.textId);
        EXPECT_NE(texts.text("name"), "") << id;
        EXPECT_NE(texts.text("des"), "") << id;
        EXPECT_EQ(texts.rsDesc.size(), entry.relations.size()) << id;
        EXPECT_TRUE(files::read(strf("s_%d.png", entry.iconId)) && files::read(strf("b_%d.png", entry.spriteId))) << id;
    }
    EXPECT_THAT(LLXMLReader::readValidCardTextId(), AllOf(Contains(15000), Contains(15006), Not(Contains(10000))));
}

TEST_F(CardPack, BondsNameTheOtherGeneralsOrThePieceOfEquipment) {
    const auto& bonds = database_.find(10100)->relations;
    const auto titles = LLDescManager::shareDesc()->findRelationTitleByCardId(101000);
    EXPECT_EQ(titles.front(), "桃园结义");
    EXPECT_THAT(bonds.front().cardIds, ElementsAre(10101, 10000));
    EXPECT_EQ(bonds.front().type, kRelationAtk);
    EXPECT_EQ(titles.back(), "万夫莫当");
    EXPECT_THAT(bonds.back().cardIds, ElementsAre(16011));
    EXPECT_EQ(bonds.back().type, kRelationAtk + CardRelation::kEquipTypeOffset);
}

// A fight has lasted as many rounds as its busiest general has had actions.
struct RoundCounter : battle::FightListener {
    void actionBegan(const battle::Fighter& actor) override { rounds = std::max(rounds, ++actions[&actor]); }

    std::map<const battle::Fighter*, int> actions;
    int rounds = 0;
};

TEST_F(CardPack, FightsBetweenEqualsLastFourToEightRounds) {
    constexpr int kFights = 41;
    for (const auto& [stars, level] : {std::pair{1, 1}, {2, 10}, {3, 1}, {4, 30}, {5, 1}, {5, 80}}) {
        std::vector<int> lengths;
        for (int i = 0; i < kFights; ++i) {
            auto player = randomTroop(stars, level, false);
            auto enemy = randomTroop(stars, level, true);
            battle::Fight fight(player, enemy,
                                battle::Chance([this] { return static_cast<std::uint32_t>(random_()); }));
            RoundCounter counter;
            fight.setListener(&counter);
            fight.playOut();
            lengths.push_back(counter.rounds);
        }
        std::ranges::sort(lengths);
        const int median = lengths[kFights / 2];
        EXPECT_TRUE(median >= 4 && median <= 8) << median << " rounds at " << stars << " stars, level " << level;
    }
}

}  // namespace
}  // namespace drel
