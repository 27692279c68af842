#include "model/AnswerWriting.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"

namespace kolvik {
namespace {

// Each writing no answer takes, counted by kind wherever it stands; the
// writings every answer may have count nothing.
TEST(AnswerWriting, CountsTheWritingsNoAnswerTakesByKind)
{
    const struct {
        const char* text;
        int32_t productSigns;
        int32_t decimalZeros;
        int32_t needlessBrackets;
        int32_t fractionSigns;
    } cases[] = {
        // In the form.
        {"-11w=50", 0, 0, 0, 0},
        {"-12y^{2}+4s", 0, 0, 0, 0},
        {"3*4+2*{1/3}-(2x-1)(x+3)", 0, 0, 0, 0},  // between two numbers: the type's matter
        {"y=-1,25+0,5-10", 0, 0, 0, 0},
        {"-(-3b)+(-7)*2", 0, 0, 0, 0},              // a signed term needs its bracket
        {"({1/2})^{2}-(2{1/3})^{3}", 0, 0, 0, 0},  // so does a fraction as a power's base
        {"2(3)+2(3)^{2}", 0, 0, 0, 0},              // and a number after digits
        {"v=-{-2w+5/3}-{1/2}", 0, 0, 0, 0},        // a sum in the numerator
        {"{x/2}*y", 0, 0, 0, 0},
        // A "*" between a number and a letter, either way round, or between letters.
        {"-w*11=50", 1, 0, 0, 0},
        {"56*y", 1, 0, 0, 0},
        {"-12*y^{2}+4s", 1, 0, 0, 0},
        {"x*y-x^{2}*y^{3}", 2, 0, 0, 0},
        {"{1/3}*w+2{1/2}*v-0,5*t", 3, 0, 0, 0},
        {"x*2*y", 2, 0, 0, 0},
        {"2*(x+1)-x*(x-1)*(x+2)+(x+1)^{2}*3", 4, 0, 0, 0},  // and at a bracket
        // A decimal ending in a zero.
        {"2,0", 0, 1, 0, 0},
        {"v=30,0", 0, 1, 0, 0},
        {"y=-1,250", 0, 1, 0, 0},
        {"-9,0x^{4}-7x^{2}+0,10", 0, 2, 0, 0},
        // A bracket that holds nothing that needs it.
        {"(z)^{4}", 0, 0, 1, 0},
        {"12x-((4))=3", 0, 0, 2, 0},  // the outer around a bracket, the inner around a number
        {"(7)", 0, 0, 1, 0},
        {"(10t)=-7", 0, 0, 1, 0},
        {"x=(-7)", 0, 0, 1, 0},
        {"(x+1)", 0, 0, 1, 0},
        {"3({1/2})+2(2{1/3})+x(3)-(3)^{2}", 0, 0, 4, 0},
        {"x=2&(y)=3", 0, 0, 1, 0},
        // A fraction's sign inside it or twice.
        {"-0,6b=-{-1/2}", 0, 0, 0, 1},
        {"{-1/2}+x-{3/-4}+{-1,5/2}y", 0, 0, 0, 3},
        {"{-x/2}+y-{-x/2}", 0, 0, 0, 1},  // a letter's fraction only twice
        // Each kind apart.
        {"(x)+y*2,50-{-1/3}", 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(c.text);
        const TAnswerWritingFaults faults = AnswerWritingFaults(*tree);
        EXPECT_EQ(faults.ProductSigns, c.productSigns) << c.text;
        EXPECT_EQ(faults.DecimalZeros, c.decimalZeros) << c.text;
        EXPECT_EQ(faults.NeedlessBrackets, c.needlessBrackets) << c.text;
        EXPECT_EQ(faults.FractionSigns, c.fractionSigns) << c.text;
        EXPECT_EQ(faults.Any(), c.productSigns + c.decimalZeros + c.needlessBrackets + c.fractionSigns > 0) << c.text;
    }
}

// A decimal the task writes with its zeros may stay as the task writes it,
// once for each time it does; an answer rounded to places keeps its zeros.
TEST(AnswerWriting, KeepsTheTasksOwnDecimalsAndTheRoundedPlaces)
{
    const auto zeros = [](const char* answer, const char* task, bool placesKept = false, TTStrings parameters = {}) {
        const std::unique_ptr<TAvaldis> tree = ParseAvaldis(answer);
        const std::unique_ptr<TAvaldis> taskTree = task != nullptr ? ParseAvaldis(task) : nullptr;
        return AnswerWritingFaults(*tree, taskTree.get(), parameters, placesKept).DecimalZeros;
    };
    EXPECT_EQ(zeros("-2,0c-0,9c=-5-0,6-0,3", "0,6-2,0c+0,3=0,9c-5"), 0);
    EXPECT_EQ(zeros("-2,0c-2,0c=-5", "0,6-2,0c=0,9c-5"), 1);
    EXPECT_EQ(zeros("-2,0c=-5,0", "0,6-2,0c=0,9c-5"), 1);
    EXPECT_EQ(zeros("-2,0c=-5", nullptr), 1);
    EXPECT_EQ(zeros("9,60", "{48/5}", true), 0);
    EXPECT_EQ(zeros("9,60", "{48/5}"), 1);
    EXPECT_EQ(zeros("2,50=2,50", "x=2,50", false, {"2,50"}), 0);  // a letter's value put in for it
    EXPECT_EQ(zeros("2,50=2,50", "x=2,5", false, {"2,50"}), 1);
    EXPECT_EQ(zeros("3,0+1,50", "a+b", false, {"3,0", "1,50;2"}), 0);

    // A "*" at a bracket the task writes may stay too; not one between a
    // number and a letter.
    const auto signs = [](const char* answer, const char* task) {
        return AnswerWritingFaults(*ParseAvaldis(answer), ParseAvaldis(task).get()).ProductSigns;
    };
    EXPECT_EQ(signs("2*(x+1)+3<8", "2*(x+1)<5"), 0);
    EXPECT_EQ(signs("2*(x+1)+3*(x-1)<8", "2*(x+1)<5"), 1);
    EXPECT_EQ(signs("2*x+3<8", "2*x<5"), 1);

    const TAnswerWritingFaults task{1, 0, 2, 0};
    const TAnswerWritingFaults answer{1, 1, 3, 1};
    const TAnswerWritingFaults beyond = answer.Beyond(task);
    EXPECT_EQ(beyond.ProductSigns, 0);
    EXPECT_EQ(beyond.DecimalZeros, 1);
    EXPECT_EQ(beyond.NeedlessBrackets, 1);
    EXPECT_EQ(beyond.FractionSigns, 1);
    EXPECT_FALSE(task.Beyond(answer).Any());
}

// The final checks test every answer: reading the writing costs no work.
TEST(AnswerWriting, ChargesNoWork)
{
    const std::unique_ptr<TAvaldis> tree = ParseAvaldis("-w*11+(z)^{4}-{-1/2}=30,0");
    const std::unique_ptr<TAvaldis> task = ParseAvaldis("3,0w=2");
    const TWorkBound bound(uint64_t{1} << 60);
    EXPECT_TRUE(AnswerWritingFaults(*tree, task.get()).Any());
    EXPECT_EQ(bound.Spent(), 0u);
}

}  // namespace
}  // namespace kolvik
