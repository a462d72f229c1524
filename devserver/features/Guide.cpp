// The new-player guide. The client reads its task from "guide" in the role record and never sends it: the task is the
// first that the player hasn't done yet, so whoever leaves midway takes up the one he had reached. Also the two
// actions of the first login, naming the role and choosing its first general.
#include <algorithm>
#include <array>

#include "core/tools/Texts.h"
#include "devserver/Feature.h"

namespace drel::server {
namespace {

constexpr std::array kStartingGenerals{10102, 10103, 10104};
constexpr int kFirstPosition = 5;
constexpr int kLongestNameBytes = 18;
constexpr int kFirstGuidedStage = 30001;
constexpr int kSecondGuidedStage = 30005;

bool anyUnitWears(const Account& account, eCardSubType subType) {
    for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
        if (account.wornIn(unit, subType)) return true;
    }
    return false;
}

int generalsSeated(const Account& account) {
    return static_cast<int>(
        std::ranges::count_if(account.cards, [](const Card& card) { return card.isGeneral() && card.inFormation(); }));
}

// What ends each task, from task 0 on.
constexpr bool (*kTaskDone[])(const Player&) = {
    [](const Player& player) { return !player.account.name.empty(); },
    [](const Player& player) { return generalsSeated(player.account) >= 1; },
    [](const Player& player) { return player.account.stage >= kFirstGuidedStage; },
    [](const Player& player) { return player.deeds("buycard") > 0; },
    [](const Player& player) { return player.deeds("useprops") > 0; },
    [](const Player& player) { return generalsSeated(player.account) >= 2; },
    [](const Player& player) { return anyUnitWears(player.account, kCardSubTypeHorse); },
    [](const Player& player) { return player.deeds("changebattle") > 0; },
    [](const Player& player) { return player.account.stage >= kSecondGuidedStage; },
};
static_assert(std::size(kTaskDone) == Account::kGuideFinished);

void followDeeds(Player& player) {
    int& task = player.account.guide;
    while (task >= 0 && task < Account::kGuideFinished && kTaskDone[task](player)) ++task;
}

bool isTaken(Call& call, const std::string& name) {
    return std::ranges::any_of(call.world.rivals(), [&](const Account& rival) { return rival.name == name; });
}

void setUserName(Call& call) {
    // A control character or a mark that turns the direction of writing is none that a name may hold, though it
    // takes three bytes as a Chinese character does.
    const std::string name = call.params.typed("username");
    const bool showsAsTyped = name == call.params.raw()["username"].toText();
    int chinese = 0;
    int letters = 0;
    require(showsAsTyped && LLTools::checkNameValid(name, chinese, letters), "昵称只支持中文或者英文字符");
    require(std::ssize(name) <= kLongestNameBytes, "大哥,昵称太长了");
    // A name once given stays; sending it again, after an answer that was lost, does no harm.
    require(call.account.name.empty() || call.account.name == name, "大哥,你已经有名字了");
    require(!isTaken(call, name), "大哥,这个名字已经有人用了");
    call.account.name = name;
}

void createRole(Call& call) {
    const int tid = call.params.whole("tid");
    require(std::ranges::count(kStartingGenerals, tid) != 0, "大哥,只能从这三位武将中挑选");
    const Card* first = call.account.generalOf(0);
    if (first) {
        require(first->tid == tid, "大哥,你已经选过武将了");
        call.answer["cid"] = first->cid;
        return;
    }
    Card& general = call.addCard(tid);
    call.place(general, 0);
    general.position = kFirstPosition;
    call.answer["cid"] = general.cid;
}

const bool added =
    addFeature({.actions = {{"setusername", setUserName}, {"createrole", createRole}}, .after = followDeeds});

}  // namespace
}  // namespace drel::server
