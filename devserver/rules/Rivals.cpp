#include "devserver/rules/Rivals.h"

#include <algorithm>

#include "core/player/Country.h"
#include "devserver/World.h"
#include "devserver/rules/Player.h"
#include "model/card/LLBaseCamp.h"

namespace drel::server {
namespace {

// Every place goes with every calling once, since the two counts share no factor.
constexpr const char* kPlaces[] = {"江东", "西凉", "荆楚", "幽燕", "巴蜀", "洛阳", "长安", "河北", "塞外",
                                   "南阳", "赤壁", "官渡", "汉中", "襄阳", "北海", "颍川", "淮南"};
constexpr const char* kCallings[] = {"小霸王", "铁骑",   "剑客", "书生",   "老卒", "飞将",
                                     "醉仙",   "神射手", "隐士", "少将军", "侠女", "布衣"};
constexpr int kRivalCount = std::size(kPlaces) * std::size(kCallings);
static_assert(kRivalCount == kInventedCount);

constexpr int kLowestLevel = 5;
constexpr std::uint32_t kSeed = 220;

// The front row first.
constexpr int kPositions[LLBaseCamp::kUnitCount] = {2, 5, 1, 3, 7, 9};

// From 2 or 3 stars at the lowest levels to 5 at the highest.
int starFor(int level, Dice& dice) { return std::clamp(2 + (level + dice.below(40)) / 30, 2, 5); }

int newGeneral(const Player& rival, Dice& dice) {
    std::vector<int> generals = rival.catalogue.generals(starFor(rival.account.level, dice));
    std::erase_if(generals, [&](int tid) { return rival.account.amountOf(tid) > 0; });
    return dice.pick(generals);
}

void fillUnit(Player& rival, int unit, Dice& dice) {
    constexpr int kHighestMortalLevel = 80;
    const int level = rival.account.level;
    const int generalLevel = std::clamp(level - dice.below(6), 1, kHighestMortalLevel);
    const int round = std::min(level / 9 + dice.below(2), LLRoleCardData::kLastMortalRound);
    Card& general = rival.addCard(newGeneral(rival, dice), generalLevel, round);
    rival.place(general, unit);
    general.position = kPositions[unit];

    for (eCardSubType kind : {kCardSubTypeWeapon, kCardSubTypeArmor, kCardSubTypeOrnament, kCardSubTypeHorse}) {
        if (!dice.chance(40 + level)) continue;
        const int tid = dice.pick(rival.catalogue.equipment(starFor(level, dice), kind));
        rival.place(rival.addCard(tid, std::max(1, level - dice.below(15)), level / 30), unit);
    }
}

Account inventRival(World& world, int place, Dice& dice) {
    constexpr int kBeastsOpenAt = 44;
    Account account{.rid = kFirstInventedRid + place, .guide = Account::kGuideFinished};
    account.name = std::string(kPlaces[place % std::size(kPlaces)]) + kCallings[place % std::size(kCallings)];
    account.country = dice.between(kCountryWei, kCountryWu);
    account.level = kHighestLevel - place * (kHighestLevel - kLowestLevel) / (kRivalCount - 1);
    account.vipPoints = dice.below(3 * account.level * account.level);
    account.morale = account.level * 2 + dice.below(10);
    account.exploit = account.level * dice.between(80, 120);
    for (Beast& beast : account.beasts) beast.level = std::max(0, account.level - kBeastsOpenAt - dice.below(15));

    Player rival(world, account);
    for (int unit = 0; unit < account.openUnits(); ++unit) fillUnit(rival, unit, dice);
    return account;
}

}  // namespace

std::vector<Account> inventRivals(World& world) {
    Dice dice(kSeed);
    std::vector<Account> rivals;
    for (int place = 0; place < kRivalCount; ++place) rivals.push_back(inventRival(world, place, dice));
    return rivals;
}

}  // namespace drel::server
