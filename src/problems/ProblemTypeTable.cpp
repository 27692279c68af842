#include <array>
#include <cstddef>

#include "problems/ProblemDescriptor.h"
#include "problems/ProblemCollectTerms.h"
#include "problems/ProblemFractionArithmetic.h"
#include "problems/ProblemFractionForms.h"
#include "problems/ProblemMonomials.h"
#include "problems/ProblemNumericExpressions.h"
#include "problems/ProblemPolynomials.h"
#include "problems/ProblemPowers.h"
#include "problems/ProblemTest.h"

namespace kolvik {

namespace {

// The row of each problem type 0..60; a type joins by putting its row here.
constexpr std::size_t ProblemTypeCount = 61;
const std::array<const TProblemDescriptor*, ProblemTypeCount> ProblemTypeRows = {
    &ProblemTestDescriptor,  // 0
    &ProblemLaiendaDescriptor,  // 1
    &ProblemTaandaDescriptor,  // 2
    nullptr,  // 3
    nullptr,  // 4
    &ProblemKoondaDescriptor,  // 5
    &ProblemAvaSuludKoondaDescriptor,  // 6
    nullptr,  // 7
    nullptr,  // 8
    &ProblemHulkliigeLLDescriptor,  // 9
    nullptr,  // 10
    nullptr,  // 11
    nullptr,  // 12
    &ProblemHulkYkslKorrutDescriptor,  // 13
    &ProblemHulkYkslJagDescriptor,  // 14
    &ProblemHulkHulkKorrutDescriptor,  // 15
    &ProblemHulkHulkReeglidDescriptor,  // 16
    &ProblemYhenimelisedMurrudDescriptor,  // 17
    &ProblemLiigmurruksDescriptor,  // 18
    &ProblemSegaarvuksDescriptor,  // 19
    &ProblemYhenimelisteksDescriptor,  // 20
    &ProblemVordleDescriptor,  // 21
    &ProblemYkslYkslKorrutDescriptor,  // 22
    &ProblemYkslYkslJagDescriptor,  // 23
    &ProblemYkslAstendDescriptor,  // 24
    &ProblemYhenimelisedSegaDescriptor,  // 25
    &ProblemErinimelisedDescriptor,  // 26
    nullptr,  // 27
    nullptr,  // 28
    nullptr,  // 29
    nullptr,  // 30
    nullptr,  // 31
    nullptr,  // 32
    nullptr,  // 33
    nullptr,  // 34
    nullptr,  // 35
    nullptr,  // 36
    &ProblemKymToHarDescriptor,  // 37
    &ProblemHarToKymDescriptor,  // 38
    &ProblemKymnendlahendDescriptor,  // 39
    nullptr,  // 40
    nullptr,  // 41
    nullptr,  // 42
    &ProblemKorrutaHarilikDescriptor,  // 43
    &ProblemLeiaPoordarvDescriptor,  // 44
    &ProblemJagaHarilikDescriptor,  // 45
    &ProblemMaaraTJDescriptor,  // 46
    &ProblemTaisAvaldisDescriptor,  // 47
    &ProblemKymAvaldisDescriptor,  // 48
    nullptr,  // 49
    nullptr,  // 50
    &ProblemAsteKorrutDescriptor,  // 51
    &ProblemAsteJagDescriptor,  // 52
    &ProblemKorrutAsteDescriptor,  // 53
    &ProblemJagAsteDescriptor,  // 54
    &ProblemAsteAsteDescriptor,  // 55
    nullptr,  // 56
    nullptr,  // 57
    &ProblemArvutaDescriptor,  // 58
    &ProblemTooSulgudeEtteDescriptor,  // 59
    &ProblemVorrandKoondaDescriptor,  // 60
};

}  // namespace

const TProblemDescriptor* FindProblemDescriptor(int32_t problemType)
{
    if (problemType < 0 || problemType >= static_cast<int32_t>(ProblemTypeCount))
        problemType = 0;
    return ProblemTypeRows[static_cast<std::size_t>(problemType)];
}

}  // namespace kolvik
