/*
 * Runs the DES block cipher with a key schedule that is kept per thread. `deskey` derives the
 * schedule from an 8-byte key, and `des` applies it to consecutive blocks; `cpkey` and `usekey`
 * carry a finished schedule to another thread. A thread therefore needs `deskey` or `usekey`
 * before its first `des`. The direction lies wholly in the order of the round keys, so `des`
 * itself does not know whether it enciphers or deciphers.
 */
#include "core/cipher/LLD3des.h"

#include <span>

namespace drel {
namespace {

using Word = std::uint32_t;

constexpr int kRounds = 16;
constexpr int kBoxCount = 8;
constexpr Word kSixBits = 0x3f;

// The tables of the standard, which numbers bits from 1 at the most significant.
// clang-format off
constexpr std::uint8_t kPermutedChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr std::uint8_t kPermutedChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The shifts add up to 28, so after the last round both key halves are back where they began.
constexpr std::uint8_t kKeyShifts[kRounds] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t kRoundPermutation[] = {
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
// Indexed by box, row and column; `kRoundTable` is built from it at compile time, and the rounds
// read only that.
constexpr std::uint8_t kBoxes[kBoxCount][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr std::uint64_t permute(std::uint64_t bits, int width, std::span<const std::uint8_t> table) {
    std::uint64_t result = 0;
    // Position 1 is the top bit of a value `width` bits wide: with 64 bits it is shifted down by
    // 63. The result has one bit for each table entry, with the first entry's highest.
    for (const int position : table) result = result << 1 | (bits >> (width - position) & 1);
    return result;
}

// Each box followed by the round's permutation, so that a round is eight look-ups.
struct RoundTable {
    Word of[kBoxCount][kSixBits + 1];
};

constexpr RoundTable kRoundTable = [] {
    RoundTable table{};
    for (int box = 0; box < kBoxCount; ++box) {
        for (Word input = 0; input <= kSixBits; ++input) {
            // The outer two of the six bits choose the row and the inner four the column. Input
            // 27, or 011011, gives row 1 and column 13, where the first box holds 5.
            const Word output = kBoxes[box][(input >> 4 & 2) | (input & 1)][input >> 1 & 15];
            // Each box's four bits go to their own place in the word, from the top for box 0 to
            // the bottom for box 7. As the places do not overlap, combining eight entries with XOR
            // equals permuting the joined output.
            table.of[box][input] = static_cast<Word>(permute(output << (28 - 4 * box), 32, kRoundPermutation));
        }
    }
    return table;
}();

// One for each thread, so that threads can work with different keys, or on parts of one text,
// without locking.
thread_local LLD3des::Schedule installed{};

Word loadWord(const char* bytes) {
    // Read as plain char, a byte from 0x80 up could be negative and its sign would spill into the
    // higher bytes.
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes);
    // The first byte is the most significant, whatever the machine's own order: 01 02 03 04 reads
    // as 0x01020304. `storeWord` is its inverse.
    return Word{byte[0]} << 24 | Word{byte[1]} << 16 | Word{byte[2]} << 8 | byte[3];
}

void storeWord(Word word, char* bytes) {
    for (int index = 0; index < 4; ++index) bytes[index] = static_cast<char>(word >> (24 - 8 * index));
}

// Exchanges the bits of `low` under the mask with those of `high` that lie `distance` further up.
void exchangeBits(Word& high, Word& low, int distance, Word mask) {
    // Marks the places where the two sides differ; flipping those bits on both sides swaps them.
    // Doing the same exchange twice restores both words.
    const Word difference = ((high >> distance) ^ low) & mask;
    low ^= difference;
    high ^= difference << distance;
}

// Five exchanges of bit groups do the work of a 64-entry table. `finalPermutation` undoes them by
// making the same exchanges in reverse order, so a change to one has to be mirrored in the other.
void initialPermutation(Word& left, Word& right) {
    exchangeBits(left, right, 4, 0x0f0f0f0f);
    exchangeBits(left, right, 16, 0x0000ffff);
    exchangeBits(right, left, 2, 0x33333333);
    exchangeBits(right, left, 8, 0x00ff00ff);
    exchangeBits(left, right, 1, 0x55555555);
}

void finalPermutation(Word& left, Word& right) {
    exchangeBits(left, right, 1, 0x55555555);
    exchangeBits(right, left, 8, 0x00ff00ff);
    exchangeBits(right, left, 2, 0x33333333);
    exchangeBits(left, right, 16, 0x0000ffff);
    exchangeBits(left, right, 4, 0x0f0f0f0f);
}

// Two rotations stand in for the expansion: they put the inputs of the even and of the odd boxes into whole bytes.
inline Word roundFunction(Word half, const Word* key) {
    // After the turn to the right by 3, the low six bits of the top byte are bits 32 and 1 to 5 of
    // the half, which is the input of box 0. The upper two bits of each byte belong to no box and
    // are masked off below.
    const Word even = (half >> 3 | half << 29) ^ key[0];
    const Word odd = (half << 1 | half >> 31) ^ key[1];
    const auto& box = kRoundTable.of;
    return box[0][even >> 24 & kSixBits] ^ box[2][even >> 16 & kSixBits] ^ box[4][even >> 8 & kSixBits] ^
           box[6][even & kSixBits] ^ box[1][odd >> 24 & kSixBits] ^ box[3][odd >> 16 & kSixBits] ^
           box[5][odd >> 8 & kSixBits] ^ box[7][odd & kSixBits];
}

// Rotates within 28 bits. The mask removes what was shifted above them: 0x8000001 turned by 1
// gives 0x0000003.
Word rotateKeyHalf(Word half, int count) { return (half << count | half >> (28 - count)) & 0x0fffffff; }

}  // namespace

void LLD3des::deskey(const char* key, Mode mode) {
    // The table leaves out positions 8, 16 and so on to 64, the key's parity bits, so keys that
    // differ only there give the same schedule.
    const std::uint64_t chosen = permute(std::uint64_t{loadWord(key)} << 32 | loadWord(key + 4), 64, kPermutedChoice1);
    Word upper = static_cast<Word>(chosen >> 28);
    Word lower = static_cast<Word>(chosen & 0x0fffffff);
    installed = {};
    for (int round = 0; round < kRounds; ++round) {
        upper = rotateKeyHalf(upper, kKeyShifts[round]);
        lower = rotateKeyHalf(lower, kKeyShifts[round]);
        const std::uint64_t roundKey = permute(std::uint64_t{upper} << 28 | lower, 56, kPermutedChoice2);
        // Deciphering is the same rounds with the keys in reverse, so the key of round 0 goes to
        // slot 15.
        const int slot = mode == kEncipher ? round : kRounds - 1 - round;
        for (int box = 0; box < kBoxCount; ++box) {
            // The six-bit pieces for boxes 0, 2, 4 and 6 go into the first word of the slot and
            // those for 1, 3, 5 and 7 into the second, one to a byte with the lowest box on top.
            // `roundFunction` relies on this layout.
            Word& word = installed[2 * slot + box % 2];
            word = word << 8 | (roundKey >> (42 - 6 * box) & kSixBits);
        }
    }
}

void LLD3des::des(const char* in, char* out, std::size_t blocks) {
    const Word* const keys = installed.data();
    for (; blocks > 0; --blocks, in += kBlockSize, out += kBlockSize) {
        // Both halves are loaded before anything is stored, so `in` and `out` may be the same
        // buffer.
        Word left = loadWord(in);
        Word right = loadWord(in + 4);
        initialPermutation(left, right);
        // Two rounds at a time, with the halves trading roles, save the swap after each round. A
        // round uses two words of the schedule, so the step beginning at round 2 reads words 4 to
        // 7.
        for (int round = 0; round < kRounds; round += 2) {
            left ^= roundFunction(right, keys + 2 * round);
            right ^= roundFunction(left, keys + 2 * round + 2);
        }
        // The cipher ends with the halves exchanged, so the right one takes the place of the left
        // here and is stored first.
        finalPermutation(right, left);
        storeWord(right, out);
        storeWord(left, out + 4);
    }
}

void LLD3des::cpkey(Schedule& copy) { copy = installed; }

// A thread that has installed nothing yet would run `des` with a schedule of zeros.
void LLD3des::usekey(const Schedule& schedule) { installed = schedule; }

}  // namespace drel
