#include "files/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvik {
namespace {

TEST(TextEncoding, CodePage1257RoundTripsEstonianAndBalticLetters)
{
    // õ ä ö ü š ž Õ Ä Ö Ü Š Ž § € in code page 1257.
    const std::string bytes = "\xF5\xE4\xF6\xFC\xF0\xFE\xD5\xC4\xD6\xDC\xD0\xDE\xA7\x80 x+1";
    const std::string text = DecodeFileBytes(bytes, 1257);
    EXPECT_EQ(text, "õäöüšžÕÄÖÜŠŽ§€ x+1");
    EXPECT_EQ(EncodeFileText(text, 1257), bytes);
}

TEST(TextEncoding, ByteOrderMarkMeansUtf8WhateverTheCodePage)
{
    EXPECT_EQ(DecodeFileBytes("\xEF\xBB\xBF\xC3\xB5 \xD0\x97", 1257), "õ З");
    EXPECT_EQ(DecodeFileBytes("\xEF\xBB\xBF", 1257), "");
    // Without the mark the same bytes are code-page text.
    EXPECT_EQ(DecodeFileBytes("\xC3\xB5", 1257), "Ćµ");
}

TEST(TextEncoding, TextTheCodePageCannotHoldIsWrittenAsUtf8WithTheMark)
{
    struct Case {
        std::string text;
        std::uint16_t codePage;
    };
    for (const Case& c : std::vector<Case>{{"Задача 2 → 3", 1257},
                                           {"õ", 65001},
                                           {"\xEF\xBF\xBD", 1257},  // what an undefined byte was read as
                                           {"ļ»æ", 1257}}) {       // code-page bytes that spell the mark
        const std::string bytes = EncodeFileText(c.text, c.codePage);
        EXPECT_EQ(bytes, "\xEF\xBB\xBF" + c.text) << c.text;
        EXPECT_EQ(DecodeFileBytes(bytes, c.codePage), c.text) << c.text;
    }
}

// The bytes given in two pieces cut at every place, a sequence cut too.
TEST(TextEncoding, Utf8WithoutTheMarkIsTold)
{
    struct Case {
        std::string bytes;
        bool utf8;
    };
    for (const Case& c : std::vector<Case>{{"v\xC3\xB5rrand \xE2\x82\xAC \xF0\x9F\x98\x80", true},
                                           {"\xEF\xBB\xBFx", true},
                                           {"v\xF5rrand", false},  // code page 1257
                                           {"\xC3\xB5\xF5", false},
                                           {"ascii only", false},
                                           {"", false},
                                           {"x\xE2\x82", false}}) {  // ends inside a sequence
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            TUtf8Detector detector;
            detector.Add(std::string_view(c.bytes).substr(0, cut));
            detector.Add(std::string_view(c.bytes).substr(cut));
            EXPECT_EQ(detector.IsUtf8(), c.utf8) << c.bytes << " cut at " << cut;
        }
    }
}

TEST(TextEncoding, UnknownCodePageFallsBackToTheBuiltInOne)
{
    EXPECT_EQ(DecodeFileBytes("\xF5", 0), "õ");
    EXPECT_EQ(DecodeFileBytes("\xF5", 932), "õ");  // a multi-byte code page is not used
    EXPECT_EQ(EncodeFileText("õ", 0), "\xF5");
}

TEST(TextEncoding, BytesWithoutMeaningBecomeReplacementCharacters)
{
    EXPECT_EQ(DecodeFileBytes("a\x81" "b", 1257), "a\xEF\xBF\xBD" "b");        // undefined in 1257
    EXPECT_EQ(DecodeFileBytes("\xEF\xBB\xBF" "a\xFF", 1257), "a\xEF\xBF\xBD");  // broken UTF-8
}

}  // namespace
}  // namespace kolvik
