/*
 * Subscribes a layer to touches, the back key and acceleration. Each setter stores its flag and
 * calls stageChanged, as Node does on entering and leaving the stage, so input is asked for only
 * while flag and stage both allow it.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace drel {

Layer* Layer::create() { return drel::create<Layer>(); }

Layer::Layer() { Node::setSize(winSize()); }

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    stageChanged();
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    stageChanged();
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    stageChanged();
}

void Layer::stageChanged() {
    input().listenForBackKey(*this, isOnStage() && backKeyEnabled_);
    input().listenForAcceleration(*this, isOnStage() && accelerometerEnabled_);
    input().touches().listen(*this, isOnStage() && touchEnabled_);
}

}  // namespace drel
