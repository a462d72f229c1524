// The shop: card draws with free draws now and then, items and gift packs for gold, and the VIP mall.
#include <algorithm>

#include "core/Arithmetic.h"
#include "devserver/Feature.h"

namespace drel::server {
namespace {

// What a draw may give: generals of some stars, and now and then a piece of equipment.
struct Draw {
    // Names the draw in a buy request and keys its last free use in DrawShop, so an id must stay
    // the same once players have used it.
    int goodsId;
    const char* title;
    const char* description;
    const char* icon;
    int price;
    int discountPrice;  // 0: none
    int cards;
    // The star of a general starts at lowestStar and may climb to highestStar. Equipment is asked
    // for between lowestStar and highestStar - 1, so a 3 to 5 draw seeks equipment of at most 4
    // stars. A draw whose two stars are equal has no such range and needs equipmentPercent 0.
    int lowestStar;
    int highestStar;
    int equipmentPercent;
    Time freeEvery;          // 0: never free
    bool weekly;             // on offer until the end of the week
    bool frontLine = false;  // only generals who fight in the front row
};

// The guide has the player drag this general to the front of the grid, before his first.
constexpr Draw kGuideDraw{100,   "新手招募", "初入乱世,可免费招募一名武将。", "shop_draw_good.png", 0, 0, 1, 2, 2, 0, 0,
                          false, true};

// The jobs of the front row, by their icon: the warrior and the shield.
constexpr int kFrontLineJobs[] = {1, 4};

// The shop lists the draws in this order. Ids must differ from each other and from the guide
// draw's 100, because drawOf looks for that one first.
constexpr Draw kDraws[] = {
    {1, "良将招募", "招募一名良将,每天可免费招募一次。", "shop_draw_good.png", 100, 0, 1, 2, 3, 0, kDay, false},
    {2, "名将招募", "必得三星以上武将或装备,每两天可免费招募一次。", "shop_draw_famous.png", 300, 280, 1, 3, 5, 20,
     2 * kDay, false},
    {3, "名将十连", "一次招募十名,有机会得到五星名将。", "shop_draw_ten.png", 3000, 2700, 10, 3, 5, 20, 0, true},
};

struct DrawShop {
    static constexpr const char* kKey = "drawshop";
    // Holds free draws only; a draw paid with gold leaves its entry alone. A draw without an entry
    // has not been taken free yet and is free at once.
    std::map<int, Time> lastFreeDraw;  // by goods id
    bool guideDrawDone = false;

    void check(RecordCheck& check) {
        for (const auto& [goods, at] : lastFreeDraw) check.time("free draw", at);
    }

    void fields(Fields& field) { field("lastFreeDraw", lastFreeDraw)("guideDrawDone", guideDrawDone); }
};

bool isGuiding(const Player& player) { return player.account.guide < Account::kGuideFinished; }

// Returns 0 both for a draw that is free now and for one that is never free, so a caller that must
// tell them apart has to look at freeEvery too, as isFree does. A daily draw taken 20 hours ago
// gives 4 hours.
Time freeTimeLeft(Player& player, const Draw& draw) {
    if (draw.freeEvery == 0) return 0;
    const auto last = player.state<DrawShop>().lastFreeDraw.find(draw.goodsId);
    if (last == player.state<DrawShop>().lastFreeDraw.end()) return 0;
    return std::max<Time>(last->second + draw.freeEvery - player.now, 0);
}

bool isFree(Player& player, const Draw& draw) {
    // The guide draw has freeEvery 0 and would otherwise count as never free. Whether it may still
    // be taken is decided in cardShop and buyCard, not here.
    if (draw.goodsId == kGuideDraw.goodsId) return true;
    return draw.freeEvery > 0 && freeTimeLeft(player, draw) == 0;
}

// Whole days after today plus what is left of today. On the day that weekdayOf numbers 2, that is
// four days and the rest of today; on day 6 only the rest of today remains.
int secondsToEndOfWeek(Time now) { return (6 - weekdayOf(now)) * kDay + secondsToMidnight(now); }

Json::Value drawRecord(Player& player, const Draw& draw) {
    Json::Value record = jsonObject({{"goodsid", draw.goodsId},
                                     {"title", draw.title},
                                     {"des", draw.description},
                                     {"icon", draw.icon},
                                     {"prices", draw.price},
                                     {"dprices", draw.discountPrice},
                                     {"isfree", isFree(player, draw)},
                                     {"freetime", static_cast<int>(freeTimeLeft(player, draw))}});
    if (draw.weekly) record["lasttime"] = secondsToEndOfWeek(player.now);
    return record;
}

void cardShop(Call& call) {
    const bool guideList = call.params.wholeOr("type", 0) == 1;
    call.answer["goods"] = jsonArray();
    // The guide draw is put first, and only when the request asks for the guide's list, the guide
    // is still running and the draw is unused. The ordinary draws follow in either case.
    if (guideList && isGuiding(call) && !call.state<DrawShop>().guideDrawDone) {
        call.answer["goods"].append(drawRecord(call, kGuideDraw));
    }
    for (const Draw& draw : kDraws) call.answer["goods"].append(drawRecord(call, draw));
}

// The guide draw is not part of kDraws, so it is matched by itself. The reference points to a
// constant that lives as long as the program, and callers may keep it.
const Draw& drawOf(int goodsId) {
    if (goodsId == kGuideDraw.goodsId) return kGuideDraw;
    const auto found = std::ranges::find(kDraws, goodsId, &Draw::goodsId);
    require(found != std::end(kDraws), "大哥,这个招募已经下架了");
    return *found;
}

int drawOne(Call& call, const Draw& draw) {
    // When the catalogue has no equipment of the star rolled, the draw goes on to a general
    // instead of failing.
    if (call.dice.chance(draw.equipmentPercent)) {
        std::vector<int> equipment = call.catalogue.equipment(call.dice.between(draw.lowestStar, draw.highestStar - 1));
        if (!equipment.empty()) return call.dice.pick(equipment);
    }
    // Each star above the lowest comes about a third as often as the one below it.
    int star = draw.lowestStar;
    while (star < draw.highestStar && call.dice.chance(35)) ++star;
    // With stars 3 to 5, the climb ends at 3 in 65% of draws, at 4 in 22.75% and at 5 in 12.25%.
    // If nobody fits the star reached, the search steps down one star at a time, even below
    // lowestStar, and gives up only after star 1.
    for (; star >= 1; --star) {
        std::vector<int> generals = call.catalogue.generals(star);
        // Applied star by star, so a star that has generals but none for the front row counts as
        // empty and the search moves on down.
        if (draw.frontLine) {
            std::erase_if(generals, [&](int tid) {
                return std::ranges::count(kFrontLineJobs, call.catalogue.entry(tid).jobIcon) == 0;
            });
        }
        if (!generals.empty()) return call.dice.pick(generals);
    }
    refuse("大哥,武将都被招募完了");
}

void buyCard(Call& call) {
    const Draw& draw = drawOf(call.params.whole("goodsid"));
    DrawShop& shop = call.state<DrawShop>();
    // This has to come before isFree, which says yes to the guide draw every time. The test is
    // made again here because drawOf accepts id 100 whether or not the list showed it.
    if (draw.goodsId == kGuideDraw.goodsId) {
        require(isGuiding(call) && !shop.guideDrawDone, "大哥,新手招募只有一次");
        shop.guideDrawDone = true;
    } else if (isFree(call, draw)) {
        // The wait runs from this moment and not from midnight: a daily draw taken at 20:00 is
        // free again at 20:00 the next day.
        shop.lastFreeDraw[draw.goodsId] = call.now;
    } else {
        // Draw 2 costs its discount price of 280 and not 300; draw 1 has no discount and costs
        // 100.
        call.chargeGold(draw.discountPrice > 0 ? draw.discountPrice : draw.price);
    }
    // Whether a card is a general or equipment is settled only in drawOne, so room for both kinds
    // is asked for before the first card is drawn.
    call.requireRoom(kCardTypeRole);
    call.requireRoom(kCardTypeEquip);
    call.answer["tid"] = jsonArray();
    // Each card is rolled independently of the ones before it, so a draw of ten can bring the same
    // card more than once.
    for (int index = 0; index < draw.cards; ++index) {
        const int tid = drawOne(call, draw);
        call.grant(Reward{tid, 1});
        call.answer["tid"].append(tid);
    }
}

// The item shop.

struct Goods {
    int tid;
    int price;
};

// An item is bought by its card id, in the same request field that carries a pack's id. Since
// buyGoods looks through the packs first, no pack id may equal a card id listed here.
constexpr Goods kItems[] = {{21006, 40}, {21005, 60},  {21014, 20}, {21053, 300}, {21030, 30},
                            {21031, 80}, {21032, 200}, {21007, 50}, {21008, 50}};

struct Pack {
    Gift gift;
    int price;
};

// The list is built at the first call and kept, so the iterator that buyGoods takes from one call
// can be compared with the end taken from another.
const std::vector<Pack>& packs() {
    static const std::vector<Pack> packs{
        {{.id = 11,
          .name = "新兵礼包",
          .description = "银币、粮草和招贤令,初出茅庐的好帮手。",
          .icon = 21102,
          .content = {{kSilver, 50000}, {21006, 2}, {21053, 1}}},
         120},
        {{.id = 12,
          .name = "宝箱礼包",
          .description = "铜、银、金宝箱各一只,附赠开启的钥匙。",
          .icon = 21102,
          .content = {{21027, 1}, {21030, 1}, {21028, 1}, {21031, 1}, {21029, 1}, {21032, 1}}},
         500},
    };
    return packs;
}

Json::Value packRecord(const Pack& pack) {
    Json::Value record = store(pack.gift);
    // The id goes out under this key and comes back as the goodsid of buyGoods.
    record["spreeid"] = pack.gift.id;
    record["orignprice"] = pack.price;
    return record;
}

void shop(Call& call) {
    Json::Value goods = jsonObject({{"spree", jsonArray()}, {"item", jsonArray()}});
    for (const Pack& pack : packs()) goods["spree"].append(packRecord(pack));
    for (Goods item : kItems) goods["item"].append(jsonObject({{"id", item.tid}, {"orignprice", item.price}}));
    call.answer["goods"] = goods;
}

void buyGoods(Call& call) {
    const int tid = call.params.whole("goodsid");
    // As many as the gold pays for: a total beyond any purse is refused as too little gold.
    const int num = call.params.whole("num", 1);
    if (const auto pack = std::ranges::find(packs(), tid, [](const Pack& each) { return each.gift.id; });
        pack != packs().end()) {
        call.chargeGold(times(pack->price, num));
        // A copy, because the number bought is written into the gift and the pack in the list is
        // shared by all buyers.
        Gift gift = pack->gift;
        gift.num = num;
        call.grantGift(gift);
        return;
    }
    const auto item = std::ranges::find(kItems, tid, &Goods::tid);
    require(item != std::end(kItems), "大哥,这件道具已经下架了");
    // Gold is taken for the whole number at once, three items of 40 costing 120, and before the
    // grant, so that a refused charge gives nothing.
    call.chargeGold(times(item->price, num));
    call.grant(Reward{tid, num});
}

// The VIP mall. A daily offer counts its purchases by the day and ends at midnight.

struct VipGoods {
    // Keys the purchase count in VipMall, whether by the day or for good.
    int goodsId;
    int tid;  // 0 for a gift pack
    int vipLevel;
    int price;
    int discountPrice;  // 0: none
    // The most purchases for one player: per day for a daily offer, otherwise in all.
    int limit;
    bool daily;
    int num = 1;
};

// Offer 1 has price 0 and is a daily gift from VIP level 1 on. Offer 3 has card id 0 and hands out
// vipPack for 600 gold.
constexpr VipGoods kVipGoods[] = {
    {1, 21015, 1, 0, 0, 1, true},        {2, 21010, 2, 500, 300, 3, false}, {3, 0, 3, 800, 600, 1, false},
    {4, 16111, 5, 5000, 3800, 1, false}, {5, 21029, 4, 400, 0, 2, true},    {6, 21053, 6, 600, 450, 5, true},
};

// Any offer with card id 0 gives this same pack. A second pack in the mall would need a field in
// VipGoods to tell the two apart.
const Gift& vipPack() {
    static const Gift pack{.id = 21,
                           .name = "VIP精英礼包",
                           .description = "VIP3专享,内有百万银币与金宝箱。",
                           .icon = 21102,
                           .content = {{21010, 1}, {21029, 1}, {21032, 1}}};
    return pack;
}

// One type serves two records, one lasting and one of the day, which is why it is registered twice
// below. boughtOf picks the record that belongs to an offer.
struct VipMall {
    static constexpr const char* kKey = "vipmall";
    std::map<int, int> bought;  // by goods id

    void check(RecordCheck& check) {
        for (const auto& [goods, times] : bought) check.count("count bought", times);
    }

    void fields(Fields& field) { field("bought", bought); }
};

// Returns a reference into the map, so the caller can raise the count in place. Looking up an
// offer not bought yet enters it with 0, even when the mall is merely listed.
int& boughtOf(Player& player, const VipGoods& goods) {
    return goods.daily ? player.stateToday<VipMall>().bought[goods.goodsId]
                       : player.state<VipMall>().bought[goods.goodsId];
}

Json::Value vipGoodsRecord(Player& player, const VipGoods& goods) {
    Json::Value record;
    if (goods.tid == 0) {
        record = store(vipPack());
        record["spreeid"] = vipPack().id;
    } else {
        record = jsonObject({{"tid", goods.tid}, {"name", player.catalogue.nameOf(goods.tid)}});
    }
    record["goodsid"] = goods.goodsId;
    record["viplv"] = goods.vipLevel;
    record["prices"] = goods.price;
    // An offer without a discount sends null here, not 0, which would read as a price.
    record["discountprice"] = goods.discountPrice > 0 ? Json::Value(goods.discountPrice) : Json::Value();
    record["times"] = boughtOf(player, goods);
    record["totaltimes"] = goods.limit;
    if (goods.daily) record["time"] = secondsToMidnight(player.now);
    return record;
}

Json::Value vipGoodsList(Player& player) {
    Json::Value list = jsonArray();
    for (const VipGoods& goods : kVipGoods) list.append(vipGoodsRecord(player, goods));
    return list;
}

void vipShop(Call& call) { call.answer["goods"] = vipGoodsList(call); }

void buyVipGoods(Call& call) {
    const int goodsId = call.params.whole("goodsid");
    const auto goods = std::ranges::find(kVipGoods, goodsId, &VipGoods::goodsId);
    require(goods != std::end(kVipGoods), "大哥,这件商品已经下架了");
    require(call.account.vipLevel() >= goods->vipLevel, "大哥，VIP等级不够，无法购买此道具");
    // Kept as a reference until the count is raised at the end, after the charge and the grant
    // have gone through.
    int& bought = boughtOf(call, *goods);
    require(bought < goods->limit, "大哥,这件商品已经买完了");
    call.chargeGold(goods->discountPrice > 0 ? goods->discountPrice : goods->price);
    if (goods->tid == 0) {
        call.grantGift(vipPack());
    } else {
        const eCardType type = LLTools::cardTypeByCardid(goods->tid);
        // Only generals and equipment are tested for room here; other cards are granted without
        // it.
        if (type == kCardTypeRole || type == kCardTypeEquip) call.requireRoom(type);
        call.grant(Reward{goods->tid, goods->num});
    }
    // Counted before the list is built, so the answer already shows the purchase.
    ++bought;
    call.answer["goods"] = vipGoodsList(call);
}

const bool added = addFeature({.actions = {{"cardshop", cardShop},
                                           {"buycard", buyCard},
                                           {"shop", shop},
                                           {"buygoods", buyGoods},
                                           {"vipshop", vipShop},
                                           {"buyvipgoods", buyVipGoods}},
                               .state = {record<DrawShop>(), record<VipMall>()},
                               .stateToday = {record<VipMall>()}});

}  // namespace
}  // namespace drel::server
