#pragma once

// The check of the generator sweep on the answer a generated task reaches:
// its value must equal the task's and its form must be the one the task's
// type promises. The form is the type's own final check (asked alone, the
// task's parameters read), a mixed number's form and the program's
// definition of the answer form (problems/AnswerForm.h: no writing that no
// answer takes, the letter alone where the type answers "letter =
// number"), the one shape the program's own solutions end in
// (AnswerShapes.h: an integer for the integer expressions, a reduced number
// for the fraction types, a collected polynomial, and so on), and where it
// is judged against the task beyond its parameters the row's own (the sides
// exchanged, the common denominator; one row per type in
// GeneratedAnswerCheck.cpp).
//
// The values are computed here, independently of the rules: exact rationals
// with numbers put in for the letters at a few points (an equation or an
// inequality in one letter by its solution set; a letter expressed from an
// equation, or the solution of a system, put back into the task).

#include <cstdint>
#include <string>

namespace kolvik::testing_generators {

// What is wrong with the answer the program's own solution reaches (the
// text ComputeAnswerText gives) of the generated text (expression, ";" and
// parameter boxes) of the problem type; "" when nothing is.
std::string AnswerFault(int32_t type, const std::string& generatedText, const std::string& answer);
// The form of an answer the type's own check took, a learner's own right
// steps on the way: as AnswerFault, but in any shape the type's own check
// takes in the answer form (the writings and the letter alone), and the
// fractions of type 20 may stand over any common
// denominator that is a multiple of the least for their values and divides
// the least for the task's denominators as written (a learner who reduced a
// fraction first brings them to the least of what is left).
std::string LearnerAnswerFault(int32_t type, const std::string& generatedText, const std::string& answer);
// Its form only: what the type's own check and the answer form refuse of it
// (a mixed number out of its form, a writing no answer takes, the letter
// not alone), whatever its value and however it stands to the task.
std::string AnswerFormFault(int32_t type, const std::string& generatedText, const std::string& answer);
// Its value only: what the task asks for, whatever the form it is written in.
std::string AnswerValueFault(int32_t type, const std::string& generatedText, const std::string& answer);
// Types 3 and 29, a learner's answer whose sides are the task's exchanged
// as the type's check compares them, by value, where a side differs from
// the task's as a side computed on the way (`3+b` for `9-6+b`, which no
// rule of the type writes back; AnswerShapes.h, IsComputedSide); "" when
// they are, else why not.
std::string ComputedSidesFault(int32_t type, const std::string& generatedText, const std::string& answer);

}  // namespace kolvik::testing_generators
