// The fight screen of a boss event: the boss and its hit points, the player's attacks and damage, the live ranking
// and the feed of other attackers. The player attacks, then waits for the revive countdown or pays to revive at once,
// optionally 20 % stronger; the info is polled every 5 s, and the boss's death ends the screen with the kill ranking.
#pragma once

#include <memory>

#include "campaign/boss/BossEvent.h"
#include "campaign/boss/BossFeed.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/list/Lists.h"

namespace drel {

class Label;
class LLCellMenu;
class ProgressBar;

class LLBossFightLayer : public Layer {
public:
    enum class State { ready, reviving };

    static constexpr float kNirvanaMultiplier = 1.2f;

    LLBossFightLayer(const BossEvent& event, const LLJson& answer);

    // The info of an answer that holds all of "top", "log", "bosshp" and "totalhp"; else nothing changes.
    void updateWorldInfo(const LLJson& answer);

    // The one-second step of the revive countdown.
    void updateAttackerState();

    State state() const { return state_; }
    int reviveCountdown() const { return revive_; }
    std::int64_t totalDamage() const { return damage_; }
    float bossHpPercentage() const;
    BossFeed& feed() { return *feed_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Row = LLJson;

    void buildPanel();
    void buildBottomFrame();
    void initWorldbossinfo(const LLJson& answer);
    void updateRankList(const LLJson& top);
    void updateBossHp();
    void stopTimers();
    void endTimers();  // for good: on the boss's end and on another device's login

    ServerCall act(Json::Value request);
    ServerCall watched(ServerCall call);
    void requestForWorldbossinfo();
    void requestForAttackBoss();
    void requestForReborn(int type);
    void requestForTopList();
    void successToAttackBoss(const LLJson& answer);
    void bossDied();
    void attackBtnOnTouched();
    void rebornBtnOnTouched();
    void nirvanaBtnOnTouched();

    const BossEvent& event_;
    State state_ = State::ready;
    int revive_ = 60;
    std::int64_t damage_ = 0;
    int attacks_ = 0;
    std::int64_t fullHp_ = 0;
    std::int64_t hp_ = 0;
    bool bossDead_ = false;
    bool timersEnded_ = false;

    Server action_;
    Server poll_;
    std::unique_ptr<BossFeed> feed_;
    RefPtr<Node> panel_;
    RefPtr<Sprite> boss_;
    RefPtr<Node> summary_;
    RefPtr<Node> summaryLine_;
    RefPtr<Label> attackCount_;
    RefPtr<Label> damageLabel_;
    RefPtr<Node> reviveRow_;
    RefPtr<Label> countdownLabel_;
    RefPtr<LLCellMenu> attack_;
    RefPtr<LLCellMenu> reviveButton_;
    RefPtr<LLCellMenu> nirvana_;
    RefPtr<Node> nirvanaPrice_;
    RefPtr<Node> revivePrice_;
    RefPtr<ProgressBar> hpBar_;
    RefPtr<ui::RecordTable<Row>> ranking_;
    bool rankingShown_ = false;
};

// The three names of the one screen.

class LLXuezhanFightLayer : public LLBossFightLayer {
public:
    static LLXuezhanFightLayer* create(const LLJson& answer) { return drel::create<LLXuezhanFightLayer>(answer); }
    explicit LLXuezhanFightLayer(const LLJson& answer) : LLBossFightLayer(kHulaoPass, answer) {}
};

class LLDefeatGodFightLayer : public LLBossFightLayer {
public:
    static LLDefeatGodFightLayer* create(const LLJson& answer) { return drel::create<LLDefeatGodFightLayer>(answer); }
    explicit LLDefeatGodFightLayer(const LLJson& answer) : LLBossFightLayer(kImmortal, answer) {}
};

class LLWorldBossFightLayer : public LLBossFightLayer {
public:
    static LLWorldBossFightLayer* create(const LLJson& answer) { return drel::create<LLWorldBossFightLayer>(answer); }
    explicit LLWorldBossFightLayer(const LLJson& answer) : LLBossFightLayer(kEvilBoss, answer) {}
};

}  // namespace drel
