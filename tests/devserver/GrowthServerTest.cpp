// The dev server's side of the growth of cards: what it refuses, and that a refusal changes nothing.
#include "devserver/Feature.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using GrowthServer = ServerTest;

// The first card of the veteran's with that id, in the formation or out of it.
int cidOf(const Account& account, int tid, bool inFormation = false) {
    for (const Card& card : account.cards) {
        // The flag must match exactly: by default a general in the formation is passed over, even
        // if he has the right tid.
        if (card.tid == tid && card.inFormation() == inFormation) return card.cid;
    }
    // The callers use the result unchecked, so a tid passed to this function must be one that the
    // veteran holds in that place.
    return 0;
}

TEST_F(GrowthServer, WhatNoScreenWouldSendIsRefusedAndChangesNothing) {
    role();
    // The cids are looked up once, in this copy. They stay good for the whole table because no
    // case may change the account.
    const Account account = server->account();
    const int guanYu = cidOf(account, 10000, true);
    const int zhangFei = cidOf(account, 10100, true);
    const int zhaoYun = cidOf(account, 10002);
    const int huangZhong = cidOf(account, 10004);
    const int guanPing = cidOf(account, 10008);  // at round 12
    const int soldier = cidOf(account, 14900);
    const int ironSword = cidOf(account, 16001);
    const int dilu = cidOf(account, 19005);
    const int xiliang = cidOf(account, 19003);
    const int nag = cidOf(account, 19001);
    // The whole account as JSON, so that the comparison at the end notices a change in any member
    // that is stored, not just in the cards named here.
    const Json::Value before = store(server->account());

    // The requests are sent while this table is built, one after another from the top, and the
    // loop below only looks at the answers. Among them are a general in the formation offered as
    // material, a card offered to itself, an empty list and a target of the wrong kind. A beast
    // type of 5 is a bad request, while type 1 is accepted as a type and refused for the card.
    const std::pair<LLJson, ServerCode> cases[] = {
        {ask("cardgrade", {{"target", guanYu}, {"cards", std::to_string(zhangFei)}}), kCodeRefused},
        {ask("cardgrade", {{"target", guanYu}, {"cards", strf("%d,%d", soldier, guanYu)}}), kCodeRefused},
        {ask("cardgrade", {{"target", guanYu}, {"cards", ""}}), kCodeRefused},
        {ask("cardgrade", {{"target", ironSword}, {"cards", std::to_string(soldier)}}), kCodeRefused},
        {ask("nirvana", {{"target", zhaoYun}, {"oblation", huangZhong}}), kCodeRefused},
        {ask("nirvana", {{"target", zhaoYun}, {"oblation", zhaoYun}}), kCodeRefused},
        {ask("nirvana", {{"target", guanPing}, {"oblation", cidOf(account, 15002)}}), kCodeRefused},
        {ask("cardcrowned", {{"target", zhaoYun}}), kCodeRefused},
        {ask("refineequip", {{"cid", dilu}}), kCodeRefused},
        {ask("refineequip", {{"cid", ironSword}}), kCodeRefused},
        {ask("equipgrade", {{"cid", dilu}}), kCodeRefused},
        {ask("fastequipgrade", {{"cid", guanYu}}), kCodeRefused},
        {ask("mountchoice", {{"target", nag}}), kCodeRefused},
        {ask("mountadvanced", {{"target", dilu}, {"oblation", xiliang}}), kCodeRefused},
        {ask("mountadvanced", {{"target", dilu}, {"oblation", dilu}}), kCodeRefused},
        {ask("mountadvanced", {{"target", dilu}, {"item", kRefineMaterialLow}}), kCodeRefused},
        {ask("upgodanimal", {{"type", 5}, {"cards", std::to_string(soldier)}}), kCodeBadRequest},
        {ask("upgodanimal", {{"type", 1}, {"cards", std::to_string(zhangFei)}}), kCodeRefused},
    };
    for (const auto& [answer, code] : cases) {
        EXPECT_EQ(answer["code"].toInt(), code) << answer.write();
        // A code alone isn't enough: each refusal must also bring a text.
        EXPECT_NE(answer["errorMsg"].toText(), "");
    }
    // Compared once after the last case, so a difference here doesn't tell which request made it.
    EXPECT_EQ(store(server->account()), before);
}

TEST_F(GrowthServer, CrowningAndFeedingKeepWhatTheyGive) {
    role();
    const int guanPing = cidOf(server->account(), 10008);
    const LLJson crowned = ask("cardcrowned", {{"target", guanPing}});
    // Guan Ping starts at round 12, so one crowning brings him to 13, and the rate must be the one
    // LLTools gives for the new round.
    EXPECT_EQ(crowned["round"].toInt(), 13);
    EXPECT_DOUBLE_EQ(crowned["roundrate"].toDouble(), double(LLTools::roleRoundPercent(13)));
    // The crowning takes two of item 21059, from 16 to 14, and leaves the 16 of item 21060 alone.
    EXPECT_EQ(server->account().amountOf(21059), 16 - 2);
    EXPECT_EQ(server->account().amountOf(21060), 16);

    // Type 3 is answered under "speed". The soldier's cid is looked up in the account as it is
    // after the crowning.
    const LLJson fed = ask("upgodanimal", {{"type", 3}, {"cards", std::to_string(cidOf(server->account(), 14900))}});
    EXPECT_EQ(fed["godAnimal"]["speed"]["lv"].toInt(), 12);
    EXPECT_EQ(fed["godAnimal"]["speed"]["exp"].toInt(), 6);
    restart();
    // A request goes to the restarted server before the account is looked at, as at the start of
    // the test.
    role();
    EXPECT_EQ(server->account().beasts[static_cast<int>(GodAnimal::speed)].exp, 6);
    EXPECT_EQ(server->account().findCard(guanPing)->round, 13);
}

}  // namespace
}  // namespace drel::server
