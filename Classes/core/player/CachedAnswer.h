// A server's answer that a screen keeps for its next visit, whose countdowns run down on the game clock meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LLJson.h"
#include "core/Singleton.h"
#include "core/time/Deadline.h"

namespace drel {

// The objects of the array at `path` in an answer, to be changed in place: "goods" is the array of that member,
// "task/content" the arrays of that member in the objects of "task", and "" the answer itself. What is not an array
// or an object is passed over.
std::vector<Json::Value*> recordsAt(Json::Value& answer, std::string_view path);

// The answer comes back with every countdown lowered by the time since it came, background included, and the screen
// asks again once one that was running has run out:
//
//     CachedAnswer shop{{{.records = "goods", .seconds = "freetime", .raises = "isfree"}}};
//     if (shop.isEmpty() || shop.hasRunOut()) ask(); else show(shop.get());
class CachedAnswer {
public:
    // Where countdowns are: in each object at `records` (as `recordsAt` reads it) the member `seconds` is the time
    // left. The member `raises`, if named, becomes true once that countdown has run out.
    struct Countdown {
        std::string records;
        std::string seconds;
        std::string raises;
    };

    // `drop`: once a countdown that was running has run out, the cache is empty.
    enum class RunOut { keep, drop };

    explicit CachedAnswer(std::vector<Countdown> countdowns = {}, RunOut runOut = RunOut::keep);

    void set(LLJson answer);
    void clear() { *this = CachedAnswer(countdowns_, runOut_); }

    // Null when empty. A countdown that came at 0 or below, or not as a number, is left as it came.
    LLJson get() const;
    bool isEmpty() const { return get().isNull(); }

    // The first of the countdowns that were running when the answer came, if there was one.
    std::optional<Deadline> firstRunOut() const { return firstRunOut_; }
    bool hasRunOut() const { return firstRunOut_ && firstRunOut_->hasPassed(); }

    // Changes the answer as it is kept, for what the screen knows to have changed since; its countdowns stay as they
    // are. Nothing happens to an empty cache.
    void edit(const std::function<void(Json::Value& answer)>& change);

private:
    std::vector<Countdown> countdowns_;
    RunOut runOut_;
    LLJson answer_;
    double cameAt_ = 0;
    std::optional<Deadline> firstRunOut_;
};

// A cached answer that a feature declares in its own .cpp, and that lasts as long as the login:
//     LoginCache mines({{.records = "list", .seconds = "time"}});
//     mines->set(answer);
class LoginCache {
public:
    explicit LoginCache(std::vector<CachedAnswer::Countdown> countdowns = {},
                        CachedAnswer::RunOut runOut = CachedAnswer::RunOut::keep)
        : countdowns_(std::move(countdowns)), runOut_(runOut) {}

    CachedAnswer& operator*();
    CachedAnswer* operator->() { return &**this; }

private:
    struct Kept {
        std::optional<CachedAnswer> answer;
    };

    std::vector<CachedAnswer::Countdown> countdowns_;
    CachedAnswer::RunOut runOut_;
    Singleton<Kept> kept_{Lifetime::login};
};

}  // namespace drel
