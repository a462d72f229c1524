// A stack of one kind of item.
#pragma once

#include "model/card/LLBaseCardData.h"

namespace drel {

class LLItemCardData : public LLBaseCardData {
public:
    explicit LLItemCardData(const CardEntry& entry) : LLBaseCardData(entry), usable_(entry.usable) {}

    bool getCanUse() const override { return usable_; }

    // Under which id a shop sells it.
    int getGoodid() const { return goodsId_; }
    void setGoodid(int goodsId) { goodsId_ = goodsId; }

private:
    bool usable_;
    int goodsId_ = 0;
};

}  // namespace drel
