// The form of each type's answer, as its descriptor row names it: the
// writings no answer takes first, then the letter alone where the type
// answers "letter = number".

#include "problems/AnswerForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemTypeTestSupport.h"
#include "problems/TaskCheck.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

constexpr int32_t InForm = -1;

struct TFormCase {
    int32_t Type;
    std::string Answer;
    int32_t Code;           // InForm, or the code the answer is refused with
    TTStrings Parameters = {};
    std::string Task = {};  // the task the answer was reached from, where it matters
};

int32_t CodeOf(const TFormCase& c)
{
    const std::unique_ptr<TAvaldis> answer = ParseAvaldis(c.Answer);
    const std::unique_ptr<TAvaldis> task = c.Task.empty() ? nullptr : ParseAvaldis(c.Task);
    return AnswerFormCode(c.Type, *answer, task.get(), c.Parameters);
}

TEST(AnswerForm, EachRowJudgesItsTypesAnswers)
{
    const TFormCase cases[] = {
        // No shape past the writings: what else an answer is, the type's own
        // check judges (lowest terms, a collected polynomial, a decimal for
        // a fraction, ...).
        {1, "{1/2}", InForm, {"4"}},
        {2, "1{1/2}", InForm},
        {2, "0,5", InForm},
        {2, "{0/5}", InForm},
        {17, "{2/4}", InForm},
        {19, "{7/3}", InForm},
        {25, "2,2", InForm},
        {37, "{5/4}", InForm},
        {38, "{3/4}", InForm},
        {39, "9,60", InForm, {"2"}},  // the places the precision asks for keep their zeros
        {39, "9,605", InForm, {"2"}},
        {47, "2,5", InForm},
        {5, "3x^{2}y-2xx", InForm},
        {6, "(a+1)(a+2)+2a+2", InForm},
        {6, "(a+1)(a+2)", InForm},
        {6, "x:y+2x+2", InForm},
        {59, "3a(3x+6y)", InForm},
        {23, "{2x/3x}", InForm},
        {53, "(a+1)(a+2)", InForm},
        {4, "2x=3+1", SumLeftCode},  // type 4 adds numbers (its own check says so first)
        {7, "2x-3=x", InForm},
        {8, "{x/2}=3", InForm},
        {27, "x+{2/4}<1", InForm},
        {40, "y=3", InForm, {"x"}},
        {57, "x={4/6}a", InForm, {"x"}},
        {56, "{3/2}x+y=7", InForm},
        // The letter alone on its side where the type answers "letter =
        // number": against a number in any form (its form is the type's
        // check's), or numbers on both sides, or 0 times the letter.
        {10, "w=-4{6/11}", InForm},
        {10, "w={46/11}", InForm},
        {10, "3x+2=1", InForm},  // divided by the terms' common factor
        {10, "-11w=50", LetterAloneCode},
        {10, "13t=39+6", LetterAloneCode},
        {11, "x=0,5", InForm},
        {11, "0x=5", InForm},   // no number solves it
        {11, "5=5", InForm},    // every number does
        {11, "-y=5", LetterAloneCode},
        {11, "2=x", LetterAloneCode},
        // A "+" before a side is all that keeps the letter from standing
        // alone: what to take away.
        {11, "9=+9", NeedlessPlusCode},
        {11, "x=+9", NeedlessPlusCode},
        {10, "+w=-4{6/11}", NeedlessPlusCode},
        {42, "x=2&y=+6", NeedlessPlusCode},
        {11, "+2x=+9", LetterAloneCode},
        {11, "x=5+1", LetterAloneCode},
        {32, "x<-{1/2}", InForm},
        {32, "2x>1", LetterAloneCode},
        {41, "x=2&y=-{1/3}", InForm},
        {42, "x=2&y={2/6}", InForm},
        {42, "x=2&2y=6", LetterAloneCode},
        // The writings no answer takes, for every judged type, before the
        // letter alone.
        {10, "-w*11=50", ProductSignCode},
        {6, "56*y", ProductSignCode},
        {17, "2,0", DecimalZerosCode},
        {51, "(z)^{4}", NeedlessBracketCode},
        {31, "x>{-1/2}", FractionSignCode},
        {4, "-0,6b=-{-1/2}", FractionSignCode},
        {12, "(5)=5", NeedlessBracketCode},
        {11, "(-y)=5", NeedlessBracketCode},
        // A decimal the task writes, in its expression or its parameters,
        // may stay; the types that keep the task's terms keep its writing.
        {7, "-2,0c-0,9c=-5-0,6-0,3", InForm, {}, "0,6-2,0c+0,3=0,9c-5"},
        {36, "2,50", InForm, {"2,50"}, "a"},
        {3, "5=x*2", InForm, {}, "x*2=5"},
        {3, "5=x*2", ProductSignCode, {}, "2x=5"},
        {29, "{1/3}+({1/3})>x", InForm, {}, "x<{1/3}+({1/3})"},
        // An operation of numbers alone left to compute, in a fraction's
        // parts too, each kind with its code: no rule of types 17, 19 and
        // 26 multiplies, so their own checks take it. A sum only where rule
        // 6 adds numbers: moving terms, multiplying the sides or taking a
        // common factor out writes sums no rule of those types adds.
        {17, "{3/7}+{2*2/7}", ProductLeftCode},
        {26, "{3/2*2*2}+{1/4}", ProductLeftCode},
        {19, "2*2*2", ProductLeftCode},
        {19, "{2*2*2/1}", ProductLeftCode},
        {25, "13{3*3/10}", ProductLeftCode},
        {44, "{11/5*5}", ProductLeftCode},
        {19, "8:(-1)", ProductLeftCode},
        {17, "4+4", SumLeftCode},
        {19, "4+4", InForm},
        {8, "-3z-2+4+2z-60z=-16", InForm},
        {10, "4a+4a=3,6+3,6", InForm},
        {25, "3+{6/13}", SumLeftCode},
        {5, "x+2-3", SumLeftCode},
        {2, "{2^{3}/16}", PowerLeftCode},
        {37, "(-2)^{3}", PowerLeftCode},
        {19, "2^{3}", PowerLeftCode},
        {11, "x=2*3", LetterAloneCode},  // the letter alone is said first
        // A number and its sign, a mixed number, letters or one number in a
        // sum are no operation of numbers.
        {17, "-{4/7}", InForm},
        {25, "-13{9/10}", InForm},
        {5, "2x*3y", ProductSignCode},
        {5, "x-3+x^{2}", InForm},
        {23, "{2x/3}", InForm},
        // The operations a type's answer holds by its own work: the task's
        // terms moved, a common factor's bracket, the laws of powers.
        {7, "-2a+4a=-10+6", InForm, {}, "-6-2a=-4a-10"},
        {3, "x=2+3", InForm, {}, "2+3=x"},
        {29, "x>2*3", InForm, {}, "2*3<x"},
        {59, "-x^{3}(6+5)", InForm},
        {59, "x(2*3+4)", ProductLeftCode},
        {51, "2^{5}*a", InForm},
        {55, "a^{6}*2^{2}", InForm},
        {53, "a^{2}+2+3", SumLeftCode},
        // The test type has no form.
        {0, "(x)*2,0", InForm},
        {0, "2*2", InForm},
    };
    for (const TFormCase& c : cases)
        EXPECT_EQ(CodeOf(c), c.Code) << "type " << c.Type << ": " << c.Answer;
}

// Each code has its text: the writings' their own, the letter alone's the
// type's.
TEST(AnswerForm, EachCodeSaysWhatToWrite)
{
    const std::pair<int32_t, TAddedMsg> writings[] = {{ProductSignCode, TAddedMsg::ProductSign},
                                                      {DecimalZerosCode, TAddedMsg::DecimalZeros},
                                                      {NeedlessBracketCode, TAddedMsg::NeedlessBracket},
                                                      {FractionSignCode, TAddedMsg::FractionSign},
                                                      {NeedlessPlusCode, TAddedMsg::NeedlessPlus}};
    const std::pair<int32_t, TAddedMsg> left[] = {
        {ProductLeftCode, TAddedMsg::ProductLeft}, {SumLeftCode, TAddedMsg::SumLeft}, {PowerLeftCode, TAddedMsg::PowerLeft}};
    for (int32_t type = 0; type <= 60; ++type) {
        for (const auto& [code, text] : left)
            EXPECT_EQ(GetProblemMessage(type, code), AddedMsg(text)) << type;
        for (const auto& [code, text] : writings)
            EXPECT_EQ(GetProblemMessage(type, code), AddedMsg(text)) << type;
        EXPECT_EQ(GetProblemMessage(type, LetterAloneCode), LetterAloneText(type)) << type;
    }
    for (const int32_t type : {10, 11})
        EXPECT_EQ(LetterAloneText(type), AddedMsg(TAddedMsg::LetterAlone)) << type;
    EXPECT_EQ(LetterAloneText(32), AddedMsg(TAddedMsg::LetterAloneInequality));  // an inequality's example
    EXPECT_EQ(LetterAloneText(41), AddedMsg(TAddedMsg::SystemLettersAlone));
    EXPECT_EQ(LetterAloneText(6), "");  // no "letter = number"
    EXPECT_EQ(LetterAloneText(0), "");
}

// The tasks whose answers the type's own check takes in another shape than
// a number in lowest terms or a collected polynomial open and are solved
// as the type's rules leave them (type 6 takes an answer that is still no
// sum of monomials where no rule of its list applies).
TEST(AnswerForm, TasksOpenAndAreSolvedToTheTypesOwnEnd)
{
    testing_support::ExpectSolved({
        {6, "(a+1)(a+2)+2(a+1)", "(a+1)(a+2)+2a+2"},
        {6, "x:y+2(x+1)", "x:y+2x+2"},
        {2, "{0/5}", "0"},  // rule 7 reduces a zero over a number, rule 41 drops the one
        {2, "{12/8}", "{3/2}"},
    });
}

// The final check takes what the type's own check and the writings take,
// in any shape, and refuses a writing no answer takes with its text.
TEST(AnswerForm, TheFinalCheckTakesWhatTheTypesCheckTakes)
{
    testing_support::ExpectFinalCodes({
        {2, "{12/8}", "1{1/2}", -1},
        {2, "{4/8}", "0,5", -1},
        {37, "1,25", "{5/4}", -1},
        {6, "2(a+1)+3(a-1)", "(a+1)(a+2)", -1},
        {18, "2{1/5}", "2,2", -1},
        {19, "{11/5}", "2,2", -1},
        {25, "1{3/5}+{3/5}", "2,2", -1},
        {26, "2+{1/5}", "2,2", -1},
        {43, "{11/10}*2", "2,2", -1},
        {45, "{22/5}:2", "2,2", -1},
        {17, "{7/10}+{13/10}", "2,0", DecimalZerosCode},
        {5, "50y+6y", "56*y", ProductSignCode},
        {10, "-11w=50", "-w*11=50", ProductSignCode},
        // An operation of numbers no rule of the type does, left in the
        // answer: no rule goes on, the final check's refusal says what is
        // left; the answer computed is taken.
        {17, "{2/14}+{4/14}+{8/14}", "{3/7}+{2*2/7}", ProductLeftCode, -1},
        {17, "{2/14}+{4/14}+{8/14}", "1", -1},
        {26, "{9/24}+{2/8}", "{3/2*2*2}+{1/4}", ProductLeftCode, -1},
        {26, "{9/24}+{2/8}", "{5/8}", -1},
        {19, "{128/16}", "2*2*2", ProductLeftCode, -1},
        {19, "{128/16}", "{2*2*2/1}", ProductLeftCode, -1},
        {19, "{128/16}", "2^{3}", PowerLeftCode, -1},
        {19, "{128/16}", "8", -1},
    });
}

// A task whose solution ends where the type's own check takes the answer
// but its writing is out of the form, which no rule of the type mends, is
// refused with what is the matter: the answer the type's rules reach and
// the form's text for its writing.
TEST(AnswerForm, ATaskSolvedOutOfTheFormIsRefusedForTheTask)
{
    const TTaskVerdict check = CheckTask(6, "x*y+2(x+1)", "");
    EXPECT_FALSE(check.Accepted);
    EXPECT_EQ(check.Reason, Msg(248) + " " + AnswerOutOfFormTaskText(6, ProductSignCode, "x*y+2x+2"));
}

// Where the type's own check takes the answer and only its writing is out
// of the form, the strategy's step that mends the writing goes on (type 11
// reaches 9=+9, which rule 21 writes 9=9), and the solving ends there.
TEST(AnswerForm, NextRuleMendsTheWritingAndSolvesOn)
{
    EXPECT_EQ(testing_support::StepsFrom(11, "-9+4z=4z-9", "9=+9"), "21: 9=9, final");
    const auto problem = CreateProblemByType(11, ParseAvaldis("-9+4z=4z-9"), {});
    const std::unique_ptr<TAvaldis> state = ParseAvaldis("9=+9");
    EXPECT_EQ(FindProblemDescriptor(11)->FinalCode(*problem, *state), -1);  // the type's own check takes it
    EXPECT_EQ(problem->FormCode(*state), NeedlessPlusCode);
}

// The final checks judge every answer, and the strategy asks before every
// step: the form costs no work.
TEST(AnswerForm, ChargesNoWork)
{
    const std::unique_ptr<TAvaldis> answer = ParseAvaldis("x=2&y=-{1/3}");
    const std::unique_ptr<TAvaldis> polynomial = ParseAvaldis("3a(x+2y)-{2x/3y}");
    const std::unique_ptr<TAvaldis> task = ParseAvaldis("2,0x+y=3&x-y=1");
    const TWorkBound bound(uint64_t{1} << 60);
    EXPECT_EQ(AnswerFormCode(41, *answer, task.get(), {}), InForm);
    EXPECT_EQ(AnswerFormCode(59, *polynomial, nullptr, {}), InForm);
    EXPECT_EQ(bound.Spent(), 0u);
}

}  // namespace
}  // namespace kolvik
