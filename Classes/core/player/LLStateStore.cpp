#include "core/player/LLStateStore.h"

#include <algorithm>
#include <vector>

#include "core/Notices.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

constexpr int kLongAbsence = 1800;  // seconds

using Records = std::vector<Json::Value*>;

// The objects in an array, to be changed in place.
Records recordsIn(Json::Value& array) {
    Records records;
    if (!array.isArray()) return records;
    for (Json::Value& element : array) {
        if (element.isObject()) records.push_back(&element);
    }
    return records;
}

Records recordsIn(Json::Value& object, const char* key) {
    return object.isObject() && object.isMember(key) ? recordsIn(object[key]) : Records();
}

Records dungeonsIn(Json::Value& answer) {
    Records dungeons;
    for (Json::Value* task : recordsIn(answer, "task")) {
        for (Json::Value* dungeon : recordsIn(*task, "content")) dungeons.push_back(dungeon);
    }
    return dungeons;
}

int numberOf(const Json::Value* record, const char* key) { return LLJson((*record)[key]).toInt(); }

Json::Value* firstWith(const Records& records, const char* key, int number) {
    const auto found = std::ranges::find(records, number, [key](Json::Value* record) { return numberOf(record, key); });
    return found != records.end() ? *found : nullptr;
}

int lowered(int number, std::int64_t amount) { return static_cast<int>(std::max<std::int64_t>(number - amount, 0)); }

// Lowers a member that the record has, but not below 0, and tells what is left.
int lower(Json::Value* record, const char* key, std::int64_t amount) {
    const int left = lowered(numberOf(record, key), amount);
    if (record->isMember(key)) (*record)[key] = left;
    return left;
}

// Screens keep the views that they were given, so a change goes into a copy.
template <class Change>
void edit(LLJson& cache, Change change) {
    if (cache.isNull()) return;
    Json::Value copy = cache.value();
    change(copy);
    cache = std::move(copy);
}

void countDownDungeons(Json::Value& answer, std::int64_t seconds) {
    for (Json::Value* dungeon : dungeonsIn(answer)) {
        if (numberOf(dungeon, "time") > 0) lower(dungeon, "time", seconds);
    }
}

void countDownCardShop(Json::Value& answer, std::int64_t seconds) {
    for (Json::Value* good : recordsIn(answer, "goods")) {
        if (numberOf(good, "freetime") > 0 && lower(good, "freetime", seconds) == 0) (*good)["isfree"] = true;
        lower(good, "lasttime", seconds);
    }
}

// Once an offer has run out, the mall has to be fetched again. One that came without time left doesn't count, or the
// mall would be fetched every second.
void countDownVipMall(Json::Value& goods, std::int64_t seconds) {
    for (Json::Value* good : recordsIn(goods)) {
        if (numberOf(good, "time") > 0 && lower(good, "time", seconds) == 0) {
            goods = Json::Value();
            return;
        }
    }
}

}  // namespace

LLStateStore& stateStore() { return *player().getStateStore(); }

void LLStateStore::startUpdateState() {
    notices().observe(*this, kNoticeDidBecomeActive, [this](const Notice& away) {
        secondsAway_ = std::max(leadingInt(away.text), 0);
        if (secondsAway_ >= kLongAbsence) notices().post(kNoticeLongInactivity);
    });
    scheduler().every(
        *this, "tick", 1, [this] { updateState(); }, Pace::real);
}

void LLStateStore::endUpdateState() {
    scheduler().cancelAll(*this);
    notices().stopObserving(*this);
}

void LLStateStore::updateState() {
    const std::int64_t seconds = std::int64_t{1} + std::exchange(secondsAway_, 0);
    edit(dungeons_, [&](Json::Value& answer) { countDownDungeons(answer, seconds); });
    edit(cardShop_, [&](Json::Value& answer) { countDownCardShop(answer, seconds); });
    edit(vipMall_, [&](Json::Value& goods) { countDownVipMall(goods, seconds); });
    shakeCoolDown_ = lowered(shakeCoolDown_, seconds);
}

void LLStateStore::updateDungeonsFightCount(int dungeonId) {
    edit(dungeons_, [&](Json::Value& answer) {
        for (Json::Value* dungeon : dungeonsIn(answer)) {
            const bool isAnother = dungeon->isMember("dunid") && numberOf(dungeon, "dunid") != dungeonId;
            if (!isAnother && numberOf(dungeon, "fight") > 0) lower(dungeon, "fight", 1);
        }
    });
}

void LLStateStore::updateShopGoodsFree(int goodsId, bool isFree) {
    edit(cardShop_, [&](Json::Value& answer) {
        if (Json::Value* good = firstWith(recordsIn(answer, "goods"), "goodsid", goodsId)) (*good)["isfree"] = isFree;
    });
}

void LLStateStore::updateTaskGoldValueState(int target, int state) {
    if (state != 1 && state != 2) return;
    edit(taskGold_, [&](Json::Value& tasks) {
        Json::Value* task = firstWith(recordsIn(tasks), "target", target);
        if (task && numberOf(task, "state") == state - 1) (*task)["state"] = state;
    });
}

LLJson LLStateStore::getRanking(int kind) const {
    const auto found = rankings_.find(kind);
    return found != rankings_.end() ? found->second : LLJson();
}

bool LLStateStore::getShowBindPhone() const { return showBindPhone_ && LLAccount::Instance()->getShouldShowBind(); }

}  // namespace drel
