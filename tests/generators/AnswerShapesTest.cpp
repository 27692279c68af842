// The one shape each type's own solutions end in, by which the sweeps judge
// what the program writes (a learner's answer the type's check takes may
// have another).

#include "generators/AnswerShapes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"

namespace kolvik::testing_generators {
namespace {

struct TShapeCase {
    int32_t Type;
    std::string Answer;
    bool InShape;
    TTStrings Parameters = {};
};

TEST(AnswerShapes, EachTypeJudgesItsProgramsAnswers)
{
    const TShapeCase cases[] = {
        // Numbers.
        {1, "{2/4}", true, {"4"}},
        {1, "{1/2}", false, {"4"}},
        {2, "{7/4}", true},  // an improper fraction stays
        {2, "1{3/4}", false},
        {2, "{0/5}", false},
        {2, "1,75", false},  // no decimal
        {18, "-{7/4}", true},
        {18, "-1,75", false},
        {17, "2{6/29}", true},
        {17, "-{64/29}", true},
        {17, "{2/4}", false},
        {19, "-2{1/3}", true},
        {19, "{7/3}", false},
        {25, "2,2", false},
        {37, "1{1/4}", true},
        {37, "{5/4}", false},
        {38, "0,75", true},
        {38, "{3/4}", false},
        {39, "9,60", true, {"2"}},
        {39, "9,605", false, {"2"}},
        {44, "2,5", true},
        {44, "{5/2}", false},
        {47, "-12", true},
        {47, "2,5", false},
        {58, "+5", false},
        // Polynomials, powers, a common factor.
        {5, "3x^{2}y-2xx", true},  // a letter twice, as the task wrote it
        {6, "3x^{2}-2xx", false},
        {6, "2x+2=x", true},  // an equation's brackets opened
        {6, "x:y", false},
        {6, "(a+1)(a+2)", false},
        {9, "{5x/6}+1", false},
        {60, "-x^{2}+{1/2}y-0,5", true},
        {59, "3a(x+2y)", true},
        {59, "3a(3x+6y)", false},
        {59, "3ax+6ay", false},
        {23, "-{2x/3y}+w^{7}x^{-5}", true},
        {23, "{2x/3x}", false},
        {51, "2^{5}", true},
        {51, "-(x+1)^{5}", true},
        {53, "(a+1)(a+2)", false},
        // Relations.
        {4, "-0,6b=0,5", true},
        {4, "2x=3+1", false},
        {4, "x^{2}=4", false},
        {7, "2x-x=-1-3", true},
        {7, "2x-3=x", false},
        {8, "3x+2=12", true},
        {8, "{x/2}=3", false},
        {10, "w=-4{6/11}", true},
        {10, "3x+2=1", true},
        {10, "w={46/11}", false},
        {11, "0x=5", true},
        {11, "2=x", false},
        {32, "x<-{1/2}", true},
        {27, "2(x+1)+3<8", true},  // a bracket the type's rules keep
        {27, "x+{2/4}<1", false},
        {31, "x>{4/3}", false},
        {40, "x={y+3/2}", true, {"x"}},
        {40, "x=y+x", false, {"x"}},
        {40, "y=3", false, {"x"}},
        {57, "x={a+3/2}", true, {"x"}},
        {57, "x={4/6}a", false, {"x"}},
        {41, "x=2&y=-{1/3}", true},
        {42, "x=2&y={2/6}", false},
        {56, "3x+2y=7", true},
        {56, "3x=7", true},  // a letter of the task cancelled
        {56, "{3/2}x+y=7", false},
        // The types without a shape of their own.
        {3, "5=x*2", true},
        {12, "5=5", true},
    };
    for (const TShapeCase& c : cases) {
        const std::unique_ptr<TAvaldis> answer = ParseAvaldis(c.Answer);
        EXPECT_EQ(CanonicalShapeFault(c.Type, *answer, c.Parameters).empty(), c.InShape)
            << "type " << c.Type << ": " << c.Answer;
    }
}

}  // namespace
}  // namespace kolvik::testing_generators
