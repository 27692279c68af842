#pragma once

#include <cstdint>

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

// The span of a node the parser is building, which nothing outside the
// parser has seen, so no stamp of its tree is recorded anywhere: stored
// without giving the node a new generation. (A node with a parent takes
// the public setter's way.)
struct TNewNodeSpan {
    static void SetStart(TAvaldis& node, int32_t pos)
    {
        if (node.parent_ != nullptr)
            node.SetStartPos(pos);
        else
            node.startPos_ = pos;
    }
    static void SetEnd(TAvaldis& node, int32_t pos)
    {
        if (node.parent_ != nullptr)
            node.SetEndPos(pos);
        else
            node.endPos_ = pos;
    }
};

}  // namespace kolvik::avaldis_internal
