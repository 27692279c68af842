#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on linear equations in one letter (the letter is
// drawn anew by every call). Each takes a level counted from 1.
std::string GenVaheta(int32_t level);             // type 3, swap the sides
std::string GenViiKoonda(int32_t level);          // type 4, the text of GenVii
std::string GenAvaSuludKoonda(int32_t level);     // type 6, open brackets and collect
std::string GenVii(int32_t level);                // type 7, move terms
std::string GenKorruta(int32_t level);            // type 8, multiply both sides
std::string GenJaga(int32_t level);               // type 10, divide by the coefficient
std::string GenLahendaVorrand(int32_t level);     // type 11, solve
std::string GenKontrolliLahend(int32_t level);    // type 12, check a value; ";?" value "?"
std::string GenVorrandParameeter(int32_t level);  // type 57, with a parameter; ";?" letter "?"
std::string GenVorrandKoonda(int32_t level);      // type 60, collect like terms

// A random number text: an integer 0-10, a fraction or a mixed number with a
// denominator 2-12 (not reduced), possibly negative.
std::string RandomVorrandiArv();

}  // namespace kolvik
