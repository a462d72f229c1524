// The union dungeon: its chapters, each opening at a level of the union, and the stages of one chapter with their
// fights.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/list/JsonTable.h"

namespace drel {

class LLUnionBigTaskListLayer : public Layer {
public:
    static LLUnionBigTaskListLayer* create(const LLJson& answer) {
        return drel::create<LLUnionBigTaskListLayer>(answer);
    }

    explicit LLUnionBigTaskListLayer(const LLJson& answer);

    int getUnionLv() const { return unionLv_; }
    void setUnionLv(int level) { unionLv_ = level; }

    void reload(const LLJson& answer);
    void clickOnTouched(int chapterId, bool locked);
    void returnBtnOnTouched();

private:
    int unionLv_ = 0;
    RefPtr<ui::JsonTable> table_;
};

class LLUnionSamllTaskListLayer : public Layer {
public:
    static LLUnionSamllTaskListLayer* create(const LLJson& answer) {
        return drel::create<LLUnionSamllTaskListLayer>(answer);
    }

    explicit LLUnionSamllTaskListLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void requestForBattle(int taskId);
    void returnBtnOnTouched();

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
    RefPtr<Label> title_;
    RefPtr<ui::JsonTable> table_;
};

}  // namespace drel
