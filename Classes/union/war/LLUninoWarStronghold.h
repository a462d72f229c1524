// The stronghold that the player's union holds: its protection, and the ways to its lineup, garrison, log and depot.
#pragma once

#include "core/LLJson.h"
#include "engine/scene/Layer.h"
#include "ui/effect/Countdown.h"

namespace drel {

class Label;

class LLUninoWarStronghold : public Layer {
public:
    static LLUninoWarStronghold* create(const LLJson& stronghold) {
        return drel::create<LLUninoWarStronghold>(stronghold);
    }

    explicit LLUninoWarStronghold(const LLJson& stronghold);

    void bigMapBtnOnTouched();
    void closeBtnOnTouched();
    void defenseBtnOnTouched();
    void defReforceBtnOnTouched();
    void dynamicBtnOnTouched();
    void storageBtnOnTouched();

private:
    int id_ = 0;
    RefPtr<Label> caption_;
    RefPtr<Label> protection_;
    ui::Countdown countdown_{*this};
};

}  // namespace drel
