// The entry screen of a boss event: the boss with its level and description; before the start the countdown to it and
// the last run's best players, lucky players and killer, with the kill ranking; while it runs the time left and the
// button that fetches the fight and opens its screen.
#pragma once

#include "campaign/boss/BossEvent.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/effect/Countdown.h"

namespace drel {

class Label;
class LLCellMenu;

// Where the entry screen puts the boss, at what scale, and the centres of the lines under it, in the panel.
struct EntryPlaces {
    float bossY = 0;
    float scale = 1;
    float plateY = 0;
    float descriptionY = 0;
    float countdownY = 0;
    float topY = 0;
    float luckyY = 0;
    float killerY = 0;
};

EntryPlaces entryPlaces(const BossEvent& event, Size panel, float bossHeight, float plateHeight);

class LLBossBeginLayer : public Layer {
public:
    LLBossBeginLayer(const BossEvent& event, const LLJson& answer);

    // Shows a "content" object; a null or empty one changes nothing.
    void loadData(const LLJson& content);

    const LLJson& content() const { return content_; }

private:
    void startCountdown();
    ServerCall ask(const char* action);
    void requestForFresh();
    void requestForWorldbossinfo();
    void requestForHistory();

    const BossEvent& event_;
    LLJson content_;
    ui::Countdown countdown_{*this};
    Server server_;
    RefPtr<Label> level_;
    RefPtr<Node> beforeStart_;
    RefPtr<Node> result_;
    RefPtr<Node> running_;
    RefPtr<Label> description_;
    RefPtr<Label> countdownText_;
    RefPtr<Label> top_;
    RefPtr<Label> lucky_;
    RefPtr<Label> killer_;
    RefPtr<Label> timeLeft_;
    RefPtr<LLCellMenu> fight_;
    RefPtr<LLCellMenu> history_;
    float namesEnd_ = 0;  // where the lines of the last run stop, clear of its button
};

// The three names of the one screen.

class LLXuezhanBeginLayer : public LLBossBeginLayer {
public:
    static LLXuezhanBeginLayer* create(const LLJson& answer) { return drel::create<LLXuezhanBeginLayer>(answer); }
    explicit LLXuezhanBeginLayer(const LLJson& answer) : LLBossBeginLayer(kHulaoPass, answer) {}
};

class LLDefeatGodBeginLayer : public LLBossBeginLayer {
public:
    static LLDefeatGodBeginLayer* create(const LLJson& answer) { return drel::create<LLDefeatGodBeginLayer>(answer); }
    explicit LLDefeatGodBeginLayer(const LLJson& answer) : LLBossBeginLayer(kImmortal, answer) {}
};

class LLWorldBossBeginLayer : public LLBossBeginLayer {
public:
    static LLWorldBossBeginLayer* create(const LLJson& answer) { return drel::create<LLWorldBossBeginLayer>(answer); }
    explicit LLWorldBossBeginLayer(const LLJson& answer) : LLBossBeginLayer(kEvilBoss, answer) {}
};

}  // namespace drel
