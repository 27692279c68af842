// Checking a number against an equation (type 12) or an inequality (type
// 34), and the truth of a numerical inequality (type 35): parameters, task
// checks, final-check codes, solved examples and the yes/no answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ProblemSolutionChecks.h"
#include "problems/ProblemTypeFixtures.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using namespace testing_support;

// A missing and an empty value both give 26. Whatever is not a number gives 9, whether it is a
// letter, a product or an unfinished text such as 2+.
TEST(SolutionCheckTypes, ParameterAndTaskChecks)
{
    ExpectTaskCodes({
             {12, "2x+1=5", {}, 26},
             {12, "2x+1=5", {""}, 26},
             {12, "2x+1=5", {"a"}, 9},
             {12, "2x+1=5", {"2x"}, 9},
             {12, "2x+1=5", {"2+"}, 9},
             {34, "2x+1<7", {}, 26},
             {34, "2x+1<7", {"y"}, 9},
             {12, "2+1=3", {"2"}, 0},  // no variable to substitute
             {34, "2x+1=7", {"2"}, 0},  // an equation
             {35, "x<3", {}, 0},  // a letter
             {35, "3=3", {}, 0},
             {35, "2+1<5", {}, Final},
    });
    // The value keeps its sign and its fraction form as entered; the problem does not turn it into
    // a decimal.
    EXPECT_EQ(Unvalidated(12, "2x+1=5", {"-{1/2}"})->ValueText, "-{1/2}");
}

TEST(SolutionCheckTypes, FinalCheckCodes)
{
    struct TCase {
        int32_t type;
        std::string expression;
        int32_t code;
    };
    const auto equation = Unvalidated(12, "2x+1=5", {"2"});
    const auto truth = Unvalidated(35, "2+1<5");
    // Fractions must be brought to a comparable form first: {1/2}={1/3} gives 28 and {1/2}<{1/3}
    // gives 24. With sides of opposite sign the comparison is already decided and the line is
    // final. Reducing comes before that: {3/6}<{1/3} gets 4, not 24.
    for (const TCase& c : std::vector<TCase>{
             {12, "5=5", Final},
             {12, "-{1/2}={1/3}", Final},  // sides of opposite sign
             {12, "{1/2}={1/3}", 28},
             {12, "4+1=5", 3},
             {35, "3<5", Final},
             {35, "{1/2}<{1/3}", 24},
             {35, "-{1/2}<{1/3}", Final},
             {35, "2+1<5", 3},
             {35, "{3/6}<{1/3}", 4},
             {35, "{7/2}<5", 5},
         }) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.expression);
        // Every type but 12 goes to the type 35 problem, so a row for type 34 would need a problem
        // of its own here.
        EXPECT_EQ(FinalCode(c.type == 12 ? *equation : *truth, c.expression), c.code);
    }
}

// A fraction to check in an equation or inequality with the letter in a
// fraction's numerator ({y/4}, {3y/4}): the substitution gives a product the
// type's rules compute, where {{4/7}/4} was a fraction over a fraction no rule
// reduces and the task was refused.
TEST(SolutionCheckTypes, FractionValueInANumerator)
{
    // With y=-{2/3} the second row gives {1/3}+{1/6}={1/2}, a solution; with {4/7} the left side
    // is {1/3}-{1/7}={4/21}, which is none. In the inequality -{4/7} gives {16/21}, too large,
    // while 1{1/7} gives -{11/21}, which is below {1/2}.
    ExpectSolved({
        {12, "{2/6}-{y/4}={1/2}", {"{4/7}"}, "ei ole lahend"},
        {12, "{2/6}-{y/4}={1/2}", {"-{2/3}"}, "on lahend"},
        {12, "{5a/9}+{8a/10}={10/45}", {"-{3/4}"}, "ei ole lahend"},
        {34, "{2/6}-{3y/4}<{1/2}", {"-{4/7}"}, "ei ole lahend"},
        {34, "{2/6}-{3y/4}<{1/2}", {"1{1/7}"}, "on lahend"},
    });
}

TEST(SolutionCheckTypes, NumericInequalitySolvedAndAnswered)
{
    const auto problem = CreateProblemByType(35, ParseAvaldis("2+1<5"), {});
    EXPECT_EQ(problem->ComputeAnswerText(), "tõene");
    EXPECT_EQ(CreateProblemByType(35, ParseAvaldis("3>3"), {})->ComputeAnswerText(), "väär");
    EXPECT_EQ(CreateProblemByType(35, ParseAvaldis("3>=3"), {})->ComputeAnswerText(), MSG[295]);
    EXPECT_EQ(CreateProblemByType(35, ParseAvaldis("{1/2}<{1/3}"), {})->ComputeAnswerText(), MSG[297]);

    // One entry is used for each showing of the window: no choice, then the wrong answer "yes" for
    // 3>3, then the right answer "no".
    TAnswerScript script({{NoAnswerChosen, true}, {AnswerYes, true}, {AnswerNo, true}});
    std::vector<int32_t> wrong;
    // A refused answer is reported through the callback and the window is shown again until an
    // answer is accepted, so the callback collects 9 for no choice and then 8 for the wrong one.
    const TAnswerOutcome outcome =
        GiveAnswer(*problem, *ParseAvaldis("3>3"), [&](int32_t code) { wrong.push_back(code); });
    EXPECT_EQ(outcome.Result, TAnswerResult::Answered);
    EXPECT_EQ(outcome.Text, "väär");
    EXPECT_EQ(wrong, (std::vector<int32_t>{9, 8}));
    EXPECT_EQ(script.LastSpec.QuestionIndex, 299);
    EXPECT_EQ(script.LastSpec.FormulaText, "");
    ASSERT_EQ(script.LastSpec.Options.size(), 2u);
    EXPECT_EQ(script.LastSpec.Options[AnswerNo].CaptionIndex, 297);
}

// The kinds number their refusals differently: the two solution kinds give 11 for a wrong answer
// and 12 for none, the truth kind gives 8 for a wrong one. What is judged is the line after
// substitution: 2x+1<7 with 3 becomes 7<7, so the answer is no.
TEST(SolutionCheckTypes, YesNoAnswersOfTheCheckTypes)
{
    struct TCase {
        const TAnswerKind* kind;
        std::string text;
        int32_t choice;
        int32_t code;
    };
    for (const TCase& c : std::vector<TCase>{
             {&SolutionAnswerKind, "5=5", AnswerYes, Final},
             {&SolutionAnswerKind, "5=5", AnswerNo, 11},
             {&SolutionAnswerKind, "5=7", AnswerNo, Final},
             {&SolutionAnswerKind, "5=7", AnswerYes, 11},
             {&SolutionAnswerKind, "5=7", NoAnswerChosen, 12},
             {&InequalitySolutionAnswerKind, "5<7", AnswerYes, Final},   // 2x+1<7 with 2
             {&InequalitySolutionAnswerKind, "7<7", AnswerNo, Final},    // with 3
             {&InequalitySolutionAnswerKind, "7<7", AnswerYes, 11},
             {&InequalitySolutionAnswerKind, "7<=7", AnswerYes, Final},  // "<=" holds
             {&InequalitySolutionAnswerKind, "7<=7", NoAnswerChosen, 12},
             {&InequalityTruthAnswerKind, "3>=3", AnswerYes, Final},
             {&InequalityTruthAnswerKind, "3>3", AnswerYes, 8},
         }) {
        SCOPED_TRACE(c.text + " choice " + std::to_string(c.choice));
        const auto e = ParseAvaldis(c.text);
        EXPECT_EQ(ProblemCode([&] { EXPECT_TRUE(c.kind->Check(*e, c.choice)); }), c.code);
    }
    EXPECT_EQ(SolutionAnswerKind.Text(*ParseAvaldis("5=5")), "on lahend");
    EXPECT_EQ(SolutionAnswerKind.Text(*ParseAvaldis("5=7")), "ei ole lahend");
    EXPECT_EQ(InequalitySolutionAnswerKind.Text(*ParseAvaldis("7<7")), MSG[291]);

    // The window of type 12 shows the number checked.
    const auto problem = Unvalidated(12, "2x+1=5", {"2"});
    // A script without entries stands for a user who closes the window; it still records the
    // specification.
    TAnswerScript script({});
    problem->CreateAnswerWindow(*ParseAvaldis("5=5"));
    EXPECT_EQ(script.LastSpec.QuestionIndex, 85);
    // The number comes from the task's parameter, not from the final expression 5=5, in which it
    // can no longer be seen.
    EXPECT_EQ(script.LastSpec.FormulaText, "Arv 2");
    EXPECT_EQ(script.LastSpec.Options[AnswerYes].CaptionIndex, 81);
    EXPECT_FALSE(problem->ShowAnswerWindow(true));  // closed without confirming
    problem->FreeAnswerWindow();
}

TEST(SolutionCheckTypes, RulesAndTemplates)
{
    const TIntegers rules = Rules(12);
    ASSERT_EQ(rules.size(), 28u);
    EXPECT_EQ(rules.front(), 36);
    EXPECT_EQ(Rules(34), rules);
    const TIntegers numeric = Rules(35);
    // Type 35 has no letter to replace, so its list is that of type 12 without the leading rule
    // 36. A change to the common part has to reach both lists.
    EXPECT_EQ(numeric, TIntegers(rules.begin() + 1, rules.end()));
    EXPECT_TRUE(Substitutes(12));
    EXPECT_TRUE(Substitutes(34));
    EXPECT_FALSE(Substitutes(35));

    const TParamTemplate equation = Template(12, ParseAvaldis("2y+1=5").get());
    EXPECT_EQ(equation.Text, "y=??");
    EXPECT_EQ(equation.CaptionIndex, 0);
    EXPECT_EQ(equation.Codes, TConstraintCodes{16});
    // Without a letter to name, the field stands alone; with no expression at all, the caption
    // must still be found.
    EXPECT_EQ(Template(34, ParseAvaldis("3<5").get()).Text, "??");
    EXPECT_EQ(Template(34, nullptr).CaptionIndex, 6);
}

}  // namespace
}  // namespace kolvik
