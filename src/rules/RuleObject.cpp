/*
 * Writes the counts of a formula rule as "A|B" and reads them back, raising EIncorrectLahFail for
 * text that does not fit.
 */
#include "rules/RuleObject.h"

#include <charconv>
#include <limits>

#include "model/FileExceptions.h"

namespace kolvik {

int64_t ReadParamInteger(const std::string& text, int64_t min, int64_t max)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    int64_t value = 0;
    // from_chars takes a leading "-" itself and refuses blanks and a bare sign.
    auto [end, error] = std::from_chars(first, last, value);
    // Comparing end with last refuses trailing characters, as in "3x"; a number too large for
    // int64_t comes back as an error.
    if (first == last || error != std::errc() || end != last || value < min || value > max)
        throw EIncorrectLahFail(3);
    return value;
}

std::string TRuleExtObject::ToText() const
{
    return std::to_string(A) + "|" + std::to_string(B);
}

void TRuleExtObject::FromText(const std::string& text)
{
    const auto bar = text.find('|');
    if (bar == std::string::npos)
        throw EIncorrectLahFail(3);
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    const auto a = ReadParamInteger(text.substr(0, bar), lo, hi);
    const auto b = ReadParamInteger(text.substr(bar + 1), lo, hi);
    // Stored only after both reads succeed, so a bad second number leaves the object unchanged.
    A = static_cast<int32_t>(a);
    B = static_cast<int32_t>(b);
}

}  // namespace kolvik
