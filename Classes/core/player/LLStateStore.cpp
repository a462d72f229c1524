/*
 * Turns the notice that the game is active again, whose text holds the seconds away, into
 * `kNoticeLongInactivity` when the absence was long.
 */
#include "core/player/LLStateStore.h"

#include "core/LLJson.h"
#include "core/Notices.h"
#include "core/player/LLPlayerManager.h"
#include "engine/scene/NotificationCenter.h"

namespace drel {
namespace {

constexpr int kLongAbsence = 1800;  // seconds

}  // namespace

LLStateStore& stateStore() { return *player().getStateStore(); }

void LLStateStore::startUpdateState() {
    notices().observe(*this, kNoticeDidBecomeActive, [](const Notice& away) {
        // The limit itself counts: 1800 seconds post the notice, 1799 don't.
        if (leadingInt(away.text) >= kLongAbsence) notices().post(kNoticeLongInactivity);
    });
}

void LLStateStore::endUpdateState() { notices().stopObserving(*this); }

}  // namespace drel
