#pragma once

#include <cstdint>
#include <string>

#include "model/CommonTypes.h"

namespace kolvik {
class TAvaldis;
}

namespace kolvik::testing_generators {

// The one shape in which the program's own solutions end, type by type: a
// number in lowest terms, a collected polynomial, a relation "letter =
// number", a solved system, ... The sweeps judge what the program writes by
// it (the generator sweep's check of a task's solution, the right-step
// sweep's check of the program's own solving); a learner's or a teacher's
// answer is finished where the type's own check and the answer form
// (problems/AnswerForm.h) take it, in this shape or not. Each test reads the
// tree as written (a number as its digits, a "*" as a mark).

// What keeps the answer of the type (parameters: its task's, as type 1's
// denominator, type 39's places, types 40 and 57's letter) out of the
// type's shape; "" when it has it, or the type has no shape of its own.
std::string CanonicalShapeFault(int32_t type, const TAvaldis& answer, const TTStrings& parameters);

// A side a learner computed on the way where the type's rules leave it
// (types 3 and 29: 3+b for 9-6+b, -4-7z-3 for -8+4-7z-3): each term a
// monomial of at most one number, first, in an answer's form (`{14/2}` is
// none; a fraction proper, IsTidy), its letters side by side; a zero only
// alone and without a sign. Its terms without a letter are those of the
// task's side `taskSide` computed in groups: each the sum of some of them,
// each of them in one (10+7 is no computing of 3+14). Like terms may stand
// beside each other, as the task may write them.
bool IsComputedSide(const TAvaldis& side, const TAvaldis& taskSide);

}  // namespace kolvik::testing_generators
