/*
 * Ties problem type numbers to the functions that make their task texts, by passing a fixed table
 * of pairs to the registry.
 */
#include "generators/AllGenerators.h"

#include <utility>

#include "generators/ArithmeticGenerators.h"
#include "generators/EquationGenerators.h"
#include "generators/FractionGenerators.h"
#include "generators/InequalityGenerators.h"
#include "generators/MonomialGenerators.h"
#include "generators/PolynomialGenerators.h"
#include "generators/SystemGenerators.h"

namespace kolvik {

void RegisterAllGenerators(TGeneratorRegistry& registry)
{
    using TGenerator = std::string (*)(int32_t);
    // A generator is bound by the number beside it, not by its place in the table. The numbers run
    // from 1 to 60 without a gap or a duplicate; type 0, which a task record may also hold, has no
    // row. An entry must take the level as int32_t and return std::string to fit TGenerator. Two
    // types can lead to the same code: GenMaaraTJ (46) returns what GenTaisAvaldis (47) gives for
    // the level, so a change to the latter changes the tasks of both.
    static const std::pair<int32_t, TGenerator> table[] = {
        {1, &GenLaienda},
        {2, &GenTaanda},
        {3, &GenVaheta},
        {4, &GenViiKoonda},
        {5, &GenKoonda},
        {6, &GenAvaSuludKoonda},
        {7, &GenVii},
        {8, &GenKorruta},
        {9, &GenHulkliigeLL},
        {10, &GenJaga},
        {11, &GenLahendaVorrand},
        {12, &GenKontrolliLahend},
        {13, &GenHulkYkslKorrut},
        {14, &GenHulkYkslJag},
        {15, &GenHulkHulkKorrut},
        {16, &GenHulkHulkReeglid},
        {17, &GenYhenimelisedMurrud},
        {18, &GenLiigmurruks},
        {19, &GenSegaarvuks},
        {20, &GenYhenimelisteks},
        {21, &GenVordle},
        {22, &GenYkslYkslKorrut},
        {23, &GenYkslYkslJag},
        {24, &GenYkslAstend},
        {25, &GenYhenimelisedSega},
        {26, &GenErinimelised},
        {27, &GenVorratusLiida},
        {28, &GenVorratusLahuta},
        {29, &GenVorratusVaheta},
        {30, &GenVorratusKorruta},
        {31, &GenVorratusJaga},
        {32, &GenVorratusLahenda},
        {33, &GenVorratusKorrutaNimetajaga},
        {34, &GenVorratusKontrolliLahend},
        {35, &GenVorratusKontrolliKehtimise},
        {36, &GenHulkliikmeVaartus},
        {37, &GenKymToHar},
        {38, &GenHarToKym},
        {39, &GenKymnendlahend},
        {40, &GenAvalda},
        {41, &GenSusteemAsendus},
        {42, &GenSusteemLiitmis},
        {43, &GenKorrutaHarilik},
        {44, &GenLeiaPoordarv},
        {45, &GenJagaHarilik},
        {46, &GenMaaraTJ},
        {47, &GenTaisAvaldis},
        {48, &GenKymAvaldis},
        {49, &GenAsteVaartus},
        {50, &GenMuutujaVaartus},
        {51, &GenAsteKorrut},
        {52, &GenAsteJag},
        {53, &GenKorrutAste},
        {54, &GenJagAste},
        {55, &GenAsteAste},
        {56, &GenVorrandNormKujule},
        {57, &GenVorrandParameeter},
        {58, &GenArvuta},
        {59, &GenTooSulgudeEtte},
        {60, &GenVorrandKoonda},
    };
    // The calls follow the table order, from type 1 with GenLaienda to type 60 with
    // GenVorrandKoonda; a new row needs no change here.
    for (const auto& [type, generator] : table)
        registry.Register(type, generator);
}

}  // namespace kolvik
