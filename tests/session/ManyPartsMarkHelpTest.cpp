// The mark help of a place of thousands of parts (the like terms of a task
// joined to itself into tens of thousands of characters) stays within the
// work bound of the task's check: marking the parts on a copy costs about
// the copy, not the copy once for each part.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// Each side of `relation` written `times` times, a later writing after "+"
// unless it begins with its own sign.
std::string SidesJoined(const std::string& relation, int times)
{
    const std::size_t sign = relation.find_first_of("=<>");
    const std::size_t right = relation.find_first_not_of("=<>", sign);
    const auto joined = [times](const std::string& side) {
        return test::Repeated(side, (side.front() == '-' ? "" : "+") + side, times - 1);
    };
    return joined(relation.substr(0, sign)) + relation.substr(sign, right - sign) + joined(relation.substr(right));
}

TEST(ManyPartsMarkHelp, AThousandsPartPlaceIsOfferedWithinTheBound)
{
    const struct {
        int32_t Type;
        std::string Task;
        std::string Parameters;
    } cases[] = {
        {11, SidesJoined("-6v+3=6-6v", 5000), ""},
        {7, SidesJoined("-a-0,9-1,2=13+2,0a", 2500), ""},
        {32, SidesJoined("5w+2+4w>9w+5", 3571), ""},
        {57, SidesJoined("-7t+tw=-2-6w", 3571), "?w?"},
        {60, test::Repeated("7y-4+2y+10ay-2a-10ay-2y", "+7y-4+2y+10ay-2a-10ay-2y", 1999), ""},
    };
    for (const auto& c : cases) {
        const std::string where = "type " + std::to_string(c.Type) + ", " + std::to_string(c.Task.size())
                                  + " characters";
        TTaskVerdict check = CheckTask(c.Type, c.Task, c.Parameters);
        ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
        const int32_t rule = check.Problem->NextRule(*ParseAvaldis(c.Task));
        TSessionRig rig(std::move(check.Problem), c.Task, c.Type, c.Parameters);
        rig.S().ChooseRule(rule, InputModeVaba);
        ASSERT_EQ(rig.S().TopStep(), 1) << where;
        rig.S().MarkHelp();
        EXPECT_TRUE(rig.Messages.Shown.empty()) << where << ", rule " << rule << ": " << rig.Messages.Shown.back();
        EXPECT_FALSE(rig.S().Step(0).StepMarks.empty()) << where << ", rule " << rule;
    }
}

}  // namespace
}  // namespace kolvik
