#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on monomials and powers. Each takes a level
// counted from 1.
std::string GenYkslYkslKorrut(int32_t level);  // type 22, product of monomials
std::string GenYkslYkslJag(int32_t level);     // type 23, quotient of monomials
std::string GenYkslAstend(int32_t level);      // type 24, powers of monomials
std::string GenAsteVaartus(int32_t level);     // type 49, value; ";" letter "=?" value "?" ...
std::string GenAsteKorrut(int32_t level);      // type 51, product of powers
std::string GenAsteJag(int32_t level);         // type 52, quotient of powers
std::string GenKorrutAste(int32_t level);      // type 53, power of a product
std::string GenJagAste(int32_t level);         // type 54, power of a quotient
std::string GenAsteAste(int32_t level);        // type 55, power of a power

}  // namespace kolvik
