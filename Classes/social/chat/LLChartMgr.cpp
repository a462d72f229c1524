/*
 * Takes chat lines from the server's answers and keeps them in two lists, those not yet collected
 * and those already handed to the screen. An answer adds to the first list and then calls the
 * listener, which collects by moving the new lines into the second. Polling, a single request and
 * a sent line all end in the same method for taking in an answer.
 */
#include "social/chat/LLChartMgr.h"

#include <algorithm>

#include "core/Singleton.h"
#include "core/net/LLRequest.h"
#include "core/store/LocalStore.h"
#include "engine/time/Scheduler.h"

namespace drel {
namespace {

constexpr std::size_t kMostLines = 20;
constexpr double kPollInterval = 10;
constexpr const char* kPollTimer = "poll";

Singleton<LLChartMgr> sharedChat(Lifetime::login);

// Drops from the front, where the oldest lines are: of 23 lines the first 3 go.
void keepNewest(std::vector<LLChatObj>& lines) {
    if (lines.size() > kMostLines) lines.erase(lines.begin(), lines.end() - kMostLines);
}

}  // namespace

LLChartMgr& worldChat() { return *sharedChat.get(); }

void LLChartMgr::requestChartList() {
    server_.call("chat")
        .privately()
        .silently()
        .then([this](LLJson answer) { successToGetChartList(answer); })
        .onRefusal([this](LLJson answer) { reportFailure(answer["errorMsg"].toText()); })
        .onFailure([this] { reportFailure(kNetworkFailureNarrow); });
}

void LLChartMgr::startGetListFromService() {
    scheduler().every(*this, kPollTimer, kPollInterval, [this] { requestChartList(); });
}

void LLChartMgr::endGetListFromService() { scheduler().cancel(*this, kPollTimer); }

void LLChartMgr::setGetChartListCallFunc(const Owner* target, std::function<void()> linesArrived,
                                         std::function<void(const std::string&)> failed) {
    // A null target leaves an empty life, so later answers are still stored but nobody is told.
    target_ = target ? target->life() : Life();
    linesArrived_ = std::move(linesArrived);
    failed_ = std::move(failed);
}

void LLChartMgr::successToGetChartList(const LLJson& answer) {
    if (answer.isNull()) return;
    // An answer without "num" leaves the horn count as it was.
    if (answer.has("num")) hornCount_ = answer["num"].toInt();

    const LLJson newestFirst = answer["list"];
    for (int index = newestFirst.size() - 1; index >= 0; --index) {
        const LLJson line = newestFirst[index];
        if (line["dateline"].toInt() <= highestDateLine_) continue;
        highestDateLine_ = line["dateline"].toInt();
        newLines_.push_back({line["username"].toText(), line["content"].toText()});
    }
    keepNewest(newLines_);
    setChatDateLine(answer["chatdateline"].toInt());

    // Called through a copy, since opening the chat screen replaces the callbacks.
    if (const auto linesArrived = linesArrived_; linesArrived && target_.alive()) linesArrived();
}

void LLChartMgr::reportFailure(const std::string& message) const {
    if (const auto failed = failed_; failed && target_.alive()) failed(message);
}

// The returned copy holds old and new lines together: 18 shown and 5 new make 23, of which the
// newest 20 stay. Collecting also resets hasUnreadChat.
std::vector<LLChatObj> LLChartMgr::getNewChatArrayAndClean() {
    shownLines_.insert(shownLines_.end(), newLines_.begin(), newLines_.end());
    newLines_.clear();
    keepNewest(shownLines_);
    return shownLines_;
}

// A stored negative number counts as 0.
int LLChartMgr::getChatDateLine() { return std::max(leadingInt(getStringForKey(kKeyChatDateLine)), 0); }

void LLChartMgr::setChatDateLine(int dateLine) { saveStringForKey(kKeyChatDateLine, std::to_string(dateLine)); }

void LLChartMgr::sendChatDateLine() {
    // Registered as a function, so that requests carry the line saved last and not the one known
    // at registration.
    LLRequest::addCommonParam("chatdateline", [] { return Json::Value(getChatDateLine()); });
}

}  // namespace drel
