/*
 * Counts a tree's written operations by recursion, each container adding its own share to its
 * children's counts.
 */
#include "model/WritingKeys.h"

#include <algorithm>

#include "model/Avaldis.h"
#include "model/WritingKeyReading.h"

// The two keys are LearnersWritingKey.cpp's and WrittenFormsKey.cpp's, over
// the reading they share (WritingKeyReading.h).

namespace kolvik {

int32_t OperationCount(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return 0;
    // Tested before the descent, so `{3/7}` gives 0 while `{x/7}` goes on and counts 1.
    if ((node.Is<TMurd>() || node.Is<TSegaarv>()) && writing_keys::NumberWritten(node))
        return 0;
    int32_t count = 0;
    int32_t operands = 0;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child == nullptr || child->Is<TMark>())
            continue;
        ++operands;
        count += OperationCount(*child);
    }
    // Marks are no operands, so `-x` adds 0; the max keeps an empty node from adding -1.
    if (node.Is<TSumVah>() || node.Is<TKorJag>())
        count += std::max(0, operands - 1);
    else if (node.Is<TAste>() || node.Is<TMurd>())
        ++count;
    return count;
}

}  // namespace kolvik
