#include <array>
#include <cstddef>

#include "problems/ProblemDescriptor.h"
#include "problems/ProblemTest.h"

namespace kolvik {

namespace {

// The row of each problem type 0..60; a type joins by putting its row here.
constexpr std::size_t ProblemTypeCount = 61;
const std::array<const TProblemDescriptor*, ProblemTypeCount> ProblemTypeRows = {
    &ProblemTestDescriptor,  // 0
};

}  // namespace

const TProblemDescriptor* FindProblemDescriptor(int32_t problemType)
{
    if (problemType < 0 || problemType >= static_cast<int32_t>(ProblemTypeCount))
        problemType = 0;
    return ProblemTypeRows[static_cast<std::size_t>(problemType)];
}

}  // namespace kolvik
