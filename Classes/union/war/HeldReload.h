// The orders of a screen and its timed reload: a reload that falls due while an order is out waits for its answer,
// so that the screen never shows an answer older than the order's.
//     held_.order(server_.call("strongholdsupply", {{"id", id}})).then(...);
//     held_.reload([this] { requestForReload(); });
#pragma once

#include <functional>
#include <utility>

#include "core/net/Server.h"

namespace drel {

class HeldReload {
public:
    // Counts the order as out until any answer or failure of it has come.
    ServerCall&& order(ServerCall&& call) {
        ++out_;
        return std::move(call).then([this] { answered(); }).otherwise([this] { answered(); });
    }

    // Now, or once the orders that are out have been answered. Of several that wait, the last one goes.
    void reload(std::function<void()> send) {
        if (out_ == 0) return send();
        waiting_ = std::move(send);
    }

    bool isOrderOut() const { return out_ > 0; }

private:
    void answered() {
        if (out_ > 0) --out_;
        if (out_ == 0 && waiting_) std::exchange(waiting_, {})();
    }

    int out_ = 0;
    std::function<void()> waiting_;
};

}  // namespace drel
