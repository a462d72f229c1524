#include "devserver/state/Saved.h"

namespace drel::server {

Json::Value Corner::toJson() const {
    Json::Value json = saved_.isObject() ? saved_.value() : jsonObject();
    for (const auto& [key, slot] : inUse_) json[key] = slot.store(slot.value);
    return json;
}

}  // namespace drel::server
