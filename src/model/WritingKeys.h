#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

class TAvaldis;

// Keys of a tree by which writings of one value are told alike or apart:
// what the session's judgement of a typed result compares.

// The operations the tree writes: a sum of n terms or a product of n
// factors n - 1 besides its parts', a power one, a fraction one unless it
// is a number (a fraction of two numbers, signed or not); numbers, letters,
// signs, mixed numbers of numbers and brackets none of their own.
int32_t OperationCount(const TAvaldis& node);

// The tree as the writings a learner uses of one value write it alike:
// brackets that only hold a value apart; a number as an integer, a decimal,
// a fraction whose value is whole or that is in lowest terms, or a mixed
// number (whatever the form of its parts), and a whole number and a proper
// fraction of one sign added (`3+{6/13}`; a whole number written as one:
// `{8/4}+{3/4}` adds two fractions), as its value; the signs of a
// fraction's parts and of a term folded into its value; a product's
// factors in any order, with or without "*", a letter's factors as its
// power (`y*5`, `5*y` and `5y`; `z*z` and `z^{2}`). A fraction not in its
// lowest terms, two numbers to multiply, a letter's power of 0, the order
// of a sum's terms and the sides of a relation keep what they are.
std::string LearnersWritingKey(const TAvaldis& node);
// The tree as its notation alone leaves it apart: each number by its form
// (an integer, a decimal, a fraction or a mixed number) and value, however
// its signs, brackets and zeros are written, a fraction of numbers whose
// value is whole by its parts, a mixed number with its whole part; a whole
// number and a proper fraction added as the sum it is (its terms with their
// signs, its brackets and the sign before them); a product's factors in
// their order, each as written. Two trees alike so write the same numbers
// in the same forms and the same factors in the same order (`(7)` and `7`;
// not `{7/1}` and `7`, `{8/2}` and `{4/1}`, `3{-23/29}` and `2{6/29}`,
// `-(6+{2/3})` and `(-6-{2/3})`, `3+{6/13}` and `3{6/13}`, nor `z*z` and
// `z^{2}`).
std::string WrittenFormsKey(const TAvaldis& node);

}  // namespace kolvik
