// The shake for treasure: a shake of the phone, or the button, claims a treasure, and a cool-down follows.
#pragma once

#include <string>

#include "activity/centre/LLActivity.h"
#include "engine/input/Events.h"
#include "ui/button/LLCellMenu.h"
#include "ui/effect/LLAniLayer.h"

namespace drel {

// The coins that rain while the treasure is counted.
class LLTreasureAniLayer : public LLAniLayer {
public:
    static LLTreasureAniLayer* create() { return drel::create<LLTreasureAniLayer>(); }

protected:
    void onEnter() override;
};

class LLActivity_5 : public LLActivity {
public:
    bool init(LLActivityDataSource* source, int type, unsigned index) override;
    void reload();

    void shakeBtnTouched();
    void onAcceleration(const Acceleration& acceleration) override;
    void requestForTreasure(int eid);

    // Whether a sample is a shake: more than twice the pull of gravity.
    static bool isShake(const Acceleration& acceleration);
    static std::string formatCoolTime(int seconds);

    bool canShake() const { return canShake_; }

protected:
    void onExit() override;

private:
    void showTreasureAction();
    void receiveTreasureSuccess();
    void updateCoolTime();
    void setShakeEnable(bool enabled);
    void startCoolDown();

    int eid_ = 0;
    bool canShake_ = false;
    int coolDown_ = 0;
    LLJson answer_;
    RefPtr<LLCellMenu> button_;
    RefPtr<Label> coolDownLabel_;
    RefPtr<Label> afterLabel_;
};

}  // namespace drel
