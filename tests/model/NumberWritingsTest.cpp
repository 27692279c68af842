// A number as a learner writes it in a box: as the parser reads it, written
// plain, as a whole number's digits, and the kinds of notation taken away.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "model/NumberWritings.h"

namespace kolvik {
namespace {

TEST(NumberWritings, NumbersAsTheParserReadsThem)
{
    const std::pair<std::string, std::string> cases[] = {
        {"+-9", "-9"},     {"--9", "+9"},           {"x-+-2", "x+2"},       {"02", "2"},
        {"-007,5", "-7,5"}, {"00,5", "0,5"},        {"0", "0"},             {"10,05", "10,05"},
        {"x^{-2}", "x^{-2}"}, {"2{05/10}", "2{5/10}"}, {"3-0,04", "3-0,04"},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(ReadableNumbers(text), read) << text;
}

TEST(NumberWritings, ANumberWrittenPlain)
{
    struct TCase {
        std::string Content;
        std::optional<std::string> Plain;
    };
    const TCase cases[] = {
        {"7", "7"},                    // plain already
        {"-1,25", "-1,25"},
        {"2{1/3}", "2{1/3}"},
        {"{4/6}", "{4/6}"},            // a fraction stays a fraction, whole or not
        {"{14/2}", "{14/2}"},
        {"{04/4}", "{4/4}"},           // leading zeros, a decimal's zeros, spaces
        {"2{0006/29}", "2{6/29}"},
        {"2,50", "2,5"},
        {"2,0", "2"},
        {"(+02,00)", "2"},
        {" - 3 ", "-3"},
        {"2,0{1/2}", std::nullopt},
        {"-{-23/4}", "{23/4}"},        // the signs of the fraction's parts
        {"{-1/2}", "-{1/2}"},
        {"(2)", "2"},                  // brackets
        {"-(1,25)", "-1,25"},
        {"-({1/2})", "-{1/2}"},
        {"((-7))", "-7"},
        {"+-7", "-7"},                 // a run of signs
        {"--7", "7"},
        {"+(7)", "+7"},                // a "+" before a number that is not negative stays
        {"+7", "+7"},
        {"-(0)", "0"},                 // zero has no sign
        {"*(3)", "*3"},                // the operation sign before the value stays
        {":(-2)", ":-2"},
        {"1{2/-3}", std::nullopt},     // a sign inside a mixed number
        {"3+4", std::nullopt},         // a computation
        {"2x", std::nullopt},          // a letter
        {"(2", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PlainNumberWriting(c.Content), c.Plain) << c.Content;
}

// Each number of a content written plain, around letters, powers and
// operations too; one number as PlainNumberWriting writes it.
TEST(NumberWritings, NumbersWrittenPlain)
{
    const std::pair<std::string, std::string> cases[] = {
        {"-08b^{15}", "-8b^{15}"},  {"0512b^{15}", "512b^{15}"}, {"+-8,0b^{015}", "-8b^{15}"},
        {"--2,50x^{02}", "2,5x^{2}"}, {"+3a", "+3a"},            {"*-02a", "*-2a"},
        {" 2 x", "2x"},             {"(08)b", "(8)b"},           {"x^{--2}", "x^{+2}"},
        {"(+02,00)", "2"},          {"b", "b"},                  {"", ""},
    };
    for (const auto& [content, plain] : cases)
        EXPECT_EQ(NumbersWrittenPlain(content), plain) << content;
}

TEST(NumberWritings, WholeNumberDigits)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"8", "8"},       {"08", "8"},          {"+-8", "-8"},   {"-(-8)", "8"},  {"(+8)", "8"},
        {"8,0", "8"},     {"{16/2}", "8"},      {"-{-8/1}", "8"}, {"1{2/2}", "2"}, {"-00", "0"},
        {"{1/2}", std::nullopt}, {"0,50", std::nullopt}, {"2x", std::nullopt}, {"*3", std::nullopt},
        {"3+5", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [content, digits] : cases)
        EXPECT_EQ(WholeNumberDigits(content), digits) << content;
}

TEST(NumberWritings, NotationTakenAway)
{
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        // text, without leading zeros, without decimal zeros, without a needless "+"
        {"02+0,50", "2+0,50", "02+0,5", "02+0,50"},
        {"+3-x", "+3-x", "+3-x", "3-x"},
        {"{+11/+12}", "{+11/+12}", "{+11/+12}", "{11/12}"},
        {"x^{+2,0}", "x^{+2,0}", "x^{+2}", "x^{2,0}"},
        {"a=+-1", "a=+-1", "a=+-1", "a=+-1"},  // a sign run is no needless "+"
        {"64{+@2}", "64{+@2}", "64{+@2}", "64{+@2}"},  // an order number's sign is an operation's
    };
    for (const auto& [text, zeros, decimals, plus] : cases) {
        EXPECT_EQ(WithoutLeadingZeros(text), zeros) << text;
        EXPECT_EQ(WithoutDecimalZeros(text), decimals) << text;
        EXPECT_EQ(WithoutNeedlessPlus(text), plus) << text;
    }
    const std::pair<std::string, std::string> brackets[] = {
        {"(7)+x", "7+x"}, {"2*(-3)", "2*(-3)"}, {"(x)^{2}", "(x)^{2}"}, {"-(3a)", "-3a"}, {"(x+1)", "(x+1)"},
        // After a digit a fraction would be a mixed number's part.
        {"-9({0/2})", "-9({0/2})"}, {"x({1/2})", "x{1/2}"}, {"9*({1/2})", "9*{1/2}"},
    };
    for (const auto& [text, written] : brackets)
        EXPECT_EQ(WithoutLoneValueBrackets(text), written) << text;
    EXPECT_EQ(OperationSign("*-3"), "*");
    EXPECT_EQ(OperationSign("-3"), "");
    EXPECT_EQ(ValueInBrackets("*-3"), "*(-3)");
    EXPECT_EQ(ValueInBrackets("-3"), "(-3)");
    EXPECT_EQ(ValueInBrackets(":"), ":");
}

// A decimal written from its comma takes the zero before it where nothing
// before the comma is a number's or a factor's own; a decimal whose zeros at
// its end take it past the arithmetic's digits is written without them; a
// number whose digits the exact arithmetic cannot hold is told from one it
// can.
TEST(NumberWritings, ACommaFirstAndDigitsBeyondTheArithmetic)
{
    const std::pair<std::string, std::string> commas[] = {
        {",5", "0,5"},          {"-,5", "-0,5"},   {"+,5", "+0,5"},     {"y=-,25", "y=-0,25"},
        {"(,5)*{,5/2}", "(0,5)*{0,5/2}"},          {"2,5", "2,5"},      {"x,5", "x,5"},
        {"(x),5", "(x),5"},     {"2,,5", "2,,5"},  {",", ","},          {",x", ",x"},
    };
    for (const auto& [text, written] : commas)
        EXPECT_EQ(DecimalsWithWholeZero(text), written) << text;
    const std::string zeros20(20, '0');
    const std::pair<std::string, std::string> zeros[] = {
        {"0,5" + std::string(17, '0'), "0,5" + std::string(17, '0')},  // held as it is
        {"0,5" + std::string(18, '0'), "0,5"},
        {"x=-2," + zeros20 + "+1", "x=-2+1"},
        {"2.5" + zeros20, "2.5"},  // the text's own separator
        {"0," + zeros20, "0"},
        {"{3," + zeros20 + "1/2}", "{3," + zeros20 + "1/2}"},  // beyond in its digits: as it is
        {std::string(20, '2'), std::string(20, '2')},
        // A whole number's zeros at its end are its digits, not a decimal's.
        {"5" + std::string(21, '0') + "x", "5" + std::string(21, '0') + "x"},
    };
    for (const auto& [text, written] : zeros)
        EXPECT_EQ(DecimalsWithinArithmetic(text), written) << text;
    const std::pair<std::string, bool> numbers[] = {
        {"2," + std::string(18, '0'), false},  {"-2," + std::string(19, '0'), false},
        {"-2," + std::string(18, '0') + "1", true},
        {std::string(200, '0') + "2", false},  {"x+" + std::string(22, '2') + "y", true},
        {"9223372036854775807", false},        {"9223372036854775808", true},
        {"{1/2}+0,5", false},                   {"5" + std::string(21, '0') + "x", true},
    };
    for (const auto& [text, beyond] : numbers)
        EXPECT_EQ(HoldsNumberBeyondArithmetic(text), beyond) << text;
}
}  // namespace
}  // namespace kolvik
