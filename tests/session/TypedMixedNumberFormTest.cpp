// A mixed number out of its form (a whole part of 0, a fraction part that is
// negative, 1 or more) that the learner types as a rule's result is written
// as the rule writes it where the rule writes that value, and refused with
// the text of the form wanted, counted as no error (the value is right),
// where the rule writes a computation the learner made at once; the rule's
// own checks refuse it as before where they judge the boxes apart. Given as
// the answer it is refused by the final check, and the rule-choice help and
// solving to the end say the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

std::string FormText()
{
    return AddedMsg(TAddedMsg::MixedNumberForm);
}

struct TMixedNumberCase {
    int32_t Type;
    std::string Task;
    std::vector<int32_t> Before;  // helped steps before rule 6
    int32_t Mode;
    TStrings Typed;               // the boxes of rule 6's result
    std::string Said;             // the refusal; empty: accepted
    std::string Taken = {};       // where accepted in the rule's writing: the step's text
};

// Rule 6 at the mark help's places, its result typed into the boxes.
void ExpectTyped(const TMixedNumberCase& c)
{
    const std::string where = "type " + std::to_string(c.Type) + " " + c.Task + ", mode " + std::to_string(c.Mode)
                              + ", typed " + testing::PrintToString(c.Typed);
    TTaskVerdict check = CheckTask(c.Type, c.Task, "");
    ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
    TSessionRig rig(std::move(check.Problem), c.Task, c.Type);
    const test::TRightParamWindowScope windows;
    std::string refusal;
    for (const int32_t code : c.Before)
        ASSERT_TRUE(test::TakeHelpedStep(rig, code, c.Mode, refusal)) << where << ": " << refusal;
    TTaskSession& s = rig.S();
    s.ChooseRule(6, c.Mode);
    s.MarkHelp();
    s.ConfirmMark();
    ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << where << ": " << rig.Steps();
    test::AddResultSlots(s);
    const int32_t top = s.TopStep();
    rig.Messages.Shown.clear();
    const bool accepted = rig.Type(c.Typed);
    if (c.Said.empty()) {
        EXPECT_TRUE(accepted) << where << ": " << testing::PrintToString(rig.Messages.Shown);
        if (!c.Taken.empty()) {
            EXPECT_EQ(s.Step(top).ExpressionText, c.Taken) << where;
        }
        return;
    }
    EXPECT_FALSE(accepted) << where << ": " << rig.Steps();
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + c.Said}) << where;
    EXPECT_EQ(s.TopStep(), top) << where;
    EXPECT_TRUE(test::AtInputStage(s.CurrentStep())) << where;
    // The form's text refuses a right value: no error; the rule's own
    // check's text, one.
    ASSERT_FALSE(rig.Records.Kinds.empty()) << where;
    EXPECT_EQ(rig.Records.Kinds.back(), c.Said == FormText() ? "help 2" : "error 5") << where;
}

// Types 17 and 25: the cases a learner typed in input mode 0, where the
// value alone was checked and the answer check then said "Tubli!". Where
// rule 6 writes the sum's numerators as a computation the learner's number
// is refused with the form; where it writes the value at once (a whole the
// learner made, added to the numerators' total) the number takes the
// rule's writing. With the whole part's own box (modes 1 and 2) the zero
// whole part keeps the rule's own text, and a typed whole part that leaves
// the fraction part improper gets the form's text where only the total is
// compared (mode 1) and the whole part's own text where the box is
// compared (mode 2).
TEST(TypedMixedNumberForm, RefusedInEveryModeWhereTheRulesOwnResultHasNone)
{
    const std::string zeroWhole = RuleErrorText(6, 18);  // "Kui täisosa on null, siis seda ei kirjutata"
    const std::string wholePart = RuleErrorText(6, 20);  // "Viga täisosa arvutamisel"
    const TMixedNumberCase cases[] = {
        {17, "{7/10}+{2/10}", {}, InputModeVaba, {"0{9/10}"}, FormText()},
        {17, "{7/10}+{2/10}", {}, InputModeVaba, {"{9/10}"}, ""},
        {17, "{40/29}+{24/29}", {}, InputModeVaba, {"1{35/29}"}, FormText()},
        {17, "{40/29}+{24/29}", {}, InputModeVaba, {"3{-23/29}"}, FormText()},
        {17, "{40/29}+{24/29}", {}, InputModeVaba, {"(1{35/29})"}, FormText()},
        {17, "{40/29}+{24/29}", {}, InputModeVaba, {"2{6/29}"}, ""},
        {17, "{40/29}+{24/29}", {}, InputModeVaba, {"{64/29}"}, ""},
        {17, "{40/29}+{18/29}", {}, InputModeVaba, {"1{29/29}"}, FormText()},
        {17, "{40/29}+{18/29}", {}, InputModeVaba, {"2"}, ""},
        // A whole the learner made ({36/36} reduced and its denominator
        // dropped): the rule adds it to the numerators' total at once.
        {17, "{19/36}+{36/36}-{30/36}", {7, 41}, InputModeVaba, {"1{-11/36}"}, "", "?{25/36}?"},
        {17, "{20/29}+{15/29}-{29/29}", {7, 41}, InputModeVaba, {"-1{-35/29}"}, "", "?{6/29}?"},
        {17, "{20/29}+{15/29}-{29/29}", {7, 41}, InputModeVaba, {"{6/29}"}, ""},
        {17, "{20/29}+{15/29}+{29/29}", {7, 41}, InputModeVaba, {"1{35/29}"}, "", "?2{6/29}?"},
        {17, "{20/29}+{15/29}+{29/29}", {7, 41}, InputModeVaba, {"2{6/29}"}, ""},
        {25, "2{1/18}-2{6/18}", {}, InputModeVaba, {"-0{5/18}"}, FormText()},
        {25, "2{1/18}-2{6/18}", {}, InputModeVaba, {"-{5/18}"}, ""},
        {25, "2{1/18}-2{6/18}", {}, InputModeStruktuurne, {"-", "0", "5", "18"}, zeroWhole},
        {25, "2{1/18}-2{6/18}", {}, InputModeOsaline, {"-", "0", "", "1", "-", "6", "18"}, zeroWhole},
        {25, "2{1/4}+1{1/4}", {}, InputModeVaba, {"2{6/4}"}, FormText()},
        {25, "2{1/4}+1{1/4}", {}, InputModeStruktuurne, {"", "2", "6", "4"}, FormText()},
        {25, "2{1/4}+1{1/4}", {}, InputModeStruktuurne, {"", "3", "2", "4"}, ""},
        {25, "2{1/4}+1{1/4}", {}, InputModeOsaline, {"", "2", "", "3", "+", "2", "4"}, wholePart},
        // Where the rule's own result writes the fraction part negative
        // (1{19-30/36}, which rule 3 borrows for), the learner may too; not
        // a zero whole part besides.
        {25, "{19/36}+1-{30/36}", {}, InputModeVaba, {"1{-11/36}"}, ""},
        {25, "{19/36}+1-{30/36}", {}, InputModeVaba, {"0{25/36}"}, FormText()},
    };
    for (const TMixedNumberCase& c : cases)
        ExpectTyped(c);
}

// The final check refuses such an answer in every type where the type's own
// check passes it, so "Annan vastuse", the rule-choice help and solving to
// the end agree: none says that the task is solved. 1{29/29} the type's own
// check refuses first (a fraction to reduce); reduced, 1{1/1} is refused
// for its form.
TEST(TypedMixedNumberForm, NoAnswerAndNotSolved)
{
    const std::string form = FormText();
    const struct {
        int32_t Type;
        std::string Task;
        std::string State;
        std::string Answer = AddedMsg(TAddedMsg::MixedNumberForm);  // what "Annan vastuse" says
        std::string Help = AddedMsg(TAddedMsg::MixedNumberForm);    // the rule-choice help
    } states[] = {
        {17, "{7/10}+{2/10}", "0{9/10}"},
        {17, "{40/29}+{24/29}", "1{35/29}"},
        {17, "{40/29}+{24/29}", "3{-23/29}"},
        {17, "{40/29}+{24/29}", "(1{35/29})"},
        {17, "{40/29}+{18/29}", "1{29/29}", GetProblemMessage(17, 2), SHOW_HELP_RULE[7]},
        {17, "{40/29}+{18/29}", "1{1/1}"},
        {25, "2{1/18}-2{6/18}", "-0{5/18}"},
        {4, "{1/2}+12,9y=0", "12,9y=-0{1/2}"},
    };
    for (const auto& c : states) {
        const std::string where = "type " + std::to_string(c.Type) + " " + c.State;
        TTaskVerdict check = CheckTask(c.Type, c.Task, "");
        ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
        TSessionRig rig(std::move(check.Problem), c.Task, c.Type);
        TTaskSession& s = rig.S();
        s.SetStepText(0, c.State);
        s.GiveAnswer();
        EXPECT_FALSE(s.Solved()) << where;
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + c.Answer}) << where;
        rig.Messages.Shown.clear();
        s.RuleSelectHelp();
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"help: " + c.Help}) << where;
        rig.Messages.Shown.clear();
        s.SolveToEnd(InputModeVaba);
        EXPECT_FALSE(s.Solved()) << where << ": " << rig.Steps();
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + form}) << where << ": " << rig.Steps();
    }
    EXPECT_EQ(GetProblemMessage(17, MixedNumberFormCode), FormText());
}

}  // namespace
}  // namespace kolvik
