/*
 * Exercises the task context that rules read: first the class queries answered from the type
 * number, then a context filled by hand and read through a const reference, and last one with
 * nothing filled in.
 */
#include "rules/ProblemContext.h"

#include <gtest/gtest.h>

#include "model/AvaldisParser.h"

namespace kolvik {
namespace {

TEST(ProblemContext, ClassQueriesAnswerFromTheType)
{
    const TProblemContext power(51);
    EXPECT_TRUE(power.IsA(TProblemClass::AsteKorrut));
    EXPECT_FALSE(power.IsA(TProblemClass::AsteJag));
    EXPECT_EQ(power.ProblemType(), 51);
    EXPECT_TRUE(TProblemContext().IsA(TProblemClass::Test));
    EXPECT_EQ(static_cast<int32_t>(TProblemClass::VorrandKoonda), 60);
}

TEST(ProblemContext, StubCarriesWhatTheRulesRead)
{
    TProblemContext values(static_cast<int32_t>(TProblemClass::HulkliikmeVaartus));
    values.Avaldis = ParseAvaldis("2a+b");
    values.Parameters = {"3", "-1"};
    values.LetterValues.push_back({'a', ParseAvaldis("3")});
    values.LetterValues.push_back({'b', ParseAvaldis("-1")});
    values.LetterValues.push_back({'a', ParseAvaldis("7")});  // only the first entry of a letter counts

    const TProblemContext& seen = values;  // what a rule holds
    EXPECT_EQ(seen.TaskExpression()->GetText(), "2a+b");
    EXPECT_EQ(seen.FirstParameter(), "3");
    ASSERT_NE(seen.LetterValue('b'), nullptr);
    EXPECT_EQ(seen.LetterValue('b')->GetText(), "-1");
    EXPECT_EQ(seen.LetterValue('a')->GetText(), "3");
    EXPECT_EQ(seen.LetterValue('c'), nullptr);
    // Letters gives one character per stored entry in insertion order, repeats included, so a, b,
    // a gives aba, although LetterValue passes over the later 7.
    EXPECT_EQ(seen.Letters(), "aba");

    // With no expression and no letter values the pointer queries answer nullptr, so a caller must
    // test before dereferencing.
    const TProblemContext empty(3);
    EXPECT_EQ(empty.TaskExpression(), nullptr);
    EXPECT_EQ(empty.FirstParameter(), "");
    EXPECT_EQ(empty.LetterValue('a'), nullptr);
}

}  // namespace
}  // namespace kolvik
