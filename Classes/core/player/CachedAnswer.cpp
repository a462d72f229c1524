/*
 * Keeps a server answer as it came, together with the game-clock time of its arrival, and works
 * out the remaining seconds at each read. `set` stores both and finds the earliest deadline; `get`
 * writes what is left into a copy, so that reading twice never subtracts twice. Both reach the
 * countdowns through `recordsAt`, whose pointers lead into the value passed in and hold only while
 * that value keeps its structure.
 */
#include "core/player/CachedAnswer.h"

#include <string_view>

namespace drel {
namespace {

// The seconds of a countdown as it came; 0 for one that is not running.
std::int64_t secondsOf(const Json::Value& record, const std::string& member) {
    return std::max<std::int64_t>(LLJson(record[member]).toInt64(), 0);
}

}  // namespace

// For "task/content" the first round takes the member "task", and the second takes "content" from
// each object in that array. With "" no round runs, so the answer itself has to be an array.
std::vector<Json::Value*> recordsAt(Json::Value& answer, std::string_view path) {
    std::vector<Json::Value*> arrays{&answer};
    for (bool first = true; !path.empty(); first = false) {
        const std::size_t slash = path.find('/');
        const std::string key(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The first key names a member of the answer, each later one a member of the objects found so far.
        std::vector<Json::Value*> parents;
        for (Json::Value* array : arrays) {
            if (first) {
                parents.push_back(array);
            } else if (array->isArray()) {
                for (Json::Value& element : *array) parents.push_back(&element);
            }
        }
        arrays.clear();
        for (Json::Value* parent : parents) {
            // `isMember` is asked first because `[]` would add a missing key to the answer as
            // null.
            if (parent->isObject() && parent->isMember(key)) arrays.push_back(&(*parent)[key]);
        }
    }
    std::vector<Json::Value*> records;
    for (Json::Value* array : arrays) {
        if (!array->isArray()) continue;
        for (Json::Value& element : *array) {
            if (element.isObject()) records.push_back(&element);
        }
    }
    return records;
}

CachedAnswer::CachedAnswer(std::vector<Countdown> countdowns, RunOut runOut)
    : countdowns_(std::move(countdowns)), runOut_(runOut) {}

void CachedAnswer::set(LLJson answer) {
    answer_ = std::move(answer);
    cameAt_ = gameClock();
    firstRunOut_.reset();
    Json::Value copy = answer_.value();
    for (const Countdown& countdown : countdowns_) {
        for (Json::Value* record : recordsAt(copy, countdown.records)) {
            const std::int64_t seconds = secondsOf(*record, countdown.seconds);
            const Deadline runsOut = Deadline::at(cameAt_ + static_cast<double>(seconds));
            // Countdowns of 0, 90 and 30 give a deadline 30 seconds after the arrival. Counting
            // the 0 would make the answer run out at once.
            if (seconds > 0 && (!firstRunOut_ || runsOut < *firstRunOut_)) firstRunOut_ = runsOut;
        }
    }
}

LLJson CachedAnswer::get() const {
    if (answer_.isNull() || (runOut_ == RunOut::drop && hasRunOut())) return {};
    if (!firstRunOut_) return answer_;
    Json::Value copy = answer_.value();
    for (const Countdown& countdown : countdowns_) {
        for (Json::Value* record : recordsAt(copy, countdown.records)) {
            const std::int64_t seconds = secondsOf(*record, countdown.seconds);
            // One that came at 0 was never running, so its `raises` member keeps what the server
            // sent.
            if (seconds == 0) continue;
            // Counted from the arrival each time: 30 seconds that came at clock 100 leave 20 at
            // 110.
            const int left = Deadline::at(cameAt_ + static_cast<double>(seconds)).secondsLeft();
            (*record)[countdown.seconds] = left;
            if (left == 0 && !countdown.raises.empty()) (*record)[countdown.raises] = true;
        }
    }
    return copy;
}

// The arrival time and the first deadline stay, so seconds written by `change` also count from the
// arrival and not from the edit. A fresh countdown needs `set`.
void CachedAnswer::edit(const std::function<void(Json::Value& answer)>& change) {
    if (answer_.isNull()) return;
    Json::Value copy = answer_.value();
    change(copy);
    answer_ = std::move(copy);
}

CachedAnswer& LoginCache::operator*() {
    Kept& kept = *kept_.get();
    // The kept answer goes with the login while the countdown descriptions stay in this object, so
    // the first use in each login builds the cache anew from them.
    if (!kept.answer) kept.answer.emplace(countdowns_, runOut_);
    return *kept.answer;
}

}  // namespace drel
