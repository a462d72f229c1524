// How a screen or a manager asks the game server:
//     server_.call("cardgrade", {{"target", id}}).failureText(kNetworkFailure).then([this](LLJson answer) { ... });
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/LLJson.h"
#include "core/net/LLRequest.h"

namespace drel {

// The wordings of "no connection" that the screens use. Narrow is with an ASCII comma, short without the last word.
inline constexpr const char* kNetworkFailure = "大哥，你的网络不给力啊";
inline constexpr const char* kNetworkFailureShort = "大哥，你的网络不给力";
inline constexpr const char* kNetworkFailureNarrow = "大哥,你的网络不给力啊";
inline constexpr const char* kNetworkFailureNarrowShort = "大哥,你的网络不给力";
inline constexpr const char* kNetworkFailureNoComma = "大哥你的网络不给力啊";

// A callback that takes the answer, or nothing. It may be empty.
class AnswerHandler {
public:
    AnswerHandler() = default;
    template <std::invocable<LLJson> Function>
    AnswerHandler(Function function) : function_(std::move(function)) {}
    template <std::invocable<> Function>
    AnswerHandler(Function function) {
        if (std::function<void()> plain = std::move(function)) function_ = [plain](LLJson) { plain(); };
    }

    void operator()(const LLJson& answer) const {
        if (function_) function_(answer);
    }

private:
    std::function<void(LLJson)> function_;
};

// One request being put together; it goes out at the end of the statement. Unless told otherwise it shows the waiting
// layer until it ends, toasts the "errorMsg" of a refusal (any code but 1000, or the failure text when there is none),
// and toasts a failure: no readable answer, an answer that is no object, or a success without what `needs` names.
// Callbacks run after the toast, and several for one outcome run in the order given.
class ServerCall {
public:
    ServerCall(ServerCall&&) = default;
    ~ServerCall();

    // A further member of the request, or one that is only sent under a condition.
    ServerCall&& with(JsonMember member);
    ServerCall&& withIf(bool condition, JsonMember member);

    ServerCall&& then(AnswerHandler handler);

    // What a success must hold for `then`: these members, none of them null, or an answer that passes the test.
    // A success without it is a failure, and the screen changes nothing.
    ServerCall&& needs(std::initializer_list<std::string_view> members);
    ServerCall&& needs(std::function<bool(const LLJson& answer)> holds);

    // For a request that may cost the player something. Its answer, once lost, may have been charged, so a failure
    // first marks the bags stale and refreshes the player, with the waiting layer up until that is in: what shows is
    // then what the server holds, and a second try is the player's own choice.
    ServerCall&& paying();
    ServerCall&& onRefusal(AnswerHandler handler);
    ServerCall&& onFailure(AnswerHandler handler);

    // For a refusal and a failure alike. A failure's answer is null.
    ServerCall&& otherwise(AnswerHandler handler);

    // Takes these refusals over: there is no toast for them, and `onRefusal` isn't called.
    ServerCall&& onCode(int code, AnswerHandler handler) { return onCodes({code}, std::move(handler)); }
    ServerCall&& onCodes(std::initializer_list<int> codes, AnswerHandler handler);

    // For every answer, whatever its code, with no toast for a refusal.
    ServerCall&& onAnswer(AnswerHandler handler);

    ServerCall&& failureText(std::string text);
    ServerCall&& withoutFailureToast() { return failureText({}); }
    ServerCall&& withoutRefusalToast();
    ServerCall&& withoutWaiting();

    // No waiting layer and no toasts, as for a poll.
    ServerCall&& silently() { return withoutWaiting().withoutRefusalToast().withoutFailureToast(); }

    // Sends again after a failure, up to this many times, before it counts as one.
    ServerCall&& resends(int times);

    // On a request object of its own, with the standard time-outs, in place of the shared one.
    ServerCall&& privately();

    // In seconds. On the shared request object it stays in force for every later request.
    ServerCall&& connectTimeout(int seconds);

    // To another endpoint than the game server's.
    ServerCall&& to(std::string url);

private:
    friend class Server;
    struct Plan;
    ServerCall(Json::Value request, Life receiver, std::optional<std::string> failureText);
    ServerCall&& asGet();

    std::shared_ptr<Plan> plan_;
};

// A member of whoever asks. No callback runs once it has gone, so they may capture `this`.
class Server {
public:
    // A failure toasts the interface text "request_error_msg", unless another is given here or for the call.
    Server() = default;
    explicit Server(std::string failureText) : failureText_(std::move(failureText)) {}

    ServerCall call(const std::string& action, std::initializer_list<JsonMember> members = {});

    // For a request that has been built beforehand, with its "action".
    ServerCall send(Json::Value request);

    // A GET of a full address, with no body and no common parameters, whose answer is read like any other.
    ServerCall get(std::string url);

    // Gives up the answers that are still out. They update the player all the same.
    void withdraw() { awaited_.emplace(); }

private:
    std::optional<std::string> failureText_;
    std::optional<Owner> awaited_{std::in_place};
};

}  // namespace drel
