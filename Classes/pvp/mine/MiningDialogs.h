// The dig screen's dialogs: the confirmation of a protection, what a dig yielded, and the robberies suffered.
#pragma once

#include "core/LLJson.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/list/JsonTable.h"

namespace drel {

class LLMiningLayer;

// "3天前", "2小时前", "5分钟前" or "1分钟内" of the seconds since.
std::string robberyAge(std::int64_t seconds);

class LLMiningProtectdAlert : public LLAlertLayerNew {
public:
    static LLMiningProtectdAlert* create(int mineId, const LLJson& answer, LLMiningLayer* owner) {
        return drel::create<LLMiningProtectdAlert>(mineId, answer, owner);
    }

    LLMiningProtectdAlert(int mineId, const LLJson& answer, LLMiningLayer* owner);

    void confirmBtnOnTouched();

private:
    int mineId_;
    int type_ = 1;
    WeakRef<LLMiningLayer> owner_;
};

class LLMiningResultAlert : public LLAlertLayerNew {
public:
    static LLMiningResultAlert* create(const LLJson& answer) { return drel::create<LLMiningResultAlert>(answer); }

    explicit LLMiningResultAlert(const LLJson& answer);
};

class LLGrabbedRecordAlert : public LLAlertLayerNew {
public:
    static LLGrabbedRecordAlert* create(const LLJson& answer) { return drel::create<LLGrabbedRecordAlert>(answer); }

    explicit LLGrabbedRecordAlert(const LLJson& answer);

private:
    RefPtr<ui::JsonTable> table_;
};

}  // namespace drel
