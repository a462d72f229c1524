/*
 * Answers fixed questions from constants alone: an item's partner, a task's XML file and the store
 * address that is asked for the newest version.
 */
#include "core/tools/Lookups.h"

#include <utility>

#include "core/BuildSettings.h"
#include "core/player/Country.h"
#include "engine/base/Format.h"

namespace drel::LLTools {

int getRelatedItemId(int itemId) {
    // Each pair is searched from both sides: 21027 gives 21030, and 21030 gives 21027.
    constexpr std::pair<int, int> kPairs[] = {{21027, 21030}, {21028, 21031}, {21029, 21032}};
    for (const auto& [first, second] : kPairs) {
        if (itemId == first) return second;
        if (itemId == second) return first;
    }
    return 0;
}

std::string taskXmlNameFromTaskId(int country, int taskId) {
    constexpr int kFirstJinTask = 40000;
    // Tested before the country, so task 40000 gives jin_task.xml for any country.
    if (taskId >= kFirstJinTask) return "jin_task.xml";
    if (country == kCountryWu) return "wu_task.xml";
    return country == kCountryShu ? "shu_task.xml" : "wei_task.xml";
}

std::string getAppCheckUpdateURL() {
    const std::string_view device = settings::kAppStoreDevice;
    if (device != "iphone" && device != "ipad") return {};
    const char* appId = device == "iphone" ? settings::kIphoneAppId : settings::kIpadAppId;
    return strf("%slookup?id=%s", settings::kAppStoreUrl, appId);
}

}  // namespace drel::LLTools
