// The popup of the game servers: the one last played on, and all of them in two columns.
#pragma once

#include <functional>
#include <string>

#include "core/LLJson.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLCellMenu;
class LLScrollView;

// A server as the list of "login" gives it.
struct ServerEntry {
    int id = 0;
    std::string name;
    int state = 0;  // 1 and 2 have a mark, 0 none

    static ServerEntry from(const LLJson& record);
};

class LLServerAlertLayer : public LLAlertLayerNew {
public:
    static constexpr Size kFrameSize{580, 500};
    static constexpr float kLineHeight = 90;

    static LLServerAlertLayer* create() { return drel::create<LLServerAlertLayer>(); }

    LLServerAlertLayer();

    // The answer of "login". Nothing changes for a null or empty one.
    void reload(const LLJson& list);

    // Runs after the player has chosen, once the choice is in the account.
    std::function<void()> getRefreshCurServer() const { return onChosen_; }
    void setRefreshCurServer(std::function<void()> callback) { onChosen_ = std::move(callback); }

    void serviceBtnOnTouched(const ServerEntry& server);

    // The mark of a server's state; empty for none.
    static std::string stateMark(int state);

private:
    void addServer(const ServerEntry& server, Point place);

    RefPtr<Label> lastName_;
    RefPtr<LLScrollView> servers_;
    RefPtr<LLCellMenu> lastButton_;
    ServerEntry last_{.id = -1};
    std::function<void()> onChosen_;
};

}  // namespace drel
