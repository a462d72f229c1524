/*
 * Supplies one text at a time: a repeating timer asks the server for notices and queues the
 * answers, and a read takes from the front of that queue or falls back on a random local tip.
 * Polling starts with `scheduleRequestNotices` and runs until it is cancelled, by a caller or by
 * the server's device conflict code.
 */
#include "hub/notice/LLNoticeTipsMgr.h"

#include "core/Singleton.h"
#include "engine/base/Random.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

constexpr const char* kPollTimer = "poll";
constexpr double kPollInterval = 60;
constexpr std::size_t kMostQueued = 100;

Singleton<LLNoticeTipsMgr> sharedTips(Lifetime::launch);

}  // namespace

LLNoticeTipsMgr* LLNoticeTipsMgr::shareMgr() { return sharedTips.get(); }

void LLNoticeTipsMgr::destroyMgr() { sharedTips.destroy(); }

void LLNoticeTipsMgr::scheduleRequestNotices() {
    queue_.clear();
    reqeustNotice();
    scheduler().every(*this, kPollTimer, kPollInterval, [this] { reqeustNotice(); });
}

void LLNoticeTipsMgr::unscheduleRequestNotices() { scheduler().cancel(*this, kPollTimer); }

void LLNoticeTipsMgr::reqeustNotice() {
    server_.call("notice")
        .privately()
        .silently()
        .onCode(kCodeDeviceConflict, [this] { unscheduleRequestNotices(); })
        .then([this](LLJson answer) { enqueue(answer["notice"]); });
}

void LLNoticeTipsMgr::enqueue(const LLJson& notices) {
    for (const LLJson notice : notices) {
        queue_.push_back(notice.toText());
        // Bounds a queue that nobody reads: the 101st notice pushes out the oldest.
        if (queue_.size() > kMostQueued) queue_.pop_front();
    }
}

std::string LLNoticeTipsMgr::getNotice() {
    if (queue_.empty()) return randomTipsAtLocal();
    std::string notice = std::move(queue_.front());
    queue_.pop_front();
    return notice;
}

std::string LLNoticeTipsMgr::randomTipsAtLocal() const {
    // The size is tested first, because a remainder by zero is undefined.
    return tips_.size() == 0 ? std::string() : tips_[randomBits() % tips_.size()].toText();
}

}  // namespace drel
