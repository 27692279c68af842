// Solving a linear equation (type 11) and a linear inequality (type 32):
// task checks, final-check codes, solved examples and the answer judgement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ProblemLinear.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemTypeFixtures.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using namespace testing_support;

// One row of a code table: the text to parse and the code expected for it, where Final marks a
// text that must be accepted.
struct TCodeCase {
    std::string text;
    int32_t code;
};

// A quotient of the unknown by a number: 2x:3 has two numbers to make the
// coefficient {2/3} of (rule 5), x:2 has none, and both sides have no
// default multiplier for it, so the type's strategy has no step and the task
// is refused as not solvable with the type's rules (25); {x/2}=3 is the
// task's form.
TEST(LinearEquationType, TaskChecks)
{
    // Code 0 covers whatever is not a single equation: an inequality, a plain expression and a
    // system. A decimal fraction in a denominator, as in {x/2,5}, has its own code 29.
    for (const TCodeCase& c : std::vector<TCodeCase>{{"x<5", 0},
                                                     {"2x+3", 0},
                                                     {"x=2&y=3", 0},
                                                     {"{x/2,5}=1", 29},
                                                     {"2x=6", Final},
                                                     {"{x/2}+{1/3}=2", Final},
                                                     {"2x:3=4", Final},
                                                     {"x:2=3", 25},
                                                     {"{x/2}=3", Final}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaskCode(11, c.text), c.code);
    }
}

// The codes tell apart what is left to do: x={6/4} can still be reduced (4), x={7/2} still hides a
// whole part (5), and 2x=6 still has a coefficient (7). An equation whose letter has vanished is
// final whether it holds or not; 3=3 and 3=5 are told apart later by the answer choice.
TEST(LinearEquationType, FinalCheckCodes)
{
    // One problem serves the whole table, since the expression to check comes from the row and not
    // from the task 2x=6.
    const auto problem = Unvalidated(11, "2x=6");
    for (const TCodeCase& c : std::vector<TCodeCase>{
             {"x=5", Final},
             {"x=-2{1/3}", Final},
             {"3=3", Final},
             {"3=5", Final},
             {"{2/4}={3/4}", Final},  // equal denominators, although rule 7 could reduce
             {"-{1/2}={1/3}", 8},  // not in final form: both sides can still be multiplied
             {"5=x", 12},
             {"2(x+1)=6", 1},
             {"2x+3x=5", 2},
             {"3x=5+1", 3},
             {"x={6/4}", 4},
             {"x={7/2}", 5},
             {"2x=6", 7},
             {"{x/2}+{1/3}=2", 8},
             {"3x-1=5", 9},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FinalCode(*problem, c.text), c.code);
    }
}

TEST(LinearEquationType, SolvesStepByStep)
{
    struct TCase {
        std::string task, answer;
    };
    // The last row passes through all the stages: multiplied by 6, {x/2}+{1/3}=2 becomes 3x+2=12,
    // then 3x=10, and x=3{1/3} as a mixed number.
    for (const TCase& c : std::vector<TCase>{{"2x=6", "x=3"},
                                             {"5=x", "x=5"},
                                             {"3x-1=5", "x=2"},
                                             {"2(x+1)=6", "x=2"},
                                             {"{x/2}+{1/3}=2", "x=3{1/3}"}}) {
        SCOPED_TRACE(c.task);
        // Here the problem is created with its task checks, unlike the unvalidated one below, so a
        // row also fails if its task is refused.
        const auto problem = CreateProblemByType(11, ParseAvaldis(c.task), {});
        EXPECT_EQ(problem->ComputeAnswerText(), c.answer);
    }
    // Fractions are cleared before anything is moved; without fractions the
    // terms are moved before the coefficient is divided away.
    const auto problem = Unvalidated(11, "2x=6");
    auto withFraction = ParseAvaldis("{x/2}+1=3");
    EXPECT_EQ(problem->NextRule(*withFraction), 33);
    auto plain = ParseAvaldis("2x+1=3");
    EXPECT_EQ(problem->NextRule(*plain), 23);
    auto turned = ParseAvaldis("5=x");
    // With the letter alone on the right nothing needs moving or dividing; rule 30 exchanges the
    // sides.
    EXPECT_EQ(problem->NextRule(*turned), 30);
    // Moving terms gives a new equation and not an equal expression, so no sign is written before
    // the step.
    EXPECT_EQ(problem->StepSign(23), "");
}

TEST(LinearEquationType, RulesAndMessages)
{
    const TIntegers rules = Rules(11);
    ASSERT_EQ(rules.size(), 30u);
    EXPECT_EQ(rules.front(), 30);
    // Positions 9 and 18 hold -1 where a rule number would stand. Inserting or removing a rule
    // before them shifts these positions and the size checked above.
    EXPECT_EQ(rules[9], -1);
    EXPECT_EQ(rules[18], -1);
    EXPECT_EQ(rules.back(), 49);
    // Equations and inequalities must have the same list, so a rule added for one type has to be
    // added for the other as well.
    EXPECT_EQ(Rules(32), rules);
    EXPECT_FALSE(Substitutes(11));
    // Messages are looked up by type and code, and the code is the one the final check gives: 12
    // is the code of 5=x, and 8 that of an inequality with fractions left.
    EXPECT_EQ(GetProblemMessage(11, 12), "Vastuses peab tundmatu olema vasakul ja väärtus paremal");
    EXPECT_EQ(GetProblemMessage(32, 8), "Võrratuses esinevad veel murrud");
}

TEST(LinearInequalityType, TaskChecksFinalCodesAndSolution)
{
    // An equation is refused here with the same code 0 that an inequality gets from type 11. As a
    // task -x<3 is accepted, although as a final expression it gets 7 below, because its
    // coefficient is not yet divided away.
    for (const TCodeCase& c : std::vector<TCodeCase>{{"x=5", 0}, {"2x+3", 0}, {"{x/2,5}<1", 29}, {"-x<3", Final}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaskCode(32, c.text), c.code);
    }
    const auto problem = Unvalidated(32, "-x<3");
    for (const TCodeCase& c : std::vector<TCodeCase>{
             {"x<5", Final}, {"3<=3", Final}, {"5>x", 12}, {"-x<3", 7}, {"2x+1<7", 9}, {"{x/3}>1", 8}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FinalCode(*problem, c.text), c.code);
    }
    struct TCase {
        std::string task, answer;
    };
    // Two of the rows turn the relation sign: dividing -x<3 by -1 gives x>-3, and exchanging the
    // sides of 5>x gives x<5. In 2x+1<7 the divisor 2 is positive and the sign stays.
    for (const TCase& c : std::vector<TCase>{{"-x<3", "x>-3"}, {"2x+1<7", "x<3"}, {"5>x", "x<5"}}) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(CreateProblemByType(32, ParseAvaldis(c.task), {})->ComputeAnswerText(), c.answer);
    }
}

// The judgement of the answer windows: the right option per final shape,
// code 11 for no choice and 10 for a wrong one; the answer text.
struct TAnswerCase {
    std::string text;
    // Index of the chosen option, or NoAnswerChosen when the window is confirmed without a choice.
    int32_t choice;
    int32_t code;  // Final: accepted
};

// Runs each row through the kind's own judgement, without a problem or a window.
void ExpectAnswers(const TAnswerKind& kind, const std::vector<TAnswerCase>& cases)
{
    for (const TAnswerCase& c : cases) {
        SCOPED_TRACE(c.text + " choice " + std::to_string(c.choice));
        const auto e = ParseAvaldis(c.text);
        // An accepted choice must make Check return true. A refusal cannot come back as false,
        // since EXPECT_TRUE would then fail; it has to reach ProblemCode as a code.
        EXPECT_EQ(ProblemCode([&] { EXPECT_TRUE(kind.Check(*e, c.choice)); }), c.code);
    }
}

// A letter with the coefficient 0 counts as absent: 0x=5 is judged as 0=5 and has no solution,
// 0x=0 as 0=0 and is solved by every number. A missing choice gives 11 whatever the equation is.
TEST(LinearAnswer, EquationChoices)
{
    ExpectAnswers(EquationAnswerKind, {
                                          {"x=3", LinearAnswerFormula, Final},
                                          {"x=3", LinearAnswerEveryNumber, 10},
                                          {"x=3", NoAnswerChosen, 11},
                                          {"3=3", LinearAnswerEveryNumber, Final},
                                          {"3=3", LinearAnswerFormula, 10},
                                          {"3=5", LinearAnswerNoSolution, Final},
                                          {"3=5", LinearAnswerEveryNumber, 10},
                                          {"0x=5", LinearAnswerNoSolution, Final},
                                          {"0x=5", LinearAnswerEveryNumber, 10},
                                          {"0x=5", NoAnswerChosen, 11},
                                          {"0x=0", LinearAnswerEveryNumber, Final},
                                          {"0x=0", LinearAnswerNoSolution, 10},
                                      });
    EXPECT_EQ(EquationAnswerKind.Text(*ParseAvaldis("3=3")), "lahendiks sobib iga arv");
    EXPECT_EQ(EquationAnswerKind.Text(*ParseAvaldis("3=5")), "lahend puudub");
    EXPECT_EQ(EquationAnswerKind.Text(*ParseAvaldis("x=-3")), "x=-3");
    // An equation that is neither solved nor without its letter has no answer yet, and the text
    // stays empty.
    EXPECT_EQ(EquationAnswerKind.Text(*ParseAvaldis("2x=3")), "");
}

// Without a letter the truth of the relation decides, so the sign matters when the sides are
// equal: 3<=3 holds and every number is a solution, 3<3 does not and there is none. The same goes
// for a zero coefficient: 0x<4 is 0<4 and holds, 0x>4 does not.
TEST(LinearAnswer, InequalityChoicesFollowWhetherTheRelationHolds)
{
    ExpectAnswers(InequalityAnswerKind, {
                                            {"x<5", LinearAnswerFormula, Final},
                                            {"3<5", LinearAnswerEveryNumber, Final},
                                            {"3<5", LinearAnswerFormula, 10},
                                            {"5<3", LinearAnswerNoSolution, Final},
                                            {"3<=3", LinearAnswerEveryNumber, Final},
                                            {"3>=3", LinearAnswerEveryNumber, Final},
                                            {"3<3", LinearAnswerNoSolution, Final},
                                            {"3>3", LinearAnswerEveryNumber, 10},
                                            {"0x<4", LinearAnswerEveryNumber, Final},
                                            {"0x>4", LinearAnswerNoSolution, Final},
                                            {"0x>4", LinearAnswerEveryNumber, 10},
                                            {"0x>=0", LinearAnswerEveryNumber, Final},
                                            {"x<5", NoAnswerChosen, 11},
                                        });
    EXPECT_EQ(InequalityAnswerKind.Text(*ParseAvaldis("x>=-2")), "x>=-2");
    // The texts are the messages 272 and 274, which the answer window also uses as captions of its
    // options, so text and caption cannot differ.
    EXPECT_EQ(InequalityAnswerKind.Text(*ParseAvaldis("3<5")), MSG[272]);
    EXPECT_EQ(InequalityAnswerKind.Text(*ParseAvaldis("5<3")), MSG[274]);
}

TEST(LinearAnswer, WindowShowsTheFinalExpressionAndThreeChoices)
{
    const auto problem = Unvalidated(32, "-x<3");
    // The script plays the user: each entry is a choice and whether the window is confirmed. It
    // also records the specification the window was created with.
    TAnswerScript script({{LinearAnswerEveryNumber, true}});
    problem->CreateAnswerWindow(*ParseAvaldis("x>-3"));
    ASSERT_NE(problem->AnswerWindow, nullptr);
    EXPECT_EQ(script.LastSpec.QuestionIndex, 277);
    EXPECT_EQ(script.LastSpec.FormulaText, "x>-3");
    // The options are indexed next, so a wrong count has to stop the test here.
    ASSERT_EQ(script.LastSpec.Options.size(), 3u);
    EXPECT_EQ(script.LastSpec.Options[LinearAnswerFormula].HintIndex, 276);
    EXPECT_EQ(script.LastSpec.Options[LinearAnswerEveryNumber].CaptionIndex, 272);
    EXPECT_EQ(script.LastSpec.Options[LinearAnswerNoSolution].CaptionIndex, 274);
    // Showing the window only collects the choice. For x>-3 "every number" is wrong, yet the call
    // succeeds and the window's text is that option; judging is left to the Check of the answer
    // kind.
    EXPECT_TRUE(problem->ShowAnswerWindow(true));
    EXPECT_EQ(AnswerWindowText(*problem->AnswerWindow), "lahendiks sobib iga arv");
    problem->FreeAnswerWindow();
    // Freeing must also clear the pointer, so that the problem does not keep the address of a
    // window that is gone.
    EXPECT_EQ(problem->AnswerWindow, nullptr);
}

}  // namespace
}  // namespace kolvik
