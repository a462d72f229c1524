#include "core/net/Server.h"

#include <map>
#include <vector>

#include "core/Prompts.h"
#include "core/data/UiText.h"
#include "core/player/LLPlayerManager.h"

namespace drel {

struct ServerCall::Plan : std::enable_shared_from_this<Plan> {
    using Handlers = std::vector<AnswerHandler>;

    void send();
    void received(const std::optional<LLJson>& answer);
    void answered(const LLJson& answer) const;
    void failed() const;
    void run(const Handlers& handlers, const LLJson& answer) const;

    Json::Value request;
    std::string url = serverUrl();
    Life receiver;

    bool isPrivate = false;
    bool isGet = false;
    std::optional<int> connectTimeout;
    int resendsLeft = 0;

    bool showsWaiting = true;
    bool toastsRefusal = true;
    std::optional<std::string> failureText;

    Handlers onSuccess;
    Handlers onRefusal;
    Handlers onFailure;
    std::map<int, Handlers> onCode;
};

void ServerCall::Plan::send() {
    if (showsWaiting) LLPlayerManager::waitingLayerShow();
    LLRequest* channel = isPrivate ? create<LLRequest>() : LLRequest::shareRequest();
    if (connectTimeout) channel->setTimeoutForConnect(*connectTimeout);
    auto received = [plan = shared_from_this()](const auto& answer) { plan->received(answer); };
    if (isGet) return channel->reqeustForGet(url, receiver, std::move(received));
    channel->request(request, url, receiver, std::move(received));
}

void ServerCall::Plan::received(const std::optional<LLJson>& answer) {
    if (!answer && resendsLeft-- > 0) return send();
    if (showsWaiting) LLPlayerManager::waitingLayerHidden();
    if (answer) return answered(*answer);
    failed();
}

void ServerCall::Plan::answered(const LLJson& answer) const {
    const int code = answer["code"].toInt();
    if (code == kCodeSuccess) return run(onSuccess, answer);
    if (const auto handlers = onCode.find(code); handlers != onCode.end()) return run(handlers->second, answer);
    if (const std::string message = answer["errorMsg"].toText(); toastsRefusal && !message.empty()) {
        prompts::toast(message);
    }
    run(onRefusal, answer);
}

void ServerCall::Plan::failed() const {
    const std::string text = failureText ? *failureText : LLTools::getUItextForKey("request_error_msg");
    if (!text.empty()) prompts::toast(text);
    run(onFailure, {});
}

// One handler may destroy the receiver of the next.
void ServerCall::Plan::run(const Handlers& handlers, const LLJson& answer) const {
    for (const AnswerHandler& handler : handlers) {
        if (receiver.alive()) handler(answer);
    }
}

ServerCall::ServerCall(Json::Value request, Life receiver, std::optional<std::string> failureText)
    : plan_(std::make_shared<Plan>()) {
    plan_->request = request.isObject() ? std::move(request) : jsonObject();
    plan_->receiver = std::move(receiver);
    plan_->failureText = std::move(failureText);
}

ServerCall::~ServerCall() {
    if (plan_) plan_->send();
}

ServerCall&& ServerCall::with(JsonMember member) { return withIf(true, std::move(member)); }

ServerCall&& ServerCall::withIf(bool condition, JsonMember member) {
    if (condition) plan_->request[member.key] = std::move(member.value);
    return std::move(*this);
}

ServerCall&& ServerCall::then(AnswerHandler handler) {
    plan_->onSuccess.push_back(std::move(handler));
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

ServerCall&& ServerCall::otherwise(AnswerHandler handler) { return onRefusal(handler).onFailure(handler); }

ServerCall&& ServerCall::onCodes(std::initializer_list<int> codes, AnswerHandler handler) {
    for (const int code : codes) plan_->onCode[code].push_back(handler);
    return std::move(*this);
}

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
    return send(jsonObject(members)).with({"action", action});
}

ServerCall Server::send(Json::Value request) { return {std::move(request), awaited_->life(), failureText_}; }

ServerCall Server::get(std::string url) { return send(jsonObject()).to(std::move(url)).asGet(); }

ServerCall&& ServerCall::asGet() {
    plan_->isGet = true;
    return std::move(*this);
}

}  // namespace drel
