// The form of each type's answer, as its descriptor row names it: the
// writings no answer takes first, then the shape of the type's answer.

#include "problems/AnswerForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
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
        // Numbers.
        {1, "{2/4}", InForm, {"4"}},
        {1, "{1/2}", AnswerShapeCode, {"4"}},
        {2, "{7/4}", InForm},  // an improper fraction stays
        {2, "1{3/4}", AnswerShapeCode},
        {17, "2{6/29}", InForm},
        {17, "-{64/29}", InForm},
        {17, "{2/4}", AnswerShapeCode},
        {19, "-2{1/3}", InForm},
        {19, "{7/3}", AnswerShapeCode},
        {38, "0,75", InForm},
        {38, "{3/4}", AnswerShapeCode},
        {39, "9,60", InForm, {"2"}},  // the places the precision asks for keep their zeros
        {39, "9,605", AnswerShapeCode, {"2"}},
        {44, "2,5", InForm},
        {44, "{5/2}", AnswerShapeCode},
        {47, "-12", InForm},
        {47, "2,5", AnswerShapeCode},
        {58, "+5", AnswerShapeCode},
        // Polynomials, powers, a common factor.
        {5, "3x^{2}y-2xx", InForm},  // a letter twice, as the task wrote it
        {6, "3x^{2}-2xx", AnswerShapeCode},
        {6, "2x+2=x", InForm},  // an equation's brackets opened
        {6, "x:y", AnswerShapeCode},
        {9, "{5x/6}+1", AnswerShapeCode},
        {60, "-x^{2}+{1/2}y-0,5", InForm},
        {59, "3a(x+2y)", InForm},
        {59, "3a(3x+6y)", AnswerShapeCode},
        {59, "3ax+6ay", AnswerShapeCode},
        {23, "-{2x/3y}+w^{7}x^{-5}", InForm},
        {23, "{2x/3x}", AnswerShapeCode},
        {51, "2^{5}", InForm},
        {51, "-(x+1)^{5}", InForm},
        {53, "(a+1)(a+2)", AnswerShapeCode},
        // Relations.
        {4, "-0,6b=0,5", InForm},
        {4, "2x=3+1", AnswerShapeCode},
        {4, "x^{2}=4", AnswerShapeCode},
        {7, "2x-x=-1-3", InForm},
        {7, "2x-3=x", AnswerShapeCode},
        {8, "3x+2=12", InForm},
        {8, "{x/2}=3", AnswerShapeCode},
        {10, "w=-4{6/11}", InForm},
        {10, "3x+2=1", InForm},  // divided by the terms' common factor
        {10, "-11w=50", AnswerShapeCode},
        {10, "13t=39+6", AnswerShapeCode},
        {10, "w={46/11}", AnswerShapeCode},
        {11, "0x=5", InForm},  // no number solves it
        {11, "5=5", InForm},   // every number does
        {11, "2=x", AnswerShapeCode},
        {32, "x<-{1/2}", InForm},
        {27, "2(x+1)+3<8", InForm},  // a bracket the type's rules keep
        {27, "x+{2/4}<1", AnswerShapeCode},
        {31, "x>{4/3}", AnswerShapeCode},
        {31, "x>{-1/2}", FractionSignCode},
        {40, "x={y+3/2}", InForm, {"x"}},
        {40, "x=y+x", AnswerShapeCode, {"x"}},
        {40, "y=3", AnswerShapeCode, {"x"}},
        {57, "x={a+3/2}", InForm, {"x"}},
        {57, "x={4/6}a", AnswerShapeCode, {"x"}},
        {41, "x=2&y=-{1/3}", InForm},
        {42, "x=2&2y=6", AnswerShapeCode},
        {56, "3x+2y=7", InForm},
        {56, "3x=7", InForm},  // a letter of the task cancelled
        {56, "{3/2}x+y=7", AnswerShapeCode},
        // The writing comes before the shape, for every judged type.
        {10, "-w*11=50", ProductSignCode},
        {17, "2,0", DecimalZerosCode},
        {51, "(z)^{4}", NeedlessBracketCode},
        {4, "-0,6b=-{-1/2}", FractionSignCode},
        {12, "(5)=5", NeedlessBracketCode},
        // A decimal the task writes, in its expression or its parameters,
        // may stay; the types that keep the task's terms keep its writing.
        {7, "-2,0c-0,9c=-5-0,6-0,3", InForm, {}, "0,6-2,0c+0,3=0,9c-5"},
        {36, "2,50", InForm, {"2,50"}, "a"},
        {3, "5=x*2", InForm, {}, "x*2=5"},
        {3, "5=x*2", ProductSignCode, {}, "2x=5"},
        {29, "{1/3}+({1/3})>x", InForm, {}, "x<{1/3}+({1/3})"},
        // The test type has no form.
        {0, "(x)*2,0", InForm},
    };
    for (const TFormCase& c : cases)
        EXPECT_EQ(CodeOf(c), c.Code) << "type " << c.Type << ": " << c.Answer;
}

// Each code has its text: the writings' their own, the shape's the type's.
TEST(AnswerForm, EachCodeSaysWhatToWrite)
{
    const std::pair<int32_t, TAddedMsg> writings[] = {{ProductSignCode, TAddedMsg::ProductSign},
                                                      {DecimalZerosCode, TAddedMsg::DecimalZeros},
                                                      {NeedlessBracketCode, TAddedMsg::NeedlessBracket},
                                                      {FractionSignCode, TAddedMsg::FractionSign}};
    for (int32_t type = 0; type <= 60; ++type) {
        for (const auto& [code, text] : writings)
            EXPECT_EQ(GetProblemMessage(type, code), AddedMsg(text)) << type;
        EXPECT_EQ(GetProblemMessage(type, AnswerShapeCode), AnswerShapeText(type)) << type;
    }
    EXPECT_EQ(AnswerShapeText(10), AddedMsg(TAddedMsg::ShapeLetterAgainstNumber));
    EXPECT_EQ(AnswerShapeText(59), AddedMsg(TAddedMsg::ShapeFactored));
    EXPECT_EQ(AnswerShapeText(3), "");  // the writing alone
    EXPECT_EQ(AnswerShapeText(0), "");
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
    EXPECT_EQ(AnswerFormCode(59, *polynomial, nullptr, {}), AnswerShapeCode);
    EXPECT_EQ(bound.Spent(), 0u);
}

}  // namespace
}  // namespace kolvik
