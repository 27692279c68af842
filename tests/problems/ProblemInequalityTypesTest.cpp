// The inequality transformation types 27 to 31 and 33: parameter and task
// checks, final-check codes and solved examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/ProblemMessages.h"
#include "ProblemTypeTestSupport.h"
#include "problems/ProblemTypeFixtures.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(InequalityTransformTypes, ParameterAndTaskChecks)
{
    ExpectTaskCodes({
             {27, "x<1", {}, 19},
             {27, "x<1", {""}, 19},
             {27, "x<1", {"x"}, 1},
             {27, "x<1", {"2+"}, 1},
             {27, "x<1", {"0"}, 22},
             {28, "x<1", {"0"}, 22},
             {27, "x=1", {"2"}, 0},
             {27, "3<1", {"2"}, 18},  // a false numeric inequality
             {27, "3<x", {"2"}, Final},  // a letter: accepted whatever its truth
             {29, "x=1", {}, 0},
             {29, "3<1", {}, 14},
             // equal sides: the task would be its own swap; a false numeric
             // inequality is refused as false first
             {29, "x+1<x+1", {}, EqualSidesCode},
             {29, "2x+1<1+2x", {}, EqualSidesCode},
             {29, "3x<2x+x", {}, EqualSidesCode},
             {29, "-10+5t<-10+5t", {}, EqualSidesCode},
             {29, "2<2", {}, 14},
             {29, "2x+1<1+3x", {}, Final},
             {30, "x<1", {"1"}, 23},
             {30, "x<1", {""}, 17},
             {30, "x<1", {"a"}, 13},
             {30, "x<1", {"0"}, 21},
             {31, "x<1", {"1"}, 22},
             // with fractions the multiplier is a positive multiple of the common denominator
             {30, "{x/2}+{x/3}<1", {"6"}, Final},
             {30, "{x/2}+{x/3}<1", {"12"}, Final},
             {30, "{x/2}+{x/3}<1", {"3"}, 15},
             {30, "{x/2}+{x/3}<1", {"-6"}, 16},
             {30, "{x/2}+{x/3}<1", {"1,5"}, 19},
             {30, "x<1", {"-2"}, Final},  // no fractions: any number but 0 and 1
             {31, "{x/2}<1", {"2"}, 18},
             {31, "2,5x<1", {"2"}, 18},
             {31, "3x>6", {"3"}, Final},
             {33, "x<3", {}, 0},
             {33, "{x/2,5}<1", {}, 16},
             {33, "{x/2}<{1/3}", {}, Final},
    });
}

TEST(InequalityTransformTypes, FinalCheckCodes)
{
    ExpectFinalCodes({
        {27, "x-2<5", {"2"}, "x-2<5", 17},
        {27, "x-2<5", {"2"}, "x-2+2<5+2", 16},
        {27, "x-2<5", {"2"}, "x<7", Final},
        {28, "x+2<5", {"2"}, "x>{-1/6}", 23},  // the minus belongs in front
        {27, "x-2<5", {"2"}, "-{x/2}<{-1/6}", 23},
        {28, "x+2<5", {"2"}, "x>-{1/6}", Final},
        {29, "2x+1<5", {}, "2x+1<5", 1},
        {29, "2x+1<5", {}, "5>2x+1", Final},
        {29, "2x+1<5", {}, "-5<-2x-1", 2},  // every term moved across with its sign changed
        // Terms written alike are paired by how many of them each side
        // holds: of two -{4/5} one stands as the task wrote it, the other
        // is the task's {8/10} left on its own side with its sign turned.
        {29, "{8/10}+{8/10}<=-{4/5}-{4/5}+{v/2}", {}, "{v/2}-{4/5}-{4/5}>={8/10}+{8/10}", Final},
        {29, "{8/10}+{8/10}<=-{4/5}-{4/5}+{v/2}", {}, "{v/2}-{4/5}-{8/10}>={8/10}+{4/5}", 1},
        {29, "{8/10}+{8/10}<=-{4/5}-{4/5}+{v/2}", {}, "{v/2}-{8/10}-{8/10}>={4/5}+{4/5}", 1},
        // Each term pairs once: the task's {4/5} goes with the answer's {4/5},
        // so that the learner's -{4/5} for each -{8/10} is no task term left
        // on its own side.
        {29, "{8/10}+{4/5}<=-{8/10}-{8/10}+{v/2}", {}, "{v/2}-{4/5}-{4/5}>={8/10}+{4/5}", Final},
        {29, "x+x+x<1", {}, "1>x+x+x", Final},
        {30, "x<3", {"-2"}, "x<3", 1},
        {30, "x<3", {"-2"}, "-2x>-6", Final},
        {31, "3x>6", {"3"}, "3x>6", 1},
        {31, "3x>6", {"3"}, "x>{6/3}", 14},
        {31, "3x>6", {"3"}, "x>2", Final},
        {33, "{x/2}<{1/3}", {}, "{x/2}<{1/3}", 1},
        {33, "{x/2}<{1/3}", {}, "3x<2", Final},
    });
}

// Type 29 after the learner moved every term across: multiplying the sides
// by -1 turns them back where that step writes every term as it stands;
// where it would write a term anew (a fraction as a decimal, {w/3} as
// {1/3}w) or cannot take it (a letter in a bracket), the sides are turned
// and the moved terms taken back, so that the answer keeps the task's terms
// as the task wrote them.
TEST(InequalityTransformTypes, ExchangeAfterEveryTermMovedAcross)
{
    const struct {
        std::string Task;
        std::string State;
        std::string Steps;
    } cases[] = {
        {"2x+1<5", "2x+1<5", "30: 5>2x+1, final"},
        {"2x+1<5", "-5<-2x-1", "33: 5>2x+1, final"},
        {"2x+1<5", "-5<-1-2x", "33: 5>1+2x, final"},  // the moved terms in another order
        {"3x-2y<-4", "4<-3x+2y", "33: -4>3x-2y, final"},
        {"0,5c+0,1>=0,5", "-0,5>=-0,5c-0,1", "33: 0,5<=0,5c+0,1, final"},
        {"{x/2}+1<5", "-5<-{x/2}-1", "30: -{x/2}-1>-5, 23: 5>{x/2}+1, final"},
        {"{3/7}<=-{3/7}+{w/3}", "{3/7}-{w/3}<=-{3/7}",
         "30: -{3/7}>={3/7}-{w/3}, 23: -{3/7}+{w/3}>={3/7}, final"},
        {"6>=-6(3+s)", "6(3+s)>=-6", "30: -6<=6(3+s), 23: -6(3+s)<=6, final"},
        // Not every term moved: the sides are turned first.
        {"2x+1<5", "2x<5-1", "30: 5-1>2x, 23: 5>2x+1, final"},
        {"2x+3<7-x", "-7+2x<-x-3", "30: -x-3>-7+2x, 23: -x+7>2x+3, final"},  // one term of each side moved
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepsFrom(29, c.Task, c.State), c.Steps) << c.Task << " at " << c.State;
}

TEST(InequalityTransformTypes, SolvedExamplesAndTemplates)
{
    ExpectSolved({
        {27, "x-2<5", {"2"}, "x<7"},
        {28, "x+2<5", {"2"}, "x<3"},
        {28, "{2/3}+{7w/10}>{1/2}", {"{2/3}"}, "{7w/10}>-{1/6}"},
        {28, "-{x/10}+{3/5}<{1/2}", {"{3/5}"}, "-{x/10}<-{1/10}"},
        {29, "2x+1<5", {}, "5>2x+1"},
        {30, "x<3", {"-2"}, "-2x>-6"},  // a negative factor reverses the relation
        {30, "{x/2}+{x/3}<1", {"6"}, "3x+2x<6"},
        {31, "3x>6", {"3"}, "x>2"},
        {33, "{x/2}<{1/3}", {}, "3x<2"},
    });
    EXPECT_EQ(CreateProblemByType(31, ParseAvaldis("3x>6"), {"3"})->NumberText, "3");
    struct TTemplateCase {
        int32_t type;
        int32_t caption;
    };
    for (const TTemplateCase& c : std::vector<TTemplateCase>{{27, 2}, {28, 3}, {30, 4}, {31, 5}}) {
        const TParamTemplate t = Template(c.type, nullptr);
        EXPECT_EQ(t.Text, "??");
        EXPECT_EQ(t.CaptionIndex, c.caption);
        EXPECT_EQ(t.Codes, TConstraintCodes{16});
    }
    EXPECT_EQ(Template(29, nullptr).CaptionIndex, -1);
    EXPECT_EQ(Rules(27).size(), 26u);  // rule 2 for a product of monomials the task writes
    EXPECT_EQ(Rules(31).size(), 17u);
    EXPECT_FALSE(Substitutes(27));
    EXPECT_EQ(GetProblemMessage(28, 17), "Ei ole veel midagi lahutatud võrratuse mõlemalt poolelt");
}

}  // namespace
}  // namespace kolvik
