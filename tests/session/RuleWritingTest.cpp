// How a learner's typed result is written beside the rule's own result:
// numbers as the parser reads them, a number written plain, the writings a
// learner uses of one value read alike, the boxes judged one by one, and
// whether a result shows what the rule does to the step's source.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "session/RuleWriting.h"

namespace kolvik {
namespace {

TEST(RuleWriting, NumbersAsTheParserReadsThem)
{
    const std::pair<std::string, std::string> cases[] = {
        {"+-9", "-9"},     {"--9", "+9"},           {"x-+-2", "x+2"},       {"02", "2"},
        {"-007,5", "-7,5"}, {"00,5", "0,5"},        {"0", "0"},             {"10,05", "10,05"},
        {"x^{-2}", "x^{-2}"}, {"2{05/10}", "2{5/10}"}, {"3-0,04", "3-0,04"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(ReadableNumbers(text), read) << text;
}

TEST(RuleWriting, ANumberWrittenPlain)
{
    struct TCase {
        std::string Content;
        std::optional<std::string> Plain;
    };
    const TCase cases[] = {
        {"7", "7"},                    // plain already
        {"-1,25", "-1,25"},
        {"2{1/3}", "2{1/3}"},
        {"{4/6}", "{4/6}"},            // a fraction stays a fraction, whole or not
        {"{14/2}", "{14/2}"},
        {"-{-23/4}", "{23/4}"},        // the signs of the fraction's parts
        {"{-1/2}", "-{1/2}"},
        {"(2)", "2"},                  // brackets
        {"-(1,25)", "-1,25"},
        {"-({1/2})", "-{1/2}"},
        {"((-7))", "-7"},
        {"+-7", "-7"},                 // a run of signs
        {"--7", "7"},
        {"+(7)", "+7"},                // a "+" before a number that is not negative stays
        {"+7", "+7"},
        {"-(0)", "0"},                 // zero has no sign
        {"*(3)", "*3"},                // the operation sign before the value stays
        {":(-2)", ":-2"},
        {"1{2/-3}", std::nullopt},     // a sign inside a mixed number
        {"3+4", std::nullopt},         // a computation
        {"2x", std::nullopt},          // a letter
        {"(2", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PlainNumberWriting(c.Content), c.Plain) << c.Content;
}

TEST(RuleWriting, WholeNumberDigits)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"8", "8"},       {"08", "8"},          {"+-8", "-8"},   {"-(-8)", "8"},  {"(+8)", "8"},
        {"8,0", "8"},     {"{16/2}", "8"},      {"-{-8/1}", "8"}, {"1{2/2}", "2"}, {"-00", "0"},
        {"{1/2}", std::nullopt}, {"0,50", std::nullopt}, {"2x", std::nullopt}, {"*3", std::nullopt},
        {"3+5", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [content, digits] : cases)
        EXPECT_EQ(WholeNumberDigits(content), digits) << content;
}

TEST(RuleWriting, OperationsAWritingLeaves)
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
TEST(RuleWriting, TheWritingsOfOneValue)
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
        {"-{24/2}y^{2}", "-12y^{2}", true, false},  // a whole number as a fraction
        {"{-5/4}", "-1,25", true, false},        // a fraction's signs, a decimal
        {"{5/-4}", "-{5/4}", true, true},
        {"(-{5/4})", "-{5/4}", true, true},
        {"-1{1/4}", "-{5/4}", true, false},
        {"3+{6/13}", "3{6/13}", true, true},     // a mixed number as a sum
        {"-(3+{6/13})", "-3{6/13}", true, true},
        {"0{9/10}", "{9/10}", true, false},      // a mixed number out of its form
        {"3{-23/29}", "2{6/29}", true, true},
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
        {"x+7+{2/6}", "x+7{2/6}", true, true},   // ... and as a sum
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

// Each box (a sign box with the box after it) judged in its place beside
// the rule's own result, and the text with the rule's writing where the
// value is the rule's, computed no further.
TEST(RuleWriting, TheBoxesBesideTheRulesOwnResult)
{
    using EKind = TResultWritings::EKind;
    struct TCase {
        std::string Typed;
        std::string Right;
        std::vector<EKind> Kinds;  // of the units, in order
        std::string Written;       // the rule's value in the rule's writing
    };
    const TCase cases[] = {
        {"?-w*11?=?50?", "?-11w?=?50?", {EKind::RuleValue, EKind::Same}, "?-11w?=?50?"},
        {"6y?+y*5?=-5", "6y?+5y?=-5", {EKind::RuleValue}, "6y?+5y?=-5"},
        {"6y?-??-5y?=-5", "6y?+??5y?=-5", {EKind::RuleValue}, "6y?+??5y?=-5"},  // the sign moved into the term
        {"?y?=?{-5/4}?", "?y?=?-1,25?", {EKind::Same, EKind::RuleValue}, "?y?=?-1,25?"},
        {"?y?=?+-2?", "?y?=?-2?", {EKind::Same, EKind::RuleValue}, "?y?=?-2?"},
        {"2s+?-?(x+1)", "2s?-?(x+1)", {EKind::RuleValue}, "2s?-?(x+1)"},           // a sign typed before the box
        {"-?{4/2}?^{2}-x", "-?2?^{2}-x", {EKind::RuleValue}, "-?2?^{2}-x"},        // read in brackets
        {"???{8/1}?{?7?/8}", "???8?{?7?/8}", {EKind::RuleValue, EKind::Same}, "???8?{?7?/8}"},  // a mixed number's whole part
        {"?(3+4)?", "?7?", {EKind::RuleValue}, "?7?"},                            // computed no further
        {"?{4/4}?", "?{1+3/4}?", {EKind::Computed}, "?{4/4}?"},                    // computed further
        {"??{?4?/?4?}", "??{?1+3?/?4?}", {EKind::Same, EKind::Computed, EKind::Same}, "??{?4?/?4?}"},
        {"x*?-{-8/7}?", "x*?{8/7}?", {EKind::RuleValue}, "x*?{8/7}?"},          // a signed factor read in brackets
        {"?5?+x", "?7?+x", {EKind::Other}, "?5?+x"},                               // another value
        {"?x?", "?(x+?", {EKind::Other}, "?x?"},                                   // no value to compare
    };
    for (const TCase& c : cases) {
        const TResultWritings writings(c.Typed, c.Right, nullptr);
        ASSERT_TRUE(writings.Judged()) << c.Typed;
        std::vector<EKind> kinds;
        for (const TResultWritings::TUnit& unit : writings.Units())
            kinds.push_back(unit.Kind);
        EXPECT_EQ(kinds, c.Kinds) << c.Typed;
        EXPECT_EQ(writings.WithRulesWriting(EKind::RuleValue), c.Written) << c.Typed;
    }
    // Texts that do not line up: other text outside the boxes, other boxes.
    EXPECT_FALSE(TResultWritings("x*?2?", "x+?2?", nullptr).Judged());
    EXPECT_FALSE(TResultWritings("?1?+?2?", "?3?", nullptr).Judged());
}

// A result the rule's check refused, written as the rule's result in
// writings a learner uses, shows the rule's work where the rule does more
// than write its source otherwise; where the rule's point is a writing,
// unless it is the source typed back or holds notation the rule takes away.
TEST(RuleWriting, TheRulesWorkShownOrTheSourceTypedBack)
{
    struct TCase {
        std::string Typed;
        std::string Right;
        std::string Source;
        bool Shows;
    };
    const TCase cases[] = {
        {"?y?=?{-5/4}?", "?y?=?-1,25?", "-4y=5|:(-4)", true},  // rule 33: the sides divided
        {"?-02?", "?-2?", "-4*{1/2}", true},                     // rule 5: the numbers multiplied
        {"?(4)?", "?4?", "{4/1}", true},                         // rule 41: its result bracketed
        {"?{8/2}?", "?4?", "{4/1}", true},                       // ... another fraction than the source
        {"?{0/5}?+{4/7}", "?0?+{4/7}", "{0/7}+{4/7}", true},     // rule 45
        {"?{0/7}?+{4/7}", "?0?+{4/7}", "{0/7}+{4/7}", false},    // ... the source typed back
        {"64{-@?01?}33{+@?2?}21", "64{-@?1?}33{+@?2?}21", "64-33+21", true},  // no expression: rule 17's order
        {"?{4/1}?", "?4?", "{4/1}", false},
        {"?{1/1}?", "?1?", "x^{0}", true},                       // rule 47: another form than the source's
        {"?-(6)?b^{3}", "?-6?b^{3}", "-6*b^{3}", true},          // rule 2: the factors as the rule writes them
        {"?2{-2/7}?t^{2}*3", "?1{5/7}?t^{2}*3", "1{5/7}*3t^{2}", true},  // ... a value it carries over
        {"?1{1/4}?", "?1,25?", "{5/4}", true},                   // rule 10: another form than the source's
        {"?{5/4}?", "?1,25?", "{5/4}", false},                   // ... the source typed back
        {"?(+5)?", "?5?", "+5", false},                          // rule 21: its needless "+" typed back
        {"?((0))?", "?0?", "(0)", false},                        // rule 16: its brackets are its point
        {"?(0,76)?", "?0,76?", "0,76", true},                    // rule 19: nothing to change
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TResultWritings(c.Typed, c.Right, nullptr).ShowsTheRulesWork(c.Source), c.Shows)
            << c.Typed << " from " << c.Source;
}

}  // namespace
}  // namespace kolvik
