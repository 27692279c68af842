// Keys typed at the last box's end that the editor took for the template's
// own text that ends the line may have been the box's own: the editor gives
// that reading with the confirmation. The step takes it where the typed
// text holds another value than the rule's and the reading holds the
// rule's; a reading that is no such insertion into the step's text, or one
// that holds another value too, changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// Type 6's 2a-8(6a+1)-8, rule 37 in input mode 0 at the mark help's place:
// the template 2a??-8, the box's right contents -48a-8.
struct TBracketRig {
    std::unique_ptr<TSessionRig> Rig;
    TBracketRig()
    {
        TTaskVerdict check = CheckTask(6, "2a-8(6a+1)-8", "");
        EXPECT_TRUE(check.Accepted) << check.Reason;
        Rig = std::make_unique<TSessionRig>(std::move(check.Problem), "2a-8(6a+1)-8", 6);
        Rig->S().ChooseRule(37, InputModeVaba);
        Rig->S().MarkHelp();
        Rig->S().ConfirmMark();
    }
};

TEST(EndPassedReading, TheReadingThatHoldsTheRulesValueIsJudged)
{
    const struct {
        const char* What;
        std::string Typed;  // the editor's text
        std::string Other;  // the reading it gives
        bool Taken;
        std::string Step;  // the step's text after the confirmation
    } cases[] = {
        {"the keys were the box's own", "2a?-48a?-8", "2a?-48a-8?-8", true, "2a?-48a-8?-8"},
        {"the keys were the template's", "2a?-48a-8?-8", "2a?-48a-8-8?-8", true, "2a?-48a-8?-8"},
        {"no reading holds the rule's value", "2a?-40a?-8", "2a?-40a-8?-8", false, "2a?-40a?-8"},
        {"the reading is no insertion into the text", "2a?-40a?-8", "2a?-48a-8?-8", false, "2a?-40a?-8"},
        {"the reading adds a box", "2a?-48a?-8", "2a?-48a??-8?-8", false, "2a?-48a?-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TBracketRig bracket;
        TTaskSession& s = bracket.Rig->S();
        ASSERT_EQ(s.CurrentStep().ExpressionText, "2a??-8");
        s.SetStepText(s.TopStep(), c.Typed);
        EXPECT_EQ(s.ConfirmInput({}, c.Other), c.Taken);
        EXPECT_EQ(bracket.Rig->Records.Errors().size(), c.Taken ? 0u : 1u);
        EXPECT_EQ(s.Step(1).ExpressionText, c.Step);
    }
}

}  // namespace
}  // namespace kolvik
