// What went between the game and the dev server, and ways to tamper with what comes back.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/LLJson.h"

namespace drel {

class Wire {
public:
    struct Exchange {
        LLJson request;
        LLJson answer;

        std::string action() const { return request["action"].toText(); }
    };

    using Change = std::function<void(Json::Value& answer)>;
    using Tamperer = std::function<void(const std::string& action, Json::Value& answer)>;

    std::vector<Exchange> exchanges() const;
    std::vector<std::string> actions() const;
    int count(const std::string& action) const;

    // The last request with that action, and its answer. Null when there was none.
    LLJson sent(const std::string& action) const { return last(action).request; }
    LLJson answered(const std::string& action) const { return last(action).answer; }

    void forget();

    // Each of these acts on the next answer to the action, once. The server has done the work by then.
    void changeNext(const std::string& action, Change change);
    void replaceNext(const std::string& action, Json::Value answer);
    void refuseNext(const std::string& action, int code, const std::string& errorMsg);
    void loseNext(const std::string& action);  // the game sees a network failure

    // Acts on every answer, on the server's thread.
    void changeAll(Tamperer tamperer);

    // While held, no answer leaves the server.
    void setHeld(bool held);

    // The dev server calls this with every answer that it is about to send.
    void pass(const Json::Value& request, Json::Value& answer);

private:
    Exchange last(const std::string& action) const;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Exchange> exchanges_;
    std::vector<std::pair<std::string, Change>> nextChanges_;
    Tamperer tamperer_;
    bool held_ = false;
};

}  // namespace drel
