// What the other attackers of a boss do, while the player waits: a ticker of the latest attacks, and the generals of
// other players who fly in, strike the boss and leave their damage rising over it. Fed by the "log" of each answer.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "campaign/boss/BossEvent.h"
#include "engine/scene/Node.h"

namespace drel {

class LLScrollView;
class Sprite;

class BossFeed : private Owner {
public:
    static constexpr int kMostLines = 20;

    // The ticker runs in the log area, the attackers fly about the boss in its parent.
    BossFeed(const BossEvent& event, LLScrollView& logArea, Sprite& boss);

    // Takes the entries newer than the last taken, walking the array from its end, which is the oldest.
    void addLogs(const LLJson& log);

    // Starts the ticker once.
    void startTicker();
    bool tickerStarted() const { return tickerStarted_; }

    // Sends out the newest waiting attacker.
    void updateOtherAttackerState();

    // The next text of the ticker; the line shown goes back in just before the last one.
    std::string getLog();

    const std::deque<std::string>& lines() const { return lines_; }
    unsigned lastDateline() const { return lastDateline_; }
    int waitingCount() const { return static_cast<int>(waiting_.size()); }

    // One of the six entry points, and a point near the boss, from the game's one source of chance.
    Point getOtherRandomPosition() const;
    Point getRandomPosition() const;

private:
    void labelAppear();
    void playLogsAnimation(Node* label);
    void initOthersAttacker(const LLJson& entry);
    Node* createOtherIconSp(int tid, const std::string& name);
    void othersAttackCallfuc(Node* icon, std::int64_t damage);
    void othersAttackerDissmiss(Node* icon);

    const BossEvent& event_;
    WeakRef<LLScrollView> logArea_;
    WeakRef<Sprite> boss_;
    float bossScale_;  // as it rests on the screen
    std::deque<std::string> lines_;
    unsigned lastDateline_ = 0;
    bool tickerStarted_ = false;
    struct Waiting {
        RefPtr<Node> icon;
        std::int64_t damage;
    };
    std::vector<Waiting> waiting_;
    std::array<Point, 6> entryPoints_;
};

// A line of the ticker: the event's text with the name and the damage written in.
std::string bossTickerLine(const BossEvent& event, const std::string& name, std::int64_t damage);

}  // namespace drel
