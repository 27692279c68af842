#pragma once

#include <string>
#include <vector>

#include "texts/TextTable.h"

namespace kolvik {

// Error tables of the rules: element c of a rule's table is the message shown
// when the rule raises a rule exception with code c. A language file names
// each table by its variable name.

extern std::vector<std::string> KOONDA_ERRORS;  // rule 1, 23 texts
extern std::vector<std::string> KORJAG_ERRORS;  // rule 2, 18 texts
extern std::vector<std::string> LAENA_ERRORS;  // rule 3, 13 texts
extern std::vector<std::string> SEGAARVUKS_ERRORS;  // rule 4, 13 texts
extern std::vector<std::string> KJMURD_ERRORS;  // rule 5, 22 texts
extern std::vector<std::string> LLMURD_ERRORS;  // rule 6, 29 texts
extern std::vector<std::string> TAANDA_ERRORS;  // rule 7, 15 texts
extern std::vector<std::string> YKSL_ASTEND_ERRORS;  // rule 8, 17 texts
extern std::vector<std::string> LAIENDA_ERRORS;  // rule 9, 20 texts
extern std::vector<std::string> HARTOKYM_ERRORS;  // rule 10, 8 texts
extern std::vector<std::string> KYMTOHAR_ERRORS;  // rule 11, 11 texts
extern std::vector<std::string> POORDARV_ERRORS;  // rule 12, 12 texts
extern std::vector<std::string> MURDTOJAG_ERRORS;  // rule 13, 7 texts
extern std::vector<std::string> SEGATOSUM_ERRORS;  // rule 14, 7 texts
extern std::vector<std::string> VORDLEMURDE_ERRORS;  // rule 15, 5 texts
extern std::vector<std::string> KAOTASULUD_ERRORS;  // rule 16, 10 texts
extern std::vector<std::string> MAARATJ_ERRORS;  // rule 17, 8 texts
extern std::vector<std::string> FIXJAGA_ERRORS;  // rule 18, 5 texts
extern std::vector<std::string> YMARDA_ERRORS;  // rule 19, 7 texts
extern std::vector<std::string> LIIGMURRUKS_ERRORS;  // rule 20, 12 texts
extern std::vector<std::string> KAOTA_UP_ERRORS;  // rule 21, 3 texts
extern std::vector<std::string> MIINUS_ETTE_ERRORS;  // rule 22, 8 texts
extern std::vector<std::string> LIIKMED_TEISELE_P_ERRORS;  // rule 23, 28 texts
extern std::vector<std::string> KORRUT_YKS_HULK_ERRORS;  // rule 24, 28 texts
extern std::vector<std::string> KAOTAJAGAMISED_ERRORS;  // rule 25, 10 texts
extern std::vector<std::string> KORRUT_HULK_HULK_ERRORS;  // rule 26, 25 texts
extern std::vector<std::string> LIIDA_POOLTELE_ERRORS;  // rule 27, 19 texts
extern std::vector<std::string> SUMMA_RUUT_ERRORS;  // rule 28, 21 texts
extern std::vector<std::string> SUMMA_KUUP_ERRORS;  // rule 29, 21 texts
extern std::vector<std::string> VAHETA_POOLED_ERRORS;  // rule 30, 18 texts
extern std::vector<std::string> SUMMA_VAHE_KORRUT_ERRORS;  // rule 31, 27 texts
extern std::vector<std::string> KORRUT_KUUP_SUMMA_ERRORS;  // rule 32, 28 texts
extern std::vector<std::string> JAGA_POOLED_ERRORS;  // rule 33, 56 texts
extern std::vector<std::string> AVALDA_MUUTUJA_ERRORS;  // rule 34, 20 texts
extern std::vector<std::string> ASTE_KORRUTISEKS_ERRORS;  // rule 35, 9 texts
extern std::vector<std::string> ASENDA_MUUTUJA_ERRORS;  // rule 36, 24 texts
extern std::vector<std::string> AVA_SULUD_ERRORS;  // rule 37, 27 texts
extern std::vector<std::string> ASTE_KORJAG_ERRORS;  // rule 38, 16 texts
extern std::vector<std::string> KORJAG_ASTE_ERRORS;  // rule 39, 18 texts
extern std::vector<std::string> XPLUSSMIINUSNULL_ERRORS;  // rule 40, 9 texts
extern std::vector<std::string> XJAGATUDYKSMURD_ERRORS;  // rule 41, 9 texts
extern std::vector<std::string> XKORDANULL_ERRORS;  // rule 42, 8 texts
extern std::vector<std::string> XJAGATUDYKS_ERRORS;  // rule 43, 9 texts
extern std::vector<std::string> XKORDAYKS_ERRORS;  // rule 44, 10 texts
extern std::vector<std::string> NULLJAGATUDXMURD_ERRORS;  // rule 45, 8 texts
extern std::vector<std::string> XASTMESYKS_ERRORS;  // rule 46, 6 texts
extern std::vector<std::string> XASTMESNULL_ERRORS;  // rule 47, 7 texts
extern std::vector<std::string> YKSASTMESX_ERRORS;  // rule 48, 6 texts
extern std::vector<std::string> NULLASTMESX_ERRORS;  // rule 49, 7 texts
extern std::vector<std::string> ARV_KORDA_MURD_ERRORS;  // rule 50, 29 texts
extern std::vector<std::string> LIIDA_VORRANDID_ERRORS;  // rule 51, 26 texts
extern std::vector<std::string> ARV_ASTEND_ERRORS;  // rule 52, 15 texts
extern std::vector<std::string> TOO_SULGUDE_ETTE_ERRORS;  // rule 53, 34 texts

// Errors of any rule's typed result past every table, whose texts are
// MSG_ADDED's (RuleErrorText):
// - a mixed number written out of its form (rules/TypedMixedNumbers.h),
//   TAddedMsg::MixedNumberForm;
inline constexpr int MixedNumberFormError = 1000;
// - a relation's sides typed exchanged where the rule keeps them in place,
//   TAddedMsg::SidesExchanged;
inline constexpr int SidesExchangedError = 1001;
// - a power to the first (x^{1}) typed where the rule writes its base,
//   TAddedMsg::ExponentOne;
inline constexpr int ExponentOneError = 1002;
// - a sign typed in a sign box and again before the term in the box right
//   after it, TAddedMsg::SignTwice.
inline constexpr int SignTwiceError = 1003;
// - the step's source typed back where the rule's check takes it by its
//   value (session/TaskSession.h, RefuseSourceTypedBack),
//   TAddedMsg::SourceTypedBack with the rule's writing.
inline constexpr int SourceTypedBackError = 1004;

// The table of a rule code 1..53 (its section key, the table and its fixed
// element count); nullptr for any other code.
const TextTableRef* RuleErrorTable(int ruleCode);

// Gives every element of every one of these tables its built-in default;
// each table gets exactly its fixed element count.
void SetDefaultRuleErrorTexts();

}  // namespace kolvik
