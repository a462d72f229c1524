// The last bulletin of each channel and server, kept in the local store.
#pragma once

#include <string>

#include "core/LLJson.h"

namespace drel {

class LLNoticeMgr {
public:
    static std::string getContentKey();
    static std::string getVersionKey();

    // "0" when there is none.
    static std::string localNoticeVersion();

    // False, and nothing stored, when the bulletin has no "content". An empty content keeps the stored text.
    static bool saveNoticeJsonValue(const LLJson& bulletin);

    // Shows the stored text; false when there is none.
    static bool loadLocalNotice();
};

// Has the host show a text in its web view.
class LLNoticeLayer {
public:
    static void show(const std::string& text);
};

}  // namespace drel
