/*
 * Exercises the parameter objects that rule steps carry, and their one-line text form. A line
 * written by ToText is read back by CreateFromText when the class is known, or by
 * CreateStepRuleObject, which picks the class from the rule code; Clone has to keep the class as
 * well as the values. The Text field is separate from that line: cloning carries it over, while
 * reading leaves it empty. Most cases sit in tables run in a loop, with SCOPED_TRACE naming the
 * failing entry.
 */
#include "rules/RuleObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/FileExceptions.h"
#include "rules/RuleParamObjects.h"
#include "rules/RuleTooSulgudeEtteObject.h"

namespace kolvik {
namespace {

// Text holds "5" but ToText still gives an empty line, so rereading it under rule 28 yields a
// plain object, although the same rule turns "1|3" into a TRuleSummaRuutObject.
TEST(RuleObject, BaseWritesAnEmptyLineAndComesBackPlain)
{
    TRuleObject object;
    object.Text = "5";
    EXPECT_EQ(object.ToText(), "");
    EXPECT_EQ(object.CaptionText(), "");
    auto clone = object.Clone();
    // typeid gives the dynamic class only for an expression of polymorphic class type; naming the
    // reference first keeps the smart pointer's dereference out of the typeid operand.
    const TRuleObject& cloned = *clone;
    EXPECT_EQ(typeid(cloned), typeid(TRuleObject));
    EXPECT_EQ(clone->Text, "5");
    auto reread = CreateStepRuleObject(28, object.ToText());
    const TRuleObject& rereadObject = *reread;
    EXPECT_EQ(typeid(rereadObject), typeid(TRuleObject));
}

TEST(RuleObject, ExtObjectReadsAndWritesItsPair)
{
    struct Case {
        std::string text;
        int32_t a, b;
    };
    // The last pair holds both ends of the int32_t range. The lowest value is written as a
    // subtraction because 2147483648 by itself does not fit in a 32-bit int.
    for (const Case& c : std::vector<Case>{{"1|3", 1, 3}, {"-1|-1", -1, -1}, {"+2|0", 2, 0}, {"2147483647|-2147483648", 2147483647, -2147483647 - 1}}) {
        SCOPED_TRACE(c.text);
        auto object = TRuleObject::CreateFromText<TRuleSummaRuutObject>(c.text);
        EXPECT_EQ(object->A, c.a);
        EXPECT_EQ(object->B, c.b);
        EXPECT_EQ(object->Text, "");
        // The second writing is compared with the first and not with c.text, since "+2|0" is read
        // as 2 and need not come back with its plus. Reading through the base pair class shows
        // that the line is independent of the derived class.
        EXPECT_EQ(TRuleObject::CreateFromText<TRuleExtObject>(object->ToText())->ToText(), object->ToText());
    }
    EXPECT_EQ(TRuleExtObject(1, 3).ToText(), "1|3");
    EXPECT_EQ(TRuleExtObject(-1, -1).ToText(), "-1|-1");
    EXPECT_EQ(TRuleExtObject().ToText(), "-1|-1");
}

TEST(RuleObject, MalformedLinesFailAsSolutionFileRecords)
{
    // Near misses of the pair form: no bar, an empty side, stray characters, a leading space, a
    // second bar, and 2147483648, one above the int32_t maximum.
    for (const std::string text : {"13", "|", "1|", "|3", "a|3", "1|3x", " 1|3", "1|3|", "1.5|2", "2147483648|1", "-|1"}) {
        SCOPED_TRACE(text);
        try {
            TRuleObject::CreateFromText<TRuleExtObject>(text);
            // A non-fatal failure, so the remaining texts are still tried after one is wrongly
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const EIncorrectLahFail& e) {
            EXPECT_EQ(e.Code, 3);
        }
    }
    // Rules 6 and 9 read a single whole number. The empty line is left out here because it gives a
    // plain object instead of an error.
    for (const std::string text : {"x", "12a", "99999999999999999999", "1,5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(CreateStepRuleObject(6, text), EIncorrectLahFail);
        EXPECT_THROW(CreateStepRuleObject(9, text), EIncorrectLahFail);
    }
}

TEST(RuleObject, CloneKeepsClassValueAndText)
{
    TRuleKorrutHulkHulkObject ext(2, 4);
    ext.Text = "p";
    auto clone = ext.Clone();
    const TRuleObject& cloned = *clone;
    ASSERT_EQ(typeid(cloned), typeid(TRuleKorrutHulkHulkObject));
    const auto& copy = dynamic_cast<const TRuleExtObject&>(cloned);
    EXPECT_EQ(copy.A, 2);
    EXPECT_EQ(copy.B, 4);
    EXPECT_EQ(copy.Text, "p");

    TRuleLLMurdObject llmurd(12);
    llmurd.Text = "q";
    auto llClone = llmurd.Clone();
    const TRuleObject& llCloned = *llClone;
    ASSERT_EQ(typeid(llCloned), typeid(TRuleLLMurdObject));
    EXPECT_EQ(llClone->ToText(), "12");
    EXPECT_EQ(llClone->Text, "q");
}

TEST(RuleObject, StepObjectsAreRecreatedByRuleCode)
{
    struct Case {
        int32_t code;
        std::string line;
        // A reference is enough, as type_info objects live until the program ends.
        const std::type_info& type;
        std::string text;     // ToText after reading
        std::string caption;  // CaptionText
    };
    const std::vector<Case> cases = {
        {6, "12", typeid(TRuleLLMurdObject), "12", "12"},
        {9, "-30", typeid(TRuleLaiendaObject), "-30", "-30"},
        {24, "1|2", typeid(TRuleKorrutYkslHulkObject), "1|2", ""},
        {26, "1|4", typeid(TRuleKorrutHulkHulkObject), "1|4", ""},
        {28, "1|3", typeid(TRuleSummaRuutObject), "1|3", ""},
        {29, "-1|-1", typeid(TRuleSummaKuupObject), "-1|-1", ""},
        {31, "2|2", typeid(TRuleSummaVaheKorrutObject), "2|2", ""},
        {32, "1|2", typeid(TRuleKorrutKuupSummaObject), "1|2", ""},
        {33, "*(-1)", typeid(TRuleJagaPooledObject), "*(-1)", "*(-1)"},
        {35, "1|3", typeid(TRuleAsteKorrutiseksObject), "1|3", ""},
        {36, "2y-1", typeid(TRuleAsendaMuutujaObject), "2y-1", "2y-1"},
        // Rule 53 keeps the learner's factor.
        {53, "-3a", typeid(TRuleTooSulgudeEtteObject), "-3a", ""},
        // Any other rule: a plain object, the line is not read.
        {1, "1|3", typeid(TRuleObject), "", ""},
        {0, "x", typeid(TRuleObject), "", ""},
        // An empty line: a plain object whatever the rule.
        {6, "", typeid(TRuleObject), "", ""},
        {33, "", typeid(TRuleObject), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.line);
        auto object = CreateStepRuleObject(c.code, c.line);
        ASSERT_NE(object, nullptr);
        const TRuleObject& created = *object;
        EXPECT_EQ(typeid(created), c.type);
        EXPECT_EQ(object->ToText(), c.text);
        EXPECT_EQ(object->CaptionText(), c.caption);
        EXPECT_EQ(object->Text, "");
    }
}

TEST(RuleObject, JagaPooledSignAndOperand)
{
    struct Case {
        std::string value, sign, operand;
    };
    // One pair of brackets around the operand is dropped, and an unclosed bracket as in ":(5"
    // leaves the operand empty. In "+2" the plus does not count as an operation sign, yet the
    // operand is still taken from after it.
    for (const Case& c : std::vector<Case>{{"*6", "*", "6"},
                                           {":3", ":", "3"},
                                           {"*(-1)", "*", "-1"},
                                           {":(-5)", ":", "-5"},
                                           {":(5", ":", ""},
                                           {":(", ":", ""},
                                           {"", "", ""},
                                           {"+2", "", "2"}}) {
        SCOPED_TRACE(c.value);
        TRuleJagaPooledObject object(c.value);
        EXPECT_EQ(object.OperationSign(), c.sign);
        EXPECT_EQ(object.Operand(), c.operand);
    }
}

}  // namespace
}  // namespace kolvik
