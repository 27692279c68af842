/*
 * Checks the counts, grids and time texts worked out from the records of a solution. The fixture
 * tests take the error and help lists of one loaded solution and compare single counters with the
 * cells of the grids made from the same lists. The counters index tasks from 0 and use -1 for
 * records made with no task active, while the grid headings number the tasks from 1. The last two
 * tests need no solution and cover the minute texts and the day numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "files/ErrorCategories.h"
#include "files/RecordCounts.h"
#include "files/SolutionTestSupport.h"
#include "files/StoredTimes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using namespace testing_files;
using Row = std::vector<std::string>;

// The fixture's three tasks: task 1 solved, task 2 not, task 3 never started;
// eleven errors and ten helps, one of each made while no task was active.
class RecordCountsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test and calls SetUp after the members are
    // made, so `file` is loaded before the category table is filled. Loading must therefore not
    // depend on the table.
    void SetUp() override { InitErrorCategoryTable(); }

    TSolutionFile file = FullSolutionFile();
};

TEST_F(RecordCountsTest, ErrorCountersByCategoryAndTask)
{
    EXPECT_EQ(CountYlsKokku(file.Errors, 0), 3);
    EXPECT_EQ(CountYlsKokku(file.Errors, 1), 7);
    EXPECT_EQ(CountYlsKokku(file.Errors, -1), 1);
    // 7 is 2 + 5 from the two tasks, so the error made outside any task is not a mathematical one.
    EXPECT_EQ(CountMathKokku(file.Errors), 7);
    EXPECT_EQ(CountYlsMathKokku(file.Errors, 0), 2);
    EXPECT_EQ(CountYlsMathKokku(file.Errors, 1), 5);
    EXPECT_EQ(CountCategoryKokku(file.Errors, 0), 2);
    EXPECT_EQ(CountCategoryKokku(file.Errors, 12), 2);
    EXPECT_EQ(CountCategoryYls(file.Errors, 12, 1), 2);
    EXPECT_EQ(CountCategoryYls(file.Errors, 3, -1), 1);

    const TTextGrid grid = ErrorCounterGrid(file.Tasks, file.Errors);
    // One heading, two total rows and 20 category rows; category c stands in row 3 + c.
    ASSERT_EQ(grid.size(), 23u);
    EXPECT_EQ(grid[0], (Row{"", "Kokku", "1", "2", "3"}));
    // Zeros are blank: the third task is not solved.
    EXPECT_EQ(grid[1], (Row{"Kokku (ülesannete kaupa)", "11", "3", "7", ""}));
    EXPECT_EQ(grid[2], (Row{"Neist matemaatilised vead (kokku)", "7", "2", "5", ""}));
    EXPECT_EQ(grid[3], (Row{"Klassifitseerimata vead", "2", "1", "1", ""}));
    EXPECT_EQ(grid[3 + 2], (Row{"Reegli rakendamine ei vasta algoritmile", "", "", "", ""}));
    // This error belongs to no task, so it shows under "Kokku" alone. That is why the task columns
    // of row 1 add up to 10 while its total is 11.
    EXPECT_EQ(grid[3 + 3], (Row{"Valitud osa on süntaktiliselt vigane", "1", "", "", ""}));

    // A solved task shows its zero error counts, but never a zero category.
    file.Tasks[2].Solved = true;
    const TTextGrid solved = ErrorCounterGrid(file.Tasks, file.Errors);
    EXPECT_EQ(solved[1][4], "0");
    EXPECT_EQ(solved[2][4], "0");
    EXPECT_EQ(solved[3][4], "");
    // No tasks: two columns, and the totals of no errors are blank.
    const TTextGrid empty = ErrorCounterGrid({}, {});
    EXPECT_EQ(empty[1], (Row{"Kokku (ülesannete kaupa)", ""}));
}

TEST_F(RecordCountsTest, HelpCountersBySituationAndTask)
{
    std::vector<int32_t> situations;
    for (const auto& help : file.Helps)
        situations.push_back(HelpSituation(*help));
    // Kind 0; two rule helps; marking; final and intermediate input; second
    // stage; window; solved to the end; structure.
    EXPECT_EQ(situations, (std::vector<int32_t>{-1, 0, 0, 1, 5, 4, 5, 2, 6, 3}));
    EXPECT_TRUE(IsYlsLahendaLopuni(file.Helps, 0));
    EXPECT_FALSE(IsYlsLahendaLopuni(file.Helps, 1));

    const TTextGrid grid = HelpCounterGrid(file.Tasks, file.Helps);
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[0], (Row{"", "Kokku", "1", "2", "3"}));
    // The total includes the help of situation -1, which has no row of its own: the seven
    // situation rows add up to 9, not 10.
    EXPECT_EQ(grid[1], (Row{"Kokku (ülesannete kaupa)", "10", "4", "5", ""}));
    EXPECT_EQ(grid[2], (Row{"Abi reegli valimisel", "2", "2", "", ""}));
    EXPECT_EQ(grid[2 + 2], (Row{"Abi lisaaknas (lisainfo) sisestamisel", "1", "", "", ""}));
    EXPECT_EQ(grid[2 + 4], (Row{"Abi reegli vahetulemuse sisestamisel", "1", "", "1", ""}));
    EXPECT_EQ(grid[2 + 5], (Row{"Abi reegli lõpptulemuse sisestamisel", "2", "", "2", ""}));
    EXPECT_EQ(grid[2 + 6], (Row{"Abi automaatse lahenduse genereerimisel", "1", "1", "", ""}));
}

TEST_F(RecordCountsTest, StatisticsPerTask)
{
    const TTextGrid grid = StatsGrid(file.Tasks, file.Errors, file.Helps);
    ASSERT_EQ(grid.size(), 12u);
    EXPECT_EQ(grid[0], (Row{"", "Kokku", "1", "2", "3"}));
    EXPECT_EQ(grid[1], (Row{"Ülesanne lõpuni lahendatud", "1 / 3", "Jah", "Ei", "Ei"}));
    // Unlike the counter grids, the statistics write zeros out, also for a task that was never
    // started.
    EXPECT_EQ(grid[2], (Row{"Tehtud vigade arv", "11", "3", "7", "0"}));
    EXPECT_EQ(grid[3], (Row{"Neist matemaatilised vead", "7", "2", "5", "0"}));
    EXPECT_EQ(grid[4], (Row{"Abi kasutamisi", "10", "4", "5", "0"}));
    EXPECT_EQ(grid[5], (Row{"Kas kasutas lahenda lõpuni nuppu", "1 / 3", "Jah", "Ei", "Ei"}));
    EXPECT_EQ(grid[6], (Row{"Sammude arv", "7", "2", "5", "0"}));
    EXPECT_EQ(grid[7], (Row{"Lahendamise algus", "15.03.2026", "15.03.2026", "15.03.2026", ""}));
    EXPECT_EQ(grid[8], (Row{"Lahendamise algusaeg", "12:00:00", "12:00:00", "14:24:00", ""}));
    EXPECT_EQ(grid[9], (Row{"Lahendamise lõpp", "15.03.2026", "15.03.2026", "", ""}));
    EXPECT_EQ(grid[10], (Row{"Lahendamise lõppaeg", "15:00:00", "15:00:00", "", ""}));
    // The total is the sum over the tasks: 185 s + 59 s = 244 s, which is 4:04.
    EXPECT_EQ(grid[11], (Row{"Kulutatud aeg", "4:04", "3:05", "0:59", "0:00"}));

    // Row 5 counts every use of "Lahenda lõpuni", not the tasks.
    file.Helps.push_back(std::make_unique<TUserAutoSolveHelp>(
        TUserHelpFields{-1, 0, 0, 0, "", "2x+3x", {}, 0}, "5x"));
    EXPECT_EQ(LahendaLopuniKokkuText(file.Helps, file.Tasks), "2 / 3");
    // Index 3 is past the last of the three tasks and counts as no steps.
    EXPECT_EQ(StepsYls(file.Tasks, 3), 0);

    const TTextGrid empty = StatsGrid({}, {}, {});
    EXPECT_EQ(empty[1], (Row{"Ülesanne lõpuni lahendatud", "0 / 0"}));
    EXPECT_EQ(empty[5][1], "0 / 0");
    EXPECT_EQ(empty[7][1], "");
    EXPECT_EQ(empty[11][1], "0:00");
}

TEST(RecordCounts, MinutesAndSeconds)
{
    // Minutes are not carried into hours, and the minus sign stands once before the whole text:
    // -65 splits into 1 and 05, not into -1 and -5.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0:00"}, {59, "0:59"}, {65, "1:05"}, {600, "10:00"}, {3600, "60:00"}, {-65, "-1:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MinutesToText(seconds), text) << seconds;
}

TEST(StoredTimes, DayNumbersAndRecordTimes)
{
    const TDateTime moment{2007, 3, 5, 14, 7, 9};
    const double day = DayNumberOf(moment);
    // The whole part is the day and the fraction the time: 14:07:09 is 50829 of 86400 seconds,
    // about 0.588.
    EXPECT_EQ(std::floor(day), 39146);
    EXPECT_EQ(DateTimeOfDayNumber(day), moment);
    EXPECT_EQ(DateTimeOfDayNumber(ParseDayNumber(DayNumberText(day)).value()), moment);
    EXPECT_EQ(DateTimeOfDayNumber(0), (TDateTime{1899, 12, 30, 0, 0, 0}));
    // Below zero the fraction still counts forward from midnight: -1.25 is day -1 (29.12.1899)
    // plus 0.25 day, so 06:00. Plain subtraction from day 0 would give 18:00 on the 28th.
    EXPECT_EQ(DateTimeOfDayNumber(-1.25), (TDateTime{1899, 12, 29, 6, 0, 0}));
    EXPECT_EQ(DayNumberOf(TDateTime{1899, 12, 29, 6, 0, 0}), -1.25);
    // A number too large for a calendar date gives no value, and DateText below turns the same
    // number into an empty text.
    EXPECT_FALSE(DateTimeOfDayNumber(1e300).has_value());
    EXPECT_EQ(ParseDayNumber("39146.5"), 39146.5);
    EXPECT_FALSE(ParseDayNumber("1E999").has_value());
    EXPECT_FALSE(ParseDayNumber("").has_value());
    EXPECT_EQ(DateText(1e300), "");
    EXPECT_EQ(RecordTimeText(moment), "05.03.2007 14:07:09");
    EXPECT_EQ(RecordTimeText(TDateTime{2007, 3, 5, 0, 0, 0}), "05.03.2007");
}

}  // namespace
}  // namespace kolvik
