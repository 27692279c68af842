/*
 * Reads the precision a task asks for, counts and fills decimal places in number texts, parses a
 * typed decimal and puts a result into the expression tree. The functions are independent helpers
 * without shared state, except that ZeroFilledNumber counts with DecimalsOfText.
 */
#include "rules/numbers/PrecisionRoutines.h"

#include <limits>

#include "model/AvaldisConsts.h"
#include "rules/ProblemContext.h"
#include "rules/Rule.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

std::optional<int32_t> TaskPrecision(const TProblemContext* problem)
{
    if (problem == nullptr || !problem->IsA(TProblemClass::Kymnendlahend))
        return std::nullopt;
    const int64_t precision = problem->Precision;
    // The range is checked before the cast, so narrowing to 32 bits cannot change the value.
    if (precision < 0 || precision >= std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(precision);
}

int32_t DecimalsOfText(const std::string& text)
{
    const std::size_t at = text.find(DecimalSeparator());
    if (at == std::string::npos)
        return 0;
    // In "0,125" the separator stands at 1, so 5 - 1 - 1 = 3 digits follow it.
    return static_cast<int32_t>(text.size() - at - 1);
}

std::unique_ptr<TArv> ZeroFilledNumber(const TSmartArv& value, int32_t decimals)
{
    std::unique_ptr<TArv> number = TArv::CreateFromValue(value);
    std::string text = number->GetNumberText();
    // The separator must be there before the loop: without it DecimalsOfText stays 0 and the loop
    // would not end. The integer 3 with 2 places becomes "3," and then "3,00".
    if (decimals > 0 && text.find(DecimalSeparator()) == std::string::npos)
        text += DecimalSeparator();
    while (DecimalsOfText(text) < decimals)
        text += '0';
    number->SetNumberText(text);
    return number;
}

std::unique_ptr<TAvaldis> ParseTypedDecimal(const std::string& text)
{
    std::unique_ptr<TAvaldis> node;
    try {
        node = ParseTyped(text);
    } catch (const EArithmException&) {
        return nullptr;  // more digits than a number holds
    }
    if (!node || !(TRule::IsTaisarv(node.get()) || TRule::IsKymnend(node.get())))
        return nullptr;
    return node;
}

void ReplaceNumber(std::unique_ptr<TAvaldis>& expression, TAvaldis& number, std::unique_ptr<TAvaldis> result)
{
    TAvaldis* parent = number.Parent();
    if (parent == nullptr) {
        expression = std::move(result);
        return;
    }
    // The replaced node is held by `old` and destroyed on return, so the caller must not use
    // `number` afterwards.
    std::unique_ptr<TAvaldis> old = parent->SetChild(parent->IndexOfChild(&number), std::move(result));
}

}  // namespace kolvik
