// The operations a writing leaves, and the keys that tell the writings of
// one value alike or apart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/NumberWritings.h"
#include "model/WritingKeys.h"

namespace kolvik {
namespace {

TEST(WritingKeys, OperationsAWritingLeaves)
{
    const std::pair<std::string, int> cases[] = {
        {"7", 0},           {"-{5/4}", 0},      {"2{6/29}", 0},   {"({2/3})", 0},   {"{4/4}", 0},
        {"{1+3/4}", 2},     {"3+4", 1},         {"5y", 1},        {"y*5", 1},       {"z^{2}", 1},
        {"z*z", 1},         {"3+{6/13}", 1},    {"{w/3}", 1},     {"-12y^{2}+4s", 4},
    };
    for (const auto& [text, operations] : cases)
        EXPECT_EQ(OperationCount(*ParseAvaldis(ReadableNumbers(text))), operations) << text;
}

// The writings a learner uses of one value read alike; a computation, an
// unreduced fraction, another order of terms or a relation's sides do not.
// With the numbers' forms and the factors' order, only notation is alike.
TEST(WritingKeys, TheWritingsOfOneValue)
{
    struct TCase {
        std::string A;
        std::string B;
        bool Alike;      // LearnersWritingKey
        bool SameForms;  // WrittenFormsKey
    };
    const TCase cases[] = {
        {"-w*11", "-11w", true, false},          // the factors' order
        {"5*y", "5y", true, true},
        {"b*a", "ab", true, false},
        {"z*z", "z^{2}", true, false},           // a power as a product
        {"(x+2)(x+1)", "(x+1)(x+2)", true, false},  // bracketed factors in another order
        {"(y-1)*3(y+1)", "3(y+1)(y-1)", true, false},
        {"-{24/2}y^{2}", "-12y^{2}", true, false},  // a whole number as a fraction
        {"{-5/4}", "-1,25", true, false},        // a fraction's signs, a decimal
        {"{5/-4}", "-{5/4}", true, true},
        {"(-{5/4})", "-{5/4}", true, true},
        {"-1{1/4}", "-{5/4}", true, false},
        {"3+{6/13}", "3{6/13}", true, false},    // a mixed number as a sum: a sum in its forms
        {"-(3+{6/13})", "-3{6/13}", true, false},
        {"-(6+{2/3})", "(-6-{2/3})", true, false},  // a sign taken out of a bracket
        {"(6+{2/3})", "6+{2/3}", true, false},
        {"-6-{2/3}", "-(6)-({2/3})", true, true},
        {"{8/4}+{3/4}", "2{3/4}", false, false},  // two fractions added, one whole
        {"2+{3/4}", "2{3/4}", true, false},
        {"0{9/10}", "{9/10}", true, false},      // a mixed number out of its form
        {"3{-23/29}", "2{6/29}", true, false},   // ... by its parts
        {"-(2{6/29})", "-2{06/29}", true, true},
        {"2,50", "2,5", true, true},             // zeros
        {"-02", "-2", true, true},
        {"(0)", "0", true, true},
        {"+-9", "-9", true, true},
        {"x=2,0", "x=2", true, true},
        {"0,0", "0", true, true},
        {"{2/4}", "{1/2}", false, false},        // not a writing: a fraction reduced
        {"2*3y", "6y", false, false},            // numbers multiplied
        {"5y+3y", "8y", false, false},           // like terms collected
        {"3+4", "7", false, false},
        {"y+2", "2+y", false, false},            // the terms' order
        {"x=2", "2=x", false, false},            // the sides
        {"{8/2}", "{4/1}", true, false},         // a whole number as a fraction: by its parts
        {"{0/5}", "{0/7}", true, false},
        {"0{2/4}", "{2/4}", true, false},        // an unreduced fraction with a zero whole part
        {"1{2/4}", "{6/4}", true, false},
        {"x+7+{2/6}", "x+7{2/6}", true, false},  // ... and as a sum
        {"-({6/4})*c", "c*{-6/4}", true, false},  // an unreduced fraction's signs and brackets
        {"{-a/4}", "-{a/4}", true, true},        // a letter's fraction's signs
        {"(-5s):zvy", "-5s:zvy", true, true},    // a quotient's signs and brackets
        {"-{-3/5}y:(-2x)", "{3/5}y:(-2x)", true, true},
        {"s*s*s:s^{3}", "s^{3}:s^{3}", true, false},
        {"{10/-5}y*6", "-{10/5}y*6", true, true},  // two numbers to multiply, their signs the product's
    };
    for (const TCase& c : cases) {
        const std::unique_ptr<TAvaldis> a = ParseAvaldis(ReadableNumbers(c.A));
        const std::unique_ptr<TAvaldis> b = ParseAvaldis(ReadableNumbers(c.B));
        EXPECT_EQ(LearnersWritingKey(*a) == LearnersWritingKey(*b), c.Alike) << c.A << " " << c.B;
        EXPECT_EQ(WrittenFormsKey(*a) == WrittenFormsKey(*b), c.SameForms) << c.A << " " << c.B;
    }
}

}  // namespace
}  // namespace kolvik
