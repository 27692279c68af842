#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on linear equations in two letters. Each takes a
// level counted from 1.
std::string GenAvalda(int32_t level);             // type 40, express a letter; ";?" letter "?"
std::string GenSusteemAsendus(int32_t level);     // type 41, system by substitution
std::string GenSusteemLiitmis(int32_t level);     // type 42, system by addition
std::string GenVorrandNormKujule(int32_t level);  // type 56, normal form

// The letters and the solution of the last system drawn by types 41 and 42.
struct TSystemDraw {
    char P = 'x';
    char Q = 'y';
    int32_t X0 = 0;
    int32_t Y0 = 0;
};
const TSystemDraw& LastSystemDraw();

// A random system in the letters and solution of LastSystemDraw: count (1
// or 2) equations with non-zero coefficients and a non-zero determinant;
// column 1 or 2 makes one coefficient of that letter +1 or -1; tie makes one
// letter's coefficients opposite (mode 1) or multiples (mode 2); right sides
// from the solution for mode <= 3, random for mode > 3.
std::string RandomSusteem(int32_t mode, int32_t count, int32_t column, bool tie);

}  // namespace kolvik
