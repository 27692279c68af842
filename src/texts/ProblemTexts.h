#pragma once

#include <string>
#include <vector>

#include "texts/TextTable.h"

namespace kolvik {

// Message tables of the problem types: element c of a type's table is the
// message shown when the problem raises a problem exception with code c.
// A language file names each table by its variable name, except
// `KymnendlahendMessages` (type 39), which keeps its built-in texts in every
// language.

extern std::vector<std::string> PROBLEM_TEST;  // problem type 0, 1 text
extern std::vector<std::string> PROBLEM_LAIENDA;  // problem type 1, 9 texts
extern std::vector<std::string> PROBLEM_TAANDA;  // problem type 2, 5 texts
extern std::vector<std::string> PROBLEM_VAHETA;  // problem type 3, 15 texts
extern std::vector<std::string> PROBLEM_VII_KOONDA;  // problem type 4, 20 texts
extern std::vector<std::string> PROBLEM_KOONDA;  // problem type 5, 19 texts
extern std::vector<std::string> PROBLEM_AVA_SULUD_KOONDA;  // problem type 6, 19 texts
extern std::vector<std::string> PROBLEM_VII;  // problem type 7, 15 texts
extern std::vector<std::string> PROBLEM_KORRUTA;  // problem type 8, 17 texts
extern std::vector<std::string> PROBLEM_HULKLIIGE_LL;  // problem type 9, 19 texts
extern std::vector<std::string> PROBLEM_JAGA;  // problem type 10, 18 texts
extern std::vector<std::string> PROBLEM_LAHENDA_VORRAND;  // problem type 11, 30 texts
extern std::vector<std::string> PROBLEM_KONTROLLI_LAHEND;  // problem type 12, 29 texts
extern std::vector<std::string> PROBLEM_HULKYKSLKORRUT;  // problem type 13, 25 texts
extern std::vector<std::string> PROBLEM_HULKYKSLJAG;  // problem type 14, 25 texts
extern std::vector<std::string> PROBLEM_HULKHULKKORRUT;  // problem type 15, 25 texts
extern std::vector<std::string> PROBLEM_HULKHULKREEGLID;  // problem type 16, 29 texts
extern std::vector<std::string> PROBLEM_YHENIMELISED_MURRUD;  // problem type 17, 7 texts
extern std::vector<std::string> PROBLEM_LIIGMURRUKS;  // problem type 18, 3 texts
extern std::vector<std::string> PROBLEM_SEGAARVUKS;  // problem type 19, 3 texts
extern std::vector<std::string> PROBLEM_YHENIMELISTEKS;  // problem type 20, 2 texts
extern std::vector<std::string> PROBLEM_VORDLE;  // problem type 21, 2 texts
extern std::vector<std::string> PROBLEM_YKSLYKSLKORRUT;  // problem type 22, 21 texts
extern std::vector<std::string> PROBLEM_YKSLYKSLJAG;  // problem type 23, 21 texts
extern std::vector<std::string> PROBLEM_YKSLASTEND;  // problem type 24, 22 texts
extern std::vector<std::string> PROBLEM_YHENIMELISED_SEGA;  // problem type 25, 10 texts
extern std::vector<std::string> PROBLEM_ERINIMELISED;  // problem type 26, 10 texts
extern std::vector<std::string> PROBLEM_VORRATUS_LIIDA;  // problem type 27, 24 texts
extern std::vector<std::string> PROBLEM_VORRATUS_LAHUTA;  // problem type 28, 24 texts
extern std::vector<std::string> PROBLEM_VORRATUS_VAHETA;  // problem type 29, 15 texts
extern std::vector<std::string> PROBLEM_VORRATUS_KORRUTA;  // problem type 30, 24 texts
extern std::vector<std::string> PROBLEM_VORRATUS_JAGA;  // problem type 31, 23 texts
extern std::vector<std::string> PROBLEM_VORRATUS_LAHENDA;  // problem type 32, 30 texts
extern std::vector<std::string> PROBLEM_VORRATUS_KORRUTA_N;  // problem type 33, 17 texts
extern std::vector<std::string> PROBLEM_VORRATUS_KONTROLLI_L;  // problem type 34, 29 texts
extern std::vector<std::string> PROBLEM_VORRATUS_KONTROLLI_K;  // problem type 35, 25 texts
extern std::vector<std::string> PROBLEM_HULKLIIKME_VAARTUS;  // problem type 36, 39 texts
extern std::vector<std::string> PROBLEM_KYMTOHAR;  // problem type 37, 3 texts
extern std::vector<std::string> PROBLEM_HARTOKYM;  // problem type 38, 3 texts
extern std::vector<std::string> KymnendlahendMessages;  // problem type 39, 5 texts
extern std::vector<std::string> PROBLEM_AVALDA;  // problem type 40, 31 texts
extern std::vector<std::string> PROBLEM_SUSTEEM_ASENDUS;  // problem type 41, 37 texts
extern std::vector<std::string> PROBLEM_SUSTEEM_LIITMIS;  // problem type 42, 35 texts
extern std::vector<std::string> PROBLEM_KORRUTA_HARILIK;  // problem type 43, 8 texts
extern std::vector<std::string> PROBLEM_LEIA_POORDARV;  // problem type 44, 6 texts
extern std::vector<std::string> PROBLEM_JAGA_HARILIK;  // problem type 45, 8 texts
extern std::vector<std::string> PROBLEM_MAARA_TJ;  // problem type 46, 2 texts
extern std::vector<std::string> PROBLEM_TAIS_AVALDIS;  // problem type 47, 5 texts
extern std::vector<std::string> PROBLEM_KYM_AVALDIS;  // problem type 48, 5 texts
extern std::vector<std::string> PROBLEM_ASTE_VAARTUS;  // problem type 49, 33 texts
extern std::vector<std::string> PROBLEM_MUUTUJA_VAARTUS;  // problem type 50, 24 texts
extern std::vector<std::string> PROBLEM_ASTE_KORRUT;  // problem type 51, 23 texts
extern std::vector<std::string> PROBLEM_ASTE_JAG;  // problem type 52, 22 texts
extern std::vector<std::string> PROBLEM_KORRUT_ASTE;  // problem type 53, 27 texts
extern std::vector<std::string> PROBLEM_JAG_ASTE;  // problem type 54, 26 texts
extern std::vector<std::string> PROBLEM_ASTE_ASTE;  // problem type 55, 25 texts
extern std::vector<std::string> PROBLEM_VORRAND_NORM_KUJULE;  // problem type 56, 28 texts
extern std::vector<std::string> PROBLEM_VORRAND_PARAMEETER;  // problem type 57, 33 texts
extern std::vector<std::string> PROBLEM_ARVUTA;  // problem type 58, 12 texts
extern std::vector<std::string> PROBLEM_TOO_SULGUDE_ETTE;  // problem type 59, 6 texts
extern std::vector<std::string> PROBLEM_VORRAND_KOONDA;  // problem type 60, 19 texts

// The table of a problem type 0..60 (its section key, the table and its fixed
// element count); nullptr for any other type. The key of type 39 is empty:
// no language file may set that table.
const TextTableRef* ProblemMessageTable(int problemType);

// Gives every element of every one of these tables its built-in default;
// each table gets exactly its fixed element count.
void SetDefaultProblemTexts();

}  // namespace kolvik
