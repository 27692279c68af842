/*
 * Checks the problem message tables: that each problem type leads to the right global vector, that
 * the vector has its fixed length, and that chosen texts read exactly as expected. The tables are
 * global and can be changed by a test, so the tests that read texts install the defaults first.
 * The lookup test compares addresses alone and needs no such call. Each catalogue row ties a type
 * to a section key and a count, which the first test follows from ProblemMessageTable to the
 * vector itself.
 */
#include "texts/ProblemTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace kolvik {
namespace {

// One expected row. The key is a C string and is compared by its characters; for type 39 it is an
// empty string, not a null pointer.
struct Catalogued {
    int type;
    const char* key;
    std::size_t size;
};

// Problem type, section key and fixed element count of every problem message
// table; type 39 has no section key.
const Catalogued kCatalogue[] = {
    {0, "PROBLEM_TEST", 1}, {1, "PROBLEM_LAIENDA", 9}, {2, "PROBLEM_TAANDA", 5},
    {3, "PROBLEM_VAHETA", 15}, {4, "PROBLEM_VII_KOONDA", 20}, {5, "PROBLEM_KOONDA", 19},
    {6, "PROBLEM_AVA_SULUD_KOONDA", 19}, {7, "PROBLEM_VII", 15}, {8, "PROBLEM_KORRUTA", 17},
    {9, "PROBLEM_HULKLIIGE_LL", 19}, {10, "PROBLEM_JAGA", 18}, {11, "PROBLEM_LAHENDA_VORRAND", 30},
    {12, "PROBLEM_KONTROLLI_LAHEND", 29}, {13, "PROBLEM_HULKYKSLKORRUT", 25},
    {14, "PROBLEM_HULKYKSLJAG", 25}, {15, "PROBLEM_HULKHULKKORRUT", 25},
    {16, "PROBLEM_HULKHULKREEGLID", 29}, {17, "PROBLEM_YHENIMELISED_MURRUD", 7},
    {18, "PROBLEM_LIIGMURRUKS", 3}, {19, "PROBLEM_SEGAARVUKS", 3},
    {20, "PROBLEM_YHENIMELISTEKS", 2}, {21, "PROBLEM_VORDLE", 2},
    {22, "PROBLEM_YKSLYKSLKORRUT", 21}, {23, "PROBLEM_YKSLYKSLJAG", 21},
    {24, "PROBLEM_YKSLASTEND", 22}, {25, "PROBLEM_YHENIMELISED_SEGA", 10},
    {26, "PROBLEM_ERINIMELISED", 10}, {27, "PROBLEM_VORRATUS_LIIDA", 24},
    {28, "PROBLEM_VORRATUS_LAHUTA", 24}, {29, "PROBLEM_VORRATUS_VAHETA", 15},
    {30, "PROBLEM_VORRATUS_KORRUTA", 24}, {31, "PROBLEM_VORRATUS_JAGA", 23},
    {32, "PROBLEM_VORRATUS_LAHENDA", 30}, {33, "PROBLEM_VORRATUS_KORRUTA_N", 17},
    {34, "PROBLEM_VORRATUS_KONTROLLI_L", 29}, {35, "PROBLEM_VORRATUS_KONTROLLI_K", 25},
    {36, "PROBLEM_HULKLIIKME_VAARTUS", 39}, {37, "PROBLEM_KYMTOHAR", 3},
    {38, "PROBLEM_HARTOKYM", 3}, {39, "", 5}, {40, "PROBLEM_AVALDA", 31},
    {41, "PROBLEM_SUSTEEM_ASENDUS", 37}, {42, "PROBLEM_SUSTEEM_LIITMIS", 35},
    {43, "PROBLEM_KORRUTA_HARILIK", 8}, {44, "PROBLEM_LEIA_POORDARV", 6},
    {45, "PROBLEM_JAGA_HARILIK", 8}, {46, "PROBLEM_MAARA_TJ", 2}, {47, "PROBLEM_TAIS_AVALDIS", 5},
    {48, "PROBLEM_KYM_AVALDIS", 5}, {49, "PROBLEM_ASTE_VAARTUS", 33},
    {50, "PROBLEM_MUUTUJA_VAARTUS", 24}, {51, "PROBLEM_ASTE_KORRUT", 23},
    {52, "PROBLEM_ASTE_JAG", 22}, {53, "PROBLEM_KORRUT_ASTE", 27}, {54, "PROBLEM_JAG_ASTE", 26},
    {55, "PROBLEM_ASTE_ASTE", 25}, {56, "PROBLEM_VORRAND_NORM_KUJULE", 28},
    {57, "PROBLEM_VORRAND_PARAMEETER", 33}, {58, "PROBLEM_ARVUTA", 12},
    {59, "PROBLEM_TOO_SULGUDE_ETTE", 6}, {60, "PROBLEM_VORRAND_KOONDA", 19},
};

// Two counts are checked against the catalogue: the one declared in the reference and the real
// length of the vector. A text missing from the defaults shows up in the second even when the
// declared count is right.
TEST(ProblemTexts, EveryTableHasItsKeyAndSizeAndNoEmptyText) {
    SetDefaultProblemTexts();
    for (const Catalogued& c : kCatalogue) {
        SCOPED_TRACE(c.type);
        const TextTableRef* ref = ProblemMessageTable(c.type);
        // Stops the test at a type without a table, because the lines below read through the
        // pointer.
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

// Types 0 and 60 are the two ends of the accepted range; 39 is the one whose table has a name
// outside the PROBLEM_ pattern.
TEST(ProblemTexts, LookupNamesTheGlobalTablesAndRejectsOtherTypes) {
    EXPECT_EQ(ProblemMessageTable(0)->table, &PROBLEM_TEST);
    EXPECT_EQ(ProblemMessageTable(36)->table, &PROBLEM_HULKLIIKME_VAARTUS);
    EXPECT_EQ(ProblemMessageTable(39)->table, &KymnendlahendMessages);
    EXPECT_EQ(ProblemMessageTable(60)->table, &PROBLEM_VORRAND_KOONDA);
    // The nearest types outside 0 to 60 come first, then the extremes of int, which must also give
    // null and not an index.
    for (int type : {-1, 61, 100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(ProblemMessageTable(type), nullptr) << type;
    }
}

// Texts are compared byte for byte, so a changed space or letter in a default fails here. Several
// spots are the last element of their table, such as index 38 of 39, where a dropped or added line
// would show.
TEST(ProblemTexts, SpotTexts) {
    SetDefaultProblemTexts();
    struct Spot {
        const std::vector<std::string>* table;
        std::size_t index;
        const char* text;
    };
    const Spot spots[] = {
        {&PROBLEM_TEST, 0, "Ülesande tüüp on realiseerimata. Lõpuni lahendada ei saa."},
        {&PROBLEM_LAIENDA, 0, "Laienda nimetajani:"},
        {&PROBLEM_YHENIMELISED_MURRUD, 4, "Murdu, mille lugeja  on 0, saab lihtsustada"},
        {&PROBLEM_VORRATUS_LAHENDA, 12, "VVastuses peab tundmatu olema vasakul ja väärtus paremal"},
        {&PROBLEM_VORRATUS_KONTROLLI_L, 24, "Kõik ühed astmes ei ole veel lihtsustatud"},
        {&PROBLEM_VORRATUS_KONTROLLI_K, 24, "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)"},
        {&PROBLEM_HULKLIIKME_VAARTUS, 38,
         "Parameetrid sisaldavad liigse muutuja, mine parameetrite sisestamise vormile ja sisesta õiged "
         "parameetrite väärtused"},
        {&KymnendlahendMessages, 0, "Avaldis peab olema harilik murd või segaarv"},
        {&KymnendlahendMessages, 4, "Viga parameetri sisestamisel"},
        {&PROBLEM_ARVUTA, 6, "Murru lugejast ja/või nimetajast tuleb -  märk murru ette tuua"},
        {&PROBLEM_VORRAND_KOONDA, 18, "Kõik sulud ei ole veel kaotatud"},
    };
    for (const Spot& s : spots) {
        // An index past the end of a vector is undefined behaviour, so the bound is asserted
        // before the element is read.
        ASSERT_LT(s.index, s.table->size());
        EXPECT_EQ((*s.table)[s.index], s.text);
    }
}

// Spoils four tables in four ways: a replaced text, an emptied one, a shortened table and a
// lengthened one. The second install must restore both contents and lengths.
TEST(ProblemTexts, DefaultsReplaceWhateverALanguageLeft) {
    SetDefaultProblemTexts();
    PROBLEM_VORRATUS_KONTROLLI_L[24] = "changed";
    PROBLEM_VORRATUS_KONTROLLI_K[24].clear();
    KymnendlahendMessages.resize(1);
    PROBLEM_SUSTEEM_ASENDUS.push_back("extra");
    SetDefaultProblemTexts();
    EXPECT_EQ(PROBLEM_VORRATUS_KONTROLLI_L[24], "Kõik ühed astmes ei ole veel lihtsustatud");
    EXPECT_EQ(PROBLEM_VORRATUS_KONTROLLI_K[24], "Murrud/segaarvud tuleb muuta ühenimelisteks (laiendada)");
    // The table was cut from 5 elements to 1, so its length must be proved before element 3 is
    // read.
    ASSERT_EQ(KymnendlahendMessages.size(), 5u);
    EXPECT_EQ(KymnendlahendMessages[3], "Ülesande parameeter (nõutav ümardamise täpsus) sisestamata");
    EXPECT_EQ(PROBLEM_SUSTEEM_ASENDUS.size(), 37u);
}

}  // namespace
}  // namespace kolvik
