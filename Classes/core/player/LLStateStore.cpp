#include "core/player/LLStateStore.h"

#include <algorithm>
#include <vector>

#include "core/Notices.h"
#include "core/player/CachedAnswer.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/scene/NotificationCenter.h"

namespace drel {
namespace {

constexpr int kLongAbsence = 1800;  // seconds

using Records = std::vector<Json::Value*>;

int numberOf(const Json::Value* record, const char* key) { return LLJson((*record)[key]).toInt(); }

Json::Value* firstWith(const Records& records, const char* key, int number) {
    const auto found = std::ranges::find(records, number, [key](Json::Value* record) { return numberOf(record, key); });
    return found != records.end() ? *found : nullptr;
}

}  // namespace

LLStateStore& stateStore() { return *player().getStateStore(); }

void LLStateStore::startUpdateState() {
    notices().observe(*this, kNoticeDidBecomeActive, [](const Notice& away) {
        if (leadingInt(away.text) >= kLongAbsence) notices().post(kNoticeLongInactivity);
    });
}

void LLStateStore::endUpdateState() { notices().stopObserving(*this); }

void LLStateStore::updateTaskGoldValueState(int target, int state) {
    if ((state != 1 && state != 2) || taskGold_.isNull()) return;
    Json::Value tasks = taskGold_.value();
    Json::Value* task = firstWith(recordsAt(tasks, ""), "target", target);
    if (task && numberOf(task, "state") == state - 1) (*task)["state"] = state;
    taskGold_ = std::move(tasks);
}

bool LLStateStore::getShowBindPhone() const { return showBindPhone_ && LLAccount::Instance()->getShouldShowBind(); }

}  // namespace drel
