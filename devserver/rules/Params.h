// The members of a request, read strictly: one that is missing, ill-typed or out of range refuses the request.
#pragma once

#include <climits>
#include <set>

#include "core/LLJson.h"

namespace drel::server {

class Params {
public:
    // The names of the members that the readers are asked for go into `read`, if one is given: what a test needs in
    // order to try each member of an action. Those of `object` and `objects` are not noted.
    explicit Params(LLJson request, std::set<std::string>* read = nullptr)
        : request_(std::move(request)), read_(read) {}

    bool has(std::string_view key) const { return !member(key).isNull(); }

    // A whole number, or a text that is nothing but one, from 0 up to `kLargestWhole` unless the reader gives its own
    // range: an id, a count or a price, of which two added or taken apart stay within an int.
    static constexpr int kLargestWhole = 999'999'999;
    int whole(std::string_view key, int lowest = 0, int highest = kLargestWhole) const;
    int wholeOr(std::string_view key, int absent, int lowest = 0, int highest = kLargestWhole) const {
        return has(key) ? whole(key, lowest, highest) : absent;
    }

    // True, false, 1 or 0.
    bool flag(std::string_view key) const;

    // A text as it came, which has to be UTF-8: a name of something, a key or a token.
    std::string text(std::string_view key) const;

    // A text that a player typed, as others will read it: what is no UTF-8, control characters and the marks that
    // turn the direction of writing are left out.
    std::string typed(std::string_view key) const;

    // A text of ids joined by commas, none of them twice, each within the range of `whole`.
    std::vector<int> ids(std::string_view key) const;

    Params object(std::string_view key) const;
    std::vector<Params> objects(std::string_view key) const;
    std::vector<std::string> keys() const { return request_.value().getMemberNames(); }

    // For a shape that the readers above don't cover.
    const LLJson& raw() const { return request_; }

private:
    LLJson member(std::string_view key) const;

    LLJson request_;
    std::set<std::string>* read_;
};

}  // namespace drel::server
