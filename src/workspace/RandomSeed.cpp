/*
 * Keeps one installed seeding routine and runs it at most once per process; a call made with none
 * installed does not use up that chance.
 */
#include "workspace/RandomSeed.h"

namespace kolvik {

namespace {

TSeedRandomFunction gSeed = nullptr;
bool gSeeded = false;

}  // namespace

TSeedRandomFunction SetSeedRandomFunction(TSeedRandomFunction seed) {
    const TSeedRandomFunction previous = gSeed;
    gSeed = seed;
    return previous;
}

bool SeedRandomOnce() {
    if (gSeeded || gSeed == nullptr) {
        return false;
    }
    gSeeded = true;
    gSeed();
    return true;
}

}  // namespace kolvik
