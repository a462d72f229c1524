// The members of a request, read strictly: one that is missing, ill-typed or out of range refuses the request.
#pragma once

#include <climits>

#include "core/LLJson.h"

namespace drel::server {

class Params {
public:
    explicit Params(LLJson request) : request_(std::move(request)) {}

    bool has(std::string_view key) const { return !request_[key].isNull(); }

    // A whole number, or a text that is nothing but one.
    int whole(std::string_view key, int lowest = INT_MIN, int highest = INT_MAX) const;
    int wholeOr(std::string_view key, int absent) const { return has(key) ? whole(key) : absent; }

    // True, false, 1 or 0.
    bool flag(std::string_view key) const;
    std::string text(std::string_view key) const;

    // A text of ids joined by commas, none of them twice.
    std::vector<int> ids(std::string_view key) const;

    Params object(std::string_view key) const;
    std::vector<Params> objects(std::string_view key) const;
    std::vector<std::string> keys() const { return request_.value().getMemberNames(); }

    // For a shape that the readers above don't cover.
    const LLJson& raw() const { return request_; }

private:
    LLJson request_;
};

}  // namespace drel::server
