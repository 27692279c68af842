// A result refused after its box dropped a key typed since the last
// confirmation is not what the learner typed: the refusal names the keys,
// what the box holds and what it takes, the box shown, and counts no error.
// A confirmation without a dropped key counts the error as before; a right
// result is taken whatever was dropped.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "problems/TaskCheck.h"
#include "session/SessionFakes.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// Type 17's fraction sum, rule 6 in input mode 0: the one box (code 15)
// takes digits, signs and fractions, no comma.
std::unique_ptr<TProblem> SumProblem()
{
    TTaskVerdict check = CheckTask(17, "{7/5}+{3/5}", "");
    EXPECT_TRUE(check.Accepted) << check.Reason;
    return std::move(check.Problem);
}

struct TSumRig {
    TSessionRig Rig{SumProblem(), "{7/5}+{3/5}", 17};
    TSumRig()
    {
        Rig.S().ChooseRule(6, InputModeVaba);
        Rig.Mark({{0, 11}});
    }
    bool Type(const std::string& typed, const TDroppedKeys& dropped)
    {
        TTaskSession& s = Rig.S();
        s.SetStepText(s.TopStep(), TSessionRig::Filled(s.CurrentStep().ExpressionText, {typed}));
        return s.ConfirmInput(dropped);
    }
};

TEST(DroppedKeyRefusal, TheRefusalNamesTheKeyAndCountsNoError)
{
    const std::string takes = ". Siia saab kirjutada ainult numbreid, märke + ja - ning murde (klahviga \\)";
    const std::string comma = "Kast ei võtnud märki „,“, mille kirjutasid, ja kastis on „20“. Viga ei loeta" + takes;
    const struct {
        const char* What;
        TDroppedKeys Dropped;
        std::string Message;
    } cases[] = {
        {"2,0 typed", {{0, 15, U','}}, "error(3): " + comma},
        {"the same key twice", {{0, 15, U','}, {0, 15, U','}}, "error(3): " + comma},
        // Several keys of one box are one text, each key named once.
        {"a point and a blank", {{0, 15, U'.'}, {0, 15, U' '}, {0, 15, U'.'}},
         "error(3): Kast ei võtnud märke „.“ ja tühikut, mis kirjutasid, ja kastis on „20“. Viga ei loeta" + takes},
        {"three keys", {{0, 15, U','}, {0, 15, U'x'}, {0, 15, U'\t'}, {0, 15, U'.'}},
         "error(3): Kast ei võtnud märke „,“, „x“ ja „.“, mis kirjutasid, ja kastis on „20“. Viga ei loeta" + takes},
        // Keys of another box are that box's own text, after the first's.
        {"keys of two boxes", {{0, 15, U','}, {1, 7, U'x'}, {0, 15, U'.'}},
         "error(3): Kast ei võtnud märke „,“ ja „.“, mis kirjutasid, ja kastis on „20“. Viga ei loeta" + takes +
             " Kast ei võtnud märki „x“, mille kirjutasid, ja kastis on „“. Viga ei loeta. Siia saab kirjutada "
             "ainult numbreid"},
    };
    for (const auto& c : cases) {
        TSumRig sum;
        TSessionRig& rig = sum.Rig;
        ASSERT_EQ(rig.S().CurrentStep().StepState, StepStateFirstInput) << c.What << ": " << rig.Steps();
        EXPECT_FALSE(sum.Type("20", c.Dropped)) << c.What;
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{c.Message}) << c.What;
        EXPECT_EQ(rig.Views.ErrorPlaces, std::vector<std::string>{"step 1 box 0 span -1--1"}) << c.What;
        EXPECT_TRUE(rig.Records.Errors().empty()) << c.What << ": " << rig.Records.Errors().front();
        EXPECT_EQ(rig.S().CurrentStep().StepState, StepStateFirstInput) << c.What;

        // Confirmed again with no key dropped since: the error counts.
        rig.Messages.Shown.clear();
        EXPECT_FALSE(sum.Type("20", {})) << c.What;
        EXPECT_EQ(rig.Messages.Shown, std::vector<std::string>{"error(3): Viga arvutamisel"}) << c.What;
        EXPECT_EQ(rig.Records.Errors(), std::vector<std::string>{"error 5"}) << c.What;
    }
}

// A right result is taken whatever the box dropped on the way.
TEST(DroppedKeyRefusal, ARightResultIsTaken)
{
    TSumRig sum;
    EXPECT_TRUE(sum.Type("2", {{0, 15, U','}}));
    EXPECT_EQ(sum.Rig.S().CurrentStep().StepState, StepStateFinished);
    EXPECT_TRUE(sum.Rig.Messages.Shown.empty()) << sum.Rig.Messages.Shown.front();
    EXPECT_TRUE(sum.Rig.Records.Errors().empty());
}

}  // namespace
}  // namespace kolvik
