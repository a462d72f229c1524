// The fixture for the dev server's own rules: a server on a clock that is set by hand, asked without the wire.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "battle/FightAnswer.h"
#include "battle/rules/Fight.h"
#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "devserver/rules/Dice.h"
#include "engine/base/Format.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"

namespace drel::server {

// Calls `take` with each member of each object within the value, those of an object before those within them.
inline void forEachMember(const Json::Value& value,
                          const std::function<void(const std::string&, const Json::Value&)>& take) {
    if (value.isArray()) {
        for (const Json::Value& element : value) forEachMember(element, take);
    }
    if (!value.isObject()) return;
    for (const std::string& key : value.getMemberNames()) {
        take(key, value[key]);
        forEachMember(value[key], take);
    }
}

class ServerTest : public ::testing::Test {
protected:
    explicit ServerTest(Profile profile = Profile::veteran) : profile_(profile) { restart(); }

    // A new server on the same saved accounts.
    void restart() {
        server.emplace(Options{home.path(), desktop::packFolder(), profile_, 1, [this] { return double(now); }});
    }

    LLJson ask(const std::string& action, std::initializer_list<JsonMember> members = {}) {
        Json::Value request = jsonObject({{"action", action}, {"cname", "tester"}, {"service", 1}});
        for (const JsonMember& member : members) request[member.key] = member.value;
        return server->answer(request);
    }

    int codeOf(const std::string& action, std::initializer_list<JsonMember> members = {}) {
        return ask(action, members)["code"].toInt();
    }

    LLJson role() { return ask("luggage")["role"]; }

    // What an answer shows wrong after damage on the disk, if anything: a server fault, or a player who is missing in
    // the answer to a request that named nobody.
    static std::optional<std::string> faultIn(const Json::Value& request, const LLJson& answer, bool named) {
        const int code = answer["code"].toInt();
        const std::string message = answer["errorMsg"].toText();
        if (code != kCodeServerFault && (named || message != "大哥,找不到这位玩家")) return std::nullopt;
        return strf("%s: %d %s", writeJson(request), code, message);
    }

    // The saved records, as `drel_server --dump` prints them.
    Json::Value records() { return AccountStore::dump(home.path()); }

    // Runs SQL on the saved records beside the server, as damage on the disk would come.
    void onRecords(const std::string& sql, const std::vector<SqlValue>& values = {}) {
        Database(home.path() + AccountStore::kFileName).run(sql, values);
    }

    void rewriteSave(int rid, const std::string& save) {
        onRecords("UPDATE roles SET save = ? WHERE rid = ?", {save, std::int64_t{rid}});
    }

    // Plays a stage's fight out as the client would, with the device's own luck.
    bool playerWins(const LLJson& answer, std::uint32_t seed) {
        bool won = false;
        server->edit([&](Player& player) {
            FightAnswer read = FightAnswer::read(answer, kBattleTypeTask, player.catalogue.cards());
            Dice dice(seed);
            const auto luck = [&dice] { return static_cast<std::uint32_t>(dice.below(1 << 30)); };
            won = battle::Fight({read.players, 0}, {read.enemies, 0}, battle::Chance(luck)).playOut();
        });
        return won;
    }

    WarningWatch warnings;
    TempFolder home;
    Time now = startOfDay(20000) + 12 * kHour;
    std::optional<DevServer> server;

private:
    Profile profile_;
};

}  // namespace drel::server
