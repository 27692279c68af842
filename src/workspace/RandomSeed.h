#pragma once

namespace kolvik {

// The one process-wide pseudo-random source belongs to the task generators;
// the main window only seeds it, once per process, when it is created. The
// program installs the generators' seeding routine here at start.
using TSeedRandomFunction = void (*)();

// Installs the seeding routine; returns the one it replaces.
TSeedRandomFunction SetSeedRandomFunction(TSeedRandomFunction seed);

// Calls the installed routine the first time it is called with one
// installed; every later call does nothing. True when this call seeded.
bool SeedRandomOnce();

}  // namespace kolvik
