// A host with a channel SDK that notes what the game tells it, installed for as long as it lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/LLJson.h"
#include "core/host/ChannelSdkInterface.h"
#include "core/host/Host.h"

namespace drel {

// Inherits ChannelSdk privately and returns itself from channelSdk(), so the game reaches one
// object through both interfaces while a test sees just the recorded lists.
class RecordingHost : public Host, private ChannelSdk {
public:
    // Remembers the host that was current so that the destructor can put it back; nested hosts
    // must therefore go in the reverse order of their creation.
    RecordingHost() : previous_(&Host::current()) { Host::install(this); }
    ~RecordingHost() override { Host::install(previous_); }

    std::string deviceId = "device-1";
    std::string storage;
    std::vector<AnalyticsEvent> events;
    std::vector<ChannelSdkRole> roles;
    std::vector<std::pair<std::string, LLJson>> reports;

private:
    std::string udid() override { return deviceId; }
    std::string getAbsolutePathForStorage(const std::string& directory) override {
        // Cuts the last character off the directory: "update/" under a storage of "/card/" gives
        // "/card/update". With no storage the answer is an empty path.
        return storage.empty() ? "" : storage + directory.substr(0, directory.size() - 1);
    }
    void recordEvent(const AnalyticsEvent& event) override { events.push_back(event); }
    ChannelSdk* channelSdk() override { return this; }

    void login(const std::string&) override {}
    void logout(const std::string&) override {}
    void pay(const ChannelSdkPayment&) override {}
    void setRoleData(const ChannelSdkRole& role) override { roles.push_back(role); }
    void setData(const std::string& key, const std::string& json) override {
        reports.emplace_back(key, LLJson::parse(json));
    }

    Host* previous_;
};

}  // namespace drel
