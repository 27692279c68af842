#include "session/ToldRefusal.h"

#include <cstddef>
#include <vector>

#include "model/AvaldisStrings.h"
#include "model/NumberWritings.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {

namespace {

constexpr uint8_t SignBoxConstraintCodes[] = {3, 10};

bool HoldsSignBoxCode(const TConstraintCodes& codes, std::size_t box)
{
    if (box >= codes.size())
        return false;
    for (const uint8_t code : SignBoxConstraintCodes) {
        if (codes[box] == code)
            return true;
    }
    return false;
}

}  // namespace

TToldRefusal::TToldRefusal(const ERuleException& refusal, const std::string& stepText, const TConstraintCodes& codes,
                           const std::function<bool(const std::string&)>& takes)
    : refusal_(refusal)
{
    if (IsRuleWarning(refusal))
        return;
    const TBoxedText boxed = SplitBoxes(stepText);
    const std::vector<std::string>& contents = boxed.Contents;
    // The boxes whose term's sign is typed twice: a sign box holding a sign,
    // the box right after it (nothing between them) beginning with one.
    std::vector<std::size_t> terms;
    for (std::size_t box = 0; box + 1 < contents.size(); ++box) {
        const std::string& sign = contents[box];
        const std::string& term = contents[box + 1];
        if (HoldsSignBoxCode(codes, box) && sign.size() == 1 && IsSignChar(sign[0]) && boxed.Outside[box + 1].empty()
            && term.size() > 1 && IsSignChar(term[0]))
            terms.push_back(box + 1);
    }
    if (terms.empty())
        return;
    // Each sign once: kept in the sign box, else kept before the term.
    std::vector<std::string> inSignBox = contents;
    std::vector<std::string> beforeTerm = contents;
    for (const std::size_t term : terms) {
        inSignBox[term].erase(0, 1);
        beforeTerm[term - 1].clear();
    }
    if (takes(boxed.With(inSignBox)) || takes(boxed.With(beforeTerm)))
        named_.emplace(SignTwiceError, static_cast<int32_t>(terms.front()));
}

}  // namespace kolvik
