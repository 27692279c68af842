#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on arithmetic expressions: a chain of operands
// joined by "+", "-", "*" and ":", at some levels with one pair of brackets,
// whose operands are drawn until every intermediate result is acceptable.
// Each takes a level counted from 1.
std::string GenMaaraTJ(int32_t level);         // type 46, the text of GenTaisAvaldis
std::string GenTaisAvaldis(int32_t level);     // type 47, integers
std::string GenKymAvaldis(int32_t level);      // type 48, decimals
std::string GenMuutujaVaartus(int32_t level);  // type 50, letters; ";" letter "=?" value "?" ...
std::string GenArvuta(int32_t level);          // type 58, fractions, mixed numbers and decimals

}  // namespace kolvik
