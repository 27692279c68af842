/*
 * Reads the content of a box as one number, writes it plain, and uses that to replace or refuse
 * number writings in a typed result. TNumberReader descends through brackets and fractions,
 * keeping the sign apart from the magnitude, so that nested signs combine on the way out and
 * PlainNumberWriting puts one sign in front. OwnNumberWritings walks the typed boxes and the
 * rule's boxes in step, and changes nothing unless the text outside them is the same.
 */
#include "session/OwnNumberWriting.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"

namespace kolvik {

namespace {

// A number as read from a writing: its sign and its writing without one.
struct TNumber {
    bool Negative = false;
    std::string Magnitude;
    bool Whole = false;  // the magnitude is digits alone
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with no value beyond 18 of them (the whole values compared).
std::optional<unsigned long long> DigitsValue(const std::string& digits)
{
    // Leading zeros do not count towards the 18 digits, and 18 digits fit in unsigned long long,
    // so stoull cannot overflow. Digits that are all zeros, or none, give 0.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0ULL;
    if (digits.size() - first > 18)
        return std::nullopt;
    return std::stoull(digits.substr(first));
}

// Reads the writings of PlainNumberWriting from `text` at `at`.
class TNumberReader {
public:
    // The reader keeps a reference, so the text must outlive it.
    explicit TNumberReader(const std::string& text) : text_(text) {}

    // Succeeds only if the reading uses up the text: "2+3" stops at the "+" and gives nullopt. The
    // position is not reset, so a reader serves for one call.
    std::optional<TNumber> Whole()
    {
        std::optional<TNumber> number = Value();
        if (!number || at_ != text_.size())
            return std::nullopt;
        return number;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;

    // Moves on only when the character matches, so a failed call leaves the position free for
    // trying another form.
    bool Next(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::string Digits()
    {
        const std::size_t from = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]))
            ++at_;
        return text_.substr(from, at_ - from);
    }

    // Signs, then a bracket, a fraction or a number.
    std::optional<TNumber> Value()
    {
        bool negative = false;
        // Each "-" flips the sign and "+" leaves it: "+-7" flips once and is negative, "--7" flips
        // twice and is not.
        while (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
            negative = negative != (text_[at_++] == '-');
        std::optional<TNumber> number;
        if (Next('(')) {
            number = Value();
            if (!Next(')'))
                return std::nullopt;
        } else if (at_ < text_.size() && text_[at_] == '{') {
            number = Fraction();
        } else {
            number = Number();
        }
        if (!number)
            return std::nullopt;
        // The sign found inside a bracket or fraction joins the signs before it: "-(-2)" has two
        // negatives and becomes 2.
        number->Negative = number->Negative != negative;
        if (number->Whole && number->Magnitude.find_first_not_of('0') == std::string::npos)
            number->Negative = false;  // zero has no sign
        return number;
    }

    // Numerator and denominator are read by Value, so they may have signs, brackets or fractions
    // of their own. In "{{4/2}/-1}" the numerator becomes 2, the denominator is a negative 1, and
    // the result is a negative 2.
    std::optional<TNumber> Fraction()
    {
        if (!Next('{'))
            return std::nullopt;
        const std::optional<TNumber> numerator = Value();
        if (!numerator || !Next('/'))
            return std::nullopt;
        const std::optional<TNumber> denominator = Value();
        if (!denominator || !Next('}'))
            return std::nullopt;
        TNumber fraction;
        fraction.Negative = numerator->Negative != denominator->Negative;
        if (numerator->Whole && denominator->Whole) {
            const std::optional<unsigned long long> p = DigitsValue(numerator->Magnitude);
            const std::optional<unsigned long long> q = DigitsValue(denominator->Magnitude);
            // The test for zero must stand before the remainder. A fraction with a zero
            // denominator, a remainder, or a part beyond 18 digits keeps its fraction form, so
            // "{6/4}" is not reduced to "{3/2}".
            if (p && q && *q != 0 && *p % *q == 0) {
                fraction.Magnitude = std::to_string(*p / *q);
                fraction.Whole = true;
                return fraction;
            }
        }
        // The parts go in without their signs, which fraction.Negative already holds.
        fraction.Magnitude = "{" + numerator->Magnitude + "/" + denominator->Magnitude + "}";
        return fraction;
    }

    // An integer, a decimal or a mixed number (its parts digits alone).
    std::optional<TNumber> Number()
    {
        TNumber number;
        number.Magnitude = Digits();
        if (number.Magnitude.empty())
            return std::nullopt;
        // Whole stays false for decimals and mixed numbers, so Fraction does not try to divide
        // them. A comma needs digits on both sides.
        if (Next(',')) {
            const std::string decimals = Digits();
            if (decimals.empty())
                return std::nullopt;
            number.Magnitude += "," + decimals;
            return number;
        }
        // The parts are read by Digits rather than Value, which is what keeps signs and brackets
        // out of a mixed number.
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

// The operation sign "*" or ":" a box's content starts with.
std::string OperationSign(const std::string& content)
{
    return !content.empty() && (content[0] == '*' || content[0] == ':') ? content.substr(0, 1) : std::string();
}

// The plain writing of a content without the "+" it may start with (after
// its operation sign): the number it writes, compared.
std::optional<std::string> NumberWritten(const std::string& content)
{
    std::optional<std::string> plain = PlainNumberWriting(content);
    const std::size_t sign = OperationSign(content).size();
    // Makes "*+7" and "*7" compare equal, while "*7" and ":7" stay different.
    if (plain && plain->size() > sign && (*plain)[sign] == '+')
        plain->erase(sign, 1);
    return plain;
}

// The box's content keeps apart from what stands before and after it, a
// whole side or a bracket's whole inside: a number written plain there
// stands as it is written.
bool IsApartBefore(char c)
{
    // '\0' means that nothing stands on that side; the string built from the literal does not
    // contain it, so it has its own test.
    return c == '\0' || std::string("(=<>&;| ").find(c) != std::string::npos;
}

bool IsApartAfter(char c)
{
    return c == '\0' || std::string(")=<>&;| ").find(c) != std::string::npos;
}

bool StandsAlone(const TBoxedText& boxed, std::size_t box)
{
    // Outside[i] stands before box i and Outside[i + 1] after it. The search goes left from the
    // box to the nearest character, taking the content of an earlier box where the text between is
    // empty.
    char before = '\0';
    for (std::size_t i = box + 1; i-- > 0 && before == '\0';) {
        if (!boxed.Outside[i].empty())
            before = boxed.Outside[i].back();
        else if (i > 0 && !boxed.Contents[i - 1].empty())
            before = boxed.Contents[i - 1].back();
    }
    char after = '\0';
    for (std::size_t i = box + 1; i < boxed.Outside.size() && after == '\0'; ++i) {
        if (!boxed.Outside[i].empty())
            after = boxed.Outside[i].front();
        else if (i < boxed.Contents.size() && !boxed.Contents[i].empty())
            after = boxed.Contents[i].front();
    }
    return IsApartBefore(before) && IsApartAfter(after);
}

}  // namespace

std::optional<std::string> PlainNumberWriting(const std::string& content)
{
    const std::string sign = OperationSign(content);
    const std::string value = content.substr(sign.size());
    const std::optional<TNumber> number = TNumberReader(value).Whole();
    if (!number)
        return std::nullopt;
    // A number was read, so value is not empty and value[0] exists. "+(7)" keeps its "+", and
    // "+-7" gets only "-".
    const bool plus = !number->Negative && value[0] == '+';
    return sign + (number->Negative ? "-" : plus ? "+" : "") + number->Magnitude;
}

bool HasOtherNumberWriting(const std::string& text)
{
    for (const std::string& content : SplitBoxes(text).Contents) {
        const std::optional<std::string> plain = PlainNumberWriting(content);
        if (plain && *plain != content)
            return true;
    }
    return false;
}

TOwnNumberWritings OwnNumberWritings(const std::string& text, const std::string& rightText)
{
    TOwnNumberWritings result = {text, false};
    const TBoxedText typed = SplitBoxes(text);
    const TBoxedText right = SplitBoxes(rightText);
    // Equal outside texts also mean equally many boxes, so the loop can index right.Contents with
    // the typed box's index.
    if (typed.Outside != right.Outside)
        return result;
    std::string written = typed.Outside[0];
    for (std::size_t i = 0; i < typed.Contents.size(); ++i) {
        std::string content = typed.Contents[i];
        std::string own = right.Contents[i];
        TAvaldisParser::RemoveEmptyTemplates(own);
        const std::optional<std::string> plain = PlainNumberWriting(content);
        if (plain && *plain != content) {
            // The content is known to write a number here, so a rule's content that writes none
            // gives nullopt and cannot compare equal. Typed "(5)" where the rule has "+5" becomes
            // "+5".
            if (NumberWritten(own) == NumberWritten(content))
                content = own;
            else if (StandsAlone(typed, i))
                result.Refused = true;
        }
        // SplitBoxes has taken the "?" marks off, so they are put back around the content.
        written += "?" + content + "?" + typed.Outside[i + 1];
    }
    // After a refusal the boxes already replaced are dropped, and Text stays as given.
    if (!result.Refused)
        result.Text = written;
    return result;
}

}  // namespace kolvik
