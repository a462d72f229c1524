/*
 * Holds one row of constants for each of the three boss events, and the small helpers that turn an
 * event's numbers and names into texts, sizes and damage. The helpers keep no state of their own:
 * those that depend on the event take its row as an argument, and the others work for any event.
 * Both countdown texts share one clock and treat a negative time as zero.
 */
#include "campaign/boss/BossEvent.h"

#include "core/Arithmetic.h"
#include "core/net/Server.h"
#include "engine/base/Format.h"
#include "model/card/LLBaseCamp.h"
#include "ui/layout/Layout.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr int kHour = 3600;
constexpr int kDayCountFrom = 25;  // hours
constexpr int kLongestWait = 60;   // seconds

// The callers pass no negative time. 3661 seconds give 1 hour, (3661 - 3600) / 60 = 1 minute and
// 3661 % 60 = 1 second, so "01:01:01". Hours aren't cut at 24 or at 99.
std::string clock(int seconds) {
    const int hours = seconds / kHour;
    return strf("%02d:%02d:%02d", hours, (seconds - hours * kHour) / 60, seconds % 60);
}

}  // namespace

const BossEvent kHulaoPass{
    .title = "虎牢关",
    .entryType = kLayerHuLaoGuan,
    .fightType = kLayerHuLaoGuanFight,
    .openAction = "worldboss",
    .infoAction = "worldbossinfo",
    .killTopAction = "worldbosskilltop",
    .attackAction = "attackboss",
    .attackReportsDamage = true,
    .reviveAction = "worldbossrelive",
    .battleType = kBattleTypeHuLaoGuan,
    .homeType = kSceneInitHuLaoGuan,
    .pageBackground = "",
    .panel = "xuezhan_bg.png",
    .bossPicture = "b_140000.png",
    .entryScale = 1.25f,
    .descriptionPicture = "xuezhan_des.png",
    .namePicture = "xuezhan_bossname.png",
    .nameRaise = 0,
    .topCaption = "前三名:",
    .killerFontSize = 20,
    .countsDays = false,
    .entryFailure = "",
    .restingScale = 1.1f,
    .wideDamage = false,
    .rankFontSize = 26,
    .rankLevelX = 220,
    .fightFailure = "",
    .tickerFormat = "玩家%s对Boss造成%d点伤害",
    .tickerFontSize = 24,
    .displayName = "吕布",
};

const BossEvent kImmortal{
    .title = "战仙人",
    .entryType = kLayerZhanXianRen,
    .fightType = kLayerZhanXianRenFight,
    .openAction = "immortalboss",
    .infoAction = "immortalbossinfo",
    .killTopAction = "immortalbosskilltop",
    .attackAction = "attackimmortalboss",
    .attackReportsDamage = true,
    .reviveAction = "immortalbossrelive",
    .battleType = kBattleTypeZhanXianRen,
    .homeType = kSceneInitZhanXianRen,
    .pageBackground = "",
    .panel = "xuezhan_bg.png",
    .bossPicture = "zhanxianren_boss.png",
    .entryScale = 1.25f,
    .descriptionPicture = "zhanxianren_des.png",
    .namePicture = "xianren_name.png",
    .nameRaise = 10,
    .topCaption = "前三名:",
    .killerFontSize = 24,
    .countsDays = false,
    .entryFailure = kNetworkFailure,
    .restingScale = 1.0f,
    .wideDamage = false,
    .rankFontSize = 26,
    .rankLevelX = 220,
    .fightFailure = kNetworkFailureNarrowShort,
    .tickerFormat = "玩家%s对Boss造成%d点伤害",
    .tickerFontSize = 24,
    .displayName = "南华老仙",
};

// The only row that counts days, reads damage in 64 bits and has a page background. Its panel is
// empty, so bossPanel gives it a bare holder.
const BossEvent kEvilBoss{
    .title = "世界BOSS",
    .entryType = kLayerWorldBoss,
    .fightType = kLayerWorldBossFight,
    .openAction = "evilboss",
    .infoAction = "evilbossinfo",
    .killTopAction = "evilbosskilltop",
    .attackAction = "attackevilboss",
    .attackReportsDamage = false,
    .reviveAction = "evilbossrelive",
    .battleType = kBattleTypeWorldBoss,
    .homeType = kSceneInitWorldBoss,
    .pageBackground = "common_bg10.png",
    .panel = "",
    .bossPicture = "b_150060.png",
    .entryScale = 1.4f,
    .descriptionPicture = "mohua_des.png",
    .namePicture = "mohua_bossname.png",
    .nameRaise = 0,
    .topCaption = "第一名:",
    .killerFontSize = 20,
    .countsDays = true,
    .entryFailure = "",
    .restingScale = 1.2f,
    .wideDamage = true,
    .rankFontSize = 20,
    .rankLevelX = 260,
    .fightFailure = "",
    .tickerFormat = "%s对Boss造成%d点伤害",
    .tickerFontSize = 18,
    .displayName = "吕布",
};

Node* bossPanel(const BossEvent& event, Size size) {
    // Looks at the first character, so a row without a picture needs an empty string here and
    // never null. The holder gets the same size, so that whatever is placed by the panel's size
    // lands alike in every event.
    if (*event.panel) return ui::panel(event.panel, size).get();
    Node* holder = Node::create();
    holder->setSize(size);
    return holder;
}

std::string bossStartText(const BossEvent& event, int seconds) {
    seconds = std::max(seconds, 0);
    // Days are rounded down: 200000 seconds are 55 hours and read "2天后开战", while an event that
    // doesn't count days shows "55:33:20后开战". Starting at 25 hours, the number of days is at least
    // 1.
    if (event.countsDays && seconds / kHour >= kDayCountFrom) return strf("%d天后开战", seconds / kHour / 24);
    return clock(seconds) + "后开战";
}

std::string bossEndText(int seconds) { return "距离战斗结束还有" + clock(std::max(seconds, 0)); }

std::string joinedNames(const LLJson& names) {
    std::string joined;
    for (LLJson name : names) joined += name.toText() + ",";
    // Drops the comma after the last name. The test is needed because pop_back on an empty string
    // is undefined.
    if (!joined.empty()) joined.pop_back();
    return joined;
}

void setTextWithin(Label& label, const std::string& text, float width) {
    // The text goes in first, as the fit measures the label with its new content.
    label.setText(text);
    fitWithin(label, width);
}

void fitWithin(Node& row, float width) {
    // A line has to be arranged again before it is measured, or its width would still be that of
    // the old texts.
    if (auto* line = dynamic_cast<ui::Line*>(&row)) line->arrange();
    const float shown = row.width();
    // The scale is set afresh and not multiplied, so a row shrunk for a long text recovers with a
    // short one: 300 in a width of 200 gives 2/3, and 150 after it gives 1 again.
    row.setScale(shown > width && shown > 0 ? width / shown : 1);
}

int reviveSeconds(const LLJson& nextTime) {
    const unsigned seconds = nextTime.toUInt();
    // Limited while still unsigned, since a huge value cast to int first could turn negative and
    // pass as the smaller one. 45 stays 45, and 4000000000 becomes 60.
    return static_cast<int>(std::min(seconds, static_cast<unsigned>(kLongestWait)));
}

int formationDamage(const LLBaseCamp& formation, float multiplier) {
    // Summed in 64 bits, so that many strong units can't overflow the total. The fraction is
    // dropped only after multiplying: 1001 times 1.5 is 1501.5 and gives 1501. A formation with no
    // fighting units gives 0.
    std::int64_t attack = 0;
    for (int unit = 0; unit < formation.getCurrentFightCount(); ++unit) attack += formation.totalAtkOfUnit(unit);
    return truncated<int>(static_cast<float>(attack) * multiplier);
}

}  // namespace drel
