// What tells the three boss events apart: the Hulao Pass boss, the immortal and the evil boss of the whole world. One
// entry screen, one fight screen and one feed serve them all, each reading its event's row.
#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleType.h"
#include "core/GameSceneInitType.h"
#include "core/LLJson.h"
#include "hub/LayerType.h"

namespace drel {

class Label;
class LLBaseCamp;
class Node;
struct Size;

struct BossEvent {
    const char* title;
    LLLayerType entryType;
    LLLayerType fightType;

    // The requests.
    const char* openAction;
    const char* infoAction;
    const char* killTopAction;
    const char* attackAction;
    bool attackReportsDamage;
    const char* reviveAction;
    eBattleType battleType;
    eGameSceneInitType homeType;

    // The entry screen.
    const char* pageBackground;  // empty for none
    const char* panel;           // empty for a panel without a picture
    const char* bossPicture;
    float entryScale;
    const char* descriptionPicture;
    const char* namePicture;
    float nameRaise;
    const char* topCaption;
    float killerFontSize;
    bool countsDays;  // from 25 hours on, the countdown to the start is in days
    const char* entryFailure;

    // The fight screen and its feed.
    float restingScale;
    bool wideDamage;  // totals and ranking rows beyond 32 bits
    float rankFontSize;
    float rankLevelX;
    const char* fightFailure;
    const char* tickerFormat;  // of the name and the damage
    float tickerFontSize;

    // For the kill ranking.
    const char* displayName;

    // "damage" of an answer or a row: a whole number, which may come as text.
    std::int64_t damageOf(const LLJson& value) const { return wideDamage ? value.toInt64() : value.toInt(); }
};

extern const BossEvent kHulaoPass;
extern const BossEvent kImmortal;
extern const BossEvent kEvilBoss;

// The event's panel of that size, or an empty holder for an event whose panel has no picture.
Node* bossPanel(const BossEvent& event, Size size);

// "01:01:01后开战", or "2天后开战" on an event that counts days.
std::string bossStartText(const BossEvent& event, int seconds);

// "距离战斗结束还有00:00:59".
std::string bossEndText(int seconds);

// "a,b,c", or empty for none.
std::string joinedNames(const LLJson& names);

// The seconds to wait before the next attack: "nexttime" when it is 0 to 60, and else 60.
int reviveSeconds(const LLJson& nextTime);

// A new text for a label that must stay within a width: it shrinks evenly as far as the text needs, and no further.
void setTextWithin(Label& label, const std::string& text, float width);

// The same for a row of labels, once one of them has changed.
void fitWithin(Node& row, float width);

// The attack of the formation's fighting units, times the multiplier, truncated.
int formationDamage(const LLBaseCamp& formation, float multiplier);

}  // namespace drel
