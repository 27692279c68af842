// How a learner's typed result is written beside the rule's own result:
// the boxes judged one by one, the text read by value, and whether a
// result shows what the rule does to the step's source.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/RuleWriting.h"

namespace kolvik {
namespace {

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
        TResultWritings written = writings;
        EXPECT_EQ(written.WriteRulesWriting(), c.Written != c.Typed) << c.Typed;
        EXPECT_EQ(written.Text(), c.Written) << c.Typed;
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
        // A writing of the learner's own, which neither the source nor the
        // rule's result holds, where the rule's result is its source otherwise
        // written: no source typed back.
        {"?-??{-13/-45}x^{3}?", "?-??{13/45}x^{3}?", "-{13/45}*x^{3}", true},  // rule 2: a fraction's signs
        {"?(x)?^{?3?}?y?", "?x?^{?3?}?y?", "x^{3}*y", true},                   // ... brackets before a power
        {"?-??x^{2}*2?", "?-??2x^{2}?", "+x^{2}(-2)", true},                   // ... the factors' order
        {"?-??x^{2}*2?", "?-??2x^{2}?", "x^{2}*(-2)", false},                  // ... the source's order and "*"
        {"?{4/2}?+{1/10}", "?2?+{1/10}", "{2/1}+{1/10}", true},                // rule 41: another fraction
        {"?{2/1}?+{1/10}", "?2?+{1/10}", "{2/1}+{1/10}", false},               // ... the source typed back
        {"(?-{2v^{2}t^{4}/2}?)*0,1v", "(?-v^{2}t^{4}?)*0,1v", "(-1v^{2}t^{4})*0,1v", true},  // rule 44: `{2x/2}`
        {"(?-1*v^{2}t^{4}?)*0,1v", "(?-v^{2}t^{4}?)*0,1v", "(-1v^{2}t^{4})*0,1v", false},   // ... its one typed back
        {"???{-3/-7}??<=?{w/3}?-??{-3/-7}?", "???{3/7}??<=?{w/3}?-??{3/7}?", "{3/7}<={w/3}-{3/7}", true},  // rule 23
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TResultWritings(c.Typed, c.Right, nullptr).ShowsTheRulesWork(c.Source), c.Shows)
            << c.Typed << " from " << c.Source;
}

// A rule computes where its result writes a number, by its value and
// without its sign, that its source does not, as often as it does; where
// it writes the source's numbers in another form or drops some, its point
// is a writing.
TEST(RuleWriting, TheRuleComputesWhereItsResultWritesANewNumber)
{
    const struct {
        std::string Right;
        std::string Source;
        bool Computes;
    } cases[] = {
        {"?z^{14}?", "(z^{2})^{7}", true},                      // rule 39: the exponents multiplied
        {"?z^{14}?+14", "(z^{2})^{7}+14", true},                // ... a number the source holds once more
        {"?1?", "w^{0}", true},                                 // rule 47
        {"?-??8a^{8}b^{4}z^{9}?", "-2a^{4}z*4a^{4}b^{4}z^{8}", true},  // rule 2: the numbers multiplied
        {"?5?", "2+3", true},                                   // rule 6
        {"?2?", "{2/1}", false},                                // rule 41: a denominator of one dropped
        {"?0?+{4/7}", "{0/7}+{4/7}", false},                    // rule 45
        {"?-??2x^{2}?", "x^{2}*(-2)", false},                   // rule 2: the factors' order alone
        {"(?-v^{2}t^{4}?)*0,1v", "(-1v^{2}t^{4})*0,1v", false},  // rule 44: a factor of one dropped
        {"?1,25?", "{5/4}", false},                             // rule 10: another form of one value
        {"?{1/2}?", "{4/8}", false},                            // a fraction reduced
    };
    for (const auto& c : cases)
        EXPECT_EQ(TResultWritings(c.Right, c.Right, nullptr).RuleComputes(c.Source), c.Computes)
            << c.Right << " from " << c.Source;
}

}  // namespace
}  // namespace kolvik
