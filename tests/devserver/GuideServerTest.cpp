// The dev server's side of the new-player guide: the newcomer it makes, his name and first general, and the task that
// follows from what he has done.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

// Job icons, as in the card database.
constexpr int kWarriorJob = 1;
constexpr int kShieldJob = 4;

class GuideServer : public ServerTest {
protected:
    GuideServer() : ServerTest(Profile::newcomer) {}
};

TEST_F(GuideServer, ANewcomerHasNoNameNorGeneralAndAGiftWithAHorseFirstInHisBag) {
    const LLJson role = this->role();
    EXPECT_EQ(role["guide"].toInt(), 0);
    EXPECT_EQ(role["username"].toText(), "");
    EXPECT_EQ(server->account().cardCount(kCardTypeRole), 0);
    const LLJson gift = ask("luggage")["luggage"]["spree"][0];
    bool holdsHorse = false;
    for (LLJson content : gift["content"]) {
        holdsHorse = holdsHorse || LLTools::cardSubTypeByCardid(content["tid"].toInt()) == kCardSubTypeHorse;
    }
    EXPECT_TRUE(holdsHorse) << gift.write();
}

TEST_F(GuideServer, ANameAndAFirstGeneralAreTakenOnceAndMayBeSentAgain) {
    struct Case {
        const char* name;
        int code;
    };
    for (const Case test :
         {Case{"", kCodeRefused}, Case{"关羽 1", kCodeRefused}, Case{"关羽张飞赵云马超", kCodeRefused},
          Case{"\xe2\x80\xae关羽", kCodeRefused}, Case{"关羽\xff", kCodeRefused}, Case{"桃园游侠", 1000},
          Case{"桃园游侠", 1000}, Case{"常山游侠", kCodeRefused}}) {
        EXPECT_EQ(codeOf("setusername", {{"username", test.name}}), test.code) << test.name;
    }
    EXPECT_EQ(server->account().name, "桃园游侠");
    EXPECT_EQ(role()["guide"].toInt(), 1);

    EXPECT_EQ(codeOf("createrole", {{"tid", 10000}, {"storyid", 2}}), kCodeRefused) << "not one of the three";
    const LLJson first = ask("createrole", {{"tid", 10103}, {"storyid", 2}});
    ASSERT_EQ(first["code"].toInt(), 1000) << first.write();
    EXPECT_EQ(ask("createrole", {{"tid", 10103}})["cid"], first["cid"]) << "an answer that was lost";
    EXPECT_EQ(codeOf("createrole", {{"tid", 10104}}), kCodeRefused);
    const Account account = server->account();
    const Card* general = account.generalOf(0);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->position, 5);
    EXPECT_EQ(account.cardCount(kCardTypeRole), 1);
    EXPECT_EQ(role()["guide"].toInt(), 2);
}

// The guide has this general dragged to the front of the grid, so he must be one who stands there.
bool fightsInFront(const Catalogue& catalogue, int tid) {
    const int job = catalogue.entry(tid).jobIcon;
    return job == kWarriorJob || job == kShieldJob;
}

TEST_F(GuideServer, TheGuidedDrawGivesAFrontLineGeneralAndNoStarter) {
    ask("setusername", {{"username", "桃园游侠"}});
    ask("createrole", {{"tid", 10102}});
    server->edit([](Player& player) { player.account.stage = 30001; });
    const LLJson draw = ask("buycard", {{"goodsid", 100}});
    ASSERT_EQ(draw["code"].toInt(), 1000) << draw.write();
    ASSERT_EQ(draw["tid"].size(), 1);
    const int tid = draw["tid"][0].toInt();
    EXPECT_TRUE(tid < 10102 || tid > 10104) << tid;
    server->edit([&](Player& player) { EXPECT_TRUE(fightsInFront(player.catalogue, tid)) << tid; });
    EXPECT_EQ(role()["guide"].toInt(), 4);
}

// The grid as the guide leaves it: the first general in the middle, the second dragged to the front's middle and on
// the gift's horse. With any first general and any general of the guided draw it wins the second guided stage.
TEST_F(GuideServer, TheGuidedGridWinsTheSecondGuidedStage) {
    constexpr int kHorse = 19002;
    role();
    std::vector<int> drawable;
    server->edit([&](Player& player) {
        for (int tid : player.catalogue.generals(2)) {
            if (fightsInFront(player.catalogue, tid)) drawable.push_back(tid);
        }
    });
    ASSERT_FALSE(drawable.empty());
    for (int first : {10102, 10103, 10104}) {
        for (int second : drawable) {
            server->edit([&](Player& player) {
                std::erase_if(player.account.cards, [](const Card& card) { return card.inFormation(); });
                Card& leader = player.addCard(first);
                player.place(leader, 0);
                leader.position = 5;
                Card& front = player.addCard(second);
                player.place(front, 1);
                front.position = 2;
                player.place(player.addCard(kHorse), 1);
                player.account.stage = 30001;
                player.account.food = Account::kFullFood;
            });
            int wins = 0;
            for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                const LLJson answer = ask("fighting", {{"type", 1}, {"taskid", 30005}, {"btaskid", 30000}});
                ASSERT_EQ(answer["code"].toInt(), 1000) << answer["errorMsg"].toText();
                wins += playerWins(answer, seed);
            }
            EXPECT_GE(wins, 9) << first << " and " << second;
        }
    }
}

}  // namespace
}  // namespace drel::server
