/*
 * Runs zlib over whole buffers in memory: inflating grows its output chunk by chunk up to a limit,
 * while deflating fills one buffer sized in advance.
 */
#include "engine/io/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

namespace drel {
namespace {

// zlib is told the wrapper through additions to the window size.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kEitherWindow = MAX_WBITS + 32;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kChunk = 16 << 10;

z_stream streamOver(std::string_view input) {
    // The zeroed allocator fields make zlib use its own allocator, so this has to come before
    // either init call. The stream only points at the input, which must outlive it.
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::optional<std::string> decompress(std::string_view input, std::size_t limit) {
    z_stream stream = streamOver(input);
    if (inflateInit2(&stream, kEitherWindow) != Z_OK) return std::nullopt;
    std::string output;
    int status = Z_OK;
    // The limit is checked between chunks, so the output overshoots by at most one. With a limit
    // of 20000, two full chunks make 32768 and the result is refused. Input that is cut short ends
    // the loop with an error status, not Z_STREAM_END.
    while (status == Z_OK && output.size() <= limit) {
        char chunk[kChunk];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = kChunk;
        status = inflate(&stream, Z_NO_FLUSH);
        output.append(chunk, kChunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || output.size() > limit) return std::nullopt;
    return output;
}

std::string compress(std::string_view bytes, StreamFormat format) {
    z_stream stream = streamOver(bytes);
    const int window = format == StreamFormat::gzip ? kGzipWindow : MAX_WBITS;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY)) {
        return {};
    }
    // With room for the worst case, a single call with Z_FINISH can complete the stream.
    std::string output(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

}  // namespace drel
