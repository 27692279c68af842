/*
 * Strips empty input boxes from a linear text while keeping the list of constraint codes in step
 * with the boxes that stay. One left-to-right scan pairs the question marks and removes text and
 * code together.
 */
#include "rules/EmptyBoxes.h"

#include <cstddef>

#include "model/AvaldisParser.h"

namespace kolvik {

std::string RemoveEmptyBoxes(const std::string& text, const TConstraintCodes* codes, TConstraintCodes* newCodes)
{
    std::string result = text;
    TConstraintCodes kept = codes != nullptr ? *codes : TConstraintCodes();
    TAvaldisParser::RemoveEmptyTemplates(result);
    if (result.find("??") != std::string::npos) {
        std::size_t boxes = 0;
        bool inBox = false;
        std::size_t i = 0;
        while (i < result.size()) {
            if (result[i] != '?') {
                ++i;
                continue;
            }
            inBox = !inBox;
            if (inBox) {
                ++i;
                continue;
            }
            ++boxes;
            if (i > 0 && result[i - 1] == '?') {
                // An empty box: both marks go, and so does its code.
                result.erase(i - 1, 2);
                if (codes != nullptr && boxes - 1 < kept.size())
                    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(boxes - 1));
                --boxes;
                i -= 1;
                continue;
            }
            ++i;
        }
        if (codes != nullptr && kept.size() > boxes)
            kept.resize(boxes);
        TAvaldisParser::RemoveEmptyTemplates(result);
    }
    if (newCodes != nullptr)
        *newCodes = codes != nullptr ? kept : TConstraintCodes();
    return result;
}

}  // namespace kolvik
