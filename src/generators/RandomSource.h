#pragma once

#include <cstdint>

namespace kolvik {

// The one process-wide pseudo-random source of the task generators. Its state
// is one unsigned 32-bit number; only the generators draw from it.

// Sets the state from the time of day in UTC, in milliseconds since midnight.
// The main window calls it once when it is created.
void SeedRandom();
// Sets the state to a given value, so that a run of the generators can be
// repeated (tests, benchmarks, reproducing a reported task).
void SetRandomState(uint32_t state);
uint32_t RandomState();

// Advances the state (state * 134775813 + 1 modulo 2^32) and returns
// floor(state * n / 2^32): uniform over 0..n-1; 0 for n <= 1 (the state still
// advances).
int32_t RandomBelow(int32_t n);

// One letter out of "abcstvwxyz", uniformly.
char RandomMuutuja();

void SwapIntegers(int32_t& a, int32_t& b);

}  // namespace kolvik
