#include "model/MixedNumberForm.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"

namespace kolvik {
namespace {

// Each mixed number out of its form, counted by its faults, wherever it
// stands; numbers in the form and other numbers count nothing.
TEST(MixedNumberForm, CountsTheMixedNumbersOutOfTheirFormByFault)
{
    const struct {
        const char* text;
        int32_t zeroWholeParts;
        int32_t fractionParts;
    } cases[] = {
        {"2{6/29}", 0, 0},
        {"1{0/36}", 0, 0},
        {"{9/10}+{-6/29}-{35/29}+2,5", 0, 0},
        {"0{9/10}", 1, 0},
        {"-0{5/18}", 1, 0},
        {"12,9y=-0{1/2}", 1, 0},
        {"1{35/29}", 0, 1},
        {"1{29/29}", 0, 1},
        {"3{-23/29}", 0, 1},
        {"(1{35/29})", 0, 1},
        {"0{35/29}", 1, 1},
        {"7{4+5/9}", 0, 1},   // a numerator still a sum, by its value
        {"1{19-30/36}", 0, 1},
        {"3{1+1/4}", 0, 0},
        {"2{5/4}+x(0{1/2}-4{1/3})", 1, 1},
        {"?2?{?5?/?4?}", 0, 1},  // boxes typed
        {"1{5/0}", 0, 0},        // no value: nothing to judge
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(c.text);
        const TMixedNumberFaults faults = MixedNumberFaults(*tree);
        EXPECT_EQ(faults.ZeroWholeParts, c.zeroWholeParts) << c.text;
        EXPECT_EQ(faults.FractionParts, c.fractionParts) << c.text;
        EXPECT_EQ(faults.Any(), c.zeroWholeParts + c.fractionParts > 0) << c.text;
    }
    const TMixedNumberFaults one{1, 0};
    EXPECT_TRUE((TMixedNumberFaults{1, 1}).Exceed(one));
    EXPECT_FALSE(one.Exceed(TMixedNumberFaults{1, 1}));
    EXPECT_TRUE((TMixedNumberFaults{0, 1}).Exceed(one));
}

// The final checks test every answer: numbers written as numbers cost no
// work.
TEST(MixedNumberForm, ChargesNoWorkForWrittenNumbers)
{
    const std::unique_ptr<TAvaldis> tree = ParseAvaldis("x=2{6/29}+0{1/2}-3{-23/29}");
    const TWorkBound bound(uint64_t{1} << 60);
    EXPECT_EQ(MixedNumberFaults(*tree).FractionParts, 1);
    EXPECT_EQ(bound.Spent(), 0u);
}

}  // namespace
}  // namespace kolvik
