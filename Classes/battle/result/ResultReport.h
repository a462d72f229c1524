// Tells the server how a fight has ended, and goes on to the result screen or straight home.
#pragma once

#include "core/net/Server.h"

namespace drel {

class LLBattleManager;
class Node;

class ResultReport {
public:
    // A result screen takes the place of `battleScreen`. Both arguments outlive the report.
    ResultReport(Node& battleScreen, const LLBattleManager& battle) : battleScreen_(battleScreen), battle_(battle) {}

    void send(bool won);

private:
    void showResult(bool won, const LLJson& answer);

    Node& battleScreen_;
    const LLBattleManager& battle_;
    Server server_;
};

}  // namespace drel
