// Tasks with a factor in double brackets, which a learner's removal of a
// needless plus also leaves: the check accepts them and the solver's answer
// has the task's value, both read with numbers put for the letters.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/Arithmetic.h"
#include "ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

// The text with each letter replaced by its number in brackets, evaluated:
// pure arithmetic, with none of the rules' reading of letters.
std::string ValueAt(const std::string& text, const std::map<char, std::string>& letters)
{
    std::string numbers;
    for (const char c : text) {
        const auto letter = letters.find(c);
        numbers += letter != letters.end() ? "(" + letter->second + ")" : std::string(1, c);
    }
    TSmartArv value = ParseAvaldis(numbers)->Evaluate();
    value.Normalize();
    return std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
}

TEST(NestedBracketFactorTasks, SolvedToTheTasksValue)
{
    const struct {
        int32_t type;
        std::string task;
        TTStrings parameters;
        std::map<char, std::string> letters;  // where the values are compared
    } cases[] = {
        {6, "(4+24)((2y))", {}, {{'y', "5"}}},
        {13, "(4+24)((2y))", {}, {{'y', "-3"}}},
        {13, "-3((x^{2}))(a-(b))", {}, {{'a', "2"}, {'b', "-7"}, {'x', "3"}}},
        {36, "-(-4-24)((-2y^{2}))", {"3"}, {{'y', "3"}}},
        {36, "((-2y))^{3}+((y))(1-y)", {"-2"}, {{'y', "-2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ": " + c.task);
        ASSERT_EQ(TaskOutcome(c.type, c.task, c.parameters), "accepted");
        const std::string answer = SolvedAnswer(c.type, c.task, c.parameters);
        EXPECT_EQ(ValueAt(answer, c.letters), ValueAt(c.task, c.letters)) << answer;
    }
    EXPECT_EQ(SolvedAnswer(6, "(4+24)((2y))"), "56y");
    EXPECT_EQ(SolvedAnswer(36, "-(-4-24)((-2y^{2}))", {"3"}), "-504");
}

}  // namespace
}  // namespace kolvik
