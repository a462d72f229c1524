#include "core/net/Wire.h"

#include <algorithm>
#include <cctype>

#include "core/cipher/Cipher.h"
#include "core/tools/Texts.h"
#include "engine/io/Compression.h"

namespace drel::wire {
namespace {

std::string trimmedLowerCase(std::string text) {
    constexpr const char* kBlanks = " \t\r";
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// Header names in any case and lines ending in a bare line feed: a compressed answer read otherwise would be lost.
std::optional<std::string> headerValue(const std::string& headers, std::string_view lowerCaseName) {
    for (const std::string& line : LLTools::split(headers, "\n")) {
        const std::size_t colon = line.find(':');
        if (colon != line.npos && trimmedLowerCase(line.substr(0, colon)) == lowerCaseName) {
            return trimmedLowerCase(line.substr(colon + 1));
        }
    }
    return std::nullopt;
}

}  // namespace

// The server expects "No-Encrypt" on a request although its body is enciphered.
HttpRequest pack(const Json::Value& request, std::string url) {
    return {.url = std::move(url),
            .body = encipher(writeJson(request)),
            .headers = {"Content-Type:application/json", "No-Encrypt: 1"}};
}

std::optional<LLJson> unpack(const HttpResponse& response) {
    if (!response.succeeded) return std::nullopt;
    const bool isCompressed = headerValue(response.headers, "content-encoding") == "gzip";
    const bool isPlain = headerValue(response.headers, "no-encrypt").has_value();
    const std::string body = isCompressed ? decompress(response.body).value_or("") : response.body;

    // Plain JSON deciphers to nothing, so it is understood even without its header.
    const std::string deciphered = isPlain ? std::string() : decipher(body);
    return LLJson::tryParse(deciphered.empty() ? body : deciphered);
}

}  // namespace drel::wire
