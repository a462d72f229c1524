// The services of the settings screen: feedback, invitation codes and gift codes.
#include <algorithm>

#include "devserver/Feature.h"
#include "engine/base/Utf8.h"

namespace drel::server {
namespace {

constexpr std::size_t kLongestFeedback = 50;  // characters
constexpr std::size_t kKeptFeedback = 20;
constexpr int kFirstCode = 800000;  // a role's invitation code is this plus its id
constexpr int kInvitedPlayers = 5;  // of each level that bring a gift
constexpr int kInvitationLevels[] = {30, 40, 50};

struct GiftCode {
    const char* key;
    Rewards rewards;
};

// The bulletin names the first.
const GiftCode kGiftCodes[] = {
    {"DREL2025", {{kSilver, 50000}, {kGold, 100}, {10102, 1}}},
    {"TAOYUAN", {{kFood, 50}, {21006, 2}}},
};

struct Services {
    static constexpr const char* kKey = "services";

    std::vector<std::string> feedback;  // the newest last
    int inviter = 0;                    // the code entered, or 0
    std::vector<std::string> giftCodes;

    // Only the newest feedback is kept.
    void check(RecordCheck&) {
        if (feedback.size() > kKeptFeedback) feedback.erase(feedback.begin(), feedback.end() - kKeptFeedback);
    }

    void fields(Fields& field) { field("feedback", feedback)("inviter", inviter)("giftCodes", giftCodes); }
};

int codeOf(const Account& account) { return kFirstCode + account.rid; }

void proposal(Call& call) {
    const std::string content = call.params.typed("content");
    require(!content.empty(), "大哥,意见不能为空");
    require(utf8::length(content) <= kLongestFeedback, "大哥,意见最多50字");
    std::vector<std::string>& kept = call.state<Services>().feedback;
    kept.push_back(content);
    if (kept.size() > kKeptFeedback) kept.erase(kept.begin());
}

// Nobody has entered this player's code yet: the rivals are invented.
void inviteInfo(Call& call) {
    const int inviter = call.state<Services>().inviter;
    call.answer["inputcode"] = inviter ? Json::Value(std::to_string(inviter)) : Json::Value();
    call.answer["mycode"] = std::to_string(codeOf(call.account));
    for (const int level : kInvitationLevels) {
        call.answer[std::to_string(level)] = jsonObject({{"cur", 0}, {"total", kInvitedPlayers}});
    }
}

void setInviter(Call& call) {
    Services& services = call.state<Services>();
    require(services.inviter == 0, "大哥,你已经填写过邀请码了");
    const std::string text = call.params.text("iuid");
    require(!text.empty() && text.size() <= 9 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }),
            "大哥,邀请码不存在");
    const int code = std::stoi(text);
    require(code != codeOf(call.account), "大哥,不能填写自己的邀请码");
    const bool isKnown =
        std::ranges::any_of(call.world.rivals(), [code](const Account& rival) { return codeOf(rival) == code; });
    require(isKnown, "大哥,邀请码不存在");
    services.inviter = code;
}

void exchangeGift(Call& call) {
    const std::string key = call.params.text("giftkey");
    require(!key.empty(), "大哥,请输入礼品兑换码");
    const auto gift = std::ranges::find_if(kGiftCodes, [&key](const GiftCode& code) { return key == code.key; });
    require(gift != std::end(kGiftCodes), "大哥,兑换码无效");
    std::vector<std::string>& used = call.state<Services>().giftCodes;
    require(std::ranges::count(used, key) == 0, "大哥,这个兑换码已经用过了");
    call.grant(gift->rewards);
    used.push_back(key);
    call.answer["card"] = store(gift->rewards);
}

const bool added = addFeature({.actions = {{"proposal", proposal},
                                           {"inviteinfo", inviteInfo},
                                           {"setinviter", setInviter},
                                           {"exchangegift", exchangeGift}},
                               .state = {record<Services>()}});

}  // namespace
}  // namespace drel::server
