/*
 * Turns a problem type number into the descriptor that defines how that type behaves. The table is
 * indexed directly by the number, so a row's position is what ties a type to its descriptor; the
 * descriptor's own Type field is not consulted. Numbers outside the table fall back to row 0,
 * which lets callers use the result without a null test.
 */
#include <array>
#include <cstddef>

#include "problems/ProblemDescriptor.h"
#include "problems/ProblemCollectTerms.h"
#include "problems/ProblemEquations.h"
#include "problems/ProblemFractionArithmetic.h"
#include "problems/ProblemFractionForms.h"
#include "problems/ProblemInequalities.h"
#include "problems/ProblemLetterEquations.h"
#include "problems/ProblemLetterValues.h"
#include "problems/ProblemLinear.h"
#include "problems/ProblemMonomials.h"
#include "problems/ProblemNumericExpressions.h"
#include "problems/ProblemPolynomials.h"
#include "problems/ProblemPowers.h"
#include "problems/ProblemSolutionChecks.h"
#include "problems/ProblemSystems.h"
#include "problems/ProblemTest.h"

namespace kolvik {

namespace {

// The row of each problem type 0..60; a type joins by putting its row here.
// The rows of types 12, 34, 36, 41, 42, 49, 50 and 57 are built but join only
// with the rules their tasks are solved with (34 express a variable, 36
// substitute a variable, 51 add the equations): until then no task of theirs
// could be accepted.
constexpr std::size_t ProblemTypeCount = 61;
// Order matters here: a row inserted or removed in the middle shifts every later type to the wrong
// descriptor, and the trailing numbers are only comments that the compiler does not check. Too
// many rows fail to compile, but too few compile and leave null pointers at the end, so
// ProblemTypeCount must grow together with the rows. The table holds addresses only; the
// descriptors are defined in their own files and live as long as the program.
const std::array<const TProblemDescriptor*, ProblemTypeCount> ProblemTypeRows = {
    &ProblemTestDescriptor,  // 0
    &ProblemLaiendaDescriptor,  // 1
    &ProblemTaandaDescriptor,  // 2
    &ProblemVahetaDescriptor,  // 3
    &ProblemViiKoondaDescriptor,  // 4
    &ProblemKoondaDescriptor,  // 5
    &ProblemAvaSuludKoondaDescriptor,  // 6
    &ProblemViiDescriptor,  // 7
    &ProblemKorrutaDescriptor,  // 8
    &ProblemHulkliigeLLDescriptor,  // 9
    &ProblemJagaDescriptor,  // 10
    &ProblemLahendaVorrandDescriptor,  // 11
    &ProblemKontrolliLahendDescriptor,  // 12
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
    &ProblemVorratusLiidaDescriptor,  // 27
    &ProblemVorratusLahutaDescriptor,  // 28
    &ProblemVorratusVahetaDescriptor,  // 29
    &ProblemVorratusKorrutaDescriptor,  // 30
    &ProblemVorratusJagaDescriptor,  // 31
    &ProblemVorratusLahendaDescriptor,  // 32
    &ProblemVorratusKorrutaNimetajagaDescriptor,  // 33
    &ProblemVorratusKontrolliLahendDescriptor,  // 34
    &ProblemVorratusKontrolliKehtimiseDescriptor,  // 35
    &ProblemHulkliikmeVaartusDescriptor,  // 36
    &ProblemKymToHarDescriptor,  // 37
    &ProblemHarToKymDescriptor,  // 38
    &ProblemKymnendlahendDescriptor,  // 39
    &ProblemAvaldaDescriptor,  // 40
    &ProblemSusteemAsendusDescriptor,  // 41
    &ProblemSusteemLiitmisDescriptor,  // 42
    &ProblemKorrutaHarilikDescriptor,  // 43
    &ProblemLeiaPoordarvDescriptor,  // 44
    &ProblemJagaHarilikDescriptor,  // 45
    &ProblemMaaraTJDescriptor,  // 46
    &ProblemTaisAvaldisDescriptor,  // 47
    &ProblemKymAvaldisDescriptor,  // 48
    &ProblemAsteVaartusDescriptor,  // 49
    &ProblemMuutujaVaartusDescriptor,  // 50
    &ProblemAsteKorrutDescriptor,  // 51
    &ProblemAsteJagDescriptor,  // 52
    &ProblemKorrutAsteDescriptor,  // 53
    &ProblemJagAsteDescriptor,  // 54
    &ProblemAsteAsteDescriptor,  // 55
    &ProblemVorrandNormKujuleDescriptor,  // 56
    &ProblemVorrandParameeterDescriptor,  // 57
    &ProblemArvutaDescriptor,  // 58
    &ProblemTooSulgudeEtteDescriptor,  // 59
    &ProblemVorrandKoondaDescriptor,  // 60
};

}  // namespace

// Gives a borrowed pointer to a shared constant descriptor, which the caller must not delete.
// Types 41 and 42 give the two equation system descriptors, while -1 and 61 both give the one of
// type 0.
const TProblemDescriptor* FindProblemDescriptor(int32_t problemType)
{
    // Tested while the number is still signed: cast first, -1 would become a huge index. The count
    // is cast instead, so both operands of the comparison are signed.
    if (problemType < 0 || problemType >= static_cast<int32_t>(ProblemTypeCount))
        problemType = 0;
    return ProblemTypeRows[static_cast<std::size_t>(problemType)];
}

}  // namespace kolvik
