#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on common fractions, mixed numbers and decimals.
// Each takes a level counted from 1 and returns the task text.
std::string GenLaienda(int32_t level);             // type 1, expand; ";?" target denominator "?"
std::string GenTaanda(int32_t level);              // type 2, reduce
std::string GenYhenimelisedMurrud(int32_t level);  // type 17, equal denominators, levels 1-8
std::string GenLiigmurruks(int32_t level);         // type 18, mixed number to improper fraction
std::string GenSegaarvuks(int32_t level);          // type 19, improper fraction to mixed number
std::string GenYhenimelisteks(int32_t level);      // type 20, to a common denominator
std::string GenVordle(int32_t level);              // type 21, compare
std::string GenYhenimelisedSega(int32_t level);    // type 25, mixed numbers, levels 1-11
std::string GenErinimelised(int32_t level);        // type 26, different denominators, levels 1-29
std::string GenKymToHar(int32_t level);            // type 37, decimal to common fraction
std::string GenHarToKym(int32_t level);            // type 38, common fraction to decimal
std::string GenKymnendlahend(int32_t level);       // type 39, approximation; ";?" places "?"
std::string GenKorrutaHarilik(int32_t level);      // type 43, multiply
std::string GenLeiaPoordarv(int32_t level);        // type 44, reciprocal
std::string GenJagaHarilik(int32_t level);         // type 45, divide

}  // namespace kolvik
