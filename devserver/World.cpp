#include "devserver/World.h"

#include <algorithm>

#include "devserver/Feature.h"
#include "devserver/rules/Profiles.h"
#include "devserver/rules/Rivals.h"
#include "engine/base/Log.h"

namespace drel::server {
namespace {

template <class Handler>
Handler handlerOf(std::map<std::string, Handler> Feature::*table, const std::string& name) {
    for (const Feature& feature : features()) {
        if ((feature.*table).contains(name)) return (feature.*table).at(name);
    }
    return nullptr;
}

// A feature's own kind of an action comes before the action's common handler.
void (*handlerOf(const std::string& action, const Params& params))(Call&) {
    const LLJson type = params.raw()["type"];
    if (type.isNumber() || type.isText()) {
        const std::pair<std::string, int> kind{action, type.toInt()};
        for (const Feature& feature : features()) {
            if (feature.kinds.contains(kind)) return feature.kinds.at(kind);
        }
    }
    return handlerOf(&Feature::actions, action);
}

// A visitor has no account name and goes by his device.
std::string ownerOf(const Params& params) { return params.text(params.has("cname") ? "cname" : "uuid"); }

void runAction(Call& call, const std::string& action, void (*handler)(Call&)) {
    Player& player = call;
    runHooks(&Feature::before, player);
    handler(call);
    call.did(action);
    runHooks(&Feature::after, player);
    Json::Value& holder = call.roleHolder.empty() ? call.answer : call.answer[call.roleHolder];
    holder["role"] = roleRecord(call);
}

}  // namespace

Json::Value answerOf(const Refusal& refusal) {
    return jsonObject({{"code", refusal.code}, {"errorMsg", refusal.message}});
}

World::World(Options given)
    : options(std::move(given)),
      catalogue(options.packFolder),
      accounts(options.homeFolder),
      dice(options.seed ? *options.seed : std::random_device()()) {}

const std::vector<Account>& World::rivals() {
    if (rivals_.empty()) rivals_ = inventRivals(*this);
    return rivals_;
}

const Account& World::rival(int rid) {
    const auto found = std::ranges::find(rivals(), rid, &Account::rid);
    require(found != rivals().end(), "大哥,找不到这位玩家");
    return *found;
}

Json::Value World::answer(const LLJson& request) {
    try {
        require(request.isObject(), "请求无法识别", kBadRequest);
        Json::Value answer = carryOut(Params(request));
        if (!answer.isMember("code")) answer["code"] = kSuccess;
        return answer;
    } catch (const Refusal& refusal) {
        return answerOf(refusal);
    } catch (const std::exception& fault) {
        logWarning("dev server: \"%s\" failed: %s", request["action"].toText(), fault.what());
        return answerOf({"服务器开小差了,请稍后再试", kServerFault});
    }
}

Json::Value World::carryOut(const Params& params) {
    const std::string action = params.text("action");
    if (const auto handler = handlerOf(&Feature::guestActions, action)) {
        GuestCall call{*this, params, ownerOf(params)};
        handler(call);
        return std::move(call.answer);
    }
    const auto handler = handlerOf(action, params);
    require(handler, "服务器不支持这个操作", kUnknownAction);

    const AccountKey key{ownerOf(params), params.whole("service")};
    Account account = open(key);
    Call call(*this, account, params);
    for (const Edit& edit : waitingEdits_) edit(call);
    runAction(call, action, handler);
    accounts.save(std::move(account));
    waitingEdits_.clear();
    current_ = key;
    return std::move(call.answer);
}

Account World::open(const AccountKey& key) {
    const Account* saved = accounts.find(key);
    Account account = saved ? *saved : Account{.key = key, .rid = accounts.nextRoleId(), .createdAt = now()};
    Player player(*this, account);
    player.catchUp();
    if (!saved) applyProfile(player, options.profile);
    return account;
}

void World::edit(const AccountKey& key, const Edit& edit) {
    Account account = open(key);
    Player player(*this, account);
    edit(player);
    accounts.save(std::move(account));
}

void World::editCurrent(Edit change) {
    if (current_) return edit(*current_, change);
    waitingEdits_.push_back(std::move(change));
}

Page World::serve(const PageRequest& request) {
    const std::string folder = request.path.substr(0, request.path.find('/', 1) + 1);
    auto page = handlerOf(&Feature::pages, request.path);
    if (!page) page = handlerOf(&Feature::pages, folder);
    if (!page) return {.status = 404};
    try {
        return page(*this, request);
    } catch (const Refusal& refusal) {
        return {writeJson(answerOf(refusal))};
    } catch (const std::exception& fault) {
        logWarning("dev server: %s failed: %s", request.path, fault.what());
        return {.status = 500};
    }
}

}  // namespace drel::server
