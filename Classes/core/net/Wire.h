// The form in which requests and answers travel.
#pragma once

#include <optional>
#include <string>

#include "core/LLJson.h"
#include "engine/io/HttpClient.h"

namespace drel::wire {

HttpRequest pack(const Json::Value& request, std::string url);

// An answer is plain or enciphered, and gzip or not. Nothing when the exchange failed or gave no JSON.
std::optional<LLJson> unpack(const HttpResponse& response);

}  // namespace drel::wire
