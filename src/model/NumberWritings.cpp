#include "model/NumberWritings.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisConsts.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"

namespace kolvik {

namespace {


// ---- A number written plain ----

// A number as read from a writing: its sign and its writing without one.
struct TReadNumber {
    bool Negative = false;
    std::string Magnitude;
    bool Whole = false;  // the magnitude is digits alone
};

// Reads the writings of PlainNumberWriting from `text`.
class TNumberTextReader {
public:
    explicit TNumberTextReader(const std::string& text) : text_(text) {}

    std::optional<TReadNumber> Whole()
    {
        std::optional<TReadNumber> number = Value();
        Spaces();
        if (!number || at_ != text_.size())
            return std::nullopt;
        return number;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;

    bool Next(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Spaces()
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    // A run of digits without its leading zeros (`007` is 7, `000` is 0).
    std::string Digits()
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]))
            ++at_;
        const std::string digits = text_.substr(from, at_ - from);
        const std::size_t first = digits.find_first_not_of('0');
        return digits.empty() ? digits : first == std::string::npos ? "0" : digits.substr(first);
    }

    // Signs, then a bracket, a fraction or a number.
    std::optional<TReadNumber> Value()
    {
        bool negative = false;
        Spaces();
        while (at_ < text_.size() && IsSignChar(text_[at_])) {
            negative = negative != (text_[at_++] == '-');
            Spaces();
        }
        std::optional<TReadNumber> number;
        if (Next('(')) {
            number = Value();
            Spaces();
            if (!Next(')'))
                return std::nullopt;
        } else if (at_ < text_.size() && text_[at_] == '{') {
            number = Fraction();
        } else {
            number = Number();
        }
        if (!number)
            return std::nullopt;
        number->Negative = number->Negative != negative;
        if (number->Whole && number->Magnitude.find_first_not_of('0') == std::string::npos)
            number->Negative = false;  // zero has no sign
        return number;
    }

    std::optional<TReadNumber> Fraction()
    {
        if (!Next('{'))
            return std::nullopt;
        const std::optional<TReadNumber> numerator = Value();
        Spaces();
        if (!numerator || !Next('/'))
            return std::nullopt;
        const std::optional<TReadNumber> denominator = Value();
        Spaces();
        if (!denominator || !Next('}'))
            return std::nullopt;
        TReadNumber fraction;
        fraction.Negative = numerator->Negative != denominator->Negative;
        fraction.Magnitude = "{" + numerator->Magnitude + "/" + denominator->Magnitude + "}";
        return fraction;
    }

    // An integer, a decimal or a mixed number (its parts digits alone).
    std::optional<TReadNumber> Number()
    {
        TReadNumber number;
        number.Magnitude = Digits();
        if (number.Magnitude.empty())
            return std::nullopt;
        if (Next(',')) {
            // A decimal's zeros at its end are notation: `2,50` is 2,5 and `2,0` is 2.
            const std::size_t from = at_;
            while (at_ < text_.size() && IsDigit(text_[at_]))
                ++at_;
            std::string decimals = text_.substr(from, at_ - from);
            if (decimals.empty())
                return std::nullopt;
            decimals.erase(decimals.find_last_not_of('0') + 1);
            if (!decimals.empty())
                number.Magnitude += "," + decimals;
            number.Whole = decimals.empty();
            return number;
        }
        if (Next('{')) {
            const std::string numerator = Digits();
            if (numerator.empty() || !Next('/'))
                return std::nullopt;
            const std::string denominator = Digits();
            if (denominator.empty() || !Next('}'))
                return std::nullopt;
            number.Magnitude += "{" + numerator + "/" + denominator + "}";
            return number;
        }
        number.Whole = true;
        return number;
    }
};

// A lone value: a number (its digits, a decimal, a fraction or a mixed
// number of digits), letters and letters' powers of digits, or a number
// before them (a monomial written side by side), with one sign or none.
// `startsWithDigit` tells whether it begins with a digit after its sign.
bool LoneValue(const std::string& text, bool& signed_, bool& startsWithDigit)
{
    std::size_t at = 0;
    signed_ = !text.empty() && IsSignChar(text[0]);
    at += signed_ ? 1 : 0;
    startsWithDigit = at < text.size() && IsDigit(text[at]);
    const auto digits = [&]() {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at > from;
    };
    const auto next = [&](char c) {
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    };
    const auto fraction = [&]() { return next('{') && digits() && next('/') && digits() && next('}'); };
    bool any = false;
    if (at < text.size() && text[at] == '{') {
        if (!fraction())
            return false;
        any = true;
    } else if (digits()) {
        if (next(',')) {
            if (!digits())
                return false;
        } else if (at < text.size() && text[at] == '{' && !fraction()) {
            return false;
        }
        any = true;
    }
    // Letters and their powers.
    while (at < text.size() && IsVariableLetter(text[at])) {
        ++at;
        if (next('^') && !(next('{') && digits() && next('}')))
            return false;
        any = true;
    }
    return any && at == text.size();
}

}  // namespace

// Numbers without their leading zeros: a zero not after a digit or a
// decimal comma, before another digit.
std::string WithoutLeadingZeros(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool leading = text[i] == '0' && i + 1 < text.size() && IsDigit(text[i + 1])
                             && (written.empty() || (!IsDigit(written.back()) && written.back() != ','));
        if (!leading)
            written += text[i];
    }
    return written;
}

// The text without brackets around a lone value where they hold nothing
// apart: not before a power's sign or what would join the value, nor, for
// a signed value, after an operation's sign, a power's or a fraction's
// brace, nor, for a fraction, after a digit.
std::string WithoutLoneValueBrackets(const std::string& given)
{
    std::string text = given;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
            const std::size_t close = text.find_first_of("()", open + 1);
            if (close == std::string::npos || text[close] != ')')
                continue;
            bool signed_ = false;
            bool digitFirst = false;
            if (!LoneValue(text.substr(open + 1, close - open - 1), signed_, digitFirst))
                continue;
            const char before = open > 0 ? text[open - 1] : '\0';
            const char after = close + 1 < text.size() ? text[close + 1] : '\0';
            if (after == '^' || after == '(' || after == '{' || IsDigit(after) || after == ',')
                continue;
            // After a digit a fraction would be a mixed number's (`9({0/2})`).
            const bool fractionFirst = text[open + 1] == '{';
            if ((IsDigit(before) && (digitFirst || signed_ || fractionFirst))
                || (IsVariableLetter(before) && !signed_ && digitFirst)
                || (IsVariableLetter(before) && signed_) || before == ')' || before == '}' || before == ',')
                continue;
            if (signed_ && (before == '*' || before == ':' || before == '{' || before == '/' || before == '^'))
                continue;
            text = text.substr(0, open) + text.substr(open + 1, close - open - 1) + text.substr(close + 1);
            changed = true;
            break;
        }
    }
    return text;
}

std::string WithoutDecimalZeros(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' || written.empty() || !IsDigit(written.back()) || i + 1 >= text.size()
            || !IsDigit(text[i + 1])) {
            written += text[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        std::size_t last = end;
        while (last > i + 1 && text[last - 1] == '0')
            --last;
        if (last > i + 1)
            written += text.substr(i, last - i);
        i = end - 1;
    }
    return written;
}

// The text without a "+" nothing needs: at its start, after a bracket's,
// a relation's, a fraction's part's or an exponent's start, before a value.
std::string WithoutNeedlessPlus(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char before = written.empty() ? '\0' : written.back();
        const char after = i + 1 < text.size() ? text[i + 1] : '\0';
        const bool needless = text[i] == '+' && (before == '\0' || std::string("(=<>&|{/").find(before) != std::string::npos)
                              && after != '\0' && (IsDigit(after) || IsVariableLetter(after) || after == '(' || after == '{');
        if (!needless)
            written += text[i];
    }
    return written;
}

std::string_view OperationSign(std::string_view content)
{
    return !content.empty() && (content[0] == '*' || content[0] == ':') ? content.substr(0, 1) : std::string_view();
}

std::string ValueInBrackets(const std::string& content)
{
    const std::size_t sign = OperationSign(content).size();
    return content.size() > sign ? content.substr(0, sign) + "(" + content.substr(sign) + ")" : content;
}

std::string ReadableNumbers(const std::string& text)
{
    return WithoutLeadingZeros(JoinedSignRuns(text));
}

std::optional<std::string> PlainNumberWriting(const std::string& content)
{
    const std::string sign(OperationSign(content));
    const std::string value = content.substr(sign.size());
    const std::optional<TReadNumber> number = TNumberTextReader(value).Whole();
    if (!number)
        return std::nullopt;
    const bool plus = !number->Negative && value[0] == '+';
    return sign + (number->Negative ? "-" : plus ? "+" : "") + number->Magnitude;
}

std::string NumbersWrittenPlain(const std::string& content)
{
    if (const std::optional<std::string> number = PlainNumberWriting(content))
        return *number;
    std::string text = content;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::string sign(OperationSign(text));
    std::size_t from = sign.size();
    bool negative = false;
    for (; from < text.size() && IsSignChar(text[from]); ++from)
        negative = negative != (text[from] == '-');
    const bool plus = !negative && from > sign.size() && text[sign.size()] == '+';
    return sign + (negative ? "-" : plus ? "+" : "")
           + WithoutDecimalZeros(WithoutLeadingZeros(JoinedSignRuns(text.substr(from))));
}

std::optional<std::string> WholeNumberDigits(const std::string& content)
{
    const std::optional<std::string> plain = PlainNumberWriting(content);
    if (!plain || !OperationSign(*plain).empty())
        return std::nullopt;
    try {
        TSmartArv value = ParseAvaldis(ReadableNumbers(*plain))->Evaluate();
        value.Normalize();
        if (!value.IsInteger())
            return std::nullopt;
        return std::to_string(value.NumeratorInt64());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> MixedNumberOfSum(const std::string& content)
{
    const bool negative = !content.empty() && content.front() == '-';
    std::size_t at = negative ? 1 : 0;
    const auto digits = [&content, &at] {
        const std::size_t from = at;
        while (at < content.size() && IsDigit(content[at]))
            ++at;
        return at > from;
    };
    if (!digits() || at >= content.size() || content[at] != (negative ? '-' : '+'))
        return std::nullopt;
    const std::size_t plusAt = at++;
    if (at >= content.size() || content[at++] != '{' || !digits() || at >= content.size() || content[at++] != '/'
        || !digits() || at + 1 != content.size() || content[at] != '}')
        return std::nullopt;
    return content.substr(0, plusAt) + content.substr(plusAt + 1);
}

bool WritesZero(const std::string& content)
{
    return WholeNumberDigits(content) == std::optional<std::string>("0");
}

std::string DecimalsWithWholeZero(const std::string& text)
{
    std::string written;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char before = written.empty() ? '\0' : written.back();
        if (text[i] == ',' && i + 1 < text.size() && IsDigit(text[i + 1]) && !IsDigit(before)
            && !IsVariableLetter(before) && before != ')' && before != '}' && before != ']' && before != ',')
            written += '0';
        written += text[i];
    }
    return written;
}

namespace {

// The numbers of a text, each as the place it starts at, its length and its
// text for the arithmetic (digits, and a comma or a point with digits after
// it, written with DecimalSeparator()).
struct TNumberInText {
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::string Number;
};

std::vector<TNumberInText> NumbersInText(const std::string& text)
{
    std::vector<TNumberInText> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        TNumberInText number;
        number.Start = i;
        while (i < text.size() && IsDigit(text[i]))
            number.Number += text[i++];
        if (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') && IsDigit(text[i + 1])) {
            number.Number += DecimalSeparator();
            ++i;
            while (i < text.size() && IsDigit(text[i]))
                number.Number += text[i++];
        }
        number.Length = i - number.Start;
        numbers.push_back(number);
    }
    return numbers;
}

bool ArithmeticHolds(const std::string& number)
{
    try {
        TSmartArv::CreateFromText(number);
        return true;
    } catch (const EArithmException&) {
        return false;
    }
}

// A number's text without its decimal's zeros at the end (and the
// separator, where no digit is left after it).
std::string WithoutZerosAtEnd(std::string number)
{
    if (number.find(DecimalSeparator()) == std::string::npos)
        return number;
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == DecimalSeparator())
        number.pop_back();
    return number;
}

}  // namespace

std::string DecimalsWithinArithmetic(const std::string& text)
{
    std::string written = text;
    const std::vector<TNumberInText> numbers = NumbersInText(text);
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        if (ArithmeticHolds(number->Number))
            continue;
        const std::string shorter = WithoutZerosAtEnd(number->Number);
        if (!ArithmeticHolds(shorter))
            continue;
        // The shorter number in the text's own separator.
        written.replace(number->Start, number->Length, text.substr(number->Start, shorter.size()));
    }
    return written;
}

bool HoldsNumberBeyondArithmetic(const std::string& text)
{
    for (const TNumberInText& number : NumbersInText(text)) {
        if (!ArithmeticHolds(number.Number) && !ArithmeticHolds(WithoutZerosAtEnd(number.Number)))
            return true;
    }
    return false;
}

}  // namespace kolvik
