#include "rules/RuleCensus.h"

namespace kolvik {

bool RuleMayHavePlace(int32_t ruleCode, const TTreeCensus& census)
{
    const bool fraction = census.Has(TNodeKind::Murd);
    const bool mixed = census.Has(TNodeKind::Segaarv);
    const bool power = census.Has(TNodeKind::Aste);
    switch (ruleCode) {
    case 3:   // a mixed number of a special form
    case 20:  // a mixed number
        return mixed;
    case 4:   // an improper fraction or mixed number
    case 10:  // a fraction or mixed number
        return fraction || mixed;
    case 7:   // a fraction to reduce
    case 22:  // a fraction with a minus in its numerator or denominator
        return fraction;
    case 11:  // a decimal
        return census.Fractional;
    case 21:  // a "+" mark
        return census.Plus;
    case 40:  // a zero term
    case 42:  // a zero factor
        return census.Zero;
    case 45:  // a fraction with numerator 0
        return census.Zero && (fraction || mixed);
    case 41:  // a fraction over 1
        return census.One && fraction;
    case 43:  // a division by 1
    case 44:  // a factor 1
        return census.One;
    case 46:  // exponent 1
    case 48:  // base 1
        return power && census.One;
    case 47:  // exponent 0
    case 49:  // base 0
        return power && census.Zero;
    default:
        return true;
    }
}

}  // namespace kolvik
