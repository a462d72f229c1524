#include "core/cipher/Md5.h"

#include <bit>
#include <cmath>

namespace drel {
namespace {

using Word = std::uint32_t;

constexpr int kSteps = 64;
constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthOffset = 56;  // where the bit count lies in the last block
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const std::array<Word, kSteps>& sineTable() {
    static const auto table = [] {
        std::array<Word, kSteps> sines{};
        for (int step = 0; step < kSteps; ++step) {
            sines[step] = static_cast<Word>(std::ldexp(std::fabs(std::sin(step + 1.0)), 32));
        }
        return sines;
    }();
    return table;
}

// A step's mix of three chaining words, plus the word of the block that the step takes.
Word mix(int step, Word b, Word c, Word d, const Word* words) {
    switch (step / 16) {
        case 0: return ((b & c) | (~b & d)) + words[step];
        case 1: return ((b & d) | (c & ~d)) + words[(5 * step + 1) % 16];
        case 2: return (b ^ c ^ d) + words[(3 * step + 5) % 16];
        default: return (c ^ (b | ~d)) + words[7 * step % 16];
    }
}

void digestBlock(Md5Context& context) {
    Word words[16] = {};
    for (std::size_t index = 0; index < kBlockSize; ++index) {
        words[index / 4] |= Word{context.block[index]} << (index % 4 * 8);
    }
    const auto& sines = sineTable();
    auto [a, b, c, d] = context.state;
    for (int step = 0; step < kSteps; ++step) {
        const Word next = b + std::rotl(a + mix(step, b, c, d, words) + sines[step], kShifts[step / 16][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

void addByte(Md5Context& context, std::uint8_t byte) {
    context.block[context.byteCount++ % kBlockSize] = byte;
    if (context.byteCount % kBlockSize == 0) digestBlock(context);
}

}  // namespace

void MD5_Init_(Md5Context& context) { context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}}; }

void MD5_Update_(Md5Context& context, std::string_view data) {
    for (const char byte : data) addByte(context, byte);
}

void MD5_Final_(Md5Digest& digest, Md5Context& context) {
    const std::uint64_t bitCount = context.byteCount * 8;
    addByte(context, 0x80);
    while (context.byteCount % kBlockSize != kLengthOffset) addByte(context, 0);
    for (int shift = 0; shift < 64; shift += 8) addByte(context, static_cast<std::uint8_t>(bitCount >> shift));

    for (std::size_t index = 0; index < digest.size(); ++index) {
        digest[index] = static_cast<std::uint8_t>(context.state[index / 4] >> (index % 4 * 8));
    }
    context = {};
}

Md5Digest md5Digest(std::string_view data) {
    Md5Context context;
    Md5Digest digest;
    MD5_Init_(context);
    MD5_Update_(context, data);
    MD5_Final_(digest, context);
    return digest;
}

std::string LLTools::md5(std::string_view data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : md5Digest(data)) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::string LLTools::md5(const char* data, std::size_t length) { return data ? md5({data, length}) : std::string(); }

}  // namespace drel
