#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on polynomials. Each takes a level counted from 1.
std::string GenKoonda(int32_t level);             // type 5, collect like terms
std::string GenHulkliigeLL(int32_t level);        // type 9, add and subtract polynomials
std::string GenHulkYkslKorrut(int32_t level);     // type 13, polynomial times monomial
std::string GenHulkYkslJag(int32_t level);        // type 14, polynomial divided by monomial
std::string GenHulkHulkKorrut(int32_t level);     // type 15, product of polynomials
std::string GenHulkHulkReeglid(int32_t level);    // type 16, product formulas
std::string GenHulkliikmeVaartus(int32_t level);  // type 36, value; ";" letter "=?" value "?" ...
std::string GenTooSulgudeEtte(int32_t level);     // type 59, factor out

// n different letters out of "abcstvwxyz", in the order drawn ("" for n <= 0).
std::string RandomMuutujad(int32_t n);
// A coefficient text: kind 1 an integer 2-9, 2 a decimal 0,1-1,9, 3 a proper
// fraction with a denominator 2-10; "" for any other kind.
std::string RandomKordaja(int32_t kind);

}  // namespace kolvik
