// An answer out of its type's form (problems/AnswerForm.h) is no answer:
// "Annan vastuse" refuses it with the text of what to write, and the
// rule-choice help and solving to the end agree, naming the strategy's rule
// where it has one and saying the same text where it has none, never that
// the task is solved.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// The answer, the rule-choice help and solving to the end at the state,
// each from a session of its own.
struct TStateSaid {
    std::string Answer;
    std::string Help;
    std::string Solving;
    bool SolvedBySolving = false;
};

TStateSaid SaidAt(int32_t type, const std::string& task, const std::string& state)
{
    TStateSaid said;
    for (int what = 0; what < 3; ++what) {
        TTaskVerdict check = CheckTask(type, task, "");
        if (!check.Accepted)
            return {"task refused: " + check.Reason, {}, {}};
        TSessionRig rig(std::move(check.Problem), task, type);
        const test::TRightParamWindowScope windows;
        TTaskSession& s = rig.S();
        s.SetStepText(0, state);
        if (what == 0)
            s.GiveAnswer();
        else if (what == 1)
            s.RuleSelectHelp();
        else
            s.SolveToEnd(InputModeVaba);
        std::string& text = what == 0 ? said.Answer : what == 1 ? said.Help : said.Solving;
        for (const std::string& shown : rig.Messages.Shown)
            text += (text.empty() ? "" : " / ") + shown;
        if (what == 0) {
            EXPECT_FALSE(s.Solved()) << state;
        } else if (what == 2) {
            said.SolvedBySolving = s.Solved();
        }
    }
    return said;
}

// A state out of the type's answer form, and the code that refuses it.
struct TFormState {
    int32_t Type;
    std::string Task;
    std::string State;
    int32_t Code;
};

TEST(AnswerOutOfForm, IsNoAnswerAndNotSolved)
{
    const auto error = [](int32_t type, int32_t code) { return "error(3): " + GetProblemMessage(type, code); };
    const auto help = [](int32_t type, int32_t code) { return "help: " + GetProblemMessage(type, code); };
    const TFormState states[] = {
        {10, "5a=3", "-a*5=3", ProductSignCode},
        {5, "2y^{2}-5y^{2}-9y^{2}+4s", "-12*y^{2}+4s", ProductSignCode},
        {17, "{7/10}+{13/10}", "2,0", DecimalZerosCode},
        {10, "4y=-5", "y=-1,250", DecimalZerosCode},
        {10, "-10t=7", "(10t)=-7", NeedlessBracketCode},
        {4, "-1,4-0,1-1,1b=-1,0-0,5b", "-0,6b=-{-1/2}", FractionSignCode},
        {10, "13t=45", "13t=39+6", LetterAloneCode},  // the letter not alone on its side
        // An operation of numbers no rule of the type does.
        {17, "{2/14}+{4/14}+{8/14}", "{3/7}+{2*2/7}", ProductLeftCode},
        {26, "{9/24}+{2/8}", "{3/2*2*2}+{1/4}", ProductLeftCode},
        {19, "{128/16}", "2*2*2", ProductLeftCode},
        {19, "{128/16}", "{2*2*2/1}", ProductLeftCode},
        {19, "{128/16}", "2^{3}", PowerLeftCode},
    };
    for (const auto& c : states) {
        const TStateSaid said = SaidAt(c.Type, c.Task, c.State);
        EXPECT_EQ(said.Answer, error(c.Type, c.Code)) << c.State;
        EXPECT_EQ(said.Help, help(c.Type, c.Code)) << c.State;
        EXPECT_EQ(said.Solving, error(c.Type, c.Code)) << c.State;
        EXPECT_FALSE(said.SolvedBySolving) << c.State;
    }
}

// Where only the form refuses, the type's own work is done: no equation
// rule's step goes on (types 3 and 29 moved a term of the exchanged sides
// and back, type 30 multiplied both sides again, types 7, 8 and 33 named a
// rule that found no place), nor a step that mends no writing (type 10 made
// the mixed number a fraction and back); the help and solving to the end
// say what to write.
TEST(AnswerOutOfForm, OnlyAStepThatMendsTheWritingGoesOn)
{
    const TFormState states[] = {
        {3, "-9a+10a+5a=15+5a", "15+5*a=-9a+10a+5a", ProductSignCode},
        {29, "5>-5+2z", "(-5+2z)<5", NeedlessBracketCode},
        {30, "{x/2}<2;2", "x<4,0", DecimalZerosCode},
        {7, "2x+3=x-1", "2*x-x=-1-3", ProductSignCode},
        {8, "{x/2}+{1/3}=2", "3*x+2=12", ProductSignCode},
        {10, "7a=9", "(a)=1{2/7}", NeedlessBracketCode},
    };
    for (const auto& c : states) {
        const std::string task = c.Task.substr(0, c.Task.find(';'));
        const std::string parameters = c.Task.find(';') == std::string::npos ? "" : c.Task.substr(c.Task.find(';') + 1);
        TTaskVerdict check = CheckTask(c.Type, task, parameters);
        ASSERT_TRUE(check.Accepted) << check.Reason;
        std::unique_ptr<TAvaldis> state = ParseAvaldis(c.State);
        EXPECT_EQ(check.Problem->NextRule(*state), -1) << c.State;
        TSessionRig rig(std::move(check.Problem), task, c.Type, parameters);
        TTaskSession& s = rig.S();
        s.SetStepText(0, c.State);
        s.RuleSelectHelp();
        s.SolveToEnd(InputModeVaba);
        const std::string said = GetProblemMessage(c.Type, c.Code);
        EXPECT_EQ(rig.Messages.Shown, (std::vector<std::string>{"help: " + said, "error(3): " + said})) << c.State;
        EXPECT_EQ(rig.Steps(), c.State);
    }
}

// Type 10 -1{1/10}w=5, rule 20, then rule 33 with the sides typed -w*11
// and 50 (the check's answer is w=-4{6/11}): the typed side is written as
// the rule writes it, -11w. A step written -w*11=50 (as a solution file
// may hold it), where the help once said "Ülesanne on juba lahendatud -
// anna vastus!" and the answer "Tubli!", is no answer.
TEST(AnswerOutOfForm, ALetterTimesANumberIsNotSolved)
{
    const std::string task = "-1{1/10}w=5";
    TTaskVerdict check = CheckTask(10, task, "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TSessionRig rig(std::move(check.Problem), task, 10);
    const test::TRightParamWindowScope windows;
    TTaskSession& s = rig.S();
    std::string refusal;
    ASSERT_TRUE(test::TakeHelpedStep(rig, 20, InputModeVaba, refusal)) << refusal;
    s.ChooseRule(33, InputModeVaba);
    s.MarkHelp();
    s.ConfirmMark();
    s.InputHelp();  // the multiplier's working
    ASSERT_TRUE(s.ConfirmInput()) << rig.Steps();
    ASSERT_TRUE(rig.Type({"-w*11", "50"})) << rig.Steps();
    ASSERT_EQ(s.CurrentStep().ExpressionText, "?-11w?=?50?");
    s.SetStepText(s.TopStep(), "?-w*11?=?50?");
    const std::string said = GetProblemMessage(10, ProductSignCode);
    rig.Messages.Shown.clear();
    s.RuleSelectHelp();
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"help: " + said});
    rig.Messages.Shown.clear();
    s.GiveAnswer();
    EXPECT_FALSE(s.Solved());
    EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): " + said});
    // A rule may still be chosen there: the task is not solved.
    rig.Messages.Shown.clear();
    s.ChooseRule(33, InputModeVaba);
    EXPECT_EQ(s.CurrentStep().RuleCode, 33);
    EXPECT_TRUE(rig.Messages.Shown.empty()) << rig.Messages.Shown.front();
}

}  // namespace
}  // namespace kolvik
