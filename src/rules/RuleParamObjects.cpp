/*
 * Rebuilds a step's parameter object from its saved text, with the class chosen by the rule code.
 * Most classes read the text through FromText, while those of rules 33 and 36 get it in their
 * constructor. The value of rule 33 is one text, which is split into sign and operand on request.
 */
#include "rules/RuleParamObjects.h"

#include <limits>

#include "rules/RuleTooSulgudeEtteObject.h"

namespace kolvik {

namespace {

// The full range is allowed, so only text that is no int64_t number is refused.
int64_t ReadInt64(const std::string& text)
{
    return ReadParamInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

}  // namespace

std::string TRuleLLMurdObject::ToText() const { return std::to_string(Value); }
void TRuleLLMurdObject::FromText(const std::string& text) { Value = ReadInt64(text); }

std::string TRuleLaiendaObject::ToText() const { return std::to_string(Value); }
void TRuleLaiendaObject::FromText(const std::string& text) { Value = ReadInt64(text); }

std::string TRuleJagaPooledObject::OperationSign() const
{
    // ":5" gives ":"; a value that begins with neither sign gives an empty text.
    if (!Value.empty() && (Value[0] == ':' || Value[0] == '*'))
        return Value.substr(0, 1);
    return {};
}

std::string TRuleJagaPooledObject::Operand() const
{
    if (Value.empty())
        return {};
    // Drops the sign, then one pair of brackets: "*(2x)" gives "2x" and ":5" gives "5".
    std::string operand = Value.substr(1);
    if (!operand.empty() && operand[0] == '(') {
        // The closing bracket is taken on trust; "(5" (a damaged line) gives "".
        operand = operand.size() >= 2 ? operand.substr(1, operand.size() - 2) : std::string();
    }
    return operand;
}

std::unique_ptr<TRuleObject> CreateStepRuleObject(int32_t ruleCode, const std::string& text)
{
    // An empty text gives the base object for every code, even 24 or 33, so the rule code alone
    // does not tell the class of the result.
    if (text.empty())
        return std::make_unique<TRuleObject>();
    switch (ruleCode) {
    case 6: return TRuleObject::CreateFromText<TRuleLLMurdObject>(text);
    case 9: return TRuleObject::CreateFromText<TRuleLaiendaObject>(text);
    case 24: return TRuleObject::CreateFromText<TRuleKorrutYkslHulkObject>(text);
    case 26: return TRuleObject::CreateFromText<TRuleKorrutHulkHulkObject>(text);
    case 28: return TRuleObject::CreateFromText<TRuleSummaRuutObject>(text);
    case 29: return TRuleObject::CreateFromText<TRuleSummaKuupObject>(text);
    case 31: return TRuleObject::CreateFromText<TRuleSummaVaheKorrutObject>(text);
    case 32: return TRuleObject::CreateFromText<TRuleKorrutKuupSummaObject>(text);
    case 33: return std::make_unique<TRuleJagaPooledObject>(text);
    case 35: return TRuleObject::CreateFromText<TRuleAsteKorrutiseksObject>(text);
    case 36: return std::make_unique<TRuleAsendaMuutujaObject>(text);
    case 53: return TRuleObject::CreateFromText<TRuleTooSulgudeEtteObject>(text);
    default: return std::make_unique<TRuleObject>();
    }
}

}  // namespace kolvik
