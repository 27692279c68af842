#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "files/ErrorCategories.h"
#include "files/ErrorRecords.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {
namespace {

TEST(ErrorCategories, EveryMessageOfARuleHasACategory)
{
    TErrorCategoryTable table;
    table.Build();
    EXPECT_TRUE(table.Row(0).empty());
    EXPECT_TRUE(table.Row(35).empty());
    for (int32_t rule = 1; rule <= 53; ++rule) {
        if (rule == 35)
            continue;
        SCOPED_TRACE(rule);
        const TextTableRef* messages = RuleErrorTable(rule);
        ASSERT_NE(messages, nullptr);
        EXPECT_EQ(table.Row(rule).size(), messages->size);
        for (const int32_t category : table.Row(rule))
            EXPECT_TRUE(category >= 0 && category < ErrorCategoryCount);
    }
}

TEST(ErrorCategories, LookupsOutsideTheTableGiveNoCategory)
{
    TErrorCategoryTable table;
    table.Build();
    for (const int32_t code : {0, 3, 8})
        EXPECT_EQ(table.Category(35, code), 0);
    EXPECT_EQ(table.Category(0, 0), 0);
    EXPECT_EQ(table.Category(54, 0), 0);
    EXPECT_EQ(table.Category(-1, 0), 0);
    EXPECT_EQ(table.Category(15, 3), 12);
    EXPECT_EQ(table.Category(14, 0), 7);
    EXPECT_EQ(table.Category(36, 23), 0);  // the last code of rule 36
    EXPECT_EQ(table.Category(36, 22), 1);
    EXPECT_EQ(table.Category(1, 23), 0);  // the length of rule 1's row
    EXPECT_EQ(table.Category(1, -1), 0);
    // The typed mixed number out of its form, which any rule refuses, is
    // an entered form the rule does not write.
    EXPECT_EQ(table.Category(6, MixedNumberFormError), 11);
    EXPECT_EQ(table.Category(35, MixedNumberFormError), 11);
    EXPECT_EQ(table.Category(54, MixedNumberFormError), 0);
    // The other errors past every table: a form the rule does not write, a
    // sign error.
    EXPECT_EQ(table.Category(33, SidesExchangedError), 11);
    EXPECT_EQ(table.Category(46, ExponentOneError), 11);
    EXPECT_EQ(table.Category(39, SourceTypedBackError), 11);
    EXPECT_EQ(table.Category(1, SignTwiceError), 13);
    EXPECT_EQ(table.Category(1, SourceTypedBackError + 1), 0);
    // A rule that applies nowhere (code lowered by 1000) is an impossible rule.
    EXPECT_EQ(table.MarkingCategory(7, -995), 1);
    EXPECT_EQ(table.MarkingCategory(0, -995), 1);
    EXPECT_EQ(table.MarkingCategory(-1, -995), 0);
    EXPECT_EQ(table.MarkingCategory(54, 0), 0);
    EXPECT_EQ(table.MarkingCategory(1, 3), 4);
    EXPECT_EQ(table.MarkingCategory(1, 99), 0);
}

TEST(ErrorCategories, AnUnbuiltTableLeavesOnlyTheFixedCategories)
{
    const TErrorCategoryTable teacher;
    EXPECT_EQ(teacher.Category(15, 3), 0);
    EXPECT_EQ(teacher.Category(6, MixedNumberFormError), 0);
    EXPECT_EQ(teacher.MarkingCategory(7, -995), 0);

    const std::vector<int32_t> subject = {1, 2, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int32_t c = 0; c < ErrorCategoryCount; ++c)
        EXPECT_EQ(IsSubjectErrorCategory(c), std::find(subject.begin(), subject.end(), c) != subject.end()) << c;
}

}  // namespace
}  // namespace kolvik
