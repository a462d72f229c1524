// Turning a request down. A refusal leaves the handler at once, and nothing that it changed is kept.
#pragma once

#include <string>

#include "core/net/ServerCodes.h"

namespace drel::server {

struct Refusal {
    std::string message;
    int code = kCodeRefused;
};

[[noreturn]] inline void refuse(std::string message, int code = kCodeRefused) {
    throw Refusal{std::move(message), code};
}

inline void require(bool condition, std::string otherwise, int code = kCodeRefused) {
    if (!condition) refuse(std::move(otherwise), code);
}

}  // namespace drel::server
