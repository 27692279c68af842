/*
 * Supplies the catch-all problem type, which offers every rule code from 1 to 53 but accepts no
 * answer, since its answer check throws instead of returning.
 */
#include "problems/ProblemTest.h"

#include <memory>
#include <utility>

#include "problems/Problem.h"

namespace kolvik {

namespace {

class TProblemTest : public TProblem {
public:
    using TProblem::TProblem;

    // Callers must expect the exception; no true or false ever comes back.
    bool CheckAnswer(const TAvaldis& /*expression*/) override { throw EProblemException(0); }
};

// Each code from 1 to 53 stands here once, so a new rule code has to be added by hand.
TIntegers AllRules()
{
    return {17, 6,  5,  7,  9,  3,  14, 20, 4,  10, 11, 13, 21, 22, 25, 12, 18, 19,
            15, 38, 39, 16, 1,  2,  52, 8,  24, 26, 28, 29, 31, 32, 35, 37, 23, 30,
            27, 33, 34, 36, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53};
}

std::unique_ptr<TProblem> MakeProblemTest(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                          TTStrings parameters)
{
    return std::make_unique<TProblemTest>(descriptor, std::move(expression), std::move(parameters));
}

}  // namespace

const TProblemDescriptor ProblemTestDescriptor = {
    .Type = 0,
    .ClassName = "TProblemTest",
    .AllowedRules = &AllRules,
    .AnswerForm = answer_forms::Nothing,
    .Create = &MakeProblemTest,
};

}  // namespace kolvik
