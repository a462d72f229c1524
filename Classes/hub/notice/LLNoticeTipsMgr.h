// What the marquee says: the server's notices, fetched once a minute, and the game's own tips in between.
#pragma once

#include <deque>
#include <string>

#include "core/net/Server.h"
#include "engine/base/Ref.h"
#include "engine/io/Plist.h"

namespace drel {

class LLNoticeTipsMgr : public Ref {
public:
    static LLNoticeTipsMgr* shareMgr();
    static void destroyMgr();

    // Forgets what is queued, and asks at once.
    void scheduleRequestNotices();
    void unscheduleRequestNotices();
    void reqeustNotice();

    // Takes the oldest notice off the queue, or else picks a tip.
    std::string getNotice();
    std::string randomTipsAtLocal() const;

private:
    void enqueue(const LLJson& notices);

    Server server_;
    std::deque<std::string> queue_;
    Plist tips_ = Plist::load("rolltip.plist");
};

}  // namespace drel
