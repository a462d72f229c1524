// The world chat's last lines and the player's horns, kept for the whole login and polled while the chat is open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/base/Ref.h"

namespace drel {

struct LLChatObj {
    std::string userName;
    std::string content;
};

class LLChartMgr : public Ref {
public:
    void requestChartList();

    // Asks every 10 seconds, starting 10 seconds from now.
    void startGetListFromService();
    void endGetListFromService();

    // The callbacks last until they are replaced or their target goes. Either may be empty.
    void setGetChartListCallFunc(const Owner* target, std::function<void()> linesArrived = {},
                                 std::function<void(const std::string& message)> failed = {});

    // Takes in the answer to "chat" or "chatsend".
    void successToGetChartList(const LLJson& answer);

    // The lines to show, oldest first, now with those that were new.
    std::vector<LLChatObj> getNewChatArrayAndClean();
    bool hasUnreadChat() const { return !newLines_.empty(); }

    int getHornCount() const { return hornCount_; }

    // Tells the server, with every request, which lines this device has seen.
    static int getChatDateLine();
    static void setChatDateLine(int dateLine);
    static void sendChatDateLine();

private:
    void reportFailure(const std::string& message) const;

    Server server_;
    std::vector<LLChatObj> shownLines_;
    std::vector<LLChatObj> newLines_;
    int highestDateLine_ = 0;
    int hornCount_ = 0;
    Life target_;
    std::function<void()> linesArrived_;
    std::function<void(const std::string&)> failed_;
};

// The player's, for the length of the login.
LLChartMgr& worldChat();

}  // namespace drel
