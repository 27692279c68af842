#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "problems/Problem.h"

namespace kolvik {

// The problem of a type for a task: the object of the type's row, validated
// (see CreateProblem). Any type outside 0..60 gives the test type 0. A type
// whose row is not in this build is refused with EProblemTypeUnavailable.
// The expression belongs to the problem from the call on: a refused task
// frees it.
std::unique_ptr<TProblem> CreateProblemByType(int32_t problemType, std::unique_ptr<TAvaldis> expression,
                                              TTStrings parameters);

// The problem of a descriptor row for a task. After building the object, the
// task is validated in this order, the first failure refusing it:
// ParseParameters (EProblemException); a signed fraction such as {-3/4}
// (EIndeterminacyException 399); the substitution pass of rule 36 on a copy
// and its arithmetic check; the arithmetic check of the task (both
// EArithmException); ValidateTask (EProblemException); the automatic
// solution (its exceptions, or EUnsolvableTaskException). A null expression
// raises EInternalError.
std::unique_ptr<TProblem> CreateProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                        TTStrings parameters);

// Whether the type takes the task before solving it: the expression parsed,
// the validation up to the automatic solution passed (from ParseParameters
// to ValidateTask, within the task's work bound). Never throws.
bool TypeTakesTask(const TProblemDescriptor& descriptor, const std::string& expression, TTStrings parameters);

}  // namespace kolvik
