/*
 * Checks which code pages CodePageDecoder::Create accepts and how a decoder turns bytes into
 * UTF-8. A table of bytes and expected texts drives the second test, where the result must be
 * valid UTF-8 even if the input is damaged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "texts/CodePage.h"

namespace kolvik {
namespace {

TEST(CodePageDecoder, WindowsSingleByteCodePagesAndUtf8AreKnown) {
    for (std::uint16_t cp = 1250; cp <= 1258; ++cp) {
        const std::optional<CodePageDecoder> decoder = CodePageDecoder::Create(cp);
        ASSERT_TRUE(decoder.has_value()) << cp;
        // ASCII comes through unchanged, and the backslash with its n stays two characters:
        // decoding expands no escapes.
        EXPECT_EQ(decoder->Decode("[MSG] a\\n ## x"), "[MSG] a\\n ## x") << cp;
    }
    EXPECT_TRUE(CodePageDecoder::Create(65001).has_value());
    // Multi-byte pages such as 932 get no decoder, so a caller must test the optional before using
    // it.
    for (std::uint16_t cp : {0, 1, 932, 936, 4321, 65000}) {
        EXPECT_FALSE(CodePageDecoder::Create(cp).has_value()) << cp;
    }
}

struct DecodeCase {
    std::uint16_t codePage;
    // Ends at the first zero byte, so a case cannot contain one.
    const char* bytes;
    std::string text;
};

TEST(CodePageDecoder, DecodesBytesAndReplacesStrayOnes) {
    // Bad UTF-8 gives one U+FFFD a byte: E2 82 before "x" gives two, and the x is kept.
    const DecodeCase cases[] = {
        {1257, "\xF5\xE4\xF6\xFC\xD0\xDE", "õäöüŠŽ"},
        {1257, "\xB1\xB2\xB3", "±²³"},
        {1257, "a\x81", "a\uFFFD"},  // undefined in 1257
        {1250, "\x9A\xE8", "šč"},
        {1255, "\xE0\xE1", "אב"},
        {1258, "a\xCC", "a\xCC\x80"},  // a combining grave accent
        {65001, "\xC3\xB5\xE2\x82\xAC\xF0\x9F\x98\x80", "õ€😀"},
        {65001, "\xC0\xAF", "\uFFFD\uFFFD"},                   // overlong
        {65001, "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},           // overlong
        {65001, "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},           // surrogate
        {65001, "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {65001, "\xE2\x82x", "\uFFFD\uFFFDx"},                  // cut short
        {65001, "\xBFok", "\uFFFDok"},                           // lone continuation byte
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::optional<CodePageDecoder> decoder = CodePageDecoder::Create(c.codePage);
        ASSERT_TRUE(decoder.has_value());
        EXPECT_EQ(decoder->Decode(c.bytes), c.text);
        EXPECT_TRUE(IsValidUtf8(decoder->Decode(c.bytes)));
    }
}

}  // namespace
}  // namespace kolvik
