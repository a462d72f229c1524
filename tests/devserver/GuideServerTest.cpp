// The dev server's side of the new-player guide: the newcomer it makes, his name and first general, and the task that
// follows from what he has done.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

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
    for (const Case test : {Case{"", kRefused}, Case{"关羽 1", kRefused}, Case{"关羽张飞赵云马超", kRefused},
                            Case{"桃园游侠", 1000}, Case{"桃园游侠", 1000}, Case{"常山游侠", kRefused}}) {
        EXPECT_EQ(codeOf("setusername", {{"username", test.name}}), test.code) << test.name;
    }
    EXPECT_EQ(server->account().name, "桃园游侠");
    EXPECT_EQ(role()["guide"].toInt(), 1);

    EXPECT_EQ(codeOf("createrole", {{"tid", 10000}, {"storyid", 2}}), kRefused) << "not one of the three";
    const LLJson first = ask("createrole", {{"tid", 10103}, {"storyid", 2}});
    ASSERT_EQ(first["code"].toInt(), 1000) << first.write();
    EXPECT_EQ(ask("createrole", {{"tid", 10103}})["cid"], first["cid"]) << "an answer that was lost";
    EXPECT_EQ(codeOf("createrole", {{"tid", 10104}}), kRefused);
    const Account account = server->account();
    const Card* general = account.generalOf(0);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->position, 5);
    EXPECT_EQ(account.cardCount(kCardTypeRole), 1);
    EXPECT_EQ(role()["guide"].toInt(), 2);
}

TEST_F(GuideServer, TheGuidedDrawGivesNoStarter) {
    ask("setusername", {{"username", "桃园游侠"}});
    ask("createrole", {{"tid", 10102}});
    server->edit([](Player& player) { player.account.stage = 30001; });
    const LLJson draw = ask("buycard", {{"goodsid", 100}});
    ASSERT_EQ(draw["code"].toInt(), 1000) << draw.write();
    for (LLJson tid : draw["tid"]) EXPECT_TRUE(tid.toInt() < 10102 || tid.toInt() > 10104) << tid.toInt();
    EXPECT_EQ(role()["guide"].toInt(), 4);
}

}  // namespace
}  // namespace drel::server
