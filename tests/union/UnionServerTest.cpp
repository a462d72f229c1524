// The dev server's unions: names that no two unions share, what players type into them and into the chat, and fight
// results that come again after their answer was lost.
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using namespace std::string_literals;

class UnionServer : public ServerTest {
protected:
    // Puts a request straight to the server, without a client, for the account named by cname. The
    // given members are written last and in order, so of two with the same key the later one
    // counts. The typed text test relies on that.
    LLJson askAs(const std::string& cname, const std::string& action, const std::vector<JsonMember>& members = {}) {
        Json::Value request = jsonObject({{"action", action}, {"cname", cname}, {"service", 1}});
        for (const JsonMember& member : members) request[member.key] = member.value;
        return server->answer(request);
    }

    // Another veteran, who leaves the union that he was given.
    void leaveUnion(const std::string& cname) {
        // Quitting needs the ids of the role and of the union, and the "guild" answer has both.
        const LLJson home = askAs(cname, "guild");
        const LLJson left = askAs(cname, "guildquit", {{"rid", home["role"]["rid"]}, {"guildid", home["guildid"]}});
        // An ASSERT in a helper leaves the helper but not the test that called it, so the caller
        // runs on after a failure here.
        ASSERT_EQ(left["code"].toInt(), kCodeSuccess) << left.write();
    }
};

TEST_F(UnionServer, EveryUnionHasANameOfItsOwn) {
    EXPECT_EQ(ask("guild")["name"].toText(), "洛阳铁卫");
    // Both veterans are given a union of the same name, and the later one gets a number added. The
    // order of these two requests decides which of them stays plain.
    EXPECT_EQ(askAs("second", "guild")["name"].toText(), "洛阳铁卫2") << "another veteran's";
    std::set<std::string> names;
    for (LLJson entry : ask("guildlist")["guildlist"]) {
        // insert() says false in its second part when the name is already in the set, so a
        // repeated name is reported with its text.
        EXPECT_TRUE(names.insert(entry["name"].toText()).second) << entry["name"].toText();
    }
    EXPECT_EQ(names.size(), 10u) << "the invented unions and the veterans'";

    leaveUnion("third");
    // The name has to match as a whole: 洛阳铁卫 must find the tester's union and not 洛阳铁卫2, which
    // begins the same way.
    const LLJson applied = askAs("third", "guildapply", {{"guildname", "洛阳铁卫"}});
    EXPECT_EQ(applied["targetguild"]["guildid"].toInt(), ask("guild")["guildid"].toInt());
    // One name belongs to an invented union and one to a veteran's. Both are closed to a new union
    // as well as to a renamed one.
    for (const char* taken : {"桃园结义", "洛阳铁卫2"}) {
        EXPECT_EQ(askAs("third", "guildsetup", {{"guildname", taken}})["errorMsg"].toText(),
                  "大哥,这个名字已经有人用了");
        EXPECT_EQ(ask("guildrename", {{"guildname", taken}})["errorMsg"].toText(), "大哥,这个名字已经有人用了");
    }
    // The search for a name in use has to pass over the union that is being renamed, or keeping
    // its name would count as a clash with itself.
    EXPECT_EQ(codeOf("guildrename", {{"guildname", "洛阳铁卫"}}), kCodeSuccess) << "its own name";
}

// What is no UTF-8, control characters, and the marks that turn the direction of writing.
const std::string kHidden = "\x01\x1f\x7f\xc2\x85\xe2\x80\xae\xe2\x80\x8f\xe2\x81\xa6\xe2\x80\xa8\xff\xc0\xaf\n";

TEST_F(UnionServer, TypedTextIsKeptWithoutWhatCannotBeShown) {
    leaveUnion("founder");
    leaveUnion("third");
    // The s suffix makes a std::string that keeps the zero byte. As a plain literal the text would
    // end right after 新, and the zero would not be tested at all.
    const LLJson made = askAs("founder", "guildsetup", {{"guildname", "新\0"s + kHidden + "势力"}});
    ASSERT_EQ(made["code"].toInt(), kCodeSuccess) << made.write();
    EXPECT_EQ(made["name"].toText(), "新势力");
    // The mark inside the name is dropped before the names are compared, so what is left equals
    // 洛阳铁卫 and is taken.
    EXPECT_EQ(askAs("third", "guildsetup", {{"guildname", "洛阳\xe2\x80\xae铁卫"}})["errorMsg"].toText(),
              "大哥,这个名字已经有人用了")
        << "a name that would show as another's";

    // The server puts the latest chat line first, so a line that was just sent is at index 0.
    const auto newestLine = [](const LLJson& answer) { return answer["list"][0]["content"].toText(); };
    const struct {
        const char* action;
        const char* member;
        std::function<std::string(const LLJson&)> kept;
        const char* whenNothingIsLeft;  // or null where it may be empty
    } typed[] = {
        {"chatsend", "content", newestLine, "请不要发送空消息"},
        {"guildchatsend", "content", newestLine, "请不要发送空消息"},
        {"guildmanage", "declaration", [](const LLJson& answer) { return answer["declaration"].toText(); }, nullptr},
        {"guildmanage", "bulletin", [](const LLJson& answer) { return answer["bulletin"].toText(); }, nullptr},
        {"guildrename", "guildname", [](const LLJson& answer) { return answer["name"].toText(); },
         "大哥,请输入工会名称"},
    };
    for (const auto& [action, member, kept, whenNothingIsLeft] : typed) {
        SCOPED_TRACE(std::string(action) + " " + member);
        // "guildmanage" takes a declaration and a bulletin together, so both are sent empty and
        // the tested one is added behind them. As askAs writes in order, {"declaration", ""} is
        // replaced by the later {"declaration", "同…心"}. The other actions get the two as well and
        // still succeed.
        const std::vector<JsonMember> others = {{"declaration", ""}, {"bulletin", ""}};
        std::vector<JsonMember> members = others;
        members.push_back({member, "同" + kHidden + "心"});
        const LLJson answer = askAs("founder", action, members);
        ASSERT_EQ(answer["code"].toInt(), kCodeSuccess) << answer.write();
        EXPECT_EQ(kept(answer), "同心");

        // Now the text has nothing that can be shown and is empty once cleaned. The check for an
        // empty text has to come after the cleaning, or the chat would take a blank line. A
        // declaration or a bulletin may be empty and is stored so.
        members.back() = JsonMember(member, kHidden);
        const LLJson nothing = askAs("founder", action, members);
        if (whenNothingIsLeft) {
            EXPECT_EQ(nothing["errorMsg"].toText(), whenNothingIsLeft);
        } else {
            EXPECT_EQ(kept(nothing), "");
        }
    }
}

TEST_F(UnionServer, AFightResultThatComesAgainGetsItsFirstAnswer) {
    const int hero = ask("guildherostate")["heroes"][0].toInt();
    const struct {
        const char* fight;
        std::vector<JsonMember> fought;
        const char* result;
        JsonMember reported;
        JsonMember notFought;
    } cases[] = {
        {"guildtaskfight", {{"btaskid", 1}, {"taskid", 102}}, "guildtaskfightresult", {"taskid", 102}, {"taskid", 103}},
        {"guildchallengehero",
         {{"targettid", hero}, {"type", 1}},
         "guildherochallengeresult",
         {"targettid", hero},
         {"targettid", hero + 1}},
    };
    for (const auto& [fight, fought, result, reported, notFought] : cases) {
        SCOPED_TRACE(fight);
        // A result counts only for a fight that was begun, so the fight comes before its report.
        ASSERT_EQ(askAs("tester", fight, fought)["code"].toInt(), kCodeSuccess);
        const LLJson won = ask(result, {reported, {"result", 1}});
        ASSERT_EQ(won["code"].toInt(), kCodeSuccess) << won.write();
        EXPECT_GT(won["getdevote"].toInt(), 0);
        // The supplies are read after the first payment, so that a second one for the same report
        // would show as a difference.
        const int supplies = ask("guildshop")["attribute"].toInt();

        const LLJson again = ask(result, {reported, {"result", 1}});
        ASSERT_EQ(again["code"].toInt(), kCodeSuccess) << again.write();
        EXPECT_EQ(again["getdevote"], won["getdevote"]);
        EXPECT_EQ(again["list"], won["list"]);
        EXPECT_EQ(ask("guildshop")["attribute"].toInt(), supplies) << "a result that comes again is paid once";
        // Only the fight that was reported gets its answer again. Another stage or hero, such as
        // taskid 103 after 102, is refused although a finished fight is remembered.
        EXPECT_EQ(ask(result, {notFought, {"result", 1}})["errorMsg"].toText(), "大哥,这场战斗已经结束");
    }
}

}  // namespace
}  // namespace drel::server
