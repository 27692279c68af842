// A long type 29 task whose terms the learner moved across in another order
// before exchanging the sides: the rule-choice help, the mark help and the
// step that takes the terms back go on within the work bound of the task's
// check, and a search past the bound (the helps', the choice of a rule's) is
// refused as too long, the session left as it was.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "texts/keeled.h"
#include "session/HelpedStep.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// A task checked and a session on it whose current expression is `state`,
// as the learner's editor hands it in.
struct TExchangeRig {
    TExchangeRig(const std::string& task, const std::string& state)
    {
        TTaskVerdict check = CheckTask(29, task, "");
        EXPECT_TRUE(check.Accepted) << check.Reason;
        Rig = std::make_unique<TSessionRig>(std::move(check.Problem), task, 29);
        Rig->S().SetStepText(0, state);
    }
    std::unique_ptr<TSessionRig> Rig;
};

// x+y+x+y+...<1 with its x's moved across, then its y's, then the sides
// exchanged: 1-x-x-...-y-y-...>0, every moved term a task term on its own
// side with its sign turned. The pairs of terms are many, their writings
// two: the whole walk fits in the bound of one check of the task.
TEST(LongExchangedState, TheHelpsAndTheStepTakingTheTermsBackFitInOneBound)
{
    constexpr int Pairs = 1000;
    std::string task = "x";
    std::string xs = "1";
    std::string ys;
    for (int i = 0; i < Pairs; ++i) {
        task += i == 0 ? "+y" : "+x+y";
        xs += "-x";
        ys += "-y";
    }
    task += "<1";
    const std::string state = xs + ys + ">0";
    TExchangeRig fixture(task, state);
    TSessionRig& rig = *fixture.Rig;
    const TWorkBound bound(TWorkBound::LimitForLength(state.size()));

    rig.S().RuleSelectHelp();
    ASSERT_FALSE(rig.Messages.Shown.empty());
    EXPECT_EQ(rig.Messages.Shown.back(), "help: " + SHOW_HELP_RULE[23]);

    const test::TRightParamWindowScope windows;
    std::string refusal;
    ASSERT_TRUE(test::TakeHelpedStep(rig, 23, InputModeVaba, refusal)) << refusal;
    // Every moved term went back across: the left side holds the task's 1.
    const std::string result = RemoveBoxMarks(rig.S().CurrentStep().ExpressionText);
    EXPECT_EQ(result.substr(0, result.find('>')), "1") << result.substr(0, 80);
    EXPECT_FALSE(bound.Exceeded());
}

// The same state written x+2x+...+Nx<1 at 1-Nx-...-2x-x>0 (each term its
// own writing), with a bound that runs out within a search: what comes
// before it (the parse, the marking) fits and half the search does. The
// rule-choice help, the choice of a rule and the answer (whose final check
// comes first), the mark help and the input help tell the learner the task
// is too long to check; no help is counted, no step is begun, no marks or
// result written.
TEST(LongExchangedState, ASearchPastTheBoundIsRefusedAsTooLong)
{
    constexpr int Terms = 300;
    std::string task = "x";
    for (int k = 2; k <= Terms; ++k)
        task += "+" + std::to_string(k) + "x";
    task += "<1";
    std::string state = "1";
    for (int k = Terms; k >= 2; --k)
        state += "-" + std::to_string(k) + "x";
    state += "-x>0";
    TExchangeRig fixture(task, state);
    TSessionRig& rig = *fixture.Rig;
    const auto unitsOf = [](const auto& work) {
        const TWorkBound counted(uint64_t{1} << 60);
        work();
        return counted.Spent();
    };
    const uint64_t parse = unitsOf([&] { ParseAvaldis(state); });
    const auto halfTheSearch = [&](uint64_t whole) { return parse + (whole - parse) / 2; };

    const uint64_t help = unitsOf([&] { rig.S().RuleSelectHelp(); });
    ASSERT_FALSE(rig.Messages.Shown.empty());
    EXPECT_EQ(rig.Messages.Shown.back(), "help: " + SHOW_HELP_RULE[23]);
    ASSERT_GT(help, parse);
    const std::size_t helps = rig.Records.RuleHelps.size();
    {
        const TWorkBound bound(halfTheSearch(help));
        rig.S().RuleSelectHelp();
        EXPECT_TRUE(bound.Exceeded());
    }
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    EXPECT_EQ(rig.Records.RuleHelps.size(), helps);

    const uint64_t choice = unitsOf([&] {
        rig.S().ChooseRule(23, InputModeVaba);
        rig.S().CancelMark();
    });
    ASSERT_EQ(rig.S().TopStep(), 0);
    {
        const TWorkBound bound(halfTheSearch(choice));
        rig.S().ChooseRule(23, InputModeVaba);
        EXPECT_TRUE(bound.Exceeded());
    }
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    EXPECT_EQ(rig.S().TopStep(), 0);

    // The answer, whose final check comes first: no answer step.
    const uint64_t answer = unitsOf([&] { rig.S().GiveAnswer(); });
    ASSERT_NE(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    ASSERT_EQ(rig.S().TopStep(), 0);
    {
        const TWorkBound bound(halfTheSearch(answer));
        rig.S().GiveAnswer();
        EXPECT_TRUE(bound.Exceeded());
    }
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    EXPECT_EQ(rig.S().TopStep(), 0);

    // The mark help: its places stay unpainted and no help is counted.
    rig.S().ChooseRule(23, InputModeVaba);
    ASSERT_EQ(rig.S().TopStep(), 1);
    const uint64_t marking = unitsOf([&] { rig.S().MarkHelp(); });
    const TSelections helped = rig.S().Step(0).StepMarks;
    ASSERT_FALSE(helped.empty());
    const std::size_t markHelps = rig.Records.MarkHelps.size();
    rig.S().SetStepMarks(0, {});
    {
        const TWorkBound bound(halfTheSearch(marking));
        rig.S().MarkHelp();
        EXPECT_TRUE(bound.Exceeded());
    }
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    EXPECT_TRUE(rig.S().Step(0).StepMarks.empty());
    EXPECT_EQ(rig.Records.MarkHelps.size(), markHelps);

    // The input help, on the marked expression: its result is not written
    // and no help is counted.
    const test::TRightParamWindowScope windows;
    rig.S().SetStepMarks(0, helped);
    rig.S().ConfirmMark();
    ASSERT_EQ(rig.S().CurrentStep().StepState, StepStateFirstInput) << rig.Messages.Shown.back();
    const std::string empty = rig.S().CurrentStep().ExpressionText;
    const uint64_t marked = unitsOf([&] {
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(state);
        SelectParts(*tree, helped);
    });
    const uint64_t input = unitsOf([&] { rig.S().InputHelp(); });
    ASSERT_NE(rig.S().CurrentStep().ExpressionText, empty);
    ASSERT_GT(input, marked);
    const std::size_t inputHelps = rig.Records.FirstInputHelps.size();
    rig.S().SetStepText(1, empty);
    {
        const TWorkBound bound(marked + (input - marked) / 2);
        rig.S().InputHelp();
        EXPECT_TRUE(bound.Exceeded());
    }
    EXPECT_EQ(rig.Messages.Shown.back(), "error(3): " + AddedMsg(TAddedMsg::TaskTooLongLearner));
    EXPECT_EQ(rig.S().CurrentStep().ExpressionText, empty);
    EXPECT_EQ(rig.Records.FirstInputHelps.size(), inputHelps);
}

}  // namespace
}  // namespace kolvik
