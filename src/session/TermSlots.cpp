/*
 * Spreads a sum found in one term box over several pairs of sign box and term box.
 * LayTermsIntoSlots walks the boxes in order and passes a term box that directly follows its sign
 * box to TermsOfBox; the others are copied as they are. Fewer than two terms means there is
 * nothing to lay out. Contents and codes are appended in step, so they stay parallel.
 */
#include "session/TermSlots.h"

#include <cstddef>

#include "rules/algebra/FormulaTemplate.h"

namespace kolvik {

std::vector<TBoxTerm> TermsOfBox(const std::string& content)
{
    std::vector<TBoxTerm> terms(1);
    int depth = 0;
    char before = '\0';  // the last character outside blanks
    for (const char c : content) {
        // Blanks leave `before` alone, so in "2 * -3" the minus still sees "*" and doesn't split.
        if (c == ' ') {
            terms.back().Body += c;
            continue;
        }
        // "2*-3+b" gives "2*-3" and "+", "b".
        const bool split = depth == 0 && (c == '+' || c == '-') && before != '\0' && before != '+' && before != '-'
                           && before != '*' && before != ':';
        if (split) {
            terms.push_back({std::string(1, c), std::string()});
        } else if (depth == 0 && terms.size() == 1 && terms[0].Body.empty() && terms[0].Sign.empty()
                   && (c == '+' || c == '-')) {
            terms[0].Sign = std::string(1, c);  // the sign the content begins with
        } else {
            terms.back().Body += c;
        }
        depth += c == '(' || c == '{' || c == '[' ? 1 : c == ')' || c == '}' || c == ']' ? -1 : 0;
        before = c;
    }
    for (const TBoxTerm& term : terms) {
        if (term.Body.find_first_not_of(' ') == std::string::npos)
            return {{std::string(), content}};
    }
    // Returns the content itself, since a leading sign has already been moved out of Body: "-3"
    // stays "-3".
    if (terms.size() == 1)
        return {{std::string(), content}};
    return terms;
}

TLaidTerms LayTermsIntoSlots(const std::vector<std::string>& contents, const TConstraintCodes& codes,
                             const std::vector<std::string>& outside)
{
    TLaidTerms laid;
    for (std::size_t k = 0; k < contents.size(); ++k) {
        const uint8_t code = k < codes.size() ? codes[k] : 0;
        const bool slot = code == BoxWholeTerm && k > 0 && codes[k - 1] == BoxTermSign && k < outside.size()
                          && outside[k].empty();
        const std::vector<TBoxTerm> terms = slot ? TermsOfBox(contents[k]) : std::vector<TBoxTerm>();
        if (terms.size() < 2) {
            laid.Contents.push_back(contents[k]);
            laid.Codes.push_back(code);
            continue;
        }
        // An index into the input; earlier added slots shift the box's place in laid.Contents.
        laid.Boxes.push_back(k);
        // The first term's sign into the empty sign box before it; kept
        // before the term where that box holds a sign already.
        std::string& sign = laid.Contents.back();
        std::string first = terms[0].Body;
        if (sign.empty())
            sign = terms[0].Sign;
        else
            first = terms[0].Sign + first;
        // May reallocate Contents and invalidate `sign`, so the sign must be written before this.
        laid.Contents.push_back(first);
        laid.Codes.push_back(code);
        // "2a-3b+c" leaves "2a" in place and appends "-", "3b", "+", "c", with AddedSlots up by 2.
        for (std::size_t t = 1; t < terms.size(); ++t) {
            laid.Contents.push_back(terms[t].Sign);
            laid.Codes.push_back(BoxTermSign);
            laid.Contents.push_back(terms[t].Body);
            laid.Codes.push_back(BoxWholeTerm);
            ++laid.AddedSlots;
        }
    }
    return laid;
}

}  // namespace kolvik
