#include "core/tools/Lookups.h"

#include <utility>

#include "core/player/Country.h"

namespace drel::LLTools {

int getRelatedItemId(int itemId) {
    constexpr std::pair<int, int> kPairs[] = {{21027, 21030}, {21028, 21031}, {21029, 21032}};
    for (const auto& [first, second] : kPairs) {
        if (itemId == first) return second;
        if (itemId == second) return first;
    }
    return 0;
}

std::string taskXmlNameFromTaskId(int country, int taskId) {
    constexpr int kFirstJinTask = 40000;
    if (taskId >= kFirstJinTask) return "jin_task.xml";
    if (country == kCountryWu) return "wu_task.xml";
    return country == kCountryShu ? "shu_task.xml" : "wei_task.xml";
}

}  // namespace drel::LLTools
