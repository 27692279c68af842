#pragma once

#include "problems/ProblemDescriptor.h"

namespace kolvik {

// The test type 0 (TProblemTest), also made for any type outside 0..60:
// every rule button, no parameters and no task check, always final (the
// solver finishes at once), and every answer refused with code 0 ("the type
// is not implemented").
extern const TProblemDescriptor ProblemTestDescriptor;

}  // namespace kolvik
