#include "rules/RuleFactory.h"

#include <array>
#include <concepts>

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

// The census test of a rule class: its own MayHavePlaceIn, else true.
template <class T>
bool MayHavePlaceIn(const TTreeCensus& census)
{
    if constexpr (requires { { T::MayHavePlaceIn(census) } -> std::same_as<bool>; })
        return T::MayHavePlaceIn(census);
    else
        return true;
}

// The units a skipped search of a rule class spends: its own
// SkippedSearchUnits, else 0.
template <class T>
uint64_t SkippedSearchUnits(const TTreeCensus& census)
{
    if constexpr (requires { { T::SkippedSearchUnits(census) } -> std::same_as<uint64_t>; })
        return T::SkippedSearchUnits(census);
    else
        return 0;
}

struct TRuleMaker {
    std::unique_ptr<TRule> (*Make)(const TProblemContext*);
    bool (*MayHavePlace)(const TTreeCensus&);
    uint64_t (*SkippedUnits)(const TTreeCensus&);
};

template <class T>
constexpr TRuleMaker Maker()
{
    return {&Make<T>, &MayHavePlaceIn<T>, &SkippedSearchUnits<T>};
}

constexpr std::array<TRuleMaker, MaxRuleCode> RuleMakers = {{
    Maker<TRuleKoonda>(),  // 1
    Maker<TRuleKorjag>(),  // 2
    Maker<TRuleLaena>(),  // 3
    Maker<TRuleSegaarvuks>(),  // 4
    Maker<TRuleKJMurd>(),  // 5
    Maker<TRuleLLMurd>(),  // 6
    Maker<TRuleTaanda>(),  // 7
    Maker<TRuleYkslAstend>(),  // 8
    Maker<TRuleLaienda>(),  // 9
    Maker<TRuleHarToKym>(),  // 10
    Maker<TRuleKymToHar>(),  // 11
    Maker<TRulePoordarv>(),  // 12
    Maker<TRuleMurdToJag>(),  // 13
    Maker<TRuleSegaToSum>(),  // 14
    Maker<TRuleVordleMurde>(),  // 15
    Maker<TRuleKaotaSulud>(),  // 16
    Maker<TRuleMaaraTJ>(),  // 17
    Maker<TRuleFixJaga>(),  // 18
    Maker<TRuleYmarda>(),  // 19
    Maker<TRuleLiigmurruks>(),  // 20
    Maker<TRuleKaotaUP>(),  // 21
    Maker<TRuleMiinusEtte>(),  // 22
    Maker<TRuleLiikmedTeiselePoolele>(),  // 23
    Maker<TRuleKorrutYkslHulk>(),  // 24
    Maker<TRuleKaotaJagamised>(),  // 25
    Maker<TRuleKorrutHulkHulk>(),  // 26
    Maker<TRuleLiidaPooltele>(),  // 27
    Maker<TRuleSummaRuut>(),  // 28
    Maker<TRuleSummaKuup>(),  // 29
    Maker<TRuleVahetaPooled>(),  // 30
    Maker<TRuleSummaVaheKorrut>(),  // 31
    Maker<TRuleKorrutKuupSumma>(),  // 32
    Maker<TRuleJagaPooled>(),  // 33
    Maker<TRuleAvaldaMuutuja>(),  // 34
    Maker<TRuleAsteKorrutiseks>(),  // 35
    Maker<TRuleAsendaMuutuja>(),  // 36
    Maker<TRuleAvaSulud>(),  // 37
    Maker<TRuleAsteKorJag>(),  // 38
    Maker<TRuleKorJagAste>(),  // 39
    Maker<TRuleXPlussMiinusNull>(),  // 40
    Maker<TRuleXJagatudYksMurd>(),  // 41
    Maker<TRuleXKordaNull>(),  // 42
    Maker<TRuleXJagatudYks>(),  // 43
    Maker<TRuleXKordaYks>(),  // 44
    Maker<TRuleNullJagatudXMurd>(),  // 45
    Maker<TRuleXAstmesYks>(),  // 46
    Maker<TRuleXAstmesNull>(),  // 47
    Maker<TRuleYksAstmesX>(),  // 48
    Maker<TRuleNullAstmesX>(),  // 49
    Maker<TRuleArvKordaMurd>(),  // 50
    Maker<TRuleLiidaVorrandid>(),  // 51
    Maker<TRuleArvAstend>(),  // 52
    Maker<TRuleTooSulgudeEtte>(),  // 53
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
    return RuleMakers[static_cast<std::size_t>(code - 1)].Make(problem);
}

bool RuleMayHavePlace(int32_t code, const TTreeCensus& census)
{
    if (code < MinRuleCode || code > MaxRuleCode)
        return true;
    return RuleMakers[static_cast<std::size_t>(code - 1)].MayHavePlace(census);
}

uint64_t RuleSkippedSearchUnits(int32_t code, const TTreeCensus& census)
{
    if (code < MinRuleCode || code > MaxRuleCode)
        return 0;
    return RuleMakers[static_cast<std::size_t>(code - 1)].SkippedUnits(census);
}

}  // namespace kolvik
