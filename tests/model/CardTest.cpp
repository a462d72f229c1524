/*
 * Makes cards by id from a small database and checks what they work out from id, level and round:
 * kind, attributes, names and prices. The fixture at the end also listens for the factory's error
 * notices. There one lookup can change the next: an id that the database lacks drops the database,
 * and good ids fail too until it is loaded anew.
 */
#include "core/Notices.h"
#include "core/cipher/Md5.h"
#include "engine/io/Plist.h"
#include "engine/scene/NotificationCenter.h"
#include "tests/model/SmallDatabase.h"

namespace drel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Cards = SmallDatabase;

TEST_F(Cards, TheIdFixesTheKind) {
    // Several ids sit on the two sides of a range border, as 10999 and 11000 do. An id of 0 is
    // unknown, while 9999 and 30000, outside the ranges, are none.
    const std::tuple<int, eCardType, eCardSubType> cases[] = {
        {0, kCardTypeUnknown, kCardSubTypeNone},          {9999, kCardTypeNone, kCardSubTypeNone},
        {10999, kCardTypeRole, kCardSubTypeShu},          {11000, kCardTypeRole, kCardSubTypeWei},
        {15999, kCardTypeRole, kCardSubTypeLegend},       {16000, kCardTypeEquip, kCardSubTypeWeapon},
        {20399, kCardTypeSkill, kCardSubTypeLeaderSkill}, {20400, kCardTypeSkill, kCardSubTypePeerlessSkill},
        {21000, kCardTypeItem, kCardSubTypeNone},         {30000, kCardTypeNone, kCardSubTypeNone},
    };
    for (const auto& [id, type, subType] : cases) {
        EXPECT_EQ(LLTools::cardTypeByCardid(id), type) << id;
        EXPECT_EQ(LLTools::cardSubTypeByCardid(id), subType) << id;
    }
    EXPECT_EQ(LLTools::campSubTypeForReplace(kCardSubTypeHorse), "e");
    EXPECT_EQ(LLTools::campSubTypeForReplace(kCardSubTypeLeaderSkill), "NULL");
}

TEST_F(Cards, AGeneralIsReadLenientlyAndGrows) {
    auto* general = makeCard<LLRoleCardData>(10001, 11);
    // A percent below 1 counts as 1, so attack is 100 + 10 * 12.5 = 225 here; at 2 it doubles to
    // 450.
    general->setRoundPercent(0.5f);
    // The attack growth keeps one decimal, and the critical growth none. A relation's ids keep one decimal too, so
    // 16000.96 is the sword 16001.
    EXPECT_EQ(general->attributes(), (Attributes<int>{.atk = 225, .def = 50, .hp = 500, .speed = 1020, .crit = 40}));
    general->setRoundPercent(2);
    EXPECT_EQ(general->getAtk(), 450);
    EXPECT_EQ(general->getSpeed(), 1020);
    EXPECT_EQ(general->getBigPicName(), "b_8.png");
    EXPECT_EQ(general->getFightIdx(), kNoPosition);
    // Three stars at 500 and ten levels above the first at 50 make 2000; the 77 below is a price
    // of the entry's own.
    EXPECT_EQ(general->sellPrice(), 2000);
    EXPECT_EQ(makeCard(11001)->sellPrice(), 77);
    EXPECT_THAT(general->getRsTextArray(), ElementsAre("攻击提高10%|与乙,丙同时上阵", "攻击提高25%|装备剑", ""));
}

TEST_F(Cards, AGeneralChangesWithHisTier) {
    // A tier lasts 13 rounds: after it the shown round falls back to 0, so 38 shows as 12, and the
    // level cap rises by 10. The half star comes with the first change only.
    const std::tuple<int, const char*, int, int, float> cases[] = {
        {12, "甲", 12, 80, 3},       {13, "神·甲", 0, 90, 3.5f},  {14, "神·甲", 1, 90, 3.5f},
        {25, "神·甲", 12, 90, 3.5f}, {26, "圣·甲", 0, 100, 3.5f}, {38, "圣·甲", 12, 100, 3.5f},
    };
    auto* general = makeCard<LLRoleCardData>(10001);
    for (const auto& [round, name, shown, maxLevel, star] : cases) {
        SCOPED_TRACE(round);
        general->setRound(round);
        EXPECT_EQ(general->getCardName(), name);
        EXPECT_EQ(general->getShowRound(), shown);
        EXPECT_EQ(general->getMaxLevel(), maxLevel);
        EXPECT_EQ(general->getRealStar(), star);
    }
    EXPECT_EQ(general->getIntRealStar(), 4);
    // His own limit is 25 although the loop left him at 38; setRound does not clamp.
    EXPECT_EQ(general->maxRound(), 25);
}

TEST_F(Cards, EquipmentHasAMainAndASecondAttribute) {
    auto* weapon = factory().getCardData(16001, 10, 5, 9)->as<LLEquipCardData>();
    weapon->setRound(2);
    weapon->setRoundPercent(0.5f);
    EXPECT_EQ(weapon->getOwnerId(), 9);
    // Two rounds at 0.5 double the attack: 50 * (1 + 2 * 0.5).
    EXPECT_EQ(weapon->getTemperAttr(), 100);
    // The second attribute grows by round: 100 + 2 * 7.5 is 115, and at round 3 the 122.5 is cut
    // to 122.
    EXPECT_EQ(weapon->getTemperAttr2(), 115);
    EXPECT_EQ(weapon->getTemperAttr2AtRelv(3), 122);
    EXPECT_EQ(makeCard<LLEquipCardData>(19001, 6)->getTemperAttr(), 50);
    EXPECT_EQ(makeCard<LLEquipCardData>(19001)->getAttrPicName2(), "dodge_icon.png");
}

TEST_F(Cards, FragmentsItemsAndPlaceholdersNameThemselves) {
    auto* piece = makeCard<LLPieceCardData>(1000100);
    // The last two digits of 1000100 are dropped to find general 10001, who lends the fragment his
    // kind and name.
    EXPECT_EQ(std::tuple(piece->getCardId(), piece->getPieceCardId(), piece->getCardSubType(), piece->getCardName()),
              std::tuple(10001, 1000100, kCardSubTypeShu, "甲碎片"));
    EXPECT_FALSE(makeCard(21005)->getCanUse());
    EXPECT_EQ(makeCard(21005)->getDesc(), "暂无描述");

    auto* random = makeCard<LLRandCardData>(30000);
    random->setLevel(3);
    EXPECT_EQ(random->getCardName(), "Lv3");
    random->setCardType(kCardTypeRandomEquip);
    EXPECT_EQ(random->getCardName(), "1星装备Lv3");
    random->setCardType(kCardTypeRandomRole);
    random->setCardSubType(kCardSubTypeWu);
    EXPECT_EQ(random->getCardName(), "1星吴国武将Lv3");
}

TEST_F(Cards, GiftPacksNest) {
    // An entry with a tid becomes a card, and one with content of its own a gift inside the gift.
    auto* gift = create<LLGiftCardData>(LLJson::parse(R"({"spreeid": 4, "lid": 9, "icon": 3, "name": "礼", "num": 2,
        "content": [{"tid": 21005, "num": 6}, {"name": "内", "icon": 1, "content": [{"tid": 10001, "num": 1}]}]})"));
    EXPECT_EQ(gift->getIconName(), "s_30.png");
    ASSERT_EQ(gift->getContent().size(), 2u);
    EXPECT_EQ(gift->getContent()[0]->getNum(), 6);
    EXPECT_EQ(gift->getContent()[1]->as<LLGiftCardData>()->getContent().at(0)->getCardName(), "甲");
    EXPECT_EQ(create<LLGiftCardData>(LLJson()), nullptr);

    EXPECT_EQ(LLGiftCardData::createFromPlist(Plist::parse(toPlistXml({{"spreeid", "12"}})))->getCardId(), 12);
    EXPECT_EQ(LLGiftCardData::createFromPlist(Plist()), nullptr);
}

// Keeps the notices in the order they arrive, prefixed by kind, so that a test can compare the
// whole sequence.
class CardFactory : public SmallDatabase {
protected:
    CardFactory() {
        notices().observe(owner, kNoticeDatabaseError, [this](const Notice& n) { heard.push_back("entry" + n.text); });
        notices().observe(owner, kNoticeDatabaseVersionError,
                          [this](const Notice& n) { heard.push_back("version" + n.text); });
    }

    Owner owner;
    std::vector<std::string> heard;
};

TEST_F(CardFactory, AcceptsOnlyItsOwnVersion) {
    EXPECT_TRUE(install(R"({"version": 19} // a comment)"));
    EXPECT_FALSE(install(R"({"version": 20})"));
    EXPECT_FALSE(install("[not json"));
    EXPECT_THAT(heard, ElementsAre("version(Error:0x200,Code:1190)", "version(Error:0x00,Code:1190)"));
    // The digest covers the enciphered bytes, and those of the last text even though it was
    // refused.
    EXPECT_EQ(factory().dbMd5(), LLTools::md5(encipher("[not json")));
}

TEST_F(CardFactory, IdZeroIsAPlaceholderAndNoFault) {
    EXPECT_EQ(makeCard(0)->getCardType(), kCardTypeUnknown);
    EXPECT_EQ(makeCard(10001)->getCardType(), kCardTypeRole);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(CardFactory, AMissingOrMisfiledEntryDropsTheDatabase) {
    EXPECT_EQ(makeCard(13001)->getCardType(), kCardTypeUnknown);
    // 10001 is a good entry, but the failed lookup of 13001 has dropped the database.
    EXPECT_EQ(makeCard(10001)->getCardType(), kCardTypeUnknown);
    // This must come before the next lookup, which would otherwise meet the dropped database.
    EXPECT_EQ(factory().getAllCardInfo().size(), 13u) << "which loads it anew";
    makeCard(10009);
    EXPECT_THAT(heard, ElementsAre("entry(Error:1x520040,Code:1520080)", "version(Error:0x00,Code:1190)",
                                   "version(Error:1 ," + pack.path() + "DREL.db,Code:1400361)"));
}

}  // namespace
}  // namespace drel
