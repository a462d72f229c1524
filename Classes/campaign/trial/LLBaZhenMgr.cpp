/*
 * Holds the trial's state as one JSON value and derives the next screen from the marks in its
 * "fightinfo". Purchases, claims and lost fights are written into that value, so a screen that has
 * finished its business must record it here before it asks for the next one.
 */
#include "campaign/trial/LLBaZhenMgr.h"

#include <algorithm>

#include "campaign/trial/LLBaZhenBonusLayer.h"
#include "campaign/trial/LLBaZhenRewardLayer.h"
#include "campaign/trial/LLBazhenFinfoLayer.h"
#include "core/Arithmetic.h"
#include "core/Singleton.h"

namespace drel {
namespace {

Singleton<LLBaZhenMgr> manager(Lifetime::login);

}  // namespace

LLBaZhenMgr* LLBaZhenMgr::shareMgr() { return manager.get(); }

void LLBaZhenMgr::destoryManager() { manager.destroy(); }

// The first match wins: yesterday's stars come before a pending bonus, and a bonus before a
// reward.
LLBaZhenMgr::Screen LLBaZhenMgr::screenFor(const LLJson& state) {
    if (state.isNull() || state.empty()) return Screen::none;
    const LLJson progress = state["fightinfo"];
    if (progress["ytotalstar"].toInt() != 0) return Screen::advanceBonus;
    // Needs the mark and at least one offer. With an empty list the screen would have nothing to
    // choose, so the search goes on.
    if (progress["buffstate"].toInt() == 1 && !state["buff"].empty()) return Screen::bonus;
    if (progress["rewardstate"].toInt() == 1 && !state["reward"].empty()) return Screen::reward;
    return Screen::main;
}

Node* LLBaZhenMgr::createBaZhenLayer() const {
    switch (screenFor(state_)) {
        case Screen::none: return nullptr;
        case Screen::advanceBonus: return LLBaZhenAdvanceBonusLayer::create(state_);
        case Screen::bonus: return LLBaZhenBonusLayer::create(state_);
        case Screen::reward: return LLBaZhenRewardLayer::create(state_);
        case Screen::main: return LLBazhenFinfoLayer::create(state_);
    }
    return nullptr;
}

void LLBaZhenMgr::patchProgress(const std::string& key, int value) {
    Json::Value progress = state_["fightinfo"].value();
    // A member can be set only on an object, so anything else is replaced by an empty one.
    if (!progress.isObject()) progress = Json::Value(Json::objectValue);
    progress[key] = value;
    state_ = state_.with("fightinfo", progress);
}

void LLBaZhenMgr::successAddBuff(const std::string& key, int add, int price) {
    if (!hasState()) return;
    const LLJson progress = state_["fightinfo"];
    // Clears what called for the screen just used; otherwise screenFor() would return it again.
    patchProgress(price == 0 ? "ytotalstar" : "buffstate", 0);
    // Bonuses add up: 15 in force and 30 bought make 45.
    patchProgress(key, plus(progress[key].toInt(), add));
    // Not below 0: a price above the stars would leave an unsigned count of about four thousand million.
    patchProgress("star", std::max(minus(progress["star"].toInt(), price), 0));
}

void LLBaZhenMgr::successGetReward() {
    if (!hasState()) return;
    // Any value but 1 stops the reward screen from being chosen.
    patchProgress("rewardstate", 2);
    Json::Value state = state_.value();
    state.removeMember("reward");
    state_ = LLJson(state);
}

void LLBaZhenMgr::battleLose(const LLJson& answer) {
    // Only the progress is replaced; the offers and rewards held stay.
    if (hasState()) state_ = state_.with("fightinfo", answer["fightinfo"].value());
}

}  // namespace drel
