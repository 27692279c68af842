#include "rules/HeldStepLength.h"

#include "model/AvaldisParser.h"

namespace kolvik {

std::size_t HeldStepLength(std::string_view heldText) { return heldText.size(); }

std::size_t HeldStepLength(const TAvaldis& stage) { return HeldStepLength(stage.TextWithFilledBoxes()); }

bool HeldStepFits(std::size_t length) { return length <= MaxAvaldisTextLength; }

}  // namespace kolvik
