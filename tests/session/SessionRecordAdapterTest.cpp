// The session's records become the record classes of the solution file.
#include <gtest/gtest.h>

#include "session/SessionRecordAdapter.h"

namespace kolvik {
namespace {

struct Collected {
    std::vector<std::unique_ptr<TUserError>> errors;
    std::vector<std::unique_ptr<TUserHelp>> helps;
    TSessionRecordAdapter adapter{[this](std::unique_ptr<TUserError> r) { errors.push_back(std::move(r)); },
                                  [this](std::unique_ptr<TUserHelp> r) { helps.push_back(std::move(r)); }};
};

TEST(SessionRecordAdapter, EveryErrorKindKeepsItsFields)
{
    Collected c;
    TRuleFirstInputErrorRecord first;
    first.RuleId = 7;
    first.Mode = 1;
    first.TaskIndex = 2;
    first.ProblemId = 13;
    first.ErrorCode = 4;
    first.Message = "Vale tulemus";
    first.Expression = "2x+3x";
    first.InputText = "?5x?";
    first.EnteredParts = {"5x"};
    first.WrongBoxIndex = 0;
    c.adapter.AddRuleSelectError({});
    c.adapter.AddIncorrectRuleError({});
    c.adapter.AddArithmError({});
    c.adapter.AddRuleFirstInputError(first);
    c.adapter.AddRuleSecondInputError({});
    c.adapter.AddRuleObjectError({});
    c.adapter.AddResultError({});
    TResultWindowErrorRecord window;
    window.AnswerText = "x=3";
    c.adapter.AddResultWindowError(window);
    ASSERT_EQ(c.errors.size(), 8u);
    for (size_t i = 0; i < c.errors.size(); ++i)
        EXPECT_EQ(c.errors[i]->GetKind(), static_cast<int32_t>(i + 2));
    const auto& made = dynamic_cast<const TUserRuleFirstInputError&>(*c.errors[3]);
    EXPECT_EQ(made.RuleId, 7);
    EXPECT_EQ(made.Mode, 1);
    EXPECT_EQ(made.GetTaskIndex(), 2);
    EXPECT_EQ(made.ProblemId, 13);
    EXPECT_EQ(made.ErrorCode, 4);
    EXPECT_EQ(made.Message, "Vale tulemus");
    EXPECT_EQ(made.InputText, "?5x?");
    EXPECT_EQ(made.EnteredParts, TStrings{"5x"});
    EXPECT_EQ(dynamic_cast<const TUserResultWindowError&>(*c.errors[7]).AnswerText, "x=3");
    // The record reads back from its own text.
    const std::string text = made.ToString();
    std::string_view rest = text;
    auto back = TUserError::ReadFromString(rest);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), text);
}

TEST(SessionRecordAdapter, EveryHelpKindKeepsItsFields)
{
    Collected c;
    TRuleSelectHelpRecord rule;
    rule.TaskIndex = 1;
    rule.StepIndex = 3;
    rule.HelpText = "Vali reegel 5";
    rule.SuggestedRuleId = 5;
    c.adapter.AddRuleSelectHelp(rule);
    c.adapter.AddObjectSelectHelp({});
    c.adapter.AddFirstInputHelp({});
    c.adapter.AddSecondInputHelp({});
    c.adapter.AddWindowInputHelp({});
    TAutoSolveHelpRecord solved;
    solved.FinalExpression = "5x";
    c.adapter.AddAutoSolveHelp(solved);
    c.adapter.AddStructureExtendHelp({});
    ASSERT_EQ(c.helps.size(), 7u);
    for (size_t i = 0; i < c.helps.size(); ++i)
        EXPECT_EQ(c.helps[i]->GetKind(), static_cast<int32_t>(i + 1));
    const auto& made = dynamic_cast<const TUserRuleSelectHelp&>(*c.helps[0]);
    EXPECT_EQ(made.GetTaskIndex(), 1);
    EXPECT_EQ(made.StepIndex, 3);
    EXPECT_EQ(made.GetHelpText(), "Vali reegel 5");
    EXPECT_EQ(made.SuggestedRuleId, 5);
    EXPECT_EQ(dynamic_cast<const TUserAutoSolveHelp&>(*c.helps[5]).FinalExpression, "5x");
}

TEST(SessionRecordAdapter, EmptyTargetsDropTheRecords)
{
    TSessionRecordAdapter adapter({}, {});
    adapter.AddArithmError({});
    adapter.AddAutoSolveHelp({});
    SUCCEED();
}

}  // namespace
}  // namespace kolvik
