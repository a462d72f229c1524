// The orders of a screen and its timed reload: a reload that falls due while an order of the screen, or any other
// request such as the hub's, is out waits for its answer, so that it never crosses a request that is still out.
//     held_.order(server_.call("strongholdsupply", {{"id", id}})).then(...);
//     held_.reload([this] { requestForReload(); });
#pragma once

#include <functional>
#include <utility>

#include "core/net/Server.h"
#include "engine/scene/Node.h"

namespace drel {

class HeldReload {
public:
    static constexpr double kRetrySeconds = 0.25;

    // The screen that the reload belongs to, on whose clock a reload that waits for another's request tries again.
    explicit HeldReload(Node& screen) : screen_(screen) {}

    // Counts the order as out until any answer or failure of it has come.
    ServerCall&& order(ServerCall&& call) {
        ++out_;
        return std::move(call).then([this] { answered(); }).otherwise([this] { answered(); });
    }

    // Now, or once the requests that are out have been answered. Of several that wait, the last one goes.
    void reload(std::function<void()> send) {
        waiting_ = std::move(send);
        tryNow();
    }

    bool isOrderOut() const { return out_ > 0; }
    bool isReloadWaiting() const { return static_cast<bool>(waiting_); }

private:
    void answered() {
        if (out_ > 0) --out_;
        tryNow();
    }

    void tryNow();

    Node& screen_;
    int out_ = 0;
    std::function<void()> waiting_;
};

}  // namespace drel
