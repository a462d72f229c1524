// The bind-phone gift: a phone number bound to the role once, for a gift.
#include <regex>

#include "devserver/features/activity/Events.h"

namespace drel::server {
namespace {

constexpr int kBindPhone = 64000;
const Rewards kBindGift = {{kGold, 100}, {kSilver, 50000}};

// An empty number means that no phone is bound yet; both the page's state and the once-only test
// rest on that.
struct Phone {
    static constexpr const char* kKey = "activity:phone";
    std::string number;

    void fields(Fields& field) { field("number", number); }
};

// Empty but not null, so the event stays listed after the binding as well; what the page shows is
// added by phoneEntry.
Json::Value phoneContent(Player&) { return jsonObject(); }

void phoneEntry(Player& player, Json::Value& entry) {
    const std::string& number = player.state<Phone>().number;
    entry["state"] = number.empty() ? 0 : 1;
    entry["phoneNo"] = number;
    entry["time"] = "长期有效";
    entry["des"] = "绑定手机号码即可领取100元宝和5万银币,每个角色限领一次。绑定后可凭手机号找回账号。";
}

void bindPhone(Call& call) {
    const std::string number = call.params.text("phoneNo");
    // Eleven digits, the first a 1. The pattern is static so that it is compiled only once.
    static const std::regex kPattern("^1[0-9]{10}$");
    require(std::regex_match(number, kPattern), "大哥,请输入正确的手机号码");
    Phone& phone = call.state<Phone>();
    // This keeps the gift to one for each role: a bound number can't be replaced through this
    // action.
    require(phone.number.empty(), "大哥,已经绑定过手机了");
    phone.number = number;
    call.grant(kBindGift);
    call.answer["phoneNo"] = number;
}

const bool added = addEvent({kBindPhone, "绑定手机", phoneContent, nullptr, phoneEntry}) &&
                   addFeature({.actions = {{"bindphoneno", bindPhone}}, .state = {record<Phone>()}});

}  // namespace
}  // namespace drel::server
