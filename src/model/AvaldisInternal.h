#pragma once

#include "model/Avaldis.h"

namespace kolvik::avaldis_internal {

// Counts the nesting of the recursive tree operations on this thread and
// raises EInternalError past MaxTreeDepth, so that a tree built too deep by
// code fails cleanly instead of exhausting the stack.
class DepthGuard {
public:
    DepthGuard();
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

}  // namespace kolvik::avaldis_internal
