// gzip and zlib streams in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drel {

inline constexpr std::size_t kLargestInflated = 64 << 20;

// Takes either a gzip or a zlib stream. Nothing when it is damaged, cut short or inflates past `limit` bytes.
std::optional<std::string> decompress(std::string_view stream, std::size_t limit = kLargestInflated);

enum class StreamFormat { gzip, zlib };

std::string compress(std::string_view bytes, StreamFormat format = StreamFormat::gzip);

}  // namespace drel
