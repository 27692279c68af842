// Every generator at every level, over many seeded draws: its text parses,
// and a level outside its range gives the fixed text (or the level) that
// the generator documents instead of reading unset counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/ArithmeticGenerators.h"
#include "generators/GeneratorRegistry.h"
#include "generators/EquationGenerators.h"
#include "generators/FractionGenerators.h"
#include "generators/InequalityGenerators.h"
#include "generators/MonomialGenerators.h"
#include "generators/PolynomialGenerators.h"
#include "generators/SystemGenerators.h"
#include "generators/GeneratorTestHelpers.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

using namespace testing_generators;

TEST(GeneratorLevels, EveryTypeHasAGeneratorInTheProgramRegistry)
{
    for (int32_t type = 1; type <= 60; ++type)
        EXPECT_NE(Generators().Find(type), nullptr) << type;
    EXPECT_EQ(Generators().Find(0), nullptr);
}

// Type 23 writes an empty monomial now and then (a coefficient 1 shortened to
// nothing, every letter left out); the dispatch draws such a task again.
class GeneratorTexts : public testing::TestWithParam<int32_t> {};

TEST_P(GeneratorTexts, EveryLevelWritesTextsThatParse)
{
    const int32_t type = GetParam();
    const TTaskGenerator& generator = *Generators().Find(type);
    for (int32_t level = 1; level <= GenMaxLevel[static_cast<std::size_t>(type)] + 1; ++level) {
        SetRandomState(static_cast<uint32_t>(type * 1000 + level));
        int refused = 0;
        for (int i = 0; i < 40; ++i) {
            const std::string text = generator(level);
            ASSERT_FALSE(text.empty()) << type << " " << level;
            try {
                (void)ParseAvaldis(Expression(text));
            } catch (...) {
                ++refused;
                EXPECT_EQ(type, 23) << "type " << type << " level " << level << ": " << text;
            }
        }
        EXPECT_LT(refused, 4) << type << " " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, GeneratorTexts, testing::Range(1, 61),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });

TEST(GeneratorLevels, LevelsOutsideTheRangeGiveTheDocumentedText)
{
    struct Case {
        TGenerator generator;
        int32_t level;
        const char* text;
    };
    const std::vector<Case> cases = {
        // Generators whose counts would be left unset: the empty text.
        {&GenHulkHulkKorrut, 0, ""}, {&GenHulkHulkKorrut, 8, ""},
        {&GenHulkHulkReeglid, 0, ""}, {&GenHulkHulkReeglid, 17, ""},
        {&GenHulkliikmeVaartus, 6, ""}, {&GenAsteVaartus, 5, ""},
        {&GenTaisAvaldis, 15, ""}, {&GenKymAvaldis, 0, ""}, {&GenArvuta, 17, ""}, {&GenMuutujaVaartus, 5, ""},
        {&GenMaaraTJ, 15, ""}, {&GenKoonda, 5, ""}, {&GenHulkliigeLL, 4, ""}, {&GenTooSulgudeEtte, 5, ""},
        {&GenHulkYkslKorrut, 4, ""}, {&GenHulkYkslJag, 0, ""},
        {&GenYhenimelisedMurrud, 9, ""}, {&GenYhenimelisedSega, 12, ""}, {&GenErinimelised, 30, ""},
        {&GenErinimelised, 0, ""}, {&GenKymToHar, 5, ""}, {&GenHarToKym, 3, ""}, {&GenKorrutaHarilik, 6, ""},
        {&GenJaga, 17, ""}, {&GenVorrandParameeter, 6, ""}, {&GenAvalda, 3, ""}, {&GenSusteemAsendus, 5, ""},
        {&GenSusteemLiitmis, 0, ""}, {&GenVorrandNormKujule, 4, ""}, {&GenYkslAstend, 4, ""}, {&GenAsteJag, 5, ""},
        {&GenVorratusKontrolliKehtimise, 5, ""},
        // Fixed texts.
        {&GenYkslYkslKorrut, 4, "a"}, {&GenYkslYkslJag, 3, "a"}, {&GenAsteKorrut, 0, "a"},
        {&GenKorrutAste, 3, "("}, {&GenJagAste, 3, "("}, {&GenAsteAste, 4, "("},
        {&GenKorruta, 6, "x=0"}, {&GenLahendaVorrand, 14, "x=0"}, {&GenVorratusKorrutaNimetajaga, 7, "x=0"},
        {&GenAvaSuludKoonda, 4, "x"},
        {&GenVorratusLiida, 4, ";??"}, {&GenVorratusLahuta, 0, ";??"}, {&GenVorratusKorruta, 4, ";??"},
    };
    for (const Case& c : cases) {
        SetRandomState(1);
        EXPECT_EQ(c.generator(c.level), c.text) << c.text << " at level " << c.level;
    }
}

TEST(GeneratorLevels, LevelsOutsideTheRangeTakenAsADefaultLevel)
{
    // Generators that treat a foreign level as one of their own levels give
    // that level's text from the same seed.
    struct Case {
        TGenerator generator;
        int32_t foreign;
        int32_t taken;
    };
    const std::vector<Case> cases = {
        {&GenLaienda, 5, 1}, {&GenTaanda, 0, 1}, {&GenYhenimelisteks, 6, 1}, {&GenVordle, -2, 1},
        {&GenSegaarvuks, 5, 1}, {&GenLiigmurruks, 9, 1}, {&GenVaheta, 3, 2}, {&GenVii, 0, 2},
        {&GenViiKoonda, 4, 2}, {&GenAvaSuludKoonda, 5, 2}, {&GenVorrandKoonda, 7, 2},
    };
    for (const Case& c : cases) {
        SetRandomState(77);
        const std::string foreign = c.generator(c.foreign);
        SetRandomState(77);
        EXPECT_EQ(foreign, c.generator(c.taken)) << c.foreign;
    }
    // Type 12 above its levels: the text of type 11 ("x=0") and a candidate.
    SetRandomState(3);
    EXPECT_EQ(GenKontrolliLahend(14).substr(0, 5), "x=0;?");
    // Types 31 and 29: the parameter or the relation sign alone.
    SetRandomState(3);
    const std::string divisor = GenVorratusJaga(3);
    EXPECT_EQ(divisor.substr(0, 2), ";?");
    SetRandomState(3);
    const std::string sign = GenVorratusVaheta(7);
    EXPECT_TRUE(sign == "<" || sign == "<=" || sign == ">" || sign == ">=") << sign;
}

}  // namespace
}  // namespace kolvik
