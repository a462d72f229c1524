// The channel to the game server. Screens use it through `Server`, which adds the waiting layer and the toasts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/LLJson.h"
#include "core/net/ServerCodes.h"
#include "engine/base/Ref.h"

namespace drel {

class LLRequest;
struct HttpRequest;

// The game server's endpoint: the build's setting, unless the host has named another. An empty text restores it.
std::string serverUrl();
void setServerUrl(std::string url);

// A receiver of answers. Those that it still waits for are withdrawn when it goes.
class LLRequestDelegate {
public:
    virtual ~LLRequestDelegate() = default;
    virtual void LLRequestDidFailed(LLRequest* request) = 0;
    virtual void LLRequestDidComplete(LLRequest* request, LLJson answer) = 0;

    // Gives up every answer that this receiver waits for, and nobody else's.
    void withdrawRequests() { awaited_.emplace(); }

private:
    friend class LLRequest;
    Owner existence_;
    std::optional<Owner> awaited_{std::in_place};
};

// Whoever receives it, an answer first updates the player from its "role", and afterwards raises the notices of the
// codes 2001 and 4100. When the receiver has withdrawn or gone, the waiting layer is hidden in its place.
class LLRequest : public Ref {
public:
    // Is given nothing when the exchange failed or the answer was unreadable.
    using Callback = std::function<void(const std::optional<LLJson>& answer)>;

    static LLRequest* shareRequest();
    static void destoryRequest();

    // An exchange keeps the tag and delegate that it was sent with, since handed to whoever sent last, an answer would
    // reach a screen that never asked for it under that screen's tag. During its callback `getTag` gives that tag.
    int getTag() const { return deliveredTag_.value_or(tag_); }
    void setTag(int tag) { tag_ = tag; }
    LLRequestDelegate* getDelegate() const { return delegateLife_.alive() ? delegate_ : nullptr; }
    void setDelegate(LLRequestDelegate* delegate);

    // In seconds, for every later exchange of this object.
    int getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }

    // Posts the object with the common parameters added, for the delegate or for a callback.
    void request(Json::Value request, const std::string& url = serverUrl());
    void request(Json::Value request, const std::string& url, Life receiver, Callback callback);

    // Gets a full address, with no body and no common parameters. An empty one sends nothing.
    void reqeustForGet(const std::string& url);
    void reqeustForGet(const std::string& url, Life receiver, Callback callback);

    // Writes who is asking into the request, and the common parameters. False, with nothing written, when that is
    // no object.
    static bool requestAppendParams(Json::Value& request);

    // A parameter that every request carries, its value taken as the request goes; registered once, at launch.
    static void addCommonParam(const char* key, std::function<Json::Value()> value);

private:
    Life awaitingDelegate() const;
    Callback callingDelegate();
    void send(HttpRequest request, Life receiver, Callback callback, std::string action = {});

    int tag_ = -1;
    std::optional<int> deliveredTag_;
    LLRequestDelegate* delegate_ = nullptr;
    Life delegateLife_;
    int connectTimeout_ = 10;
    int readTimeout_ = 10;
};

}  // namespace drel
