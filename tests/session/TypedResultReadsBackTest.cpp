// A step is taken only when its text reads back, and leads on. A right
// value the learner typed in a writing that does not read where it stands
// (a whole number written as a fraction as a power's base, "+" typed before
// the sign box's "-") is written so that it reads, a number in a writing
// the rule does not write (in brackets, with two signs, a whole number as a
// fraction) as the rule writes it, and solving goes on from it to the
// answer; a result that reads in no such writing is refused with what to
// write. The rule-choice help and the answer at a step whose text cannot
// be read (a damaged solution file's) say so, never that the task is
// solved.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/ReadableStepText.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

struct TTypedCase {
    int32_t Type;
    std::string Task;
    std::string Parameters;
    int32_t Rule;
    std::string Part;     // the place the learner marks: the first occurrence of this text
    TStrings Typed;       // into the step's boxes, in order
    std::string Written;  // the step's text once accepted
    std::string Before = {};  // typed before the first box, outside it
};

// The learner marks `part`, types `typed` into the boxes and confirms.
bool TypeAtPart(TSessionRig& rig, const TTypedCase& c, int32_t mode)
{
    TTaskSession& s = rig.S();
    s.ChooseRule(c.Rule, mode);
    if (s.CurrentStep().StepState == StepStateMarking) {
        const std::string text = s.Step(s.TopStep() - 1).ExpressionText;
        const std::size_t at = RemoveBoxMarks(text).find(c.Part);
        if (at == std::string::npos)
            return false;
        const TSelection part = {static_cast<int32_t>(at), static_cast<int32_t>(at + c.Part.size())};
        rig.Mark({SelectionWithBoxMarks(text, part)});
    }
    if (!test::AtInputStage(s.CurrentStep()))
        return false;
    std::string typed = TSessionRig::Filled(s.CurrentStep().ExpressionText, c.Typed);
    typed.insert(typed.find('?'), c.Before);
    s.SetStepText(s.TopStep(), typed);
    return s.ConfirmInput();
}

// The learner types `c.Typed` in input mode 0 at `c.Part`: the step is
// taken with the text `c.Written`, no message and no error, and solving to
// the end goes on from it to the check's answer.
void ExpectTakenAndSolvedOn(const TTypedCase& c)
{
    const std::string where = "type " + std::to_string(c.Type) + " " + c.Task + ", typed " + c.Typed.back();
    TTaskVerdict check = CheckTask(c.Type, c.Task, c.Parameters);
    ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
    const std::string answer = RemoveBoxMarks(check.Problem->CheckedAnswerText());
    TSessionRig rig(std::move(check.Problem), c.Task, c.Type, c.Parameters);
    ASSERT_TRUE(TypeAtPart(rig, c, InputModeVaba))
        << where << ": " << rig.Steps() << (rig.Messages.Shown.empty() ? "" : ", " + rig.Messages.Shown.back());
    TTaskSession& s = rig.S();
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFinished) << where;
    EXPECT_EQ(s.CurrentStep().ExpressionText, c.Written) << where;
    EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
    EXPECT_TRUE(rig.Records.FirstInput.empty()) << where;
    s.SolveToEnd(InputModeVaba);
    EXPECT_TRUE(s.Solved()) << where << ": " << rig.Steps();
    EXPECT_EQ(s.CurrentStep().CaptionIndex, AnswerCaptionIndex) << where;
    EXPECT_EQ(RemoveBoxMarks(s.CurrentStep().ExpressionText), answer) << where << ": " << rig.Steps();
    EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
}

// Right values typed in a writing that does not read where the box stands:
// a whole number as a fraction is taken as the rule writes it (a power's
// base of its own, `-2^{2}`), and "+" typed before the sign box's "-" is
// joined with it.
TEST(TypedResultReadsBack, ARightValueIsWrittenSoThatItReads)
{
    const std::string longProduct = "(-0,1x^{5}s^{3})*4s^{2}x^{4}*(-0,4s^{2}x^{4})^{3}";
    const TTypedCase cases[] = {
        {36, "-c^{2}-x-x^{3}+3", "c=?2? x=?2?", 36, "c", {"{4/2}"}, "-?2?^{2}-x-x^{3}+3"},
        {36, "-c^{2}-x-x^{3}+3", "c=?2? x=?2?", 36, "c", {"{2/1}"}, "-?2?^{2}-x-x^{3}+3"},
        {36, "c^{3}-c^{2}+1", "c=?2?", 36, "c", {"{2/1}", "{4/2}"}, "?2?^{3}-?2?^{2}+1"},
        {49, "4av^{2}*a", "a=?2? v=?3?", 36, "v", {"*{3/1}"}, "4a?*3?^{2}*a"},
        {49, "v^{3}*4a", "a=?2? v=?3?", 36, "v", {"{3/1}"}, "?3?^{3}*4a"},
        {24, "3x^{2}*2s+" + longProduct, "", 8, "(-0,4s^{2}x^{4})^{3}", {"-", "0,064s^{6}x^{12}"},
         "3x^{2}*2s?-?(-0,1x^{5}s^{3})*4s^{2}x^{4}*?0,064s^{6}x^{12}?", "+"},
        {24, longProduct, "", 8, "(-0,4s^{2}x^{4})^{3}", {"-", "0,064s^{6}x^{12}"},
         "?-?(-0,1x^{5}s^{3})*4s^{2}x^{4}*?0,064s^{6}x^{12}?", "+"},
    };
    const test::TRightParamWindowScope windows;
    for (const TTypedCase& c : cases)
        ExpectTakenAndSolvedOn(c);
}

// A right number typed in a writing the rule does not write, which reads:
// a whole number as a fraction, the number in brackets, two signs. The box
// takes the rule's own writing, so that the step is the helps' own, and
// solving goes on to the answer in the type's form (taken as typed, the
// answer was `10t=-{14/2}` or `y=-(1,25)`, or solving stopped).
TEST(TypedResultReadsBack, ANumberWrittenOtherwiseIsTakenAsTheRuleWritesIt)
{
    const TTypedCase cases[] = {
        {3, "-7=10t", "", 33, "-7=10t", {"{14/2}", "-10t"}, "?7?=?-10t?"},
        {10, "-4y=5", "", 33, "-4y=5", {"y", "-(1,25)"}, "?y?=?-1,25?"},
        {4, "-13a+7=8-6+12a", "", 1, "8-6", {"(2)"}, "-13a+7=?2?+12a"},
        {47, "176:2-65", "", 5, "176:2", {"", "{88/1}"}, "???88?-65"},
        {4, "-14+6y=-9+2+y", "", 1, "-9+2", {"-7"}, "-14+6y=?-7?+y", "+"},
    };
    const test::TRightParamWindowScope windows;
    for (const TTypedCase& c : cases)
        ExpectTakenAndSolvedOn(c);
}

// A value the learner computed at once where the rule writes the
// computation, typed in brackets or with two signs: read as its value,
// written plain, where the type's rules lead on from it. A rule whose point
// is a form keeps refusing the form unchanged (rule 7's fraction left
// unreduced), with its own error.
TEST(TypedResultReadsBack, AComputedNumberWrittenOtherwiseIsReadAsItsValue)
{
    for (const std::string typed : {"({2/3})", "-(-{2/3})"}) {
        TTaskVerdict check = CheckTask(17, "{7/12}+{1/12}", "");
        ASSERT_TRUE(check.Accepted) << check.Reason;
        TSessionRig rig(std::move(check.Problem), "{7/12}+{1/12}", 17);
        TTaskSession& s = rig.S();
        const TTypedCase c = {17, "{7/12}+{1/12}", "", 6, "{7/12}+{1/12}", {typed}, ""};
        EXPECT_TRUE(TypeAtPart(rig, c, InputModeVaba)) << typed;
        EXPECT_EQ(s.CurrentStep().ExpressionText, "?{2/3}?") << typed;
        EXPECT_TRUE(rig.Messages.Shown.empty()) << typed;
        s.GiveAnswer();
        EXPECT_TRUE(s.Solved()) << rig.Steps();
    }
    TTaskVerdict check = CheckTask(2, "{6/8}", "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), "{6/8}", 2);
    TTaskSession& s = rig.S();
    s.ChooseRule(7, InputModeVaba);
    rig.Mark({{0, 5}});
    EXPECT_FALSE(rig.Type({"6", "8"})) << rig.Steps();
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    ASSERT_EQ(rig.Messages.Shown.size(), 1U);
    EXPECT_EQ(rig.Records.Kinds.back(), "error 5");
}

// Signs typed before the sign box that join it in no right writing, or
// give another sign than the rule's: the input stays open, and the learner
// is told what to write; the result typed as it reads is then taken.
TEST(TypedResultReadsBack, AResultThatReadsInNoWritingIsRefusedWithWhatToWrite)
{
    const std::string task = "3x^{2}*2s+(-0,1x^{5}s^{3})*4s^{2}x^{4}*(-0,4s^{2}x^{4})^{3}";
    TTypedCase c = {24, task, "", 8, "(-0,4s^{2}x^{4})^{3}", {"-", "0,064s^{6}x^{12}"}, "", ""};
    for (const std::string before : {"*", "-", ":+"}) {
        TTaskVerdict check = CheckTask(24, task, "");
        ASSERT_TRUE(check.Accepted) << check.Reason;
        TSessionRig rig(std::move(check.Problem), task, 24);
        c.Before = before;
        EXPECT_FALSE(TypeAtPart(rig, c, InputModeVaba)) << before;
        TTaskSession& s = rig.S();
        EXPECT_EQ(s.TopStep(), 1) << before;
        EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << before;
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + AddedMsg(TAddedMsg::ResultUnread)})
            << before;
        rig.Messages.Shown.clear();
        std::string retyped = s.CurrentStep().ExpressionText;
        retyped.erase(retyped.find('?') - before.size(), before.size());
        s.SetStepText(1, retyped);
        EXPECT_TRUE(s.ConfirmInput()) << before;
        EXPECT_EQ(s.CurrentStep().ExpressionText, "3x^{2}*2s?-?(-0,1x^{5}s^{3})*4s^{2}x^{4}*?0,064s^{6}x^{12}?");
        s.SolveToEnd(InputModeVaba);
        EXPECT_TRUE(s.Solved()) << before << ": " << rig.Steps();
        EXPECT_TRUE(rig.Messages.Shown.empty()) << before << ": " << rig.Messages.Shown.front();
    }
}

// A mixed number's whole part typed as a fraction reads in no writing of
// the same value (in brackets it would be a factor before the fraction
// part): it takes the rule's own writing, and the step is the input help's.
TEST(TypedResultReadsBack, AWholePartTypedAsAFractionTakesTheRulesWriting)
{
    const std::string task = "5{3/8}+3{2/4}";
    TTaskVerdict check = CheckTask(26, task, "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), task, 26);
    const test::TRightParamWindowScope windows;
    TTaskSession& s = rig.S();
    s.ChooseRule(6, InputModeStruktuurne);
    s.MarkHelp();
    s.ConfirmMark();
    ASSERT_TRUE(test::AtInputStage(s.CurrentStep())) << rig.Steps();
    // The common denominator's factors by the input help, then the sum.
    s.InputHelp();
    ASSERT_TRUE(s.ConfirmInput()) << rig.Steps();
    ASSERT_EQ(s.CurrentStep().StepState, StepStateSecondInput) << rig.Steps();
    test::AddResultSlots(s);
    const std::string pattern = s.CurrentStep().ExpressionText;
    s.InputHelp();
    const TStrings right = s.CurrentStep().Typed();
    TStrings typed = right;
    for (std::string& content : typed) {
        if (!content.empty() && content.find_first_not_of("0123456789") == std::string::npos)
            content = "{" + content + "/1}";
    }
    ASSERT_NE(typed, right);
    s.SetStepText(s.TopStep(), TSessionRig::Filled(pattern, typed));
    rig.Messages.Shown.clear();
    EXPECT_TRUE(s.ConfirmInput()) << s.CurrentStep().ExpressionText;
    EXPECT_TRUE(rig.Messages.Shown.empty()) << rig.Messages.Shown.front();
    EXPECT_EQ(s.CurrentStep().StepState, StepStateFinished);
    EXPECT_EQ(s.CurrentStep().ExpressionText, TSessionRig::Filled(pattern, right));
    s.SolveToEnd(InputModeStruktuurne);
    EXPECT_TRUE(s.Solved()) << rig.Steps();
}

// The writings tried, on texts whose boxes the rule's check took as right
// values: beside the rule's own result, a box is written in the first
// writing that reads with its content standing whole where it is.
TEST(TypedResultReadsBack, TheFirstWritingThatReadsWithTheValueWhole)
{
    struct TCase {
        std::string Typed;
        std::string Right;  // the rule's own result
        std::optional<std::string> Written;
    };
    const TCase cases[] = {
        {"2+?3?", "2+?3?", "2+?3?"},                                      // it reads: as it stands
        {"-?{4/2}?^{2}-?{2/1}?", "-?2?^{2}-?2?", "-?({4/2})?^{2}-?{2/1}?"},  // only where it does not
        {"4a?*{3/1}?^{2}", "4a?*3?^{2}", "4a?*({3/1})?^{2}"},              // the operation sign stays out
        {"?+-2?^{2}+1", "?(-2)?^{2}+1", "?(-2)?^{2}+1"},                  // not -2^{2}: the value whole
        {"18s?-??{9/1}?{?6?/?7?}", "18s?-??9?{?6?/?7?}", std::nullopt},  // a whole part is no factor
        {"?+-x?+1", "?-x?+1", "?-x?+1"},                                  // signs joined
        {"2s+?-?(x)", "2s?-?(x)", "2s?-?(x)"},                            // a sign typed before the box
        {"5y+?-7?=14", "5y?-7?=14", "5y?-7?=14"},                         // "+-" as "-", not "+(-7)"
        {"+?-12b+8?=1", "?-12b+8?=1", "?-12b+8?=1"},
        {"2s+?-?(x)", "2s+?-?(x)", std::nullopt},                         // the rule's own "+": no extra
        {"2s*?-?(x)", "2s?-?(x)", std::nullopt},                          // no sign run to join
        {"2?+?", "2?+?", std::nullopt},                                   // a lone sign reads nowhere
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadableResultText(c.Typed, c.Right), c.Written) << c.Typed;
}

// The rule-choice help and the answer at a step whose text cannot be read
// (a damaged solution file's): the help says to take the step back, never
// that the task is solved; "Annan vastuse" says so too, and the task stays
// unsolved.
TEST(TypedResultReadsBack, TheHelpAndTheAnswerAtATextThatCannotBeRead)
{
    const std::string task = "-c^{2}-x-x^{3}+3";
    const std::string unread = AddedMsg(TAddedMsg::CurrentUnread);
    for (const int32_t top : {0, 1}) {
        TTaskVerdict check = CheckTask(36, task, "c=?2? x=?2?");
        ASSERT_TRUE(check.Accepted) << check.Reason;
        TSessionRig rig(std::move(check.Problem), task, 36, "c=?2? x=?2?");
        TTaskSession& s = rig.S();
        if (top == 1) {
            const TTypedCase c = {36, task, "c=?2? x=?2?", 36, "c", {"2"}, ""};
            ASSERT_TRUE(TypeAtPart(rig, c, InputModeVaba)) << rig.Steps();
        }
        s.SetStepText(top, "-?{4/2}?^{2}-x-x^{3}+3");
        rig.Messages.Shown.clear();
        s.RuleSelectHelp();
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"help: " + unread}) << top;
        ASSERT_FALSE(rig.Records.RuleHelps.empty());
        EXPECT_EQ(rig.Records.RuleHelps.back().HelpText, unread);
        rig.Messages.Shown.clear();
        s.GiveAnswer();
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + unread}) << top;
        EXPECT_FALSE(s.Solved()) << top;
        EXPECT_EQ(s.TopStep(), top);
    }
}

}  // namespace
}  // namespace kolvik
