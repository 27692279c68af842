#include "rules/RuleFactory.h"

#include <array>

#include "rules/RuleClasses.h"

namespace kolvik {

namespace {

// The one index from a rule code to its class and its meaning; the family
// folder of a rule's files (algebra, numbers, equations) follows the
// subsystem column.
constexpr std::array<TRuleCodeInfo, MaxRuleCode> RuleCodeTable = {{
    {1, "TRuleKoonda", "KOONDA_ERRORS", 23, 3},  // collect like terms
    {2, "TRuleKorjag", "KORJAG_ERRORS", 18, 3},  // multiply or divide monomials
    {3, "TRuleLaena", "LAENA_ERRORS", 13, 4},  // borrow a whole from the whole part
    {4, "TRuleSegaarvuks", "SEGAARVUKS_ERRORS", 13, 4},  // improper fraction to mixed number
    {5, "TRuleKJMurd", "KJMURD_ERRORS", 22, 4},  // multiply or divide numbers
    {6, "TRuleLLMurd", "LLMURD_ERRORS", 29, 4},  // add or subtract numbers
    {7, "TRuleTaanda", "TAANDA_ERRORS", 15, 4},  // reduce a fraction
    {8, "TRuleYkslAstend", "YKSL_ASTEND_ERRORS", 17, 3},  // raise a monomial to a power
    {9, "TRuleLaienda", "LAIENDA_ERRORS", 20, 4},  // expand a fraction
    {10, "TRuleHarToKym", "HARTOKYM_ERRORS", 8, 4},  // common fraction to decimal
    {11, "TRuleKymToHar", "KYMTOHAR_ERRORS", 11, 4},  // decimal to common fraction
    {12, "TRulePoordarv", "POORDARV_ERRORS", 12, 4},  // find the reciprocal
    {13, "TRuleMurdToJag", "MURDTOJAG_ERRORS", 7, 4},  // fraction to a division
    {14, "TRuleSegaToSum", "SEGATOSUM_ERRORS", 7, 4},  // mixed number to a sum
    {15, "TRuleVordleMurde", "VORDLEMURDE_ERRORS", 5, 4},  // compare fractions
    {16, "TRuleKaotaSulud", "KAOTASULUD_ERRORS", 10, 3},  // remove brackets
    {17, "TRuleMaaraTJ", "MAARATJ_ERRORS", 8, 4},  // order of operations
    {18, "TRuleFixJaga", "FIXJAGA_ERRORS", 5, 4},  // divide to enough precision
    {19, "TRuleYmarda", "YMARDA_ERRORS", 7, 4},  // round
    {20, "TRuleLiigmurruks", "LIIGMURRUKS_ERRORS", 12, 4},  // mixed number to improper fraction
    {21, "TRuleKaotaUP", "KAOTA_UP_ERRORS", 3, 3},  // drop needless plus signs
    {22, "TRuleMiinusEtte", "MIINUS_ETTE_ERRORS", 8, 4},  // minus in front of a fraction
    {23, "TRuleLiikmedTeiselePoolele", "LIIKMED_TEISELE_P_ERRORS", 28, 5},  // move terms to the other side
    {24, "TRuleKorrutYkslHulk", "KORRUT_YKS_HULK_ERRORS", 28, 3},  // polynomial times or by a monomial
    {25, "TRuleKaotaJagamised", "KAOTAJAGAMISED_ERRORS", 10, 4},  // clear divisions inside a fraction
    {26, "TRuleKorrutHulkHulk", "KORRUT_HULK_HULK_ERRORS", 25, 3},  // multiply polynomials
    {27, "TRuleLiidaPooltele", "LIIDA_POOLTELE_ERRORS", 19, 5},  // add or subtract on both sides
    {28, "TRuleSummaRuut", "SUMMA_RUUT_ERRORS", 21, 3},  // square of a sum or difference
    {29, "TRuleSummaKuup", "SUMMA_KUUP_ERRORS", 21, 3},  // cube of a sum or difference
    {30, "TRuleVahetaPooled", "VAHETA_POOLED_ERRORS", 18, 5},  // swap the sides
    {31, "TRuleSummaVaheKorrut", "SUMMA_VAHE_KORRUT_ERRORS", 27, 3},  // sum times difference
    {32, "TRuleKorrutKuupSumma", "KORRUT_KUUP_SUMMA_ERRORS", 28, 3},  // sum or difference of cubes
    {33, "TRuleJagaPooled", "JAGA_POOLED_ERRORS", 56, 5},  // multiply or divide both sides
    {34, "TRuleAvaldaMuutuja", "AVALDA_MUUTUJA_ERRORS", 20, 5},  // express a variable
    {35, "TRuleAsteKorrutiseks", "ASTE_KORRUTISEKS_ERRORS", 9, 3},  // power as a product
    {36, "TRuleAsendaMuutuja", "ASENDA_MUUTUJA_ERRORS", 24, 5},  // substitute a variable
    {37, "TRuleAvaSulud", "AVA_SULUD_ERRORS", 27, 3},  // open brackets
    {38, "TRuleAsteKorJag", "ASTE_KORJAG_ERRORS", 16, 3},  // powers with the same base
    {39, "TRuleKorJagAste", "KORJAG_ASTE_ERRORS", 18, 3},  // power of a product, quotient or power
    {40, "TRuleXPlussMiinusNull", "XPLUSSMIINUSNULL_ERRORS", 9, 3},  // add or subtract zero
    {41, "TRuleXJagatudYksMurd", "XJAGATUDYKSMURD_ERRORS", 9, 3},  // drop a denominator of one
    {42, "TRuleXKordaNull", "XKORDANULL_ERRORS", 8, 3},  // multiply or divide zero
    {43, "TRuleXJagatudYks", "XJAGATUDYKS_ERRORS", 9, 3},  // divide by one
    {44, "TRuleXKordaYks", "XKORDAYKS_ERRORS", 10, 3},  // multiply by one
    {45, "TRuleNullJagatudXMurd", "NULLJAGATUDXMURD_ERRORS", 8, 3},  // fraction with numerator zero
    {46, "TRuleXAstmesYks", "XASTMESYKS_ERRORS", 6, 3},  // power with exponent one
    {47, "TRuleXAstmesNull", "XASTMESNULL_ERRORS", 7, 3},  // power with exponent zero
    {48, "TRuleYksAstmesX", "YKSASTMESX_ERRORS", 6, 3},  // power of one
    {49, "TRuleNullAstmesX", "NULLASTMESX_ERRORS", 7, 3},  // power of zero
    {50, "TRuleArvKordaMurd", "ARV_KORDA_MURD_ERRORS", 29, 4},  // number times a fraction with letters
    {51, "TRuleLiidaVorrandid", "LIIDA_VORRANDID_ERRORS", 26, 5},  // add equations
    {52, "TRuleArvAstend", "ARV_ASTEND_ERRORS", 15, 3},  // raise a number to a power
    {53, "TRuleTooSulgudeEtte", "TOO_SULGUDE_ETTE_ERRORS", 34, 3},  // factor out
}};

template <class T>
std::unique_ptr<TRule> Make(const TProblemContext* problem)
{
    return std::make_unique<T>(problem);
}

using TRuleMaker = std::unique_ptr<TRule> (*)(const TProblemContext*);

constexpr std::array<TRuleMaker, MaxRuleCode> RuleMakers = {{
    &Make<TRuleKoonda>,  // 1
    &Make<TRuleKorjag>,  // 2
    &Make<TRuleLaena>,  // 3
    &Make<TRuleSegaarvuks>,  // 4
    &Make<TRuleKJMurd>,  // 5
    &Make<TRuleLLMurd>,  // 6
    &Make<TRuleTaanda>,  // 7
    &Make<TRuleYkslAstend>,  // 8
    &Make<TRuleLaienda>,  // 9
    &Make<TRuleHarToKym>,  // 10
    &Make<TRuleKymToHar>,  // 11
    &Make<TRulePoordarv>,  // 12
    &Make<TRuleMurdToJag>,  // 13
    &Make<TRuleSegaToSum>,  // 14
    &Make<TRuleVordleMurde>,  // 15
    &Make<TRuleKaotaSulud>,  // 16
    &Make<TRuleMaaraTJ>,  // 17
    &Make<TRuleFixJaga>,  // 18
    &Make<TRuleYmarda>,  // 19
    &Make<TRuleLiigmurruks>,  // 20
    &Make<TRuleKaotaUP>,  // 21
    &Make<TRuleMiinusEtte>,  // 22
    &Make<TRuleLiikmedTeiselePoolele>,  // 23
    &Make<TRuleKorrutYkslHulk>,  // 24
    &Make<TRuleKaotaJagamised>,  // 25
    &Make<TRuleKorrutHulkHulk>,  // 26
    &Make<TRuleLiidaPooltele>,  // 27
    &Make<TRuleSummaRuut>,  // 28
    &Make<TRuleSummaKuup>,  // 29
    &Make<TRuleVahetaPooled>,  // 30
    &Make<TRuleSummaVaheKorrut>,  // 31
    &Make<TRuleKorrutKuupSumma>,  // 32
    &Make<TRuleJagaPooled>,  // 33
    &Make<TRuleAvaldaMuutuja>,  // 34
    &Make<TRuleAsteKorrutiseks>,  // 35
    &Make<TRuleAsendaMuutuja>,  // 36
    &Make<TRuleAvaSulud>,  // 37
    &Make<TRuleAsteKorJag>,  // 38
    &Make<TRuleKorJagAste>,  // 39
    &Make<TRuleXPlussMiinusNull>,  // 40
    &Make<TRuleXJagatudYksMurd>,  // 41
    &Make<TRuleXKordaNull>,  // 42
    &Make<TRuleXJagatudYks>,  // 43
    &Make<TRuleXKordaYks>,  // 44
    &Make<TRuleNullJagatudXMurd>,  // 45
    &Make<TRuleXAstmesYks>,  // 46
    &Make<TRuleXAstmesNull>,  // 47
    &Make<TRuleYksAstmesX>,  // 48
    &Make<TRuleNullAstmesX>,  // 49
    &Make<TRuleArvKordaMurd>,  // 50
    &Make<TRuleLiidaVorrandid>,  // 51
    &Make<TRuleArvAstend>,  // 52
    &Make<TRuleTooSulgudeEtte>,  // 53
}};

}  // namespace

const TRuleCodeInfo* RuleCodeInfo(int32_t code)
{
    if (code < MinRuleCode || code > MaxRuleCode)
        return nullptr;
    return &RuleCodeTable[static_cast<std::size_t>(code - 1)];
}

std::unique_ptr<TRule> CreateRuleByCode(int32_t code, const TProblemContext* problem)
{
    if (code < MinRuleCode || code > MaxRuleCode)
        return nullptr;
    return RuleMakers[static_cast<std::size_t>(code - 1)](problem);
}

}  // namespace kolvik
