/*
 * Checks the date and time text and the errors log that stamps its entries with it. Formatting
 * gives one fixed form, while parsing also takes some shorter ones and returns no value for
 * anything else. The log writes to a path held for the whole program, so each log test sets it
 * first and clears it at the end; otherwise later entries would go to a folder that is gone.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TempFolder.h"
#include "files/DateTimeText.h"
#include "files/ErrorsLog.h"

namespace kolvik {
namespace {

TEST(DateTimeTextTest, WritesAndReadsOneForm) {
    const TDateTime when{2007, 3, 5, 14, 7, 9};
    EXPECT_EQ(FormatDate(when), "05.03.2007");
    EXPECT_EQ(FormatTime(when), "14:07:09");
    EXPECT_EQ(FormatDateTime(when), "05.03.2007 14:07:09");
    EXPECT_EQ(ParseDateTime("05.03.2007 14:07:09"), when);
    // Day, month and time parts may have one digit, and missing seconds count as 0. The year needs
    // four digits.
    EXPECT_EQ(ParseDateTime("5.3.2007 14:7:9"), when);
    EXPECT_EQ(ParseDateTime("05.03.2007 14:07"), (TDateTime{2007, 3, 5, 14, 7, 0}));
    EXPECT_EQ(ParseDateTime("29.02.2004"), (TDateTime{2004, 2, 29, 0, 0, 0}));
    // Each text breaks one rule: days the month lacks, 2003 not being a leap year, hour 24, minute
    // 60, other separators, a day of three digits, or characters left over at the end.
    for (const char* bad : {"", "29.02.2003", "31.04.2007", "05.13.2007", "05.03.07",
                            "05/03/2007", "05.03.2007 24:00:00", "05.03.2007 14:60",
                            "05.03.2007 14:07:09 ", "05.03.2007x", "005.03.2007"}) {
        EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
    }
}

TEST(ErrorsLogTest, EntriesAreAppendedWithATimeStamp) {
    test::TempFolder dir;
    const auto path = dir.Path() / "user" / "kolvik" / "errors.log";  // folder made on demand
    SetErrorsLogPath(path);
    WriteErrorsLog("Apply Rule: 5");
    WriteErrorsLog("LOG2\r\nÜlesande tekst:     x");
    SetErrorsLogPath({});
    WriteErrorsLog("nowhere");  // no path: nothing happens

    const std::string text = test::ReadFile(path);
    // The time is the clock's, so only its shape is compared. regex_match must cover the whole
    // text, so an entry for "nowhere" would fail it.
    const std::regex whole(
        R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\r\nApply Rule: 5\r\n\r\n)"
        R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\r\nLOG2\r\nÜlesande tekst:     x\r\n\r\n)");
    EXPECT_TRUE(std::regex_match(text, whole)) << text;
}

TEST(ErrorsLogTest, AnUnwritableLogIsIgnored) {
    test::TempFolder dir;
    SetErrorsLogPath(dir.Path());  // a folder: cannot be opened as a file
    EXPECT_NO_THROW(WriteErrorsLog("lost"));
    SetErrorsLogPath({});
}

}  // namespace
}  // namespace kolvik
