/*
 * Turns one log into two displays: each new entry becomes a ticker line and, where another player
 * made the attack, an icon waiting to fly at the boss. The ticker keeps itself going, since a
 * label that has come to rest brings up the next one before it moves on. Icons leave when the
 * owner calls updateOtherAttackerState; callbacks then show the hit, fade the icon and drop it
 * from the queue. The boss must have its final place and scale before a feed is built, because the
 * constructor copies both.
 */
#include "campaign/boss/BossFeed.h"

#include <cmath>

#include "core/player/LLPlayerManager.h"
#include "engine/base/Random.h"
#include "engine/time/Action.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/layout/Layout.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr float kIconScale = 0.6f;
constexpr float kSide = 220;
constexpr float kNear = 120;
constexpr Point kDamageAt{520, 240};

// Uniform in [0, 1).
double randomUnit() { return static_cast<double>(randomBits() >> 1) * 0x1p-31; }

// Changes the first marker alone; a text without the marker stays as it is.
void replaceFirst(std::string& text, std::string_view marker, const std::string& value) {
    if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
}

// Gives the node and each part below it a fade of the same length, so that icon, name and holder
// go out together.
void fadeWithParts(Node& node, double seconds) {
    node.run(fadeOut(seconds));
    for (const RefPtr<Node>& child : node.children()) fadeWithParts(*child, seconds);
}

}  // namespace

std::string bossTickerLine(const BossEvent& event, const std::string& name, std::int64_t damage) {
    std::string line = event.tickerFormat;
    replaceFirst(line, "%s", name);
    replaceFirst(line, "%d", std::to_string(damage));
    return line;
}

BossFeed::BossFeed(const BossEvent& event, LLScrollView& logArea, Sprite& boss)
    : event_(event), logArea_(&logArea), boss_(&boss), bossScale_(boss.scaleX()) {
    const Point at = boss.position();
    // Three points on the left and three on the right, in the coordinates of the boss's parent:
    // with the boss at x = 320 they lie at 100 and 540.
    entryPoints_ = {{{at.x - kSide, at.y + 40},
                     {at.x - kSide, at.y - 120},
                     {at.x - kSide, at.y - 200},
                     {at.x + kSide, at.y + 40},
                     {at.x + kSide, at.y - 120},
                     {at.x + kSide, at.y - 200}}};
}

void BossFeed::addLogs(const LLJson& log) {
    if (log.isNull()) return;
    for (int index = log.size() - 1; index >= 0; --index) {
        const LLJson entry = log[index];
        const unsigned dateline = entry["dateline"].toUInt();
        // Skips what an earlier answer brought, so overlapping logs add nothing twice; of entries
        // with equal datelines the one nearest the array's end is taken.
        if (dateline <= lastDateline_) continue;
        lastDateline_ = dateline;
        lines_.push_back(bossTickerLine(event_, entry["username"].toText(), event_.damageOf(entry["damage"])));
        initOthersAttacker(entry);
    }
    while (lines_.size() > kMostLines) lines_.pop_front();
}

std::string BossFeed::getLog() {
    // The placeholder is not stored, so it never takes a turn among real lines.
    if (lines_.empty()) return "暂无数据";
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    // Back in just before the last line, which so stays last: with lines a, b and c the ticker shows a, b, a, b.
    lines_.insert(lines_.empty() ? lines_.end() : lines_.end() - 1, line);
    return line;
}

void BossFeed::startTicker() {
    if (tickerStarted_) return;
    labelAppear();
}

void BossFeed::labelAppear() {
    // Set ahead of the area check: once the area is gone the chain of labels ends, and startTicker
    // begins no other.
    tickerStarted_ = true;
    LLScrollView* area = logArea_;
    if (!area) return;
    // Centred on x = 0 a line would lose its left half outside the area, and a long one would run past its right
    // edge: it stands on the left of its lower edge, within the area's width, resting at 0 and 40 and leaving at 80.
    Label* label = ui::label(getLog(), event_.tickerFontSize, palette::kValue)
                       .anchor(kBottomLeft)
                       .fit(area->getViewSize().width)
                       .at(0, -40)
                       .in(area->getContainer());
    label->run(sequence(moveTo(0.5, {0, 0}), delay(0.5), call([this, label] { playLogsAnimation(label); })));
}

void BossFeed::playLogsAnimation(Node* label) {
    // The next line starts to rise as this one leaves its rest. Both move 40 points in 0.5
    // seconds, so they keep their distance, and a new line comes once a second.
    labelAppear();
    const Point at = label->position();
    label->run(sequence(moveTo(0.5, {at.x, at.y + 40}), delay(0.5), moveTo(0.5, {at.x, at.y + 80}), removeSelf()));
}

void BossFeed::initOthersAttacker(const LLJson& entry) {
    const std::string name = entry["username"].toText();
    const int tid = entry["tid"].toInt();
    // The player's own hits show in the ticker but send out no icon.
    if (name == player().getName() || tid <= 0) return;
    waiting_.push_back({createOtherIconSp(tid, name), event_.damageOf(entry["damage"])});
}

Node* BossFeed::createOtherIconSp(int tid, const std::string& name) {
    Node* holder = Node::create();
    if (tid <= 0) return holder;
    LLCardIconSprite* icon = ui::cardIcon(tid).scale(kIconScale).tag(200).get();
    Label* label = ui::label(name, 28, palette::kValue).fit(200).tag(100).get();
    const float iconHeight = icon->height() * kIconScale;
    // Leaves 10 points below the name and 10 above the icon: a name 30 high and an icon shown 90
    // high make 140, with their centres at 25 and 85.
    holder->setSize({icon->width() * kIconScale, iconHeight + label->height() + 20});
    ui::put(label).at(holder->width() / 2, label->height() / 2 + 10).in(holder);
    ui::put(icon).at(holder->width() / 2, label->height() + 10 + iconHeight / 2).in(holder);
    holder->setAnchor(kCenter);
    return holder;
}

Point BossFeed::getOtherRandomPosition() const {
    // Folds a draw about the middle: 0.25 gives -2.5, cut to -2, and so index 2. The clamp keeps
    // the index inside the array.
    const int index = std::min(std::abs(static_cast<int>(std::trunc(10 * randomUnit() - 5))), 5);
    return entryPoints_[index];
}

Point BossFeed::getRandomPosition() const {
    const Sprite* boss = boss_;
    const Point at = boss ? boss->position() : Point{};
    const double first = randomUnit();
    const double second = randomUnit();
    // Each axis maps its draw to within 120 points of the boss: 0.75 gives 60 to the right or up.
    return {static_cast<float>(at.x + (2 * first - 1) * kNear), static_cast<float>(at.y + (2 * second - 1) * kNear)};
}

void BossFeed::updateOtherAttackerState() {
    Sprite* boss = boss_;
    if (waiting_.empty() || !boss || !boss->parent()) return;
    // The entry stays in waiting_ until othersAttackerDissmiss, and its reference keeps the icon
    // alive in flight.
    Node* icon = waiting_.back().icon.get();
    const std::int64_t damage = waiting_.back().damage;
    icon->setPosition(getOtherRandomPosition());
    const Point target = getRandomPosition();
    icon->run(sequence(spawn(scaleTo(0.4, 0.5f), moveTo(0.4, target)),
                       call([this, icon, damage] { othersAttackCallfuc(icon, damage); })));
    // An icon taken again before its dismissal already has a parent and must not be added twice.
    if (!icon->parent()) boss->parent()->addChild(icon);
}

void BossFeed::othersAttackCallfuc(Node* icon, std::int64_t damage) {
    if (Sprite* boss = boss_) {
        // By as much as 0.97 is of the resting scale, and back, on a boss shown smaller on a low window too.
        boss->run(spawn(sequence(tintTo(0.05, palette::kRed), tintTo(0.05, kWhite)),
                        sequence(scaleTo(0.1, 0.97f * bossScale_ / event_.restingScale), scaleTo(0.1, bossScale_))));
    }
    if (Node* parent = icon->parent()) {
        Label* number = ui::label(std::to_string(damage), 40, palette::kRed).at(kDamageAt).in(parent);
        number->run(sequence(scaleTo(0.2, 1.2f), delay(0), spawn(fadeOut(0.4), moveBy(0.4, {0, 180})), removeSelf()));
    }
    fadeWithParts(*icon, 0.4);
    // Waits as long as the fade lasts; a shorter delay would cut the icon off while still visible.
    icon->run(sequence(delay(0.4), call([this, icon] { othersAttackerDissmiss(icon); })));
}

void BossFeed::othersAttackerDissmiss(Node* icon) {
    // The parent and waiting_ both let go of the icon below, so this reference keeps it alive
    // until the comparison is done.
    const RefPtr<Node> kept = icon;
    icon->removeFromParent();
    std::erase_if(waiting_, [icon](const Waiting& waiting) { return waiting.icon.get() == icon; });
}

}  // namespace drel
