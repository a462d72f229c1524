// Recharging: orders for the products of the price list, paid by the channel or by an app store's receipt. The first
// payment doubles its gold, up to 10000, and brings a gift.
#include <algorithm>

#include "core/cipher/Base64.h"
#include "core/cipher/Cipher.h"
#include "devserver/Feature.h"

namespace drel::server {
namespace {

struct Product {
    int yuan;
    int gold;  // with the rebate
};

// The client's price list; an order must name one of them.
constexpr Product kProducts[] = {{6, 1200},    {30, 6000},    {50, 10000},   {100, 20880},
                                 {200, 41880}, {500, 104880}, {800, 168880}, {1000, 218880}};

constexpr int kMostDoubledGold = 10000;
constexpr Reward kFirstRechargeGifts[] = {{21010, 1}, {16111, 1}};
constexpr int kFirstOrderId = 100001;
constexpr int kFenPerYuan = 100;

struct Order {
    int amount = 0;  // yuan
    int point = 0;   // gold
    bool paid = false;

    void fields(Fields& field) { field("amount", amount)("point", point)("paid", paid); }
};

struct Recharges {
    static constexpr const char* kKey = "recharges";
    std::map<int, Order> orders;  // by order id
    bool hasRecharged = false;

    // An order is for one of the products; one that is for none is left out.
    void check(RecordCheck& check);

    void fields(Fields& field) { field("orders", orders)("hasRecharged", hasRecharged); }
};

// Order ids are the server's, so that the channel's notice names one order of one player.
struct OrderCount {
    static constexpr const char* kKey = "orders";
    int next = kFirstOrderId;

    void check(RecordCheck& check) { check("next order id", next, 1, Params::kLargestWhole); }

    void fields(Fields& field) { field("next", next); }
};

void Recharges::check(RecordCheck& check) {
    std::erase_if(orders, [](const auto& entry) {
        const Order& order = entry.second;
        return std::ranges::none_of(
            kProducts, [&](Product product) { return product.yuan == order.amount && product.gold == order.point; });
    });
    for (const auto& [id, order] : orders) check.count("order id", id);
}

void credit(Player& player, Order& order) {
    Recharges& recharges = player.state<Recharges>();
    int gold = order.point;
    if (!recharges.hasRecharged) {
        gold += std::min(order.point, kMostDoubledGold);
        for (Reward gift : kFirstRechargeGifts) player.grant(gift);
        recharges.hasRecharged = true;
    }
    player.grant(Reward{kGold, gold});
    player.account.vipPoints += order.amount;
    order.paid = true;
}

void order(Call& call) {
    const int amount = call.params.whole("amount", 1);
    const int point = call.params.whole("point", 1);
    const bool listed = std::ranges::any_of(
        kProducts, [&](Product product) { return product.yuan == amount && product.gold == point; });
    require(listed, "大哥,没有这个充值档位");
    const int id = call.shared<OrderCount>().next++;
    call.state<Recharges>().orders[id] = {.amount = amount, .point = point};
    call.answer["orderId"] = id;
}

void refreshRoleData(Call&) {}

// An app store's receipt for one of the player's orders.
void checkReceipt(Call& call) {
    const int id = leadingInt(call.params.text("orderId"));
    auto& orders = call.state<Recharges>().orders;
    const auto found = orders.find(id);
    require(found != orders.end() && std::to_string(id) == call.params.text("orderId"), "大哥,找不到这笔订单");
    require(!found->second.paid, "大哥,这笔订单已经到账了");
    require(!base64_decode(call.params.text("receipt")).empty(), "大哥,购买凭证无效");
    credit(call, found->second);
}

// The receipt checks come to a page of their own, in the form of the actions.
Page receiptPage(World& world, const PageRequest& request) {
    const LLJson asked = LLJson::parse(decipher(request.body));
    if (asked["action"].toText() != "IAPService") return {writeJson(answerOf({"请求无法识别", kCodeBadRequest}))};
    return {writeJson(world.answer(asked))};
}

// The channel's notice that it has taken the money for an order: "orderId" and "price" in fen. It answers "SUCCESS".
Page paymentNotice(World& world, const PageRequest& request) {
    const auto field = [&](const char* key) {
        const auto found = request.query.find(key);
        return found != request.query.end() ? found->second : std::string();
    };
    const int id = leadingInt(field("orderId"));
    const int price = leadingInt(field("price"));
    for (const auto& [key, account] : world.accounts.all()) {
        const auto& orders = account.state.get<Recharges>().orders;
        const auto found = orders.find(id);
        if (found == orders.end()) continue;
        if (found->second.paid || std::int64_t{found->second.amount} * kFenPerYuan != price) return {"FAILED"};
        world.edit(key, [id](Player& player) { credit(player, player.state<Recharges>().orders[id]); });
        return {"SUCCESS"};
    }
    return {"FAILED"};
}

void addToRole(Player& player, Json::Value& role) {
    role["firstpayreward"] = !player.readState<Recharges>().hasRecharged;
}

const bool added =
    addFeature({.actions = {{"order", order}, {"refreshroledata", refreshRoleData}, {"IAPService", checkReceipt}},
                .pages = {{"/IAPServiceTest.php", receiptPage}, {"/channel/pay", paymentNotice}},
                .role = addToRole,
                .records = {record<OrderCount>()},
                .state = {record<Recharges>()}});

}  // namespace
}  // namespace drel::server
