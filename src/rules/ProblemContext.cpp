/*
 * Looks up the letter values a task gives and supplies the base answers of the virtual queries,
 * which ignore their arguments.
 */
#include "rules/ProblemContext.h"

namespace kolvik {

TProblemContext::~TProblemContext() = default;

const TAvaldis* TProblemContext::LetterValue(char letter) const
{
    for (const TLetterValue& entry : LetterValues) {
        // An entry whose Value is empty also gives nullptr, just like a letter without an entry.
        if (entry.Letter == letter)
            return entry.Value.get();
    }
    return nullptr;
}

std::string TProblemContext::Letters() const
{
    std::string letters;
    for (const TLetterValue& entry : LetterValues)
        letters.push_back(entry.Letter);
    return letters;
}

int32_t TProblemContext::StrategyPowerIdentityRule(TAvaldis& /*expression*/) const
{
    return -1;
}

int32_t TProblemContext::StrategyFractionRule(TAvaldis& /*expression*/) const
{
    return -1;
}

bool TProblemContext::OffersRule(int32_t /*code*/) const
{
    return false;
}

}  // namespace kolvik
