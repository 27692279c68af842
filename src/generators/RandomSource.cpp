/*
 * Keeps a linear congruential generator in one 32-bit state, which the seeding functions set and
 * each draw advances.
 */
#include "generators/RandomSource.h"

#include <chrono>
#include <cstring>
#include <utility>

namespace kolvik {

namespace {

uint32_t randomState = 0;

}  // namespace

void SeedRandom()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
    randomState = static_cast<uint32_t>(msOfDay);
}

void SetRandomState(uint32_t state)
{
    randomState = state;
}

uint32_t RandomState()
{
    return randomState;
}

int32_t RandomBelow(int32_t n)
{
    // Unsigned arithmetic wraps, which gives the modulo 2^32.
    randomState = randomState * 134775813u + 1u;
    if (n <= 1)
        return 0;
    // The 64-bit product cannot overflow; its upper half is the result: state 2^31 with n = 10
    // gives 5.
    const uint64_t product = static_cast<uint64_t>(randomState) * static_cast<uint64_t>(static_cast<uint32_t>(n));
    return static_cast<int32_t>(product >> 32);
}

char RandomMuutuja()
{
    // Redrawing unlisted letters keeps the ten equally likely.
    for (;;) {
        const char letter = static_cast<char>('a' + RandomBelow(26));
        if (std::strchr("abcstvwxyz", letter) != nullptr)
            return letter;
    }
}

void SwapIntegers(int32_t& a, int32_t& b)
{
    std::swap(a, b);
}

}  // namespace kolvik
