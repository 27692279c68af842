#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// Generators of the tasks on linear inequalities in one letter. Each takes a
// level counted from 1.
std::string GenVorratusLiida(int32_t level);                  // type 27; ";?" number to add "?"
std::string GenVorratusLahuta(int32_t level);                 // type 28; ";?" number to subtract "?"
std::string GenVorratusVaheta(int32_t level);                 // type 29, swap the sides
std::string GenVorratusKorruta(int32_t level);                // type 30; ";?" factor "?"
std::string GenVorratusJaga(int32_t level);                   // type 31; ";?" divisor "?"
std::string GenVorratusLahenda(int32_t level);                // type 32, solve
std::string GenVorratusKorrutaNimetajaga(int32_t level);      // type 33, by the common denominator
std::string GenVorratusKontrolliLahend(int32_t level);        // type 34; ";?" number to check "?"
std::string GenVorratusKontrolliKehtimise(int32_t level);     // type 35, does it hold

// One of "<", "<=", ">", ">=".
std::string RandomVordlusmark();

// A random number of a kind (1 an integer 0-9, 2 a decimal with one or two
// decimals, 3 a common fraction that is not whole, 4 a mixed number),
// possibly negative (never a negative 0).
struct TVorratusArv {
    int32_t Whole = 0;
    int32_t Numerator = 0;
    int32_t Denominator = 1;
    double Value = 0;
    std::string Text;
};
TVorratusArv RandomVorratusArv(int32_t kind);

}  // namespace kolvik
