/*
 * Pins both directions of the conversion between UTF-8 and UTF-16, with broken input turning into
 * U+FFFD.
 */
#include "jni/Utf16.h"

#include <gmock/gmock.h>

namespace drel {
namespace {

TEST(Utf16, CarriesEveryCharacterBothWays) {
    for (const std::string text : {"", "abc", "三国", "\U00020000", "a\U0001F600b\U0010FFFF"}) {
        EXPECT_EQ(utf16::toUtf8(utf16::fromUtf8(text)), text);
    }
    // U+20000 less 0x10000 is 0x10000; its upper ten bits, 0x40, give D840 and its lower ten, 0,
    // give DC00.
    EXPECT_EQ(utf16::fromUtf8("\U00020000"), u"\xD840\xDC00");
    EXPECT_EQ(utf16::toUtf8(u"\xD840\xDC00"), "\xF0\xA0\x80\x80");
}

TEST(Utf16, MendsWhatIsMalformed) {
    struct Case {
        std::u16string units;
        std::string bytes;
    };
    const Case halves[] = {
        {{char16_t(0xD840)}, "\uFFFD"},
        {{char16_t(0xDC00), char16_t(0xD840)}, "\uFFFD\uFFFD"},
        {{u'a', char16_t(0xD840), u'b'}, "a\uFFFDb"},
    };
    for (const Case& test : halves) EXPECT_EQ(utf16::toUtf8(test.units), test.bytes);
    // The z cuts F0 A0 short; both bytes get a U+FFFD of their own, and the z survives.
    EXPECT_EQ(utf16::fromUtf8("a\xF0\xA0z"), u"a\uFFFD\uFFFDz");
    EXPECT_EQ(utf16::fromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // an encoded surrogate
}

}  // namespace
}  // namespace drel
