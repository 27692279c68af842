/*
 * Checks the error tables of the rules: codes 1 to 53 each lead to one global vector with a fixed
 * number of texts. The catalogue gives the expected key and count, and the first test compares
 * them with what RuleErrorTable returns and with the vector behind it. Tests that read or change
 * texts call SetDefaultRuleErrorTexts beforehand, since the vectors are shared by the whole
 * process. The lookup test needs only the addresses of the vectors, whatever they hold.
 */
#include "texts/RuleErrorTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace kolvik {
namespace {

// One expected row: the rule code, the section key and the number of texts. A table that gains or
// loses a text needs its count changed here as well.
struct TRuleErrorEntry {
    int code;
    const char* key;
    std::size_t size;
};

// Rule code, section key and fixed element count of every rule error table.
const TRuleErrorEntry kRuleErrorCatalogue[] = {
    {1, "KOONDA_ERRORS", 23}, {2, "KORJAG_ERRORS", 18}, {3, "LAENA_ERRORS", 13},
    {4, "SEGAARVUKS_ERRORS", 13}, {5, "KJMURD_ERRORS", 22}, {6, "LLMURD_ERRORS", 29},
    {7, "TAANDA_ERRORS", 15}, {8, "YKSL_ASTEND_ERRORS", 17}, {9, "LAIENDA_ERRORS", 20},
    {10, "HARTOKYM_ERRORS", 8}, {11, "KYMTOHAR_ERRORS", 11}, {12, "POORDARV_ERRORS", 12},
    {13, "MURDTOJAG_ERRORS", 7}, {14, "SEGATOSUM_ERRORS", 7}, {15, "VORDLEMURDE_ERRORS", 5},
    {16, "KAOTASULUD_ERRORS", 10}, {17, "MAARATJ_ERRORS", 8}, {18, "FIXJAGA_ERRORS", 5},
    {19, "YMARDA_ERRORS", 7}, {20, "LIIGMURRUKS_ERRORS", 12}, {21, "KAOTA_UP_ERRORS", 3},
    {22, "MIINUS_ETTE_ERRORS", 8}, {23, "LIIKMED_TEISELE_P_ERRORS", 28},
    {24, "KORRUT_YKS_HULK_ERRORS", 28}, {25, "KAOTAJAGAMISED_ERRORS", 10},
    {26, "KORRUT_HULK_HULK_ERRORS", 25}, {27, "LIIDA_POOLTELE_ERRORS", 19},
    {28, "SUMMA_RUUT_ERRORS", 21}, {29, "SUMMA_KUUP_ERRORS", 21}, {30, "VAHETA_POOLED_ERRORS", 18},
    {31, "SUMMA_VAHE_KORRUT_ERRORS", 27}, {32, "KORRUT_KUUP_SUMMA_ERRORS", 28},
    {33, "JAGA_POOLED_ERRORS", 56}, {34, "AVALDA_MUUTUJA_ERRORS", 20},
    {35, "ASTE_KORRUTISEKS_ERRORS", 9}, {36, "ASENDA_MUUTUJA_ERRORS", 24},
    {37, "AVA_SULUD_ERRORS", 27}, {38, "ASTE_KORJAG_ERRORS", 16}, {39, "KORJAG_ASTE_ERRORS", 18},
    {40, "XPLUSSMIINUSNULL_ERRORS", 9}, {41, "XJAGATUDYKSMURD_ERRORS", 9},
    {42, "XKORDANULL_ERRORS", 8}, {43, "XJAGATUDYKS_ERRORS", 9}, {44, "XKORDAYKS_ERRORS", 10},
    {45, "NULLJAGATUDXMURD_ERRORS", 8}, {46, "XASTMESYKS_ERRORS", 6},
    {47, "XASTMESNULL_ERRORS", 7}, {48, "YKSASTMESX_ERRORS", 6}, {49, "NULLASTMESX_ERRORS", 7},
    {50, "ARV_KORDA_MURD_ERRORS", 29}, {51, "LIIDA_VORRANDID_ERRORS", 26},
    {52, "ARV_ASTEND_ERRORS", 15}, {53, "TOO_SULGUDE_ETTE_ERRORS", 34},
};

// The trace adds the rule code to a failure message, which would otherwise not tell which of the
// 53 rows failed. A failed ASSERT ends the whole test, so later rows are then not checked.
TEST(RuleErrorTexts, EveryTableHasItsKeyAndSizeAndNoEmptyText) {
    SetDefaultRuleErrorTexts();
    for (const TRuleErrorEntry& c : kRuleErrorCatalogue) {
        SCOPED_TRACE(c.code);
        const TextTableRef* ref = RuleErrorTable(c.code);
        ASSERT_NE(ref, nullptr);
        EXPECT_STREQ(ref->key, c.key);
        EXPECT_EQ(ref->size, c.size);
        ASSERT_NE(ref->table, nullptr);
        ASSERT_EQ(ref->table->size(), c.size);
        for (const std::string& text : *ref->table) {
            EXPECT_FALSE(text.empty());
        }
    }
}

// Addresses are compared, not contents, so two tables with equal texts could not be mistaken for
// each other. Codes 27 and 28 are neighbours and 1 and 53 are the ends, so a lookup shifted by one
// would fail.
TEST(RuleErrorTexts, LookupNamesTheGlobalTablesAndRejectsOtherCodes) {
    EXPECT_EQ(RuleErrorTable(1)->table, &KOONDA_ERRORS);
    EXPECT_EQ(RuleErrorTable(27)->table, &LIIDA_POOLTELE_ERRORS);
    EXPECT_EQ(RuleErrorTable(28)->table, &SUMMA_RUUT_ERRORS);
    EXPECT_EQ(RuleErrorTable(53)->table, &TOO_SULGUDE_ETTE_ERRORS);
    // Code 0 is rejected here because rule codes start at 1; 54 is the first code past the last
    // table.
    for (int code : {0, -1, 54, 1000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(RuleErrorTable(code), nullptr) << code;
    }
}

// Several spots sit at the last index of their table, for example 55 in a table of 56, so a line
// lost or inserted earlier moves another text there or leaves the index out of range.
TEST(RuleErrorTexts, SpotTexts) {
    SetDefaultRuleErrorTexts();
    struct Spot {
        const std::vector<std::string>* table;
        std::size_t index;
        const char* text;
    };
    const Spot spots[] = {
        {&KOONDA_ERRORS, 0, "Valitud reegli rakendamiseks tuleb valida vähemalt kaks avaldist"},
        {&KOONDA_ERRORS, 22, "Viga muutujate osa leidmisel"},
        {&YKSL_ASTEND_ERRORS, 13, "Viga märgi sisestamisel: peab olema kas tühi, \"+\" või \"-\""},
        {&LAIENDA_ERRORS, 13, "Viga laiendaja  leidmisel, laiendada tuleb etteantud nimetajani"},
        {&KAOTASULUD_ERRORS, 6, "Peab olema kas tühi, \"+\" või \"-\""},
        {&VORDLEMURDE_ERRORS, 2, "Sisesta <, = või >"},
        {&KAOTAJAGAMISED_ERRORS, 9,
         "Reegel võimaldab kümnendmurdu viia lugejast nimetajasse või vastupidi. Selle reegli abil "
         "kümnendmurde teisendada ei saa."},
        {&LIIDA_POOLTELE_ERRORS, 18, "Üks kord oli juba lahutatud, selles ülesandes enam lahutada ei saa"},
        {&JAGA_POOLED_ERRORS, 55, "Võrrandit/võrratust, kus esinevad segaarvud, saab korrutada/jagada ainult -1-ga"},
        {&ARV_ASTEND_ERRORS, 8, "Viga märgi sisestamisel: peab olema kas tühi, \"+\" või \"-\""},
        {&TOO_SULGUDE_ETTE_ERRORS, 25, "Liiga vähe liikmeid tulemuses. Äkki oled kaotanud mõne liikme."},
        {&TOO_SULGUDE_ETTE_ERRORS, 33, "Ühise teguri peaks tooma korraga kõikidest summa liikmetest"},
    };
    for (const Spot& s : spots) {
        // Keeps a table that came out too short from being read past its end.
        ASSERT_LT(s.index, s.table->size());
        EXPECT_EQ((*s.table)[s.index], s.text);
    }
}

// Covers changes that keep the length and changes that do not: JAGA_POOLED_ERRORS shrinks from 56
// to 3 and KAOTA_UP_ERRORS grows from 3 to 4. Assigning over the existing elements alone would not
// undo either.
TEST(RuleErrorTexts, DefaultsReplaceWhateverALanguageLeft) {
    SetDefaultRuleErrorTexts();
    KOONDA_ERRORS[5] = "changed";
    TOO_SULGUDE_ETTE_ERRORS[33].clear();
    JAGA_POOLED_ERRORS.resize(3);
    KAOTA_UP_ERRORS.push_back("extra");
    SetDefaultRuleErrorTexts();
    EXPECT_EQ(KOONDA_ERRORS[5], "Viga avaldise sisestamisel");
    EXPECT_EQ(TOO_SULGUDE_ETTE_ERRORS[33], "Ühise teguri peaks tooma korraga kõikidest summa liikmetest");
    ASSERT_EQ(JAGA_POOLED_ERRORS.size(), 56u);
    // Index 3 is the first element that the cut to 3 removed, so its text can come only from the
    // second install.
    EXPECT_EQ(JAGA_POOLED_ERRORS[3], "Valitud reegli rakendamiseks tuleb valida täpselt üks võrrand või võrratus");
    EXPECT_EQ(KAOTA_UP_ERRORS.size(), 3u);
}

}  // namespace
}  // namespace kolvik
