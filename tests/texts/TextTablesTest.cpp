/*
 * Checks the complete set of language texts: table names and lengths, chosen texts, header values,
 * encoding, and the functions that turn a code into a message. The fixture installs the built-in
 * texts before each test, which lets a test overwrite elements of the global tables to stand for
 * another language without disturbing the next one. The early tests establish lengths and
 * contents; the later ones call the message functions first with the defaults and then with
 * replaced lines. Because those functions read the shared tables, a replacement has to come before
 * the call that should show it.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TextSnapshot.h"
#include "texts/CodePage.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

// One expected table: the section name as FindTextTable takes it, and the number of texts. The row
// order carries no meaning, since tables are found by name.
struct CatalogueEntry {
    const char* key;
    std::size_t size;
};

// Every table a language file may name, with its element count.
const CatalogueEntry kTableCatalogue[] = {
    {"MSG", 404}, {"MSG_ADDED", 89}, {"RULE_NAME_BUTTON", 54}, {"RULE_HINT_BUTTON", 54}, {"SHOW_HELP_RULE", 54},
    {"RULE_TEXT_SOLUTION", 62}, {"ERRORS_SELECTION", 4}, {"QUEST", 2}, {"PARSER_ERRORS", 10},
    {"ARITHM_EXCEPTION_ERRORS", 4}, {"TOPIC_TEKST", 7}, {"PROBLEM_TYPE", 61},
    {"PROBLEM_TYPE_TEKST", 61}, {"PROBLEM_PARAM_TEXT", 13}, {"ID_ERROR_TYPE", 20},
    {"ID_HELP_TYPE", 7}, {"ID_STATS_TYPE", 11}, {"FILE_DIALOG", 5}, {"FILE_PARAMETERS", 1}, {"KEY_REFUSED", 27},
    {"KOONDA_ERRORS", 23},
    {"SUMMA_RUUT_ERRORS", 21}, {"KORJAG_ERRORS", 18}, {"SUMMA_KUUP_ERRORS", 21},
    {"LAENA_ERRORS", 13}, {"VAHETA_POOLED_ERRORS", 18}, {"SEGAARVUKS_ERRORS", 13},
    {"SUMMA_VAHE_KORRUT_ERRORS", 27}, {"KJMURD_ERRORS", 22}, {"KORRUT_KUUP_SUMMA_ERRORS", 28},
    {"LLMURD_ERRORS", 29}, {"JAGA_POOLED_ERRORS", 56}, {"TAANDA_ERRORS", 15},
    {"AVALDA_MUUTUJA_ERRORS", 20}, {"YKSL_ASTEND_ERRORS", 17}, {"ASTE_KORRUTISEKS_ERRORS", 9},
    {"LAIENDA_ERRORS", 20}, {"ASENDA_MUUTUJA_ERRORS", 24}, {"HARTOKYM_ERRORS", 8},
    {"AVA_SULUD_ERRORS", 27}, {"KYMTOHAR_ERRORS", 11}, {"ASTE_KORJAG_ERRORS", 16},
    {"POORDARV_ERRORS", 12}, {"KORJAG_ASTE_ERRORS", 18}, {"MURDTOJAG_ERRORS", 7},
    {"XPLUSSMIINUSNULL_ERRORS", 9}, {"SEGATOSUM_ERRORS", 7}, {"XJAGATUDYKSMURD_ERRORS", 9},
    {"VORDLEMURDE_ERRORS", 5}, {"XKORDANULL_ERRORS", 8}, {"KAOTASULUD_ERRORS", 10},
    {"XJAGATUDYKS_ERRORS", 9}, {"MAARATJ_ERRORS", 8}, {"XKORDAYKS_ERRORS", 10},
    {"FIXJAGA_ERRORS", 5}, {"NULLJAGATUDXMURD_ERRORS", 8}, {"YMARDA_ERRORS", 7},
    {"XASTMESYKS_ERRORS", 6}, {"LIIGMURRUKS_ERRORS", 12}, {"XASTMESNULL_ERRORS", 7},
    {"KAOTA_UP_ERRORS", 3}, {"YKSASTMESX_ERRORS", 6}, {"MIINUS_ETTE_ERRORS", 8},
    {"NULLASTMESX_ERRORS", 7}, {"LIIKMED_TEISELE_P_ERRORS", 28}, {"ARV_KORDA_MURD_ERRORS", 29},
    {"KORRUT_YKS_HULK_ERRORS", 28}, {"LIIDA_VORRANDID_ERRORS", 26},
    {"KAOTAJAGAMISED_ERRORS", 10}, {"ARV_ASTEND_ERRORS", 15}, {"KORRUT_HULK_HULK_ERRORS", 25},
    {"TOO_SULGUDE_ETTE_ERRORS", 34}, {"LIIDA_POOLTELE_ERRORS", 19}, {"PROBLEM_TEST", 1},
    {"PROBLEM_VORRATUS_JAGA", 23}, {"PROBLEM_LAIENDA", 9}, {"PROBLEM_VORRATUS_LAHENDA", 30},
    {"PROBLEM_TAANDA", 5}, {"PROBLEM_VORRATUS_KORRUTA_N", 17}, {"PROBLEM_VAHETA", 15},
    {"PROBLEM_VORRATUS_KONTROLLI_L", 29}, {"PROBLEM_VII_KOONDA", 20},
    {"PROBLEM_VORRATUS_KONTROLLI_K", 25}, {"PROBLEM_KOONDA", 19},
    {"PROBLEM_HULKLIIKME_VAARTUS", 39}, {"PROBLEM_AVA_SULUD_KOONDA", 19},
    {"PROBLEM_KYMTOHAR", 3}, {"PROBLEM_VII", 15}, {"PROBLEM_HARTOKYM", 3},
    {"PROBLEM_KORRUTA", 17}, {"PROBLEM_HULKLIIGE_LL", 19}, {"PROBLEM_AVALDA", 31},
    {"PROBLEM_JAGA", 18}, {"PROBLEM_SUSTEEM_ASENDUS", 37}, {"PROBLEM_LAHENDA_VORRAND", 30},
    {"PROBLEM_SUSTEEM_LIITMIS", 35}, {"PROBLEM_KONTROLLI_LAHEND", 29},
    {"PROBLEM_KORRUTA_HARILIK", 8}, {"PROBLEM_HULKYKSLKORRUT", 25},
    {"PROBLEM_LEIA_POORDARV", 6}, {"PROBLEM_HULKYKSLJAG", 25}, {"PROBLEM_JAGA_HARILIK", 8},
    {"PROBLEM_HULKHULKKORRUT", 25}, {"PROBLEM_MAARA_TJ", 2}, {"PROBLEM_HULKHULKREEGLID", 29},
    {"PROBLEM_TAIS_AVALDIS", 5}, {"PROBLEM_YHENIMELISED_MURRUD", 7}, {"PROBLEM_KYM_AVALDIS", 5},
    {"PROBLEM_LIIGMURRUKS", 3}, {"PROBLEM_ASTE_VAARTUS", 33}, {"PROBLEM_SEGAARVUKS", 3},
    {"PROBLEM_MUUTUJA_VAARTUS", 24}, {"PROBLEM_YHENIMELISTEKS", 2}, {"PROBLEM_ASTE_KORRUT", 23},
    {"PROBLEM_VORDLE", 2}, {"PROBLEM_ASTE_JAG", 22}, {"PROBLEM_YKSLYKSLKORRUT", 21},
    {"PROBLEM_KORRUT_ASTE", 27}, {"PROBLEM_YKSLYKSLJAG", 21}, {"PROBLEM_JAG_ASTE", 26},
    {"PROBLEM_YKSLASTEND", 22}, {"PROBLEM_ASTE_ASTE", 25}, {"PROBLEM_YHENIMELISED_SEGA", 10},
    {"PROBLEM_VORRAND_NORM_KUJULE", 28}, {"PROBLEM_ERINIMELISED", 10},
    {"PROBLEM_VORRAND_PARAMEETER", 33}, {"PROBLEM_VORRATUS_LIIDA", 24}, {"PROBLEM_ARVUTA", 12},
    {"PROBLEM_VORRATUS_LAHUTA", 24}, {"PROBLEM_TOO_SULGUDE_ETTE", 6},
    {"PROBLEM_VORRATUS_VAHETA", 15}, {"PROBLEM_VORRAND_KOONDA", 19},
    {"PROBLEM_VORRATUS_KORRUTA", 24},
};

// Shared base of the tests below. A fresh fixture object is made for each test, so SetUp runs
// again before each of them.
class TextTablesTest : public ::testing::Test {
protected:
    // Undoes what an earlier test wrote into the text tables. The listed language is not covered
    // by this: SetDefaultTexts leaves those two values as they are.
    void SetUp() override { SetDefaultTexts(); }
};

// The catalogue and the list of fixed tables are compared in both directions. Each catalogue name
// must be found, and the equal counts mean that a table added to the program but not to the
// catalogue fails as well.
TEST_F(TextTablesTest, EveryTableHasItsCatalogueSize) {
    EXPECT_EQ(std::size(kTableCatalogue), 133u);
    EXPECT_EQ(FixedTextTables().size(), std::size(kTableCatalogue));
    for (const CatalogueEntry& entry : kTableCatalogue) {
        SCOPED_TRACE(entry.key);
        const TextTableRef* ref = FindTextTable(entry.key);
        ASSERT_NE(ref, nullptr);
        // The declared length and the real length are separate values; a default list with one
        // text too few would leave the first correct and fail the second.
        EXPECT_EQ(ref->size, entry.size);
        EXPECT_EQ(ref->table->size(), entry.size);
    }
    // This table has a fixed length of 5 but is not among the fixed tables that can be looked up,
    // so neither spelling of its name finds it. Problem type 39 reaches it through the problem
    // message lookup instead.
    EXPECT_EQ(KymnendlahendMessages.size(), 5u);
    EXPECT_EQ(FindTextTable("KYMNENDLAHENDMESSAGES"), nullptr);
    EXPECT_EQ(FindTextTable("KymnendlahendMessages"), nullptr);
    EXPECT_EQ(FindTextTable("JUHIS_RULE"), nullptr);
    // An empty name must find nothing. That matters because the problem message lookup holds a
    // reference with an empty key, for type 39, which must not become reachable by name.
    EXPECT_EQ(FindTextTable(""), nullptr);
    // The three dimensions are 54, 4 and 3, and 54 * 4 * 3 = 648.
    EXPECT_EQ(JUHIS_RULE.size() * JUHIS_RULE[0].size() * JUHIS_RULE[0][0].size(), 648u);
}

// GenMaxLevel holds the highest level of each problem type, and both generator lists need one text
// for each level from 0 up to it. Changing a level count therefore means changing two lists and
// the total at the end of this test.
TEST_F(TextTablesTest, GeneratorListsFollowTheLevelTable) {
    std::size_t total = 0;
    for (std::size_t t = 0; t < 61; ++t) {
        // The highest level is an index, so the count is one more: a highest level of 3 gives 4
        // texts. Type 0 must hold -1, which gives 0 and two empty lists.
        const auto levels = static_cast<std::size_t>(GenMaxLevel[t] + 1);
        EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[t].size(), levels) << "type " << t;
        EXPECT_EQ(PROBLEM_TYPE_GENER_SELETUS[t].size(), levels) << "type " << t;
        if (t > 0) {
            // Type 0 is left out because it has no levels at all; the other types must offer a
            // choice of at least two.
            EXPECT_GE(levels, 2u) << "type " << t;
        }
        for (std::size_t k = 0; k < levels; ++k) {
            EXPECT_FALSE(PROBLEM_TYPE_GENER_TEKST[t][k].empty()) << t << "/" << k;
            EXPECT_FALSE(PROBLEM_TYPE_GENER_SELETUS[t][k].empty()) << t << "/" << k;
        }
        // Counting one list is enough for the total, as both lists have just been compared with
        // the same number.
        total += levels;
    }
    EXPECT_EQ(total, 352u);
    EXPECT_TRUE(PROBLEM_TYPE_GENER_TEKST[0].empty());
    // Fixed counts guard against the level table and the lists being changed together by mistake,
    // which the comparison inside the loop would accept. Type 26 with its 29 texts has the highest
    // level 28.
    EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[1].size(), 4u);
    EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[26].size(), 29u);
}

// Points at the live table, so the text is read when the check runs and not when the row is built.
struct SpotText {
    const std::vector<std::string>* table;
    std::size_t index;
    const char* text;
};

// Empty texts are expected values here too: elements 0 and 267 of MSG are empty and must stay in
// place, or the texts after them would move to other numbers. MSG 51 and 52 hold the same text but
// serve different lookups, so both are listed. The two generator lists are checked separately,
// because their texts at the same type and level can differ, as at type 10, level 6.
TEST_F(TextTablesTest, SpotTextsEqualTheirDefaults) {
    const SpotText spots[] = {
        {&MSG, 0, ""},
        {&MSG, 1, "Programmi sisene"},
        {&MSG, 7, "Lõpeta"},
        {&MSG, 51, "Tundmatu viga!"},
        {&MSG, 52, "Tundmatu viga!"},
        {&MSG, 174, "Vali sisestamize režiim"},
        {&MSG, 267, ""},
        {&MSG, 299, "Vastuse andmine: Antud arvvõrratus on"},
        {&MSG, 388, "1.0"},
        {&MSG, 402, "Null astmes null või negatiivses astmes (määramatus, jagamine nulliga)"},
        {&MSG, 403, "Valitud reegel ei ole rakendatav antud avaldisele"},
        {&RULE_NAME_BUTTON, 0, ""},
        {&RULE_NAME_BUTTON, 28, "(a±b)² -->"},
        {&RULE_NAME_BUTTON, 32, "(a±b)(a²±ab+b²) -->"},
        {&RULE_NAME_BUTTON, 53, "Toon sulgude ette"},
        {&RULE_HINT_BUTTON, 0, ""},
        {&RULE_HINT_BUTTON, 16,
         "Kaotan liigsed sulud mingi avaldise ümbert, \r\n tulemusena võivad muutuda ainult märgid"},
        {&RULE_HINT_BUTTON, 29, "(a±b)^3 -->"},
        {&RULE_HINT_BUTTON, 37, "Avan sulud jaotuvusseaduse abil: a(b+c)=..."},
        {&SHOW_HELP_RULE, 0, ""},
        {&SHOW_HELP_RULE, 7, "Rakenda reeglit: \"Taandan\""},
        {&SHOW_HELP_RULE, 28, "Rakenda reeglit: \"Korrutan lahti kahe üksliikme summa/vahe ruudu\""},
        {&SHOW_HELP_RULE, 38, "Rakenda reeglit: \"Korrutan/jagan sama alusega astmeid\""},
        {&SHOW_HELP_RULE, 39, "Rakenda reeglit: \"Astendan korrutise/jagatise/astme\""},
        {&RULE_TEXT_SOLUTION, 0, ""},
        {&RULE_TEXT_SOLUTION, 28, "Korrutan lahti kahe üksliikme summa/vahe ruutu"},
        {&RULE_TEXT_SOLUTION, 45, "Liidan / lahutan arve, ühine nimetaja on"},
        {&RULE_TEXT_SOLUTION, 61, "Toon sulgude ette"},
        {&ERRORS_SELECTION, 3, "Tehete järjekorra viga"},
        {&QUEST, 1, "Kas tõesti tahad katkestada operatsiooni rakendamise?"},
        {&PARSER_ERRORS, 3, "Ootasin ühte järgmistest sümbolitest: * : + -"},
        {&ARITHM_EXCEPTION_ERRORS, 0, "Sisestatud arv on liiga suur"},
        {&TOPIC_TEKST, 6, "Hulkliikmed"},
        {&PROBLEM_TYPE, 5, "Sarnaste liikmete koondamine"},
        {&PROBLEM_TYPE, 60, "Sarnaste liikmete koondamine"},
        {&PROBLEM_TYPE_TEKST, 5, "Koonda sarnased liikmed"},
        {&PROBLEM_TYPE_TEKST, 60, "Koonda sarnased liikmed"},
        {&PROBLEM_TYPE_TEKST, 39,
         "Leia hariliku murru või segaarvu kümnendlähend ümardatud täpsuseni ... kohta peale koma"},
        {&PROBLEM_PARAM_TEXT, 12, "Sisesta muutuja, mille suhtes lahendada võrrand"},
        {&ID_ERROR_TYPE, 19, "Teated programmi erinõuete kohta"},
        {&ID_HELP_TYPE, 6, "Abi automaatse lahenduse genereerimisel"},
        {&ID_STATS_TYPE, 10, "Kulutatud aeg"},
        {&FILE_DIALOG, 1, "Faili nimi:"},
        {&FILE_PARAMETERS, 0,
         "Faili parool on sisestamata. Sisesta parool või vali, et faili ei panda parooli alla"},
        {&PROBLEM_TYPE_GENER_TEKST[1], 0, "Laiendaja 2..7"},
        {&PROBLEM_TYPE_GENER_SELETUS[1], 0, "Laiendaja 2..7. Nimetaja 2..9"},
        {&PROBLEM_TYPE_GENER_TEKST[10], 6, "Kordaja kümnendmurd v, paremal lihtmurd"},
        {&PROBLEM_TYPE_GENER_SELETUS[10], 6, "Kordaja kümnendmurd, paremal lihtmurd"},
        {&PROBLEM_TYPE_GENER_TEKST[60], 3, "2 muutujat. Korrutisega, lineaarsed ja vabaliikmed, kokku 7-9"},
        {&PROBLEM_TYPE_GENER_SELETUS[60], 3, "2 muutujat. Korrutisega, lineaarsed ja vabaliikmed, kokku 7-9"},
    };
    for (const SpotText& spot : spots) {
        // The text is added to the failure message because the table itself has no name here. The
        // bound has to hold before the next line indexes the vector.
        ASSERT_LT(spot.index, spot.table->size()) << spot.text;
        EXPECT_EQ((*spot.table)[spot.index], spot.text);
    }
}

// The added texts by their line in the section and by their name: a text
// moved to another line, or two names swapped, reads another text.
TEST_F(TextTablesTest, AddedTextsKeepTheirLinesAndNames) {
    // Keeps the number and the name of a text side by side, so that each can be checked against
    // the text on its own.
    struct AddedSpot {
        std::size_t line;
        TAddedMsg name;
        const char* text;
    };
    const AddedSpot spots[] = {
        {0, TAddedMsg::TaskTooLong, "Ülesanne on kontrollimiseks liiga pikk: tee see lühemaks või jaga see mitmeks ülesandeks"},
        {1, TAddedMsg::EqualSidesEquation, "Võrrandi pooled on võrdsed, neid ei saa vahetada"},
        {2, TAddedMsg::EqualSidesInequality, "Võrratuse pooled on võrdsed, neid ei saa vahetada"},
        {3, TAddedMsg::UnsolvableTask, "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil"},
        {4, TAddedMsg::UnbuildableTasks,
         "Neid ülesandeid ei saa koostada. Õpilase programm ei ava faili enne, kui need on parandatud:"},
        {5, TAddedMsg::SaveUnbuildable,
         "Õpilase programm ei ava seda faili, sest neid ülesandeid ei saa koostada. Kas salvestada siiski? "
         "Ülesanded:"},
        {6, TAddedMsg::NothingToExport, "Ülesannete nimekiri on tühi, pole midagi eksportida"},
        {7, TAddedMsg::DocumentNotOpened, "Dokument on salvestatud, kuid seda ei õnnestunud avada:"},
        {8, TAddedMsg::TaskCheckTitle, "Ülesande kontrollimine"},
        {9, TAddedMsg::TaskCheckLabel, "Ülesande kontrollimine:"},
        {10, TAddedMsg::TaskSolvingTitle, "Ülesande lahendamine"},
        {11, TAddedMsg::TaskSolvingLabel, "Ülesande lahendamine:"},
        {12, TAddedMsg::SolvingLoops,
         "Programm ei leia siit lahendust lõpuni: tema sammud viisid tagasi avaldiseni, mis oli juba kirjas. "
         "Lahendus jäi sinna, kust kordumine algas"},
        {13, TAddedMsg::SolvingOverGuard,
         "Lahendamine lõpuni katkestati, sest see ületas sammude piiri, mille programm lahendamisele seab. "
         "Programmi samme lahendusse ei lisatud"},
        {14, TAddedMsg::SolvingStepTooLong,
         "Ülesanne on selles sisestamise režiimis lõpuni lahendamiseks liiga pikk: järgmise sammu avaldis oleks "
         "pikem, kui programm lubab"},
        {15, TAddedMsg::SolvingStepFailed,
         "Programm ei suutnud lahenduse järgmist sammu teha, lahendamine lõpuni peatus"},
        {16, TAddedMsg::StepTooLong,
         "Selle sammu tulemus oleks selles sisestamise režiimis pikem, kui programm lubab. Vajuta ✘, kuni samm on "
         "katkestatud, ja rakenda reeglit uuesti sisestamise režiimis „Vaba“"},
        {17, TAddedMsg::StepTooLongCancel,
         "Selle sammu tulemus oleks pikem, kui programm lubab. Vajuta ✘, kuni samm on katkestatud"},
        {18, TAddedMsg::SolvingCurrentTooLong,
         "Lahendamist ei saa lõpuni viia: viimase sammu avaldis on pikem, kui programm lubab. Võta see samm tagasi"},
        {19, TAddedMsg::SolvingCurrentUnread,
         "Lahendamist ei saa lõpuni viia: programm ei suuda viimase sammu avaldist lugeda. Võta see samm tagasi"},
        {20, TAddedMsg::HelpSkipsPlaces,
         "Valitud reeglit saab siin rakendada, kuid selle ülesande tüübi reeglid ei vii sealt lahenduseni. "
         "Vali teine reegel"},
        {21, TAddedMsg::MixedNumberForm,
         "Segaarv kirjutatakse nullist erineva täisosaga ja lihtmurruga, mille lugeja on märgita ja nimetajast "
         "väiksem"},
        {22, TAddedMsg::ResultUnread,
         "Programm ei suuda selle sammu tulemust lugeda. Kirjuta see nii, nagu avaldises kirjutatakse: astme alus, "
         "mis on murd või märgiga arv, sulgudesse, kahe järjestikuse märgi asemele üks märk ja segaarvu täisosa "
         "täisarvuna"},
        {23, TAddedMsg::CurrentUnread, "Programm ei suuda viimase sammu avaldist lugeda. Võta see samm tagasi"},
        {24, TAddedMsg::NumberWriting,
         "Kirjuta arv nii, nagu see avaldises kirjutatakse: ilma sulgudeta, ühe märgiga ja täisarvuline murd "
         "täisarvuna"},
        {25, TAddedMsg::WritingLeadsNowhere,
         "Selle ülesande tüübi reeglid ei vii sellest kirjutusest lahenduseni. Kirjuta märgitud kasti sisu nii, "
         "nagu reegel selle kirjutab: tehe, mille reegel jätab arvutamata, arvutatakse järgmise sammuga"},
        {26, TAddedMsg::MarkedNumbersTooLarge,
         "Selle reegli tulemuse arvud oleksid siin programmi arvutamiseks liiga suured. Märgi korraga vähem "
         "avaldisi või lihtsusta neid enne teiste reeglitega"},
        {27, TAddedMsg::ProductSign,
         "Kõrvuti kirjutatavate tegurite vahele korrutusmärki „*“ ei kirjutata ja arv kirjutatakse tähtede "
         "ette: 11w, mitte w*11, ja 2(x+1), mitte 2*(x+1)"},
        {28, TAddedMsg::DecimalZeros,
         "Kümnendmurd kirjutatakse ilma lõpunullideta: 2,0 asemel 2 ja 1,250 asemel 1,25"},
        {29, TAddedMsg::NeedlessBracket,
         "Sulge ei kirjutata üksiku arvu ega tähe ümber, teiste sulgude ümber ega terve võrrandi või "
         "võrratuse poole ümber: (7) asemel 7 ja (10t)=-7 asemel 10t=-7"},
        {30, TAddedMsg::FractionSign,
         "Murru märk kirjutatakse murru ette ja ühe korra, mitte murru lugejasse ega nimetajasse"},
        {31, TAddedMsg::ShapeOverDenominator, "Vastus kirjutatakse murruna, mille nimetaja on ülesandes antud arv"},
        {32, TAddedMsg::ShapeFractionNumber, "Vastus kirjutatakse ühe arvuna: täisarvu või taandatud murruna"},
        {33, TAddedMsg::ShapeImproperNumber,
         "Vastus kirjutatakse ühe arvuna: täisarvu, taandatud murru või segaarvuna"},
        {34, TAddedMsg::ShapeReducedNumber,
         "Vastus kirjutatakse ühe arvuna: täisarvu, taandatud lihtmurru või segaarvuna"},
        {35, TAddedMsg::ShapeAnyNumber,
         "Vastus kirjutatakse ühe arvuna: täisarvu, kümnendmurru, taandatud lihtmurru või segaarvuna"},
        {36, TAddedMsg::ShapeDecimalNumber, "Vastus kirjutatakse ühe arvuna: täisarvu või kümnendmurruna"},
        {37, TAddedMsg::ShapeIntegerNumber, "Vastus kirjutatakse ühe täisarvuna"},
        {38, TAddedMsg::ShapePolynomial,
         "Vastus kirjutatakse üksliikmete summana, milles sarnased liikmed on koondatud ja igas liikmes on "
         "arv ees ning iga täht üks kord"},
        {39, TAddedMsg::ShapeFactored,
         "Vastus kirjutatakse korrutisena, mille viimane tegur on sulgudes olev summa, mille liikmetel ühist "
         "tegurit enam ei ole"},
        {40, TAddedMsg::ShapePowerResult,
         "Vastus kirjutatakse üksliikmena, milles on arv ees ja iga täht üks kord, astmena, kahe üksliikme murruna, "
         "mille lugejas ja nimetajas ei ole sama tähte, või nende summana"},
        {41, TAddedMsg::ShapeCollectedRelation, "Võrrandi vasakul pool on üks tähega liige ja paremal pool üks arv"},
        {42, TAddedMsg::ShapeTermsMoved,
         "Tähtedega liikmed kirjutatakse võrrandi vasakule poole ja arvud paremale poole"},
        {43, TAddedMsg::ShapeNoFractions, "Vastuses ei ole murde"},
        {44, TAddedMsg::ShapeLetterAgainstNumber,
         "Täht kirjutatakse üksi vasakule poole ja paremale poole üks arv, murd taandatud lihtmurruna või "
         "segaarvuna: näiteks x=-4{6/11}"},
        {45, TAddedMsg::ShapeTidy,
         "Arvulised murrud kirjutatakse taandatud lihtmurdude või segaarvudena, mille lugejas ega nimetajas "
         "ei ole märki"},
        {46, TAddedMsg::ShapeExpressedLetter,
         "Avaldatav täht kirjutatakse üksi vasakule poole ja paremal pool seda tähte ei ole"},
        {47, TAddedMsg::ShapeExpressedTidy,
         "Avaldatav täht kirjutatakse üksi vasakule poole; paremal pool ei ole seda tähte ja arvulised murrud "
         "on taandatud lihtmurrud või segaarvud, mille lugejas ega nimetajas ei ole märki"},
        {48, TAddedMsg::SystemLettersAlone,
         "Süsteemi kumbki võrrand kirjutatakse kujul täht = arv: näiteks x=2 ja y=-{1/3}"},
        {49, TAddedMsg::ShapeNormalForm,
         "Võrrand kirjutatakse kujul ax+by=c: vasakul pool tähtedega liikmed täisarvuliste kordajatega ja "
         "paremal pool täisarv"},
        {50, TAddedMsg::ShapeDecimalPlaces,
         "Vastus kirjutatakse kümnendmurruna, milles on pärast koma kõige rohkem nii mitu kohta, kui ülesanne "
         "nõuab"},
        {51, TAddedMsg::SidesExchanged,
         "Pooled on vahetatud: poolte korrutamisel või jagamisel jääb vasaku poole tulemus vasakule ja parema "
         "poole tulemus paremale. Pooli vahetab reegel „Vahetan pooli“"},
        {52, TAddedMsg::ExponentOne,
         "Tulemusse on jäänud astendaja 1: aste astendajaga 1 kirjutatakse ilma astendajata, x^{1} asemel x"},
        {53, TAddedMsg::SignTwice,
         "Märk on sisestatud kaks korda: märgikasti ja veel kord liikme ette. Märk kirjutatakse ainult märgikasti"},
        {54, TAddedMsg::LetterAlone,
         "Täht kirjutatakse üksi vasakule poole ja paremale poole üks arv: näiteks x=-4{6/11}"},
        {55, TAddedMsg::ComputedFurther,
         "Väärtus on õige, kuid arvutatud kaugemale, kui see reegel arvutab. Kirjuta kasti reegli tulemus %1, "
         "edasi arvutatakse järgmise sammuga"},
        {56, TAddedMsg::SourceTypedBack, "Kastis on märgitud avaldis ilma reegli muudatuseta. Reegel kirjutab selle asemele %1"},
        {57, TAddedMsg::BracketedWhole,
         "Sulgudes arv murru ees on korrutis, mitte segaarvu täisosa: (3){6/13} on 3*{6/13}. Segaarvu täisosa "
         "kirjutatakse ilma sulgudeta: 3{6/13}"},
        {58, TAddedMsg::WritingLeadsNowhereShown,
         "Selle ülesande tüübi reeglid ei vii sellest kirjutusest lahenduseni. Kirjuta märgitud kasti sisu nii, "
         "nagu reegel selle kirjutab: %1. Tehe, mille reegel jätab arvutamata, arvutatakse järgmise sammuga"},
        {59, TAddedMsg::LetterAloneInequality,
         "Täht kirjutatakse üksi vasakule poole ja paremale poole üks arv: näiteks x>-4{6/11}"},
        {60, TAddedMsg::NeedlessPlus,
         "Võrrandi või võrratuse poole ette ei kirjutata märki „+“: 9=+9 asemel 9=9 ja x=+9 asemel x=9"},
        {61, TAddedMsg::TaskTextTooLong,
         "Ülesande avaldis on liiga pikk: selles võib olla kuni 100 000 märki. Kirjuta lühem avaldis"},
        {62, TAddedMsg::TaskAnswerOutOfForm,
         "Selle ülesande tüübi reeglid viivad vastuseni %1, mille kirjutust ükski neist ei paranda."},
        {63, TAddedMsg::KeyDropped, "Kast ei võtnud märki „%1“, mille kirjutasid, ja kastis on „%2“. Viga ei loeta"},
        {64, TAddedMsg::BlankDropped, "Kast ei võtnud tühikut, mille kirjutasid, ja kastis on „%2“. Viga ei loeta"},
        {65, TAddedMsg::ProductLeft,
         "Vastusesse on jäänud arvutamata arvude korrutis või jagatis, ka murru lugejas või nimetajas. Vastuses "
         "kirjutatakse selle väärtus: 2*2 asemel 4"},
        {66, TAddedMsg::SumLeft,
         "Vastusesse on jäänud arvutamata arvude summa või vahe, ka murru lugejas või nimetajas. Vastuses "
         "kirjutatakse selle väärtus: 4+4 asemel 8 ja 3+{1/2} asemel 3{1/2}"},
        {67, TAddedMsg::PowerLeft,
         "Vastusesse on jäänud arvutamata arvu aste, ka murru lugejas või nimetajas. Vastuses kirjutatakse selle "
         "väärtus: 2^{3} asemel 8"},
        {68, TAddedMsg::KeysRefused, "See kast ei võta märke %1"},
        {69, TAddedMsg::KeysDropped, "Kast ei võtnud märke %1, mis kirjutasid, ja kastis on „%2“. Viga ei loeta"},
        {70, TAddedMsg::KeyNamed, "„%1“"},
        {71, TAddedMsg::BlankNamed, "tühikut"},
        {72, TAddedMsg::KeysJoined, "%1 ja %2"},
        {73, TAddedMsg::MixedNumberPower, "Segaarvu aste kirjutatakse segaarvuga sulgudes: %1"},
        {74, TAddedMsg::QuotientPartBracket,
         "Astendatava jagatise jagatav ja jagaja, milles on aste, kirjutatakse oma sulgudesse: näiteks "
         "((a^{2}):(b))^{3}, mitte (a^{2}:b)^{3}"},
        {75, TAddedMsg::KeyOtherBox, "Teise kasti viib klahv Tab (tagasi Shift+Tab) või hiireklõps"},
        {76, TAddedMsg::SignWrong, "Märk on vale: kastis on õige väärtus vastupidise märgiga"},
        {77, TAddedMsg::ValueBracket,
         "Ilma sulgudeta loetakse kasti sisu koos sellega, mis on avaldises kasti kõrval, ja väärtus on teine. "
         "Kirjuta kasti sisu sulgudesse: %1"},
        {78, TAddedMsg::TaskTooLongLearner,
         "Ülesanne on nii pikk, et programm ei jõua seda tegevust lõpetada. Kõik jäi nii, nagu enne oli. Lase "
         "programmil ülesanne lõpuni lahendada nupuga „Lahenda lõpuni“ või mine menüüst „Ülesanded“ teise "
         "ülesande juurde, kui nimekirjas on neid veel"},
        {79, TAddedMsg::TaskTooLongLearnerNoSolving,
         "Ülesanne on nii pikk, et programm ei jõua seda tegevust lõpetada. Kõik jäi nii, nagu enne oli. Mine "
         "menüüst „Ülesanded“ teise ülesande juurde, kui nimekirjas on neid veel, ja anna sellest ülesandest "
         "teada õpetajale"},
        {80, TAddedMsg::ListTypeLine, "Ülesande teine rida on ülesande tüüp: see peab olema täisarv 0 kuni 60"},
        {81, TAddedMsg::ListParameterMark,
         "Ülesande kolmas rida on parameetrite rida: selles ei saa olla märki „?“. Kirjuta sinna ainult "
         "parameetrite väärtused ja eralda need märgiga „||“: näiteks c=?2? x=?-1? asemel 2||-1"},
        {82, TAddedMsg::TaskTooLongToOpen,
         "Ülesanne on programmile kontrollimiseks liiga pikk, seepärast faili ei avata. Anna sellest teada "
         "ülesande koostajale: ta saab ülesande lühemaks teha või mitmeks jagada"},
        {83, TAddedMsg::TaskFileEmptyLinesAtEnd,
         "Pärast viimast ülesannet on failis tühi rida. Kustuta faili lõpust tühjad read"},
        {84, TAddedMsg::TermsInOneBox,
         "Kastis „%1“ on mitu liiget, kuid iga liige kirjutatakse oma kasti. Uue liikme kastid lisab nupp „+▭“. "
         "Viga ei loeta"},
        {85, TAddedMsg::TermSlotAdded, "Iga liige kirjutatakse oma kasti: uue liikme kastid lisab nupp „+▭“"},
        {86, TAddedMsg::SolvingTooLong,
         "Ülesanne on nii pikk, et programm ei jõua seda korraga lõpuni lahendada. Tehtud sammud jäid lahendusse: "
         "vajuta uuesti „Lahenda lõpuni“, et jätkata"},
        {87, TAddedMsg::SolvingTooLongTeacher,
         "Ülesanne on nii pikk, et programm ei jõua seda selles sisestamise režiimis korraga lõpuni lahendada: "
         "õpilane peab vajutama „Lahenda lõpuni“ mitu korda. Eelvaates on sammud, mis programm jõudis teha. Kui "
         "see ei sobi, tee ülesanne lühemaks või jaga see mitmeks ülesandeks"},
        {88, TAddedMsg::ComputedFurtherBoxes,
         "Väärtused on õiged, kuid arvutatud kaugemale, kui see reegel arvutab. Kirjuta kastidesse reegli tulemused "
         "%1, edasi arvutatakse järgmise sammuga"},
    };
    // Requires a row for every added text. Without this, a text appended to the section would pass
    // unnoticed; with it, the 89 rows and the 89 texts have to grow together.
    ASSERT_EQ(std::size(spots), MSG_ADDED.size());
    for (const AddedSpot& spot : spots) {
        // Reads by position, so it fails when a text stands on another line. No bound check is
        // needed: the rows are numbered 0 to 88 and the table was just found to have 89 elements.
        EXPECT_EQ(MSG_ADDED[spot.line], spot.text) << "line " << spot.line;
        // Reads by name, so it fails when an enumerator has the value of another line. If two
        // names were swapped in the enumeration, the check above would still pass and this one
        // would fail for both. Without a second argument the marks stay in the text, which is why
        // rows with \"%1\" expect it unchanged.
        EXPECT_EQ(AddedMsg(spot.name), spot.text) << "line " << spot.line;
    }
}

// A text that shows a writing has it where "%1" stands; one without "%1"
// (a language file's) is shown as it is.
TEST_F(TextTablesTest, AddedTextShowsTheWritingWhereItsMarkStands) {
    // The second argument takes the place of the mark, so \"asemele %1\" becomes \"asemele 1\".
    EXPECT_EQ(AddedMsg(TAddedMsg::SourceTypedBack, "1"),
              "Kastis on märgitud avaldis ilma reegli muudatuseta. Reegel kirjutab selle asemele 1");
    // The value of an enumerator is the index of its text, here 56, which makes the cast a valid
    // way to reach the element.
    MSG_ADDED[static_cast<std::size_t>(TAddedMsg::SourceTypedBack)] = "Muutmata";
    EXPECT_EQ(AddedMsg(TAddedMsg::SourceTypedBack, "1"), "Muutmata");
}

// Element 0 of the four rule text tables is an empty place holder, which lets a rule number from 1
// up be used directly as the index.
TEST_F(TextTablesTest, HeaderValuesAndEmptyFirstElements) {
    EXPECT_EQ(LanguageCharset, 186);
    EXPECT_EQ(LanguageName, "Vaikimisi");
    EXPECT_EQ(LanguageHelpFile, "");
    EXPECT_EQ(LanguageCodePage, 1257);
    // Only the hint of rule 16 holds a line break among the rule texts.
    for (const auto* table : {&RULE_NAME_BUTTON, &RULE_HINT_BUTTON, &SHOW_HELP_RULE, &RULE_TEXT_SOLUTION}) {
        EXPECT_EQ((*table)[0], "");
        // The length is asked of each table because they differ: three have 54 elements and
        // RULE_TEXT_SOLUTION has 62.
        for (std::size_t i = 0; i < table->size(); ++i) {
            const bool breaks = (*table)[i].find('\n') != std::string::npos;
            // Works in both directions: it fails if the break disappears from hint 16 and also if
            // one turns up in another text. The table is recognised by its address, so element 16
            // of the other three must have no break.
            EXPECT_EQ(breaks, table == &RULE_HINT_BUTTON && i == 16) << i;
        }
    }
}

// The snapshot is taken anew after SetUp and covers the header values, the fixed tables, the
// instructions and the generator lists, so a new fixed table is included without a change here.
// The marker lines between tables are checked along with the texts and do no harm.
TEST_F(TextTablesTest, EveryDefaultIsValidUtf8) {
    for (const std::string& text : test::TextSnapshot()) {
        EXPECT_TRUE(IsValidUtf8(text)) << text;
    }
}

// Three instructions are compared word for word, then the loops check which places are filled.
// Whoever adds or removes an instruction has to adjust the conditions below, because an unexpected
// text fails just as a missing one does.
TEST_F(TextTablesTest, InstructionDefaults) {
    EXPECT_EQ(JUHIS_RULE[1][1][1],
              "Sisesta kollastesse kastidesse koondamise tulemus (märk tulemuse üksliikme ees, "
              "üksliikme kordaja, muutujad ja nende astmed)");
    EXPECT_EQ(JUHIS_RULE[6][3][2], "Sisesta liitmise/lahutamise tulemus");
    EXPECT_EQ(JUHIS_RULE[53][1][0], "Sisesta tegurdamise tulemus");
    EXPECT_EQ(JUHIS_RULE[53][1][2],
              "Sisesta ühine tegur ja tegurdamise tulemus vastavatesse kollastesse kastidesse");
    for (std::size_t r = 0; r < 54; ++r) {
        for (std::size_t m = 0; m < 3; ++m) {
            // The instructions at second index 3 exist for rules 6, 9 and 33 alone.
            const bool hasStage2 = r == 6 || r == 9 || r == 33;
            // Each check compares emptiness with a condition, so it holds both ways. For r = 6 the
            // places 0, 1 and 3 must be filled and 2 empty; for r = 21 only place 0 is filled; for
            // r = 0 nothing is. The result has to be the same for all three values of m.
            EXPECT_EQ(JUHIS_RULE[r][0][m].empty(), r == 0) << r;
            EXPECT_EQ(JUHIS_RULE[r][1][m].empty(), r == 0 || r == 21) << r;
            EXPECT_TRUE(JUHIS_RULE[r][2][m].empty()) << r;
            EXPECT_EQ(JUHIS_RULE[r][3][m].empty(), !hasStage2) << r;
        }
    }
}

// SetUp has already installed the defaults once, so the call inside the test is the second one,
// and the snapshots around it must be equal. A default routine that appended to the tables would
// double them here.
TEST_F(TextTablesTest, SetDefaultTextsIsIdempotentAndKeepsTheListedLanguage) {
    // The listed language gets values that differ from the default header, so an install that
    // reset them would be noticed. They are no part of the snapshot and are therefore compared one
    // by one at the end. They also keep these values after the test, as SetUp does not restore
    // them.
    ListedLanguageCharset = 204;
    ListedLanguageName = "Русский";
    const std::vector<std::string> once = test::TextSnapshot();
    SetDefaultTexts();
    EXPECT_EQ(test::TextSnapshot(), once);
    EXPECT_EQ(ListedLanguageCharset, 204);
    EXPECT_EQ(ListedLanguageName, "Русский");
}

// Pins down the order of decisions in the two lookups: which input gives a text from a table,
// which gives a general message and which gives an empty string. The general messages are read
// from MSG at the time of the call, so they follow the language.
TEST_F(TextTablesTest, RuleAndProblemMessageLookups) {
    // A negative error number means that the rule cannot be applied and gives MSG[403].
    EXPECT_EQ(RuleErrorText(1, -1000), MSG[403]);
    // The negative number is decided before the rule is looked at: rule 0 has no table, yet the
    // answer is not the unknown error.
    EXPECT_EQ(RuleErrorText(0, -1), MSG[403]);
    EXPECT_EQ(RuleErrorText(1, 0), KOONDA_ERRORS[0]);
    EXPECT_EQ(RuleErrorText(53, 33), TOO_SULGUDE_ETTE_ERRORS[33]);
    // The table of rule 1 has 23 texts, so 23 is the first number past its end. A known rule with
    // an unknown number gives an empty string, not the unknown error.
    EXPECT_EQ(RuleErrorText(1, 23), "");
    // The errors past every table, of any rule, are MSG_ADDED's.
    EXPECT_EQ(RuleErrorText(6, MixedNumberFormError), AddedMsg(TAddedMsg::MixedNumberForm));
    EXPECT_EQ(RuleErrorText(33, SidesExchangedError), AddedMsg(TAddedMsg::SidesExchanged));
    EXPECT_EQ(RuleErrorText(38, ExponentOneError), AddedMsg(TAddedMsg::ExponentOne));
    EXPECT_EQ(RuleErrorText(46, ExponentOneError), AddedMsg(TAddedMsg::ExponentOne));
    EXPECT_EQ(RuleErrorText(1, SignTwiceError), AddedMsg(TAddedMsg::SignTwice));
    // SignTwiceError is the last of the special numbers; the one after it is again an unknown
    // number of a known rule.
    EXPECT_EQ(RuleErrorText(1, SignTwiceError + 1), "");
    // These rules have no table and the error number is not negative, so the answer is the text of
    // MSG[51].
    for (int rule : {0, 54, -3}) {
        EXPECT_EQ(RuleErrorText(rule, 0), "Tundmatu viga!");
    }
    // By default MSG[51] and MSG[52] read the same, so the default text cannot show which of them
    // a lookup uses. Giving each its own value tells them apart.
    MSG[51] = "x51";
    EXPECT_EQ(RuleErrorText(54, 0), "x51");
    EXPECT_EQ(ProblemMessageText(39, 4), KymnendlahendMessages[4]);
    EXPECT_EQ(ProblemMessageText(60, 18), PROBLEM_VORRAND_KOONDA[18]);
    // Type 0 has a single text, so index 1 is past the end.
    EXPECT_EQ(ProblemMessageText(0, 1), "");
    // A negative index gives an empty string here, unlike in the rule lookup, where negative
    // numbers have a message of their own.
    EXPECT_EQ(ProblemMessageText(0, -1), "");
    MSG[52] = "x52";
    EXPECT_EQ(ProblemMessageText(61, 0), "x52");
    EXPECT_EQ(ProblemMessageText(-1, 0), "x52");
}

// A key a box did not take: the key named as typed (a blank by its own
// line), then what a box of the code takes; a code that is no box's, or a
// description emptied by a language file, leaves the first sentence alone,
// and a control character gives no text.
TEST_F(TextTablesTest, KeyRefusedTextNamesTheKeyAndWhatTheBoxTakes) {
    // The rows cover boxes with a description, box 4 with none, codes outside the boxes, and keys
    // that are control characters. Code 25 is worth keeping: KEY_REFUSED has an element 25, but it
    // is the sentence about the key and must not be appended as if it described a box.
    const struct {
        int code;
        // A whole code point, so a character that takes several bytes in the resulting UTF-8 text,
        // such as an emoji, is still one key.
        char32_t key;
        const char* text;
    } cases[] = {
        {15, U',', "See kast ei võta märki „,“. Siia saab kirjutada ainult numbreid, märke + ja - ning murde "
                   "(klahviga \\)"},
        {7, U'õ', "See kast ei võta märki „õ“. Siia saab kirjutada ainult numbreid"},
        {24, U'≤', "See kast ei võta märki „≤“. Siia saab kirjutada ainult numbreid ja märki -"},
        {17, U' ', "See kast ei võta tühikut. Siia saab kirjutada avaldise, kuid mitte tühikut ega võrdlusmärke"},
        {2, U'😀', "See kast ei võta märki „😀“. Siia saab kirjutada ainult tähti"},
        {4, U'1', "See kast ei võta märki „1“"},
        {25, U'1', "See kast ei võta märki „1“"},
        {-1, U'1', "See kast ei võta märki „1“"},
        {15, U'\t', ""},
        {15, 127, ""},
        {15, 0x85, ""},
    };
    for (const auto& c : cases) {
        // The cast prints the key as a number, which keeps control characters readable in a
        // failure message.
        EXPECT_EQ(KeyRefusedText(c.code, c.key), c.text) << c.code << " " << static_cast<unsigned>(c.key);
    }
    // Every box's line says what it takes.
    for (int code = 0; code <= 24; ++code) {
        // Code 4 is the one box without a description. The row with code 4 above relies on this
        // when it expects the first sentence alone.
        EXPECT_EQ(KEY_REFUSED[static_cast<std::size_t>(code)].empty(), code == 4) << code;
    }
    // A language's lines: the key where "%1" stands, none without it.
    KEY_REFUSED[25] = "Key %1 not taken here";
    // With the description of box 7 emptied, the separating full stop and space must vanish too,
    // so the result is exactly the first sentence.
    KEY_REFUSED[7] = "";
    EXPECT_EQ(KeyRefusedText(7, U'x'), "Key x not taken here");
    KEY_REFUSED[25] = "Not taken";
    // A sentence without the mark drops the key but not the description, which is still joined on
    // with a full stop and a space.
    EXPECT_EQ(KeyRefusedText(2, U'1'), "Not taken. Siia saab kirjutada ainult tähti");
}

// A result refused after its box dropped a key: the key and what the box
// holds where the line says, that no error counts, then what the box takes.
TEST_F(TextTablesTest, KeyDroppedTextNamesTheKeyTheContentsAndWhatTheBoxTakes) {
    // Two marks are filled in this time: \"%1\" with the key and \"%2\" with what the box holds.
    // The description of box 15 follows as in the refusal text.
    EXPECT_EQ(KeyDroppedText(15, U',', "20"),
              "Kast ei võtnud märki „,“, mille kirjutasid, ja kastis on „20“. Viga ei loeta. Siia saab kirjutada "
              "ainult numbreid, märke + ja - ning murde (klahviga \\)");
    // A blank uses its own sentence, which has no place for the key and only \"%2\" for the
    // contents. The blank inside the contents is shown as it is.
    EXPECT_EQ(KeyDroppedText(7, U' ', "1 2"),
              "Kast ei võtnud tühikut, mille kirjutasid, ja kastis on „1 2“. Viga ei loeta. Siia saab kirjutada "
              "ainult numbreid");
    // Empty contents still give the quotation marks with nothing between them, and box 4 adds no
    // description.
    EXPECT_EQ(KeyDroppedText(4, U'x', ""), "Kast ei võtnud märki „x“, mille kirjutasid, ja kastis on „“. Viga ei loeta");
    // A control character empties the whole text, even though the contents could have been shown.
    EXPECT_EQ(KeyDroppedText(15, U'\t', "2"), "");
    MSG_ADDED[static_cast<std::size_t>(TAddedMsg::KeyDropped)] = "Dropped %1 from %2";
    // A replaced sentence changes the first part alone; the description comes from KEY_REFUSED and
    // is joined on as before.
    EXPECT_EQ(KeyDroppedText(2, U'1', "ab"), "Dropped 1 from ab. Siia saab kirjutada ainult tähti");
}

// Several keys a box did not take are one text that names each once, in
// the order typed; what is left of them after the control characters and
// the repeats is named as a single key is, or not at all.
TEST_F(TextTablesTest, KeysTextsNameEachKeyOnceInOneText) {
    // The ending shared by the texts of box 7. It is written out here so that a lost description
    // fails the test.
    const std::string takes = ". Siia saab kirjutada ainult numbreid";
    // The second row shows the steps: the keys {, blank, {, } and õ lose the repeated {, the first
    // three are joined by commas, and the last is added with \"ja\". In the third row the tab and
    // the repeated comma fall away, which leaves one key and so the wording for a single key. With
    // nothing left, both results are empty.
    const struct {
        std::vector<char32_t> keys;
        std::string refused;  // at the keys
        std::string dropped;  // at a confirmation, the box holding "1"
    } cases[] = {
        {{U'{', U'}'}, "See kast ei võta märke „{“ ja „}“" + takes,
         "Kast ei võtnud märke „{“ ja „}“, mis kirjutasid, ja kastis on „1“. Viga ei loeta" + takes},
        {{U'{', U' ', U'{', U'}', U'õ'}, "See kast ei võta märke „{“, tühikut, „}“ ja „õ“" + takes,
         "Kast ei võtnud märke „{“, tühikut, „}“ ja „õ“, mis kirjutasid, ja kastis on „1“. Viga ei loeta" + takes},
        {{U',', U'\t', U','}, KeyRefusedText(7, U','), KeyDroppedText(7, U',', "1")},
        {{U' '}, KeyRefusedText(7, U' '), KeyDroppedText(7, U' ', "1")},
        {{U'\t', 0x7F}, "", ""},
        {{}, "", ""},
    };
    // The expected strings were built with the default texts when the array was made, so the
    // tables may be changed only after this loop.
    for (const auto& c : cases) {
        EXPECT_EQ(KeysRefusedText(7, c.keys), c.refused) << c.refused;
        EXPECT_EQ(KeysDroppedText(7, c.keys, "1"), c.dropped) << c.dropped;
    }
    // A language's own list.
    MSG_ADDED[static_cast<std::size_t>(TAddedMsg::KeysRefused)] = "Not taken: %1";
    // Names one key inside the list. The quotation marks belong to this text and not to the
    // sentence, so a language can choose its own.
    MSG_ADDED[static_cast<std::size_t>(TAddedMsg::KeyNamed)] = "'%1'";
    // Stands for a blank as it is, without passing through the quoting text above.
    MSG_ADDED[static_cast<std::size_t>(TAddedMsg::BlankNamed)] = "blank";
    // Joins the list to its last key: \"%1\" receives everything before it, already separated by
    // commas.
    MSG_ADDED[static_cast<std::size_t>(TAddedMsg::KeysJoined)] = "%1 and %2";
    // Box 4 has no description, so the result shows the list alone: 'a' and the blank are joined
    // by a comma, then 'b' is added by the joining text.
    EXPECT_EQ(KeysRefusedText(4, {U'a', U' ', U'b'}), "Not taken: 'a', blank and 'b'");
}

}  // namespace
}  // namespace kolvik
