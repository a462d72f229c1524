// The one action by which the rewards of many features are claimed. Each feature knows its own event ids.
#include "devserver/Feature.h"

namespace drel::server {
namespace {

void receiveReward(Call& call) {
    const int eid = call.params.whole("eid");
    for (const Feature& feature : features()) {
        if (feature.claim && feature.claim(call, eid)) return;
    }
    refuse("大哥,没有这份奖励");
}

const bool added = addFeature({.actions = {{"receivereward", receiveReward}}});

}  // namespace
}  // namespace drel::server
