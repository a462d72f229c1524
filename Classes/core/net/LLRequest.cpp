#include "core/net/LLRequest.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/BuildSettings.h"
#include "core/Notices.h"
#include "core/Singleton.h"
#include "core/net/Wire.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/base/Lasting.h"
#include "engine/picture/PictureForecast.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"

namespace drel {
namespace {

constexpr int kProtocolVersion = 19;

struct Endpoint {
    std::string url;
};

Singleton<LLRequest> sharedRequest(Lifetime::launch);

struct CommonParams {
    std::vector<std::pair<const char*, std::function<Json::Value()>>> params;
};

Singleton<CommonParams> commonParams(Lifetime::launch);

void raiseNotices(const LLJson& answer) {
    const int code = answer["code"].toInt();
    if (code == kCodeDeviceConflict) {
        // The answer's message, empty when it has none: only a notice without the field falls back to the standing
        // text.
        notices().post(kNoticeDeviceConflict, {.fields = {{"errorMsg", answer["errorMsg"].toText()}}});
    } else if (code == kCodeClientVersion && answer.has("url")) {
        notices().post(kNoticeClientVersionError, {.fields = {{"url", answer["url"].toText()}}});
    }
}

// Of a request to the game server, or else empty.
std::string actionOf(const Json::Value& request) {
    if (!request.isObject() || !request["action"].isString()) return {};
    return request["action"].asString();
}

// One request that is out.
struct Exchange {
    RefPtr<LLRequest> channel;  // kept until the answer is in, even if its owner lets go
    Life sender;                // the player of the login that sent it
    Life receiver;
    LLRequest::Callback callback;
    std::string action;  // by which the pictures that its success leads to are learnt

    void didReceivedData(const HttpResponse& response) const {
        const std::optional<LLJson> answer = wire::unpack(response);

        // A level never goes down, so a record from before a restart would stick to the next role.
        if (answer && sender.alive()) LLGameManager::Instance()->refreshPlayerInfo(*answer);
        if (receiver.alive()) {
            // What the rest of the update asks for is learnt too, since a new scene enters at its end.
            auto watch = std::make_shared<PictureWatch>();
            callback(answer);
            const bool succeeded = answer && (*answer)["code"].toInt() == kCodeSuccess;
            if (succeeded && !action.empty()) {
                director().atEndOfUpdate(
                    [watch, action = action] { pictureForecast().learn(action, watch->pictures()); });
            }
        } else {
            LLPlayerManager::waitingLayerHidden();
        }
        if (answer) raiseNotices(*answer);
    }
};

}  // namespace

std::string serverUrl() {
    const std::string& url = lasting<Endpoint>().url;
    return url.empty() ? settings::kServerUrl : url;
}

void setServerUrl(std::string url) { lasting<Endpoint>().url = std::move(url); }

LLRequest* LLRequest::shareRequest() { return sharedRequest.get(); }

void LLRequest::destoryRequest() { sharedRequest.destroy(); }

void LLRequest::setDelegate(LLRequestDelegate* delegate) {
    delegate_ = delegate;
    delegateLife_ = delegate ? delegate->existence_.life() : Life();
}

void LLRequest::request(Json::Value request, const std::string& url) {
    this->request(std::move(request), url, awaitingDelegate(), callingDelegate());
}

// What the last success of this action led to is decoded while the answer is out.
void LLRequest::request(Json::Value request, const std::string& url, Life receiver, Callback callback) {
    requestAppendParams(request);
    std::string action = actionOf(request);
    pictureForecast().expect(action);
    send(wire::pack(request, url), std::move(receiver), std::move(callback), std::move(action));
}

void LLRequest::reqeustForGet(const std::string& url) {
    if (!url.empty()) send({.url = url}, awaitingDelegate(), callingDelegate());
}

void LLRequest::reqeustForGet(const std::string& url, Life receiver, Callback callback) {
    send({.url = url}, std::move(receiver), std::move(callback));
}

bool LLRequest::requestAppendParams(Json::Value& request) {
    if (!request.isObject()) return false;
    LLAccount& account = *LLAccount::Instance();
    request["rid"] = player().getRoleId();
    request["uuid"] = account.getUDID();
    request["channel"] = account.getChannelId();
    request["service"] = account.getServiceId();
    request["gameversion"] = kProtocolVersion;
    for (const auto& [key, value] : commonParams.get()->params) request[key] = value();
    request["token"] = account.getToken();
    request["timestamp"] = account.getTimestamp();
    if (!account.isVisitor()) {
        request["cname"] = account.getAccountName();
        request["cuid"] = account.getUid();
    }
    return true;
}

void LLRequest::addCommonParam(const char* key, std::function<Json::Value()> value) {
    commonParams.get()->params.emplace_back(key, std::move(value));
}

Life LLRequest::awaitingDelegate() const { return getDelegate() ? delegate_->awaited_->life() : Life(); }

LLRequest::Callback LLRequest::callingDelegate() {
    return [this, delegate = delegate_, tag = tag_](const std::optional<LLJson>& answer) {
        deliveredTag_ = tag;
        if (answer) {
            delegate->LLRequestDidComplete(this, *answer);
        } else {
            delegate->LLRequestDidFailed(this);
        }
        deliveredTag_.reset();
    };
}

void LLRequest::send(HttpRequest request, Life receiver, Callback callback, std::string action) {
    request.connectTimeout = connectTimeout_;
    request.readTimeout = readTimeout_;
    Exchange exchange{this, player().life(), std::move(receiver), std::move(callback), std::move(action)};
    HttpClient::shared().send(
        std::move(request), *this,
        [exchange = std::move(exchange)](const HttpResponse& response) { exchange.didReceivedData(response); });
}

}  // namespace drel
