#include "rules/RuleFactory.h"

#include <array>

#include "rules/RuleClasses.h"

namespace kolvik {

namespace {

constexpr std::array<TRuleCodeInfo, MaxRuleCode> RuleCodeTable = {{
    {1, "TRuleKoonda", "KOONDA_ERRORS", 23, 3},
    {2, "TRuleKorjag", "KORJAG_ERRORS", 18, 3},
    {3, "TRuleLaena", "LAENA_ERRORS", 13, 4},
    {4, "TRuleSegaarvuks", "SEGAARVUKS_ERRORS", 13, 4},
    {5, "TRuleKJMurd", "KJMURD_ERRORS", 22, 4},
    {6, "TRuleLLMurd", "LLMURD_ERRORS", 29, 4},
    {7, "TRuleTaanda", "TAANDA_ERRORS", 15, 4},
    {8, "TRuleYkslAstend", "YKSL_ASTEND_ERRORS", 17, 3},
    {9, "TRuleLaienda", "LAIENDA_ERRORS", 20, 4},
    {10, "TRuleHarToKym", "HARTOKYM_ERRORS", 8, 4},
    {11, "TRuleKymToHar", "KYMTOHAR_ERRORS", 11, 4},
    {12, "TRulePoordarv", "POORDARV_ERRORS", 12, 4},
    {13, "TRuleMurdToJag", "MURDTOJAG_ERRORS", 7, 4},
    {14, "TRuleSegaToSum", "SEGATOSUM_ERRORS", 7, 4},
    {15, "TRuleVordleMurde", "VORDLEMURDE_ERRORS", 5, 4},
    {16, "TRuleKaotaSulud", "KAOTASULUD_ERRORS", 10, 3},
    {17, "TRuleMaaraTJ", "MAARATJ_ERRORS", 8, 4},
    {18, "TRuleFixJaga", "FIXJAGA_ERRORS", 5, 4},
    {19, "TRuleYmarda", "YMARDA_ERRORS", 7, 4},
    {20, "TRuleLiigmurruks", "LIIGMURRUKS_ERRORS", 12, 4},
    {21, "TRuleKaotaUP", "KAOTA_UP_ERRORS", 3, 3},
    {22, "TRuleMiinusEtte", "MIINUS_ETTE_ERRORS", 8, 4},
    {23, "TRuleLiikmedTeiselePoolele", "LIIKMED_TEISELE_P_ERRORS", 28, 5},
    {24, "TRuleKorrutYkslHulk", "KORRUT_YKS_HULK_ERRORS", 28, 3},
    {25, "TRuleKaotaJagamised", "KAOTAJAGAMISED_ERRORS", 10, 4},
    {26, "TRuleKorrutHulkHulk", "KORRUT_HULK_HULK_ERRORS", 25, 3},
    {27, "TRuleLiidaPooltele", "LIIDA_POOLTELE_ERRORS", 19, 5},
    {28, "TRuleSummaRuut", "SUMMA_RUUT_ERRORS", 21, 3},
    {29, "TRuleSummaKuup", "SUMMA_KUUP_ERRORS", 21, 3},
    {30, "TRuleVahetaPooled", "VAHETA_POOLED_ERRORS", 18, 5},
    {31, "TRuleSummaVaheKorrut", "SUMMA_VAHE_KORRUT_ERRORS", 27, 3},
    {32, "TRuleKorrutKuupSumma", "KORRUT_KUUP_SUMMA_ERRORS", 28, 3},
    {33, "TRuleJagaPooled", "JAGA_POOLED_ERRORS", 56, 5},
    {34, "TRuleAvaldaMuutuja", "AVALDA_MUUTUJA_ERRORS", 20, 5},
    {35, "TRuleAsteKorrutiseks", "ASTE_KORRUTISEKS_ERRORS", 9, 3},
    {36, "TRuleAsendaMuutuja", "ASENDA_MUUTUJA_ERRORS", 24, 5},
    {37, "TRuleAvaSulud", "AVA_SULUD_ERRORS", 27, 3},
    {38, "TRuleAsteKorJag", "ASTE_KORJAG_ERRORS", 16, 3},
    {39, "TRuleKorJagAste", "KORJAG_ASTE_ERRORS", 18, 3},
    {40, "TRuleXPlussMiinusNull", "XPLUSSMIINUSNULL_ERRORS", 9, 3},
    {41, "TRuleXJagatudYksMurd", "XJAGATUDYKSMURD_ERRORS", 9, 3},
    {42, "TRuleXKordaNull", "XKORDANULL_ERRORS", 8, 3},
    {43, "TRuleXJagatudYks", "XJAGATUDYKS_ERRORS", 9, 3},
    {44, "TRuleXKordaYks", "XKORDAYKS_ERRORS", 10, 3},
    {45, "TRuleNullJagatudXMurd", "NULLJAGATUDXMURD_ERRORS", 8, 3},
    {46, "TRuleXAstmesYks", "XASTMESYKS_ERRORS", 6, 3},
    {47, "TRuleXAstmesNull", "XASTMESNULL_ERRORS", 7, 3},
    {48, "TRuleYksAstmesX", "YKSASTMESX_ERRORS", 6, 3},
    {49, "TRuleNullAstmesX", "NULLASTMESX_ERRORS", 7, 3},
    {50, "TRuleArvKordaMurd", "ARV_KORDA_MURD_ERRORS", 29, 4},
    {51, "TRuleLiidaVorrandid", "LIIDA_VORRANDID_ERRORS", 26, 5},
    {52, "TRuleArvAstend", "ARV_ASTEND_ERRORS", 15, 3},
    {53, "TRuleTooSulgudeEtte", "TOO_SULGUDE_ETTE_ERRORS", 34, 3},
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
