#include "core/host/ChannelSdkInterface.h"

#include "core/host/Host.h"

namespace drel {
namespace {

ChannelSdkLoginCallback* currentLoginCallback = nullptr;
ChannelSdkPayResultCallback* currentPayResultCallback = nullptr;

}  // namespace

void ChannelSdkInterface::setLoginCallback(ChannelSdkLoginCallback* callback) { currentLoginCallback = callback; }

void ChannelSdkInterface::setPayResultCallback(ChannelSdkPayResultCallback* callback) {
    currentPayResultCallback = callback;
}

ChannelSdkLoginCallback* ChannelSdkInterface::loginCallback() { return currentLoginCallback; }

ChannelSdkPayResultCallback* ChannelSdkInterface::payResultCallback() { return currentPayResultCallback; }

void ChannelSdkInterface::login(const std::string& context) {
    if (ChannelSdk* sdk = Host::current().channelSdk()) sdk->login(context);
}

void ChannelSdkInterface::logout(const std::string& context) {
    if (ChannelSdk* sdk = Host::current().channelSdk()) sdk->logout(context);
}

void ChannelSdkInterface::pay(const ChannelSdkPayment& payment) {
    if (ChannelSdk* sdk = Host::current().channelSdk()) sdk->pay(payment);
}

void ChannelSdkInterface::setRoleData(const ChannelSdkRole& role) {
    if (ChannelSdk* sdk = Host::current().channelSdk()) sdk->setRoleData(role);
}

void ChannelSdkInterface::setData(const std::string& key, const std::string& json) {
    if (ChannelSdk* sdk = Host::current().channelSdk()) sdk->setData(key, json);
}

}  // namespace drel
