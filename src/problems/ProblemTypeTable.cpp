#include <array>
#include <cstddef>

#include "problems/ProblemDescriptor.h"
#include "problems/ProblemEquations.h"
#include "problems/ProblemInequalities.h"
#include "problems/ProblemLetterEquations.h"
#include "problems/ProblemLetterValues.h"
#include "problems/ProblemLinear.h"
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
const std::array<const TProblemDescriptor*, ProblemTypeCount> ProblemTypeRows = {
    &ProblemTestDescriptor,  // 0
    nullptr,  // 1
    nullptr,  // 2
    &ProblemVahetaDescriptor,  // 3
    &ProblemViiKoondaDescriptor,  // 4
    nullptr,  // 5
    nullptr,  // 6
    &ProblemViiDescriptor,  // 7
    &ProblemKorrutaDescriptor,  // 8
    nullptr,  // 9
    &ProblemJagaDescriptor,  // 10
    &ProblemLahendaVorrandDescriptor,  // 11
    nullptr,  // 12
    nullptr,  // 13
    nullptr,  // 14
    nullptr,  // 15
    nullptr,  // 16
    nullptr,  // 17
    nullptr,  // 18
    nullptr,  // 19
    nullptr,  // 20
    nullptr,  // 21
    nullptr,  // 22
    nullptr,  // 23
    nullptr,  // 24
    nullptr,  // 25
    nullptr,  // 26
    &ProblemVorratusLiidaDescriptor,  // 27
    &ProblemVorratusLahutaDescriptor,  // 28
    &ProblemVorratusVahetaDescriptor,  // 29
    &ProblemVorratusKorrutaDescriptor,  // 30
    &ProblemVorratusJagaDescriptor,  // 31
    &ProblemVorratusLahendaDescriptor,  // 32
    &ProblemVorratusKorrutaNimetajagaDescriptor,  // 33
    nullptr,  // 34
    &ProblemVorratusKontrolliKehtimiseDescriptor,  // 35
    nullptr,  // 36
    nullptr,  // 37
    nullptr,  // 38
    nullptr,  // 39
    &ProblemAvaldaDescriptor,  // 40
    nullptr,  // 41
    nullptr,  // 42
    nullptr,  // 43
    nullptr,  // 44
    nullptr,  // 45
    nullptr,  // 46
    nullptr,  // 47
    nullptr,  // 48
    nullptr,  // 49
    nullptr,  // 50
    nullptr,  // 51
    nullptr,  // 52
    nullptr,  // 53
    nullptr,  // 54
    nullptr,  // 55
    &ProblemVorrandNormKujuleDescriptor,  // 56
    nullptr,  // 57
    nullptr,  // 58
    nullptr,  // 59
    nullptr,  // 60
};

}  // namespace

const TProblemDescriptor* FindProblemDescriptor(int32_t problemType)
{
    if (problemType < 0 || problemType >= static_cast<int32_t>(ProblemTypeCount))
        problemType = 0;
    return ProblemTypeRows[static_cast<std::size_t>(problemType)];
}

}  // namespace kolvik
