// The mark help offers only places the marking check accepts, and a step the
// learner makes with the helps writes a text the program reads back, so
// solving to the end goes on from it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

constexpr int32_t kModes[] = {InputModeVaba, InputModeStruktuurne, InputModeOsaline};

std::string Where(int32_t type, const std::string& task, int32_t mode)
{
    return "type " + std::to_string(type) + " " + task + ", mode " + std::to_string(mode);
}

// Solving to the end from the rig's current state ends with the check's
// answer and no message.
void ExpectSolvedToTheAnswer(TSessionRig& rig, int32_t mode, const std::string& answer, const std::string& where)
{
    rig.S().SolveToEnd(mode);
    EXPECT_TRUE(rig.S().Solved()) << where << ": " << rig.Steps();
    EXPECT_EQ(rig.S().CurrentStep().CaptionIndex, AnswerCaptionIndex) << where << ": " << rig.Steps();
    EXPECT_EQ(RemoveBoxMarks(rig.S().CurrentStep().ExpressionText), answer) << where;
    EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
}

// A session on the task after the helps' steps of the rules in the mode (a
// TRightParamWindowScope must be open), with the check's answer; null, the
// failure added, where the check refuses the task or a step is not made.
std::unique_ptr<TSessionRig> AfterHelpedSteps(int32_t type, const std::string& task,
                                              const std::vector<int32_t>& rules, int32_t mode, std::string& answer)
{
    const std::string where = Where(type, task, mode);
    TTaskVerdict check = CheckTask(type, task, "");
    if (!check.Accepted) {
        ADD_FAILURE() << where << ": " << check.Reason;
        return nullptr;
    }
    answer = RemoveBoxMarks(check.Problem->CheckedAnswerText());
    auto rig = std::make_unique<TSessionRig>(std::move(check.Problem), task, type);
    for (const int32_t code : rules) {
        std::string refusal;
        if (!test::TakeHelpedStep(*rig, code, mode, refusal)) {
            ADD_FAILURE() << where << ", rule " << code << ": " << refusal;
            return nullptr;
        }
    }
    return rig;
}

// Rule 38 gathers factors of equal value as one base (2^{3}, 2 and {6/3};
// {6/9} and {6/9}) and writes the power of a fraction in brackets: the
// step's text reads back, and solving goes on to the answer, in every mode.
TEST(MarkHelpAndCheckAgree, APowerOfAFractionReadsBack)
{
    struct TCase {
        std::string Task;
        std::string Parameters;
        int32_t Substituted;              // rule 36 or 16 first
        TSelections Marks;                // rule 36's marks; empty: the help's
        std::string AfterFirst;           // the text of the first step
    };
    const TCase cases[] = {
        {"{6/3}at^{3}c*{7/9}a^{3}ct", "a=?1? c=?3? t=?2?", 36, {{6, 7}},
         "{6/3}a*2^{3}c*{7/9}a^{3}c*2"},
        {"{6/9}vzb*(-{6/9}bz^{2}v^{3})", "b=?-2? v=?-3? z=?2?", 16, {}, "-{6/9}vzb*{6/9}bz^{2}v^{3}"},
    };
    for (const TCase& c : cases) {
        for (const int32_t mode : kModes) {
            const std::string where = Where(49, c.Task, mode);
            TTaskVerdict check = CheckTask(49, c.Task, c.Parameters);
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            const std::string answer = RemoveBoxMarks(check.Problem->CheckedAnswerText());
            TSessionRig rig(std::move(check.Problem), c.Task, 49, c.Parameters);
            const test::TRightParamWindowScope windows;
            TTaskSession& s = rig.S();
            std::string refusal;
            if (c.Marks.empty()) {
                ASSERT_TRUE(test::TakeHelpedStep(rig, c.Substituted, mode, refusal)) << where << ": " << refusal;
            } else {
                s.ChooseRule(c.Substituted, mode);
                s.SetStepMarks(0, c.Marks);
                s.ConfirmMark();
                for (int stage = 0; stage < 2 && test::AtInputStage(s.CurrentStep()); ++stage) {
                    test::AddResultSlots(s);
                    s.InputHelp();
                    ASSERT_TRUE(s.ConfirmInput()) << where;
                    test::EditorDropsEmptyBoxes(s, s.TopStep());
                }
            }
            ASSERT_EQ(s.TopStep(), 1) << where << ": " << rig.Steps();
            EXPECT_EQ(RemoveBoxMarks(s.CurrentStep().ExpressionText), c.AfterFirst) << where;
            ASSERT_TRUE(test::TakeHelpedStep(rig, 38, mode, refusal)) << where << ": " << refusal;
            const std::string text = RemoveBoxMarks(s.CurrentStep().ExpressionText);
            EXPECT_NO_THROW(ParseAvaldis(text)) << where << ": " << text;
            EXPECT_NE(text.find("})^{"), std::string::npos) << where << ": " << text;
            ExpectSolvedToTheAnswer(rig, mode, answer, where);
        }
    }
}

// The mark help paints its place as the box of the rule's result replaces
// it: with the sign before the marked term where the one box takes that
// sign too, without it where the sign stays outside the box. The value of
// what is green, typed into the box, is taken with no error; a learner's
// own marking without the sign is painted so once confirmed.
TEST(MarkHelpAndCheckAgree, TheHelpPaintsWhatTheBoxReplaces)
{
    const struct {
        int32_t Type;
        std::string Task;
        int32_t Rule;
        std::string Painted;  // the first occurrence in the task
        TStrings Typed;       // the value of what is painted, in mode 0
    } cases[] = {
        {11, "-2(1+8a)=10(8-10a)-4", 37, "-2(1+8a)", {"-2-16a"}},
        {11, "5-2(1+8a)=10", 37, "-2(1+8a)", {"-(16a+2)"}},
        {41, "c=-{7/1}&a=6", 41, "-{7/1}", {"-7"}},
        {15, "-t+(-5wc+c)(-10wc+4c)", 26, "+(-5wc+c)(-10wc+4c)", {"+50w^{2}c^{2}-30wc^{2}+4c^{2}"}},
        {10, "8b=-2{2/6}", 20, "2{2/6}", {"14", "6"}},  // the sign stays outside the box
    };
    for (const auto& c : cases) {
        for (const int32_t mode : kModes) {
            const std::string where = Where(c.Type, c.Task, mode);
            TTaskVerdict check = CheckTask(c.Type, c.Task, "");
            ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
            TSessionRig rig(std::move(check.Problem), c.Task, c.Type);
            TTaskSession& s = rig.S();
            const int32_t at = static_cast<int32_t>(c.Task.find(c.Painted));
            const TSelections painted = {{at, at + static_cast<int32_t>(c.Painted.size())}};
            s.ChooseRule(c.Rule, mode);
            s.MarkHelp();
            EXPECT_EQ(s.Step(0).StepMarks, painted) << where;
            if (mode != InputModeVaba)
                continue;
            s.ConfirmMark();
            ASSERT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << where;
            EXPECT_TRUE(rig.Type(c.Typed)) << where << ": " << rig.Steps();
            EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
            EXPECT_TRUE(rig.Records.Errors().empty()) << where;
        }
    }
    // Marked by hand without its sign, the product is painted with it as
    // its box shows.
    const std::string task = "-2(1+8a)=10(8-10a)-4";
    TTaskVerdict check = CheckTask(11, task, "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), task, 11);
    rig.S().ChooseRule(37, InputModeVaba);
    rig.Mark({{1, 8}});
    ASSERT_EQ(rig.S().CurrentStep().StepState, StepStateFirstInput) << rig.Steps();
    EXPECT_EQ(rig.S().Step(0).StepMarks, (TSelections{{0, 8}}));
}

// Exchanging the sides of 6>=-6(3+s), rule 23's search takes both terms as
// the task has them, but the rule moves only monomials: the help offers the
// 6 alone, which confirming it accepts.
TEST(MarkHelpAndCheckAgree, RuleTwentyThreeOffersOnlyTermsItMoves)
{
    for (const int32_t mode : kModes) {
        const std::string where = Where(29, "6>=-6(3+s)", mode);
        TTaskVerdict check = CheckTask(29, "6>=-6(3+s)", "");
        ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
        TSessionRig rig(std::move(check.Problem), "6>=-6(3+s)", 29);
        TTaskSession& s = rig.S();
        s.ChooseRule(23, mode);
        s.MarkHelp();
        EXPECT_EQ(s.Step(0).StepMarks, (TSelections{{0, 1}})) << where;
        s.ConfirmMark();
        EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << where;
        EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
    }
}

// A system after the learner's rules 33, 51 and 33 (x=1{5/7}&10x+a=18): rule
// 33 would multiply the first equation by 7, which its check refuses while a
// mixed number stands there. The help does not offer that place and says
// what the check says of it; solving to the end goes on from the state to
// the answer.
TEST(MarkHelpAndCheckAgree, RuleThirtyThreeSkipsTheMixedNumbersEquation)
{
    const std::string task = "-4x+a=-6&10x+a=18";
    for (const int32_t mode : kModes) {
        const std::string where = Where(42, task, mode);
        const test::TRightParamWindowScope windows;
        std::string answer;
        const std::unique_ptr<TSessionRig> started = AfterHelpedSteps(42, task, {33, 51, 33}, mode, answer);
        ASSERT_TRUE(started) << where;
        TSessionRig& rig = *started;
        TTaskSession& s = rig.S();
        ASSERT_EQ(RemoveBoxMarks(s.CurrentStep().ExpressionText), "x=1{5/7}&10x+a=18") << where;
        const int32_t top = s.TopStep();
        s.ChooseRule(33, mode);
        rig.Messages.Shown.clear();
        s.MarkHelp();
        EXPECT_TRUE(s.Step(top).StepMarks.empty()) << where;
        // It says what the check would say of the place: what to do first.
        EXPECT_EQ(rig.Messages.Shown,
                  std::vector<std::string>{"help: Enne teisenda kõik segaarvud liigmurdudeks võrrandis/võrratuses, "
                                           "siis korruta/jaga pooled"})
            << where;
        s.CancelMark();
        ASSERT_EQ(s.TopStep(), top) << where;
        rig.Messages.Shown.clear();
        ExpectSolvedToTheAnswer(rig, mode, answer, where);
    }
}

// Type 41: rule 13 writes {w/8} of c=5-{w/8} as w:8; put into -7c+w=15 that
// gives -7(5-w:8), which no rule of the type opens. The mark help passes
// over the place (it offers another, or says so); marked by hand,
// confirming it is refused with the help's own text, counted as no error,
// and solving goes on from the state.
TEST(MarkHelpAndCheckAgree, APlaceTheTypeCannotGoOnFromIsRefusedAsTheHelpSays)
{
    const std::string task = "c=5-{w/8}&-7c+w=15";
    const std::string skips = AddedMsg(TAddedMsg::HelpSkipsPlaces);
    const struct {
        std::vector<int32_t> Before;  // the helps' steps first
        std::string At;               // the text where rule 13 is marked by hand
        std::size_t From;             // at the first {w/8} from here
    } cases[] = {
        {{}, task, 0},
        {{36}, "c=5-{w/8}&-7(5-{w/8})+w=15", 10},  // the one in brackets
    };
    for (const auto& c : cases) {
        for (const int32_t mode : kModes) {
            const std::string where = Where(41, c.At, mode);
            const test::TRightParamWindowScope windows;
            std::string answer;
            const std::unique_ptr<TSessionRig> started = AfterHelpedSteps(41, task, c.Before, mode, answer);
            ASSERT_TRUE(started) << where;
            TSessionRig& rig = *started;
            TTaskSession& s = rig.S();
            const std::string text = s.CurrentStep().ExpressionText;
            ASSERT_EQ(RemoveBoxMarks(text), c.At) << where;
            const int32_t top = s.TopStep();
            const std::size_t fraction = RemoveBoxMarks(text).find("{w/8}", c.From);
            ASSERT_NE(fraction, std::string::npos) << where;
            const int32_t start = static_cast<int32_t>(fraction);
            const TSelections byHand = {SelectionWithBoxMarks(text, {start, start + 5})};
            s.ChooseRule(13, mode);
            s.MarkHelp();
            EXPECT_NE(s.Step(top).StepMarks, byHand) << where;
            rig.Records.Kinds.clear();
            rig.Messages.Shown.clear();
            rig.Mark(byHand);
            EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking) << where << ": " << rig.Steps();
            EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + skips}) << where;
            EXPECT_TRUE(rig.Records.Kinds.empty()) << where << ": " << rig.Records.Kinds.front();
            s.CancelMark();
            ASSERT_EQ(s.TopStep(), top) << where;
            rig.Messages.Shown.clear();
            ExpectSolvedToTheAnswer(rig, mode, answer, where);
        }
    }
}

// Rule 5 writes the product of fractions as the products of their
// numerators and of their denominators. On 1{4/8}:1{8/16} joined by ":" to
// itself 8 times the denominator's, 8*24*(12*24)^{7}, is beyond the exact
// arithmetic (the check's solution reduces each fraction first): the input
// help's result could not be checked nor any rule go on from it. The mark
// help passes over the place; marked by hand, confirming it is refused with
// the way on (fewer operands marked, or the numbers made smaller first),
// counted as no error. Two of the operands make small products and are
// taken, as the refusal says; solving to the end goes on to the answer.
TEST(MarkHelpAndCheckAgree, AProductBeyondTheArithmeticIsPassedOverAndRefusedWithTheWayOn)
{
    const std::string part = "1{4/8}:1{8/16}";
    const std::string task = test::Repeated(part, ":" + part, 7);
    const std::string skips = AddedMsg(TAddedMsg::HelpSkipsPlaces);
    for (const int32_t mode : kModes) {
        const std::string where = Where(45, task, mode);
        const test::TRightParamWindowScope windows;
        std::string answer;
        const std::unique_ptr<TSessionRig> started = AfterHelpedSteps(45, task, {}, mode, answer);
        ASSERT_TRUE(started) << where;
        TSessionRig& rig = *started;
        TTaskSession& s = rig.S();
        s.ChooseRule(5, mode);
        s.MarkHelp();
        EXPECT_TRUE(s.Step(0).StepMarks.empty()) << where;
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"help: " + skips}) << where;
        rig.Records.Kinds.clear();
        rig.Messages.Shown.clear();
        const std::string text = s.Step(0).ExpressionText;
        rig.Mark({SelectionWithBoxMarks(text, {0, static_cast<int32_t>(task.size())})});
        EXPECT_EQ(s.CurrentStep().StepState, StepStateMarking) << where << ": " << rig.Steps();
        EXPECT_EQ(rig.Messages.Shown,
                  std::vector<std::string>{"error(3): " + AddedMsg(TAddedMsg::MarkedNumbersTooLarge)})
            << where;
        EXPECT_TRUE(rig.Records.Kinds.empty()) << where << ": " << rig.Records.Kinds.front();
        rig.Messages.Shown.clear();
        rig.Mark({SelectionWithBoxMarks(text, {0, static_cast<int32_t>(part.size())})});
        EXPECT_EQ(s.CurrentStep().StepState, StepStateFirstInput) << where << ": " << rig.Steps();
        EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ": " << rig.Messages.Shown.front();
        s.CancelInput();
        s.CancelMark();
        ASSERT_EQ(s.TopStep(), 0) << where;
        ExpectSolvedToTheAnswer(rig, mode, answer, where);
    }
}

}  // namespace
}  // namespace kolvik
