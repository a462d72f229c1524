// The fixture for the dev server's own rules: a server on a clock that is set by hand, asked without the wire.
#pragma once

#include <gmock/gmock.h>

#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"

namespace drel::server {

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

    WarningWatch warnings;
    TempFolder home;
    Time now = startOfDay(20000) + 12 * kHour;
    std::optional<DevServer> server;

private:
    Profile profile_;
};

}  // namespace drel::server
