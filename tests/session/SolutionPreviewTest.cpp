#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/ActionLog.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "session/SessionFakes.h"
#include "session/SolutionPreview.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

class SolutionPreview : public ::testing::Test {
protected:
    void SetUp() override { SetDefaultTexts(); }
};

// Every field of the steps that the preview shows or that the student's
// solving to the end keeps.
std::string StepsOf(const TTaskSession& session)
{
    std::string all;
    for (int32_t i = 0; i <= session.TopStep(); ++i) {
        const TSolutionStep& step = session.Step(i);
        all += std::to_string(step.RuleCode) + " " + std::to_string(step.CaptionIndex) + " [" + step.StartSign + "|"
               + step.EndSign + "] \"" + step.ParamText + "\" " + step.InfoText() + " marks";
        for (const TSelection& mark : step.StepMarks)
            all += " " + std::to_string(mark.Start) + "-" + std::to_string(mark.End);
        all += " codes";
        for (const int32_t code : step.StepBoxCodes)
            all += " " + std::to_string(code);
        all += " : " + step.ExpressionText + "\n";
    }
    return all;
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
            EXPECT_EQ(StepsOf(preview.Session()), StepsOf(rig.S())) << c.Expression << " mode " << mode;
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

}  // namespace
}  // namespace kolvik
