// The bag's requests. The bag itself asks, so a list is taken in even when the screen that wanted it has gone.
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "model/card/LLPackage.h"

namespace drel {
namespace {

// The callback, skipped when it is empty or its target has gone.
template <class... Arguments>
auto whileAlive(const Owner& target, std::function<void(Arguments...)> callback) {
    return [life = target.life(), callback = std::move(callback)](Arguments... arguments) {
        if (callback && life.alive()) callback(arguments...);
    };
}

}  // namespace

void LLPackage::getRolePackageDataFromService(const Owner& target, Callback success, Callback failure) {
    if (player().getShouldReloadRoleCard()) {
        requestBag(kCardTypeRole, whileAlive(target, success), whileAlive(target, failure));
    } else if (success) {
        success();
    }
}

void LLPackage::getEquipPackageDataFromService(const Owner& target, Callback success, Callback failure) {
    if (player().getShouldReloadEquipCard()) {
        requestBag(kCardTypeEquip, whileAlive(target, success), whileAlive(target, failure));
    } else if (success) {
        success();
    }
}

void LLPackage::getItemPackageDataFromService(const Owner& target, std::function<void(LLJson)> success,
                                              Callback failure) {
    server_.call("luggage")
        .then([deliver = whileAlive(target, success)](LLJson answer) { deliver(answer["luggage"]); })
        .otherwise(whileAlive(target, failure));
}

void LLPackage::requestBag(eCardType type, Callback success, Callback failure) {
    const auto load = type == kCardTypeRole ? LLGameManager::initRoleCards : LLGameManager::initEquipCards;
    server_.call("bag", {{"type", type}})
        .then([load](LLJson answer) { load(answer["bag"]); })
        .then(success)
        .otherwise(failure);
}

}  // namespace drel
