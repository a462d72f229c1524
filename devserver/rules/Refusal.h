// Turning a request down. A refusal leaves the handler at once, and nothing that it changed is kept.
#pragma once

#include <string>

namespace drel::server {

// The client tells only success and two fatal codes apart; it shows "errorMsg" for any other.
enum Code : int {
    kSuccess = 1000,
    kRefused = 1001,
    kCannotPay = 1002,
    kBadRequest = 4000,
    kUnknownAction = 4004,
    kServerFault = 5000,
};

struct Refusal {
    std::string message;
    int code = kRefused;
};

[[noreturn]] inline void refuse(std::string message, int code = kRefused) { throw Refusal{std::move(message), code}; }

inline void require(bool condition, std::string otherwise, int code = kRefused) {
    if (!condition) refuse(std::move(otherwise), code);
}

}  // namespace drel::server
