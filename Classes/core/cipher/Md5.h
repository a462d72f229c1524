// The MD5 digest of RFC 1321, which the update check and the account server ask for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace drel {

using Md5Digest = std::array<std::uint8_t, 16>;

struct Md5Context {
    std::uint64_t byteCount = 0;
    std::array<std::uint32_t, 4> state{};
    std::array<std::uint8_t, 64> block{};
};

void MD5_Init_(Md5Context& context);
void MD5_Update_(Md5Context& context, std::string_view data);

// Leaves the context zeroed.
void MD5_Final_(Md5Digest& digest, Md5Context& context);

Md5Digest md5Digest(std::string_view data);

namespace LLTools {

// The digest as 32 lower-case hexadecimal digits.
std::string md5(std::string_view data);

// The same for a buffer; null data gives an empty text.
std::string md5(const char* data, std::size_t length);

}  // namespace LLTools
}  // namespace drel
