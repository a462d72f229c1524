/*
 * Builds a request to the server step by step, sends it and leads its answer to the right
 * handlers. Server opens a ServerCall, whose chained methods fill a shared Plan, and the
 * destructor of the call sends it. The answer then comes to received, which resends, fails or
 * passes it to answered, where the code chooses between success, code handlers and refusal. Toasts
 * and handlers are held back once the receiver is gone, but a paying call still refreshes the
 * player after a failure.
 */
#include "core/net/Server.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/Prompts.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"
#include "core/player/StaleBags.h"

namespace drel {
namespace {

// Answers with the player's whole record, as after a recharge.
constexpr const char* kRefreshAction = "refreshroledata";

}  // namespace

// All that a call has gathered. It is shared because the ServerCall is gone by the time the answer
// comes, and the pending callback then keeps the plan alive.
struct ServerCall::Plan : std::enable_shared_from_this<Plan> {
    using Handlers = std::vector<AnswerHandler>;

    void send();
    void received(const std::optional<LLJson>& answer);
    void answered(const LLJson& answer);
    bool holdsWhatIsNeeded(const LLJson& answer) const;
    void failed();
    void refreshThenFail();
    void toastRefusal(const LLJson& answer) const;
    void toastFailure() const;
    void run(const Handlers& handlers, const LLJson& answer) const;

    Json::Value request;
    std::string url = serverUrl();
    Life receiver;

    bool isPrivate = false;
    bool isGet = false;
    std::optional<int> connectTimeout;
    // Sends beyond the first: with 2, an exchange that keeps failing goes out three times before
    // failed runs.
    int resendsLeft = 0;

    bool showsWaiting = true;
    bool toastsRefusal = true;
    bool isPaying = false;
    std::optional<std::string> failureText;

    std::vector<std::string> neededMembers;
    std::vector<std::function<bool(const LLJson&)>> neededTests;

    Handlers onSuccess;
    Handlers onRefusal;
    Handlers onFailure;
    std::map<int, Handlers> onCode;
};

void ServerCall::Plan::send() {
    if (showsWaiting) LLPlayerManager::waitingLayerShow();
    LLRequest* channel = isPrivate ? create<LLRequest>() : LLRequest::shareRequest();
    if (connectTimeout) channel->setTimeoutForConnect(*connectTimeout);
    // Holds a strong reference, which keeps the handlers and the request for a resend.
    auto received = [plan = shared_from_this()](const auto& answer) { plan->received(answer); };
    // A paying request hears of its end even after its asker has gone, since the player has to be refreshed then too.
    // Its handlers still run only while the asker is there.
    const Life listener = isPaying ? player().life() : receiver;
    if (isGet) return channel->reqeustForGet(url, listener, std::move(received));
    // The request is copied, not moved, so a resend starts from the unchanged original and gets
    // its common parameters, such as the token and timestamp, afresh.
    channel->request(request, url, listener, std::move(received));
}

void ServerCall::Plan::received(const std::optional<LLJson>& answer) {
    // Only a missing answer is sent again. One that was read but is no object goes straight to
    // failed, even with resends left.
    if (!answer && resendsLeft-- > 0) return send();
    if (answer && answer->isObject()) {
        if (showsWaiting) LLPlayerManager::waitingLayerHidden();
        return answered(*answer);
    }
    failed();
}

void ServerCall::Plan::answered(const LLJson& answer) {
    const int code = answer["code"].toInt();
    // A success that lacks something needed is treated as a failure, so its onSuccess handlers do
    // not run.
    if (code == kCodeSuccess) return holdsWhatIsNeeded(answer) ? run(onSuccess, answer) : failed();
    // Handlers for a code replace both the toast and the onRefusal handlers. Success has returned
    // by now, so a handler registered for its code would not be reached.
    if (const auto handlers = onCode.find(code); handlers != onCode.end()) return run(handlers->second, answer);
    if (toastsRefusal) toastRefusal(answer);
    run(onRefusal, answer);
}

// A refusal that gives no reason reads as a failure.
void ServerCall::Plan::toastRefusal(const LLJson& answer) const {
    if (!receiver.alive()) return;
    const std::string message = answer["errorMsg"].toText();
    if (message.empty()) return toastFailure();
    prompts::toast(message);
}

bool ServerCall::Plan::holdsWhatIsNeeded(const LLJson& answer) const {
    const auto lacks = [&](const std::string& key) { return answer[key].isNull(); };
    // With no members and no tests asked for, nothing can be lacking and the answer passes.
    const auto fails = [&](const auto& holds) { return !holds(answer); };
    return std::ranges::none_of(neededMembers, lacks) && std::ranges::none_of(neededTests, fails);
}

// The waiting layer may still be up, and goes now, unless a paying request's refresh keeps it.
void ServerCall::Plan::failed() {
    if (isPaying) return refreshThenFail();
    if (showsWaiting) LLPlayerManager::waitingLayerHidden();
    toastFailure();
    // There may be no answer at all here, so the handlers get an empty one.
    run(onFailure, {});
}

// The refresh's answer updates the player like any other. Whether or not it comes, the failure is told afterwards.
void ServerCall::Plan::refreshThenFail() {
    // Cleared first, since the refresh ends in failed again and would otherwise start another
    // refresh without end.
    isPaying = false;
    // The layer is shown below even for a call made withoutWaiting, and failed hides it only when
    // this is set.
    showsWaiting = true;
    markBagsStale();
    LLPlayerManager::waitingLayerShow();
    Json::Value refresh = jsonObject({{"action", kRefreshAction}});
    LLRequest::shareRequest()->request(std::move(refresh), serverUrl(), player().life(),
                                       [plan = shared_from_this()](const std::optional<LLJson>&) { plan->failed(); });
}

void ServerCall::Plan::toastFailure() const {
    if (!receiver.alive()) return;
    // An unset text means the standard message, while one set to empty silences the toast.
    const std::string text = failureText ? *failureText : LLTools::getUItextForKey("request_error_msg");
    if (!text.empty()) prompts::toast(text);
}

// One handler may destroy the receiver of the next.
void ServerCall::Plan::run(const Handlers& handlers, const LLJson& answer) const {
    for (const AnswerHandler& handler : handlers) {
        if (receiver.alive()) handler(answer);
    }
}

ServerCall::ServerCall(Json::Value request, Life receiver, std::optional<std::string> failureText)
    : plan_(std::make_shared<Plan>()) {
    // Members are written by key and the common parameters are added only to an object, so
    // anything else becomes an empty object.
    plan_->request = request.isObject() ? std::move(request) : jsonObject();
    plan_->receiver = std::move(receiver);
    plan_->failureText = std::move(failureText);
}

// A chain written as one statement is sent at the end of that statement, once all its options are
// set. A call that was moved from has no plan and sends nothing.
ServerCall::~ServerCall() {
    if (plan_) plan_->send();
}

ServerCall&& ServerCall::with(JsonMember member) { return withIf(true, std::move(member)); }

ServerCall&& ServerCall::withIf(bool condition, JsonMember member) {
    // A key that is already there is overwritten.
    if (condition) plan_->request[member.key] = std::move(member.value);
    return std::move(*this);
}

ServerCall&& ServerCall::then(AnswerHandler handler) {
    plan_->onSuccess.push_back(std::move(handler));
    return std::move(*this);
}

ServerCall&& ServerCall::needs(std::initializer_list<std::string_view> members) {
    for (const std::string_view member : members) plan_->neededMembers.emplace_back(member);
    return std::move(*this);
}

ServerCall&& ServerCall::needs(std::function<bool(const LLJson& answer)> holds) {
    if (holds) plan_->neededTests.push_back(std::move(holds));
    return std::move(*this);
}

ServerCall&& ServerCall::paying() {
    plan_->isPaying = true;
    return std::move(*this);
}

ServerCall&& ServerCall::onRefusal(AnswerHandler handler) {
    plan_->onRefusal.push_back(std::move(handler));
    return std::move(*this);
}

ServerCall&& ServerCall::onFailure(AnswerHandler handler) {
    plan_->onFailure.push_back(std::move(handler));
    return std::move(*this);
}

// Covers refusals and failures, but not the codes that onCodes has taken over.
ServerCall&& ServerCall::otherwise(AnswerHandler handler) { return onRefusal(handler).onFailure(handler); }

ServerCall&& ServerCall::onCodes(std::initializer_list<int> codes, AnswerHandler handler) {
    // Each code gets its own copy, added after the handlers it already has.
    for (const int code : codes) plan_->onCode[code].push_back(handler);
    return std::move(*this);
}

// The handler reads the code itself, so the refusal toast is switched off. Failures and codes
// given to onCodes do not reach it.
ServerCall&& ServerCall::onAnswer(AnswerHandler handler) {
    return withoutRefusalToast().then(handler).onRefusal(handler);
}

ServerCall&& ServerCall::failureText(std::string text) {
    plan_->failureText = std::move(text);
    return std::move(*this);
}

ServerCall&& ServerCall::withoutRefusalToast() {
    plan_->toastsRefusal = false;
    return std::move(*this);
}

ServerCall&& ServerCall::withoutWaiting() {
    plan_->showsWaiting = false;
    return std::move(*this);
}

ServerCall&& ServerCall::resends(int times) {
    plan_->resendsLeft = times;
    return std::move(*this);
}

ServerCall&& ServerCall::privately() {
    plan_->isPrivate = true;
    return std::move(*this);
}

ServerCall&& ServerCall::connectTimeout(int seconds) {
    plan_->connectTimeout = seconds;
    return std::move(*this);
}

ServerCall&& ServerCall::to(std::string url) {
    plan_->url = std::move(url);
    return std::move(*this);
}

ServerCall Server::call(const std::string& action, std::initializer_list<JsonMember> members) {
    // The action is written last and so wins over a member of the same name.
    return send(jsonObject(members)).with({"action", action});
}

ServerCall Server::send(Json::Value request) { return {std::move(request), awaited_->life(), failureText_}; }

// The empty object only satisfies the constructor; a GET sends just the address.
ServerCall Server::get(std::string url) { return send(jsonObject()).to(std::move(url)).asGet(); }

ServerCall&& ServerCall::asGet() {
    plan_->isGet = true;
    return std::move(*this);
}

}  // namespace drel
