// A box's content as a writing of one number written plain, and the typed
// result's boxes that take the rule's own content because they write the
// same number otherwise.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "session/OwnNumberWriting.h"

namespace kolvik {
namespace {

TEST(OwnNumberWriting, ANumberWrittenPlain)
{
    struct TCase {
        std::string Content;
        std::optional<std::string> Plain;
    };
    const TCase cases[] = {
        {"7", "7"},                    // plain already
        {"-1,25", "-1,25"},
        {"2{1/3}", "2{1/3}"},
        {"{4/6}", "{4/6}"},            // a fraction that is not whole stays
        {"{14/2}", "7"},               // a whole value as a fraction
        {"{7/1}", "7"},
        {"-{-23/1}", "23"},            // the signs of the fraction's parts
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
        {"*{3/1}", "*3"},              // the operation sign before the value stays
        {":(-2)", ":-2"},
        {"{{14/2}/7}", "1"},
        {"1{2/-3}", std::nullopt},     // a sign inside a mixed number
        {"3+4", std::nullopt},         // a computation
        {"2x", std::nullopt},          // a letter
        {"(2", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"{7/0}", "{7/0}"},            // no whole value
        {"{12345678901234567890/1}", "{12345678901234567890/1}"},  // beyond the values compared
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PlainNumberWriting(c.Content), c.Plain) << c.Content;
}

TEST(OwnNumberWriting, ABoxTakesTheRulesOwnWritingOfItsNumber)
{
    struct TCase {
        std::string Typed;
        std::string Right;  // the rule's own result
        std::string Taken;
        bool Refused = false;
    };
    const TCase cases[] = {
        {"?{14/2}?=?-10t?", "?7?=?-10t?", "?7?=?-10t?"},
        {"-25a-?(2)?=-7", "-25a-?2?=-7", "-25a-?2?=-7"},
        {"?y?=?-(1,25)?", "?y?=?-1,25?", "?y?=?-1,25?"},
        {"-?{4/2}?^{2}-x", "-?2?^{2}-x", "-?2?^{2}-x"},
        {"4a?*{3/1}?^{2}", "4a?*3?^{2}", "4a?*3?^{2}"},
        {"18s?-??{9/1}?{?6?/?7?}", "18s?-??9?{?6?/?7?}", "18s?-??9?{?6?/?7?}"},
        {"?+-2?^{2}+1", "?(-2)?^{2}+1", "?(-2)?^{2}+1"},      // the rule's own brackets
        {"x=?+(7)?", "x=?+7?", "x=?+7?"},                     // the rule's "+" kept
        {"x=?+(7)?", "x=?7?", "x=?7?"},
        {"?(7)?", "?{14/2}?", "?{14/2}?"},                    // the rule's own writing, whatever it is
        {"?(0)?=7", "?0^{}?=7", "?0?=7"},                     // its empty templates dropped
        // The learner's own writings stay.
        {"?{4/6}?", "?{2/3}?", "?{4/6}?"},                    // another fraction of the value
        {"?0,5?", "?{1/2}?", "?0,5?"},                        // a decimal for a fraction
        {"?7?", "?3+4?", "?7?"},                              // computed at once
        {"?(3+4)?", "?7?", "?(3+4)?"},                        // a computation
        {"2*?(3)?", "2*?1+2?", "2*?(3)?"},                    // not alone: left to the reading back
        {"?(2)?+1", "?2?+?1?", "?(2)?+1"},                    // other boxes: not the rule's
        {"+?(2)?", "?2?", "+?(2)?"},                          // other text outside the boxes
        // Computed at once in a writing that is not plain, standing alone.
        {"?({2/3})?", "?{7+1/12}?", "?({2/3})?", true},
        {"v^{2}(?{28/1}?)", "v^{2}(?5+23?)", "v^{2}(?{28/1}?)", true},
        {"?-(1{5/14})??<=??-0,5t?", "?-{13/14}-{3/7}??<=??-0,5t?", "?-(1{5/14})??<=??-0,5t?", true},
    };
    for (const TCase& c : cases) {
        const TOwnNumberWritings taken = OwnNumberWritings(c.Typed, c.Right);
        EXPECT_EQ(taken.Text, c.Taken) << c.Typed;
        EXPECT_EQ(taken.Refused, c.Refused) << c.Typed;
    }
    EXPECT_TRUE(HasOtherNumberWriting("a+?{7/1}?"));
    EXPECT_FALSE(HasOtherNumberWriting("a+?7?-??2x?+?{1/2}?+?+3?"));
}

}  // namespace
}  // namespace kolvik
