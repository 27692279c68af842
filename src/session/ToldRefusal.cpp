#include "session/ToldRefusal.h"

#include <cstddef>
#include <vector>

#include "model/AvaldisConsts.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/AvaldisStrings.h"
#include "model/NumberWritings.h"
#include "model/WorkBound.h"
#include "rules/RuleMessages.h"
#include "texts/RuleErrorTexts.h"
#include "texts/keeled.h"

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

// The content with each whole number in brackets right before a fraction's
// brace, where it would be a mixed number's whole part (`(3){6/13}`,
// `=(-3){6/13}`), without them (`3{6/13}`); not after what the bracket
// would join (`2(3){6/13}`).
std::string WholePartsUnbracketed(const std::string& content)
{
    std::string text = content;
    for (std::size_t open = 0; open < text.size(); ++open) {
        if (text[open] != '(')
            continue;
        const char before = open > 0 ? text[open - 1] : '\0';
        if (IsDigit(before) || IsVariableLetter(before) || before == ')' || before == '}' || before == ',')
            continue;
        std::size_t close = open + 1;
        if (close < text.size() && IsSignChar(text[close]))
            ++close;
        const std::size_t digits = close;
        while (close < text.size() && IsDigit(text[close]))
            ++close;
        if (close == digits || close + 1 >= text.size() || text[close] != ')' || text[close + 1] != '{')
            continue;
        text.erase(close, 1);
        text.erase(open, 1);
    }
    return text;
}

// Whether a box's content reads as an expression of its own.
bool ParsesAlone(const std::string& content)
{
    try {
        return ParseAvaldis(content) != nullptr;
    } catch (const EWorkBoundExceeded&) {
        throw;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

TToldRefusal::TToldRefusal(const ERuleException& refusal, const std::string& stepText, const TConstraintCodes& codes,
                           const std::function<bool(const std::string&)>& takes,
                           const std::function<bool(const std::string&)>& takesAsTyped)
    : refusal_(refusal)
{
    if (IsRuleWarning(refusal) || refusal.Code == SourceTypedBackError)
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
    if (!terms.empty()) {
        // Each sign once: kept in the sign box, else kept before the term.
        std::vector<std::string> inSignBox = contents;
        std::vector<std::string> beforeTerm = contents;
        for (const std::size_t term : terms) {
            inSignBox[term].erase(0, 1);
            beforeTerm[term - 1].clear();
        }
        if (takes(boxed.With(inSignBox)) || takes(boxed.With(beforeTerm))) {
            named_.emplace(SignTwiceError, static_cast<int32_t>(terms.front()));
            return;
        }
    }
    // A mixed number's whole part in brackets: the check takes it without them.
    std::vector<std::string> unbracketed = contents;
    for (std::string& content : unbracketed)
        content = WholePartsUnbracketed(content);
    if (refusal.Code < MixedNumberFormError && unbracketed != contents && takes(boxed.With(unbracketed))) {
        text_ = AddedMsg(TAddedMsg::BracketedWhole);
        return;
    }
    // A box of the rule's value with the other sign: the check takes the
    // result as typed with that box's sign changed and nothing else (a sign
    // box's "+" and "-" exchanged, another box's value negated). The sign
    // is what is wrong there, whatever else the rule says of the writing.
    if (refusal.Code >= MixedNumberFormError || !takesAsTyped)
        return;
    for (std::size_t box = 0; box < contents.size(); ++box) {
        std::vector<std::string> changed = contents;
        const std::string& content = contents[box];
        if (HoldsSignBoxCode(codes, box)) {
            if ((content != "+" && content != "-") || (box + 1 < contents.size() && WritesZero(contents[box + 1])))
                continue;
            changed[box] = content == "+" ? "-" : "+";
        } else {
            if (content.empty() || !ParsesAlone(content) || WritesZero(content))
                continue;
            changed[box] = "-(" + content + ")";
        }
        if (takesAsTyped(boxed.With(changed))) {
            named_.emplace(refusal.Code, static_cast<int32_t>(box));
            text_ = AddedMsg(TAddedMsg::SignWrong);
            return;
        }
    }
}

void TToldRefusal::Tell(const std::string& text)
{
    if (!named_ && text_.empty() && refusal_.Code >= 0
        && (refusal_.Code < MixedNumberFormError || refusal_.Code == SourceTypedBackError))
        text_ = text;
}

std::string TToldRefusal::Text(int32_t ruleCode) const
{
    if (!text_.empty())
        return text_;
    return RuleErrorMessage(ruleCode, Refusal().Code);
}

}  // namespace kolvik
