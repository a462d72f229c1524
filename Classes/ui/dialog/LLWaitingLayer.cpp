/*
 * Spins a sword and counts ticks for as long as the layer is on stage, then records the count on
 * leaving. Without the sword's picture the layer still covers and counts.
 */
#include "ui/dialog/LLWaitingLayer.h"

#include "core/host/LLDataRecord.h"
#include "engine/draw/Sprite.h"

namespace drel {
namespace {

constexpr double kTick = 0.1;
// 30 degrees every 0.1 seconds makes a full turn in 1.2 seconds.
constexpr float kDegreesPerTick = 30;
constexpr int kSwordTag = 1000;
constexpr const char* kTickTimer = "tick";

}  // namespace

LLWaitingLayer::LLWaitingLayer() : LLNotouchLayerColor(0, touch_priority::kWaiting) {
    if (Sprite* sword = Sprite::create("swordloading.png")) {
        sword->setPosition(size().center());
        sword->run(repeatForever(rotateBy(kTick, kDegreesPerTick)));
        addChild(sword, 0, kSwordTag);
    }
}

void LLWaitingLayer::onEnter() {
    LLNotouchLayerColor::onEnter();
    every(
        kTickTimer, kTick, [this] { ++ticks_; }, Pace::real);
}

void LLWaitingLayer::onExit() {
    cancelTimer(kTickTimer);
    // The record is in ticks, not seconds: 25 stands for about 2.5 seconds.
    LLDataRecord::record("waitTime", std::to_string(ticks_));
    LLNotouchLayerColor::onExit();
}

}  // namespace drel
