#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/RepeatedTasks.h"
#include "files/ActionLog.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/GeneratedWalkTask.h"
#include "session/SessionFakes.h"
#include "session/SolutionPreview.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

class SolutionPreview : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultTexts(); }
};

// Every field of the steps that the preview shows or that the student's
// solving to the end keeps, each step under its caption.
std::string StepsOf(const TTaskSession& session, const std::vector<std::string>& captions)
{
    std::string all;
    for (int32_t i = 0; i <= session.TopStep(); ++i) {
        const TSolutionStep& step = session.Step(i);
        const std::size_t index = static_cast<std::size_t>(i);
        all += std::to_string(step.RuleCode) + " " + std::to_string(step.CaptionIndex) + " [" + step.StartSign + "|"
               + step.EndSign + "] \"" + step.ParamText + "\" "
               + (index < captions.size() ? captions[index] : std::string("(no caption)")) + " marks";
        for (const TSelection& mark : step.StepMarks)
            all += " " + std::to_string(mark.Start) + "-" + std::to_string(mark.End);
        all += " codes";
        for (const int32_t code : step.StepBoxCodes)
            all += " " + std::to_string(code);
        all += " : " + step.ExpressionText + "\n";
    }
    return all;
}

// The session's steps under the captions its views show.
std::string StepsOf(const TTaskSession& session)
{
    std::vector<std::string> captions;
    for (int32_t i = 0; i <= session.TopStep(); ++i)
        captions.push_back(session.Step(i).InfoText());
    return StepsOf(session, captions);
}

// The preview's steps under their captions, read after its session has
// become inactive.
std::string StepsOf(const TSolutionPreview& preview)
{
    return StepsOf(preview.Session());
}

TTaskRecord Record(int32_t type, const std::string& expression, const std::string& parameters)
{
    TTaskRecord record;
    record.ProblemType = type;
    record.TaskText = "Lahenda";
    record.InitialExpression = expression;
    record.SetParameterText(parameters);
    return record;
}

// The preview holds the steps a task solved to the end in the session
// holds, in each input mode; it is left unsolved and inactive, the task's
// activation logged once, first, and nothing shown meanwhile.
TEST_F(SolutionPreview, HoldsTheStepsOfSolvingToTheEnd)
{
    struct TCase {
        int32_t Type;
        std::string Expression;
        std::string Parameters;
    };
    const std::vector<TCase> cases = {{11, "3(x+2)-5(2x-1)+{x/4}=7", ""},
                                      {5, "2x+3y-x+4y", ""},
                                      {36, "a^{2}+3a", "a=?2?"},
                                      {6, "2(x+1)-(3x-4)", ""}};
    for (const TCase& c : cases) {
        for (const int32_t mode : {0, 1, 2}) {
            test::TSessionRig rig(CreateProblemByType(c.Type, ParseAvaldis(c.Expression), BoxContentsOrWhole(c.Parameters)),
                                  c.Expression, c.Type, c.Parameters);
            rig.S().SolveToEnd(mode);
            ASSERT_TRUE(rig.S().Solved()) << c.Expression;
            const TSolutionPreview preview(Record(c.Type, c.Expression, c.Parameters),
                                           CreateProblemByType(c.Type, ParseAvaldis(c.Expression),
                                                               BoxContentsOrWhole(c.Parameters)),
                                           mode);
            EXPECT_EQ(StepsOf(preview), StepsOf(rig.S())) << c.Expression << " mode " << mode;
            EXPECT_GT(preview.Session().TopStep(), 0);
            EXPECT_FALSE(preview.Session().Solved());
            EXPECT_FALSE(preview.Session().IsActive());
            ASSERT_FALSE(preview.LogBlocks().empty());
            EXPECT_EQ(preview.LogBlocks().front(), ActivateTaskLogText(c.Expression));
            EXPECT_EQ(std::count(preview.LogBlocks().begin(), preview.LogBlocks().end(),
                                 ActivateTaskLogText(c.Expression)),
                      1);
            EXPECT_TRUE(preview.Fault().empty());
            // What the solving showed in the session is kept, alike.
            std::vector<std::string> kept;
            for (const TSolutionPreview::TMessage& message : preview.Messages())
                kept.push_back(message.Help ? "help: " + message.Text
                                            : "error(" + std::to_string(message.WaitSeconds) + "): " + message.Text);
            EXPECT_EQ(kept, rig.Messages.Shown);
        }
    }
}

// A solution that ends on an expression its type does not accept keeps the
// steps made and the type's message, to be shown by whoever shows the
// preview; nobody is asked anything.
TEST_F(SolutionPreview, KeepsTheMessageOfAnUnfinishedSolution)
{
    TProblemDescriptor stuck;
    stuck.Type = 5;
    stuck.ClassName = "TStuckProblem";
    stuck.CheckFinal = [](const TProblem&, TAvaldis&) { throw EProblemException(1); };
    stuck.Strategy = [](const TProblem&, TAvaldis&) { return -1; };
    // Not validated: its check would refuse it.
    auto problem = std::make_unique<TProblem>(stuck, ParseAvaldis("2x+3x"), TTStrings{});
    const TSolutionPreview preview(Record(5, "2x+3x", ""), std::move(problem), 0);
    EXPECT_EQ(preview.Session().TopStep(), 0);
    ASSERT_EQ(preview.Messages().size(), std::size_t(1));
    EXPECT_FALSE(preview.Messages()[0].Help);
    EXPECT_EQ(preview.Messages()[0].Text, GetProblemMessage(5, 1));
    EXPECT_EQ(preview.Messages()[0].WaitSeconds, 3);
}

// The teacher's preview of a task that takes about a thousand passes in
// input mode 2 (quotients of a polynomial and a monomial joined by "+")
// ends with the answer the check reached, as the learner's solving does.
TEST_F(SolutionPreview, EndsALongTaskOfManyPassesWithItsAnswer)
{
    for (const int parts : {100, 120}) {
        const std::string task = test::PolynomialQuotients(parts);
        TTaskVerdict check = CheckTask(14, task, "");
        ASSERT_TRUE(check.Accepted) << check.Reason;
        const std::string answer = check.Problem->CheckedAnswerText();
        const TSolutionPreview preview(Record(14, task, ""), std::move(check.Problem), 2);
        const TTaskSession& session = preview.Session();
        EXPECT_GT(session.TopStep(), 8 * parts);
        EXPECT_EQ(session.Step(session.TopStep()).CaptionIndex, AnswerCaptionIndex) << parts;
        EXPECT_EQ(session.Step(session.TopStep()).ExpressionText, answer) << parts;
        EXPECT_TRUE(preview.Messages().empty()) << parts;
        EXPECT_TRUE(preview.Fault().empty()) << parts;
    }
}

// A solving past the work one action may spend: the preview keeps the steps
// it made and tells the teacher what the learner meets there.
TEST_F(SolutionPreview, TellsTheTeacherWhenTheSolvingPassesTheActionsWork)
{
    TProblemDescriptor growing;
    growing.Type = 5;
    growing.ClassName = "TGrowingProblem";
    growing.AllowedRules = [] { return TIntegers{27}; };
    growing.CheckFinal = [](const TProblem&, TAvaldis&) { throw EProblemException(3); };
    // Rule 27 adds terms to both sides, so that every text is new; each
    // search spends a quarter of the guard's work in the preview's input
    // mode 2, so that the guard ends it soon.
    growing.Strategy = [](const TProblem&, TAvaldis& expression) {
        TWorkBound::Charge(SolveToEndWorkGuard(expression.GetText().size(), InputModeOsaline) / 4);
        return 27;
    };
    // Not validated: its check would refuse it.
    auto problem = std::make_unique<TProblem>(growing, ParseAvaldis("x+1=2"), TTStrings{});
    const TSolutionPreview preview(Record(5, "x+1=2", ""), std::move(problem), 2);
    EXPECT_EQ(preview.Session().TopStep(), 3);
    const std::string text = AddedMsg(TAddedMsg::SolvingTooLongTeacher);
    ASSERT_EQ(preview.Messages().size(), std::size_t(1));
    EXPECT_FALSE(preview.Messages()[0].Help);
    EXPECT_EQ(preview.Messages()[0].Text, text);
    EXPECT_EQ(preview.Messages()[0].WaitSeconds, 3);
    EXPECT_EQ(preview.LogBlocks().back().rfind("******************************\r\nLahendamine lõpuni peatus: " + text, 0),
              0U)
        << preview.LogBlocks().back();
    EXPECT_TRUE(preview.Fault().empty());
}

// A generated task of every level of every type, solved to the end in each
// input mode by the learner's session and by the preview: the preview holds
// the same steps under the same captions, step by step, also where a caption
// names the step's parameter (the common denominator of adding fractions or
// of bringing them to one denominator), of which the preview's inactive steps
// hold only the text form.
class PreviewOfGeneratedTasks : public testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { SetDefaultTexts(); }
};

TEST_P(PreviewOfGeneratedTasks, HasTheStepsAndCaptionsOfTheSessionsSolvingToTheEnd)
{
    const int32_t type = GetParam();
    int named = 0;  // captions that name a parameter, over every task and mode
    for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
        int tasks = 0;
        for (uint32_t seed = 0; seed < 3; ++seed) {
            const test::TGeneratedTask task = test::GenerateFromState(
                type, level, static_cast<uint32_t>(type) * 7919u + static_cast<uint32_t>(level) * 101u + seed);
            if (!task.Problem)
                continue;
            ++tasks;
            const std::string expression = task.Expression();
            const std::string parameters = task.Parameters();
            const auto problem = [&] {
                return CreateProblemByType(type, ParseAvaldis(expression), task.Problem->Parameters);
            };
            for (const int32_t mode : {0, 1, 2}) {
                const std::string where = "type " + std::to_string(type) + ", level index " + std::to_string(level)
                                          + ", mode " + std::to_string(mode) + ", task \"" + task.Text + "\"";
                test::TSessionRig rig(problem(), expression, type, parameters);
                rig.S().SolveToEnd(mode);
                const TSolutionPreview preview(Record(type, expression, parameters), problem(), mode);
                ASSERT_EQ(preview.Session().TopStep(), rig.S().TopStep()) << where;
                for (int32_t i = 1; i <= rig.S().TopStep(); ++i) {
                    EXPECT_EQ(preview.Session().Step(i).InfoText(), rig.S().Step(i).InfoText())
                        << where << ", step " << i;
                    const int32_t caption = rig.S().Step(i).CaptionIndex;
                    named += caption == 45 || caption == 57 ? 1 : 0;
                }
                EXPECT_EQ(StepsOf(preview), StepsOf(rig.S())) << where;
            }
        }
        if (tasks == 0)
            ADD_FAILURE() << "type " << type << ", level index " << level << ": no task generated";
    }
    std::cout << "type " << type << ": " << named << " captions naming a parameter\n";
}

INSTANTIATE_TEST_SUITE_P(GeneratedTypes, PreviewOfGeneratedTasks, testing::ValuesIn(test::GeneratedTypes()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kolvik
