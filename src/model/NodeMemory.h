#pragma once

#include <cstddef>
#include <cstdint>

namespace kolvik {

// The counts of the node memory (the freed blocks of nodes and children
// lists each thread keeps for its next ones, Avaldis.cpp), for tests and
// diagnostics. A build without kept blocks (KOLVIK_NO_NODE_BLOCKS, the
// address sanitizer) keeps none, and both counts stay 0.

// The blocks this thread keeps now.
std::size_t NodeBlocksKeptOnThread() noexcept;
// The kept blocks that threads gave back to the heap as they ended, since
// the program started.
uint64_t NodeBlocksGivenBackAtThreadEnds() noexcept;

}  // namespace kolvik
