/*
 * Measures the text of a held step and bounds its length by the stretch that changed, found by
 * trimming the common beginning and end off two texts.
 */
#include "rules/HeldStepLength.h"

#include <algorithm>

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"

namespace kolvik {

std::size_t HeldStepLength(std::string_view heldText) { return heldText.size(); }

std::size_t HeldStepLength(const TAvaldis& stage) { return HeldStepLength(stage.TextWithFilledBoxes()); }

bool HeldStepFits(std::size_t length) { return length <= MaxAvaldisTextLength; }

std::size_t HeldLengthBound(std::size_t resultLength, std::size_t changedLength)
{
    return resultLength + HeldPerChangedCharacter * (changedLength + HeldChangedRoom);
}

std::size_t ChangedLength(std::string_view source, std::string_view result)
{
    const std::size_t shorter = std::min(source.size(), result.size());
    std::size_t begin = 0;
    while (begin < shorter && source[begin] == result[begin])
        ++begin;
    // Characters matched at the beginning may not count again: "aa" against "aaa" gives begin 2,
    // end 0 and result 1, where an overlap would wrap the subtraction below zero.
    std::size_t end = 0;
    while (end < shorter - begin && source[source.size() - 1 - end] == result[result.size() - 1 - end])
        ++end;
    TWorkBound::Charge(1 + (begin + end) / 8);
    return result.size() - begin - end;
}

}  // namespace kolvik
