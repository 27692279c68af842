/*
 * Checks whole-file text reading and writing against real files in a temporary folder: reading
 * turns CR, LF and CR LF alike into CR LF and ends an unfinished last line, while writing replaces
 * the old content.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "files/WholeFileText.h"

namespace kolvik {
namespace {

TEST(WholeFileTextTest, EveryLineEndReadsAsCrLf) {
    test::TempFolder dir;
    const auto path = dir.Path() / "t.yls";
    struct Case {
        // Strings that carry their length, since a plain literal would stop at the zero byte of
        // the last case.
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
        {"a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        // A last line without a line end is kept, whatever the other line ends.
        {"a\nb\nc", "a\r\nb\r\nc\r\n"},
        {"a\r\nb\r\nc", "a\r\nb\r\nc\r\n"},
        {"one line", "one line\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\n\r\n\nb", "a\r\n\r\n\r\nb\r\n"},  // empty lines stay
        {std::string("x\0y\r\n", 5), std::string("x\0y\r\n", 5)},
    };
    for (const Case& c : cases) {
        test::WriteFile(path, c.bytes);
        EXPECT_EQ(ReadStringFromYlsFile(path), c.text) << c.bytes;
        EXPECT_EQ(ReadStringFromLahFile(path), c.text);
    }
}

TEST(WholeFileTextTest, WritingAndFailures) {
    test::TempFolder dir;
    const auto path = dir.Path() / "t.lah";
    // Longer than the next text, so a write that failed to truncate would leave a tail behind.
    test::WriteFile(path, "old and longer text");
    WriteStringToLahFile(path, "uus\r\ntekst");
    EXPECT_EQ(test::ReadFile(path), "uus\r\ntekst");
    WriteStringToYlsFile(path, "");
    EXPECT_EQ(test::ReadFile(path), "");

    EXPECT_THROW(ReadStringFromYlsFile(dir.Path() / "missing.yls"), EInOutError);
    EXPECT_THROW(ReadStringFromYlsFile(dir.Path()), EInOutError);  // a folder
    // The parent folder does not exist, and the writer must not create it.
    EXPECT_THROW(WriteStringToYlsFile(dir.Path() / "no" / "such.yls", "x"), EInOutError);
}

TEST(WholeFileTextTest, CountsCrLfPairs) {
    EXPECT_EQ(HowManyEOLSymbols(""), 0);
    EXPECT_EQ(HowManyEOLSymbols("a\r\nb\r\n"), 2);
    // Only the third CR and the LF right after it make a pair.
    EXPECT_EQ(HowManyEOLSymbols("\n\r\r\r\n\n"), 1);
}

}  // namespace
}  // namespace kolvik
