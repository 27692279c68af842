// A text's fingerprint stands for the whole text: a kept step is found again
// only by the very text it was kept for, however long, and the hash table
// that keeps the steps tells every such text apart.

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/TextFingerprint.h"

namespace kolvik {
namespace {

// A text of `length` bytes that does not repeat in short periods, as a
// step's text does not.
std::string Text(std::size_t length)
{
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

std::string WithLastByte(std::string text, char last)
{
    text.back() = last;
    return text;
}

std::string WithByteAt(std::string text, std::size_t at, char byte)
{
    text[at] = byte;
    return text;
}

struct TPair {
    const char* What;
    std::string A;
    std::string B;
};

std::vector<TPair> PairsThatDiffer()
{
    using namespace std::string_literals;
    const std::string shortText = Text(10);
    const std::string medium = Text(300);
    const std::string longText = Text(100000);
    return {
        {"10 bytes, the last differs", shortText, WithLastByte(shortText, '#')},
        {"300 bytes, the last differs", medium, WithLastByte(medium, '#')},
        {"100,000 bytes, the last differs", longText, WithLastByte(longText, '#')},
        {"100,000 bytes, one in the middle differs", longText, WithByteAt(longText, 50000, '#')},
        {"300 bytes, the first differs", medium, WithByteAt(medium, 0, '#')},
        {"a prefix and the text", "3x+2", "3x+2="},
        {"300 bytes and its first 299", medium, medium.substr(0, 299)},
        {"the empty text and one byte", "", "x"},
        {"the empty text and one zero byte", "", "\0"s},
        {"differing after a zero byte", "a\0b"s, "a\0c"s},
    };
}

TEST(TextFingerprint, TextsThatDifferAnywhereHaveDifferentFingerprints)
{
    for (const TPair& pair : PairsThatDiffer()) {
        ASSERT_TRUE(pair.A != pair.B) << pair.What;
        EXPECT_FALSE(TTextFingerprint::Of(pair.A) == TTextFingerprint::Of(pair.B)) << pair.What;
    }
}

TEST(TextFingerprint, EqualTextsHaveOneFingerprintWhereverTheyLie)
{
    const std::string longText = Text(100000);
    const std::string builtAgain = Text(100000);
    // A view into a larger text covers only its own bytes.
    const std::string around = "[" + Text(300) + "]";
    const std::vector<TPair> pairs = {
        {"the empty text", "", ""},
        {"a short text built twice", std::string("3x") + "+2=7", "3x+2=7"},
        {"100,000 bytes built twice", longText, builtAgain},
    };
    for (const TPair& pair : pairs)
        EXPECT_TRUE(TTextFingerprint::Of(pair.A) == TTextFingerprint::Of(pair.B)) << pair.What;
    EXPECT_TRUE(TTextFingerprint::Of(std::string_view(around).substr(1, 300)) == TTextFingerprint::Of(Text(300)));
    EXPECT_TRUE(TTextFingerprint::Of(longText) == TTextFingerprint::Of(longText));
    EXPECT_EQ(TTextFingerprint::Of(longText).Length, 100000U);
}

// As the solver keeps its steps: each text finds its own entry, and a text
// that was not kept finds none.
TEST(TextFingerprint, KeysAHashTableByTheWholeText)
{
    std::unordered_map<TTextFingerprint, std::size_t, TTextFingerprintHash> kept;
    std::vector<std::string> texts;
    for (const TPair& pair : PairsThatDiffer()) {
        texts.push_back(pair.A);
        texts.push_back(pair.B);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        kept.try_emplace(TTextFingerprint::Of(texts[i]), i);
    // The pairs share texts (the same long text against two changes): one
    // entry for each distinct text.
    EXPECT_EQ(kept.size(), std::set<std::string>(texts.begin(), texts.end()).size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto found = kept.find(TTextFingerprint::Of(std::string(texts[i])));
        ASSERT_TRUE(found != kept.end()) << "text " << i;
        EXPECT_TRUE(texts[found->second] == texts[i]) << "text " << i << " found text " << found->second;
    }
    EXPECT_TRUE(kept.find(TTextFingerprint::Of(WithLastByte(Text(300), '!'))) == kept.end());
}

}  // namespace
}  // namespace kolvik
