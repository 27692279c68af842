/*
 * Searches, checks and rewrites text of a bracketed notation by scanning characters, without
 * building a tree. The positional functions count from 1 and go through Length, At and Sub, which
 * turn those positions into string_view indexes. The bracket searches carry the checks built on
 * them: IsBracketGroup rests on MatchingBracketPos, IsAtom on IsBracketGroup and IsNumberText, and
 * FractionsWellFormed on two searches at once. SplitBoxes cuts a text at its "?" pairs, and
 * TBoxedText::With puts it together again from the pieces. Numbers are read by ReadFloat, which
 * reports failure as a value that its callers turn into false or an exception.
 */
#include "model/AvaldisStrings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/AvaldisConsts.h"
#include "model/BoxMarkPositions.h"

namespace kolvik {

namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Capped at the largest int, since positions are handed out as int; characters beyond that are not
// reached by the positional searches.
int Length(std::string_view text)
{
    return static_cast<int>(std::min<size_t>(text.size(), std::numeric_limits<int>::max()));
}

// The character at a 1-based position known to be inside the text.
char At(std::string_view text, int64_t position)
{
    // There is no bounds check: position 0 would wrap to a huge index, so callers compare with 1
    // and Length first.
    return text[static_cast<size_t>(position - 1)];
}

// The text from a 1-based position to a 1-based position, both included;
// empty when the range is empty or outside the text.
std::string_view Sub(std::string_view text, int64_t from, int64_t to)
{
    // Clamping comes before the emptiness test, so Sub("abc", 2, 9) is "bc" and Sub("abc", 3, 2)
    // is empty. The result is a view into the caller's text and lives no longer than it.
    from = std::max<int64_t>(from, 1);
    to = std::min<int64_t>(to, Length(text));
    if (to < from) {
        return {};
    }
    return text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
}

// '\0' means that the character opens nothing, which also holds for closing brackets; callers must
// test for it before comparing, as a text may hold a '\0' itself.
char ClosingPartner(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    default:
        return '\0';
    }
}

enum class FloatRead { Ok, BadText, Overflow };

// Reads [sign] digits [point digits] [E [sign] digits] with at least one
// mantissa digit, point being any character isPoint accepts. Locale-free.
template <typename IsPoint>
FloatRead ReadFloat(std::string_view text, IsPoint isPoint, bool allowExponent, double& value)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign stays out of this string because from_chars does not accept a leading "+"; it is
    // put back on the value at the end.
    std::string mantissa;  // digits with "." for the point, for from_chars
    int digitCount = 0;
    int integerDigits = 0;     // digits before the point
    int firstNonZero = -1;     // index among all mantissa digits
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (firstNonZero < 0 && c != '0') {
                firstNonZero = digitCount;
            }
            ++digitCount;
            if (!seenPoint) {
                ++integerDigits;
            }
            mantissa += c;
        } else if (!seenPoint && isPoint(c)) {
            seenPoint = true;
            mantissa += '.';
        } else {
            break;
        }
    }
    // Stops an empty text, a lone sign and a lone point; "5," and ",5" pass, having a digit.
    if (digitCount == 0) {
        return FloatRead::BadText;
    }
    int64_t exponent = 0;
    // Whatever stopped the mantissa loop must be an exponent mark; a second point, as in "1,2,3",
    // ends here as BadText.
    if (i < text.size()) {
        if (!allowExponent || (text[i] != 'E' && text[i] != 'e')) {
            return FloatRead::BadText;
        }
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == text.size()) {
            return FloatRead::BadText;
        }
        for (; i < text.size(); ++i) {
            if (!IsDigit(text[i])) {
                return FloatRead::BadText;
            }
            // The cap keeps a long run of exponent digits from overflowing the integer, while
            // staying far outside the powers of ten a double can hold.
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1000000000);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
        mantissa += 'e';
        mantissa += std::to_string(exponent);
    }
    // With only zero digits the exponent does not matter, so "0E999" is 0 and not an overflow.
    // Returning here also guarantees that firstNonZero is a real index in the range test below.
    if (firstNonZero < 0) {
        value = negative ? -0.0 : 0.0;
        return FloatRead::Ok;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // The value is 0.d... * 10^m: a positive m means it is too large,
        // otherwise it is too small for a double and reads as zero.
        const int64_t m = integerDigits - firstNonZero + exponent;
        // For "12E400" m is 2 - 0 + 400 = 402, an overflow; for "0,05E-400" it is 1 - 2 - 400 =
        // -401, which reads as zero.
        if (m > 0) {
            return FloatRead::Overflow;
        }
        v = 0;
    } else if (ec != std::errc() || end != mantissa.data() + mantissa.size()) {
        return FloatRead::BadText;
    }
    value = negative ? -v : v;
    return FloatRead::Ok;
}

}  // namespace

TCharSet MakeCharSet(std::string_view chars)
{
    TCharSet set;
    for (char c : chars) {
        // Without the cast a char above 127 could be negative and become an index outside the 256
        // bits; InCharSet casts the same way.
        set.set(static_cast<unsigned char>(c));
    }
    return set;
}

std::string RemoveBoxMarks(std::string_view text)
{
    std::string r;
    r.reserve(text.size());
    // The stretches between the marks, each appended at once.
    for (size_t from = 0; from < text.size();) {
        // When no mark is left, min turns npos into the text's end, so the tail is appended and
        // the next from ends the loop.
        const size_t mark = std::min(text.find('?', from), text.size());
        r.append(text, from, mark - from);
        from = mark + 1;
    }
    return r;
}

std::string DeleteBoxMarks(std::string_view text)
{
    return RemoveBoxMarks(text);
}

std::string JoinedSignRuns(std::string_view text)
{
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '+' && text[i] != '-') {
            joined += text[i++];
            continue;
        }
        // Each "-" flips the flag and "+" leaves it, so "5-+-3" becomes "5+3". The character at i
        // is known to be a sign, so the inner loop advances at least once.
        bool minus = false;
        for (; i < text.size() && (text[i] == '+' || text[i] == '-'); ++i)
            minus = minus != (text[i] == '-');
        joined += minus ? '-' : '+';
    }
    return joined;
}

TBoxedText SplitBoxes(std::string_view text)
{
    // Outside starts with one element and gains one per box, so it stays one longer than Contents
    // and Starts, and back() is the piece being filled. "a?b?c" gives Outside "a", "c", Contents
    // "b" and Starts 2, a 0-based index, unlike the positions elsewhere.
    TBoxedText boxed;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = text.find('?', from);
        // An absent opening mark is passed on as is, because npos + 1 would wrap to 0 and search
        // from the start again.
        const std::size_t close = open == std::string_view::npos ? open : text.find('?', open + 1);
        if (close == std::string_view::npos) {
            boxed.Outside.back().append(text.substr(from));
            return boxed;
        }
        boxed.Outside.back().append(text.substr(from, open - from));
        boxed.Contents.emplace_back(text.substr(open + 1, close - open - 1));
        boxed.Starts.push_back(open + 1);
        boxed.Outside.emplace_back();
        from = close + 1;
    }
}

std::string TBoxedText::With(const std::vector<std::string>& contents) const
{
    // The number of boxes comes from Contents: surplus new contents are ignored, and a box without
    // a new one keeps its own. With "x" for "a?b?c" the result is "a?x?c".
    std::string text = Outside.front();
    for (std::size_t i = 0; i < Contents.size(); ++i)
        text += "?" + (i < contents.size() ? contents[i] : Contents[i]) + "?" + Outside[i + 1];
    return text;
}

TStrings BoxContents(std::string_view text)
{
    return SplitBoxes(text).Contents;
}

TTStrings BoxContentsOrWhole(std::string_view text)
{
    // A text with a single "?" takes the other path and gives an empty list, not the whole text.
    if (text.find('?') == std::string_view::npos) {
        return TTStrings{std::string(text)};
    }
    return BoxContents(text);
}

TSelection SelectionWithoutBoxMarks(std::string_view text, TSelection selection)
{
    return TBoxMarkPositions(text).Without(selection);
}

TSelection SelectionWithBoxMarks(std::string_view text, TSelection selection)
{
    return TBoxMarkPositions(text).With(selection);
}

int CountChar(std::string_view text, char c, int start, int end)
{
    // The test for end 0 must precede the swap, which would otherwise make it a valid start. The
    // test for an empty text keeps the clamps below from getting an upper bound under the lower
    // one.
    if (end == 0 || text.empty()) {
        return 0;
    }
    if (end < start) {
        std::swap(start, end);
    }
    const int length = Length(text);
    // A range wholly beyond the text shrinks to the last character instead of to nothing: in
    // "a?b?" the range 9 to 12 becomes 4 to 4 and counts one "?".
    start = std::clamp(start, 1, length);
    end = std::clamp(end, 1, length);
    const std::string_view part = Sub(text, start, end);
    return static_cast<int>(std::count(part.begin(), part.end(), c));
}

int StepToBoxMark(int position, std::string_view text, int step)
{
    const int64_t length = Length(text);
    // Taken in 64 bits so that position + step cannot overflow. The character at position itself
    // is not examined.
    int64_t q = int64_t{position} + step;
    // With step 0 the loop would stay on one character forever. A step beyond 1 in size looks only
    // at the characters it lands on and can pass over a mark.
    if (step != 0) {
        while (q >= 1 && q <= length && At(text, static_cast<int>(q)) != '?') {
            q += step;
        }
    }
    // The lower bound is applied last, so an empty text gives 1. In "ab?c", position 1 and step 1
    // stop at 3; position 2 and step -1 run off the front and give 1.
    return static_cast<int>(std::max<int64_t>(std::min(q, length), 1));
}

int NthPos(std::string_view sub, int n, std::string_view text)
{
    // An empty sub would be found at the same index again and again.
    if (sub.empty()) {
        return 0;
    }
    size_t found = text.find(sub);
    if (found == std::string_view::npos) {
        return 0;
    }
    // The search resumes after the whole match, so overlapping occurrences are not counted: "aa"
    // occurs once in "aaa". For "ab" in "abxab", n = 1 gives 4, and n = 5 gives 5, the end of the
    // second match.
    for (int k = 0; k < n; ++k) {
        const size_t next = text.find(sub, found + sub.size());
        if (next == std::string_view::npos) {
            return static_cast<int>(found + sub.size());  // last character of the last one
        }
        found = next;
    }
    return static_cast<int>(found + 1);
}

int MatchingBracketPos(int position, std::string_view text)
{
    const int length = Length(text);
    // A position outside the text gives the same answer as a missing partner, so a caller that
    // must tell them apart has to check the character found.
    if (position < 1 || position > length) {
        return length;
    }
    const char open = At(text, position);
    const char close = ClosingPartner(open);
    // For a brace only braces count; round and square brackets inside the group have no effect.
    if (open == '{') {
        int depth = 1;
        for (int64_t q = int64_t{position} + 1; q <= length; ++q) {
            const char c = At(text, q);
            if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                return static_cast<int>(q);
            }
        }
        return length;
    }
    // Other brackets are matched only at brace depth zero, with count holding the open ones of the
    // same kind. In "(a{)}b)" from position 1, the ")" at 4 lies in braces and is passed over, so
    // the result is 7.
    int braceDepth = 0;
    int count = 0;
    for (int64_t q = int64_t{position} + 1; q <= length; ++q) {
        const char c = At(text, q);
        if (c == '{') {
            ++braceDepth;
        } else if (c == '}') {
            // Below zero the scan has left the brace group that holds the opening bracket, and
            // brackets out there are no partners.
            --braceDepth;
        } else if (braceDepth == 0 && close != '\0') {
            if (c == open) {
                ++count;
            } else if (c == close) {
                if (count == 0) {
                    return static_cast<int>(q);
                }
                --count;
            }
        }
    }
    return length;
}

int FindClosingBracket(int start, std::string_view text)
{
    const int length = Length(text);
    // Tested before the lower bound, so on an empty text start 1 gives 0 while start 0 gives -1.
    if (start > length) {
        return length;
    }
    if (start < 1) {
        return -1;
    }
    const char open = At(text, start);
    const char close = ClosingPartner(open);
    // Starts at 1 for the bracket at start. Braces do not hide anything here: in "(a{)}b)" the
    // result from 1 is 4, where MatchingBracketPos gives 7.
    int count = 1;
    for (int64_t q = int64_t{start} + 1; q <= length; ++q) {
        const char c = At(text, q);
        if (c == open) {
            ++count;
        } else if (close != '\0' && c == close && --count == 0) {
            return static_cast<int>(q);
        }
    }
    return -1;
}

namespace {

int PosAtDepthZeroOf(char c, int start, std::string_view text, bool allBrackets)
{
    const int length = Length(text);
    int braces = 0;
    int rounds = 0;
    int squares = 0;
    // The character at start is left out of the depths, so a start on an opening bracket searches
    // directly inside that group. A negative start acts as 0.
    for (int64_t q = int64_t{std::max(start, 0)} + 1; q <= length; ++q) {
        const char x = At(text, q);
        // Compared before the depths change, so c may itself be a bracket: an opening one is found
        // at the level where it stands. After an unmatched closing bracket a depth is negative,
        // and nothing matches until an opening one brings it back to zero.
        if (x == c && braces == 0 && rounds == 0 && squares == 0) {
            return static_cast<int>(q);
        }
        switch (x) {
        case '{': ++braces; break;
        case '}': --braces; break;
        case '(': rounds += allBrackets ? 1 : 0; break;
        case ')': rounds -= allBrackets ? 1 : 0; break;
        case '[': squares += allBrackets ? 1 : 0; break;
        case ']': squares -= allBrackets ? 1 : 0; break;
        default: break;
        }
    }
    return 0;
}

}  // namespace

int PosAtDepthZero(char c, int start, std::string_view text)
{
    return PosAtDepthZeroOf(c, start, text, true);
}

int PosAtBraceDepthZero(char c, int start, std::string_view text)
{
    return PosAtDepthZeroOf(c, start, text, false);
}

bool IsNumberText(std::string_view text)
{
    if (text.empty() || std::any_of(text.begin(), text.end(), IsLetter)) {
        return false;
    }
    double v = 0;
    const auto isPoint = [](char c) { return c == ',' || c == '.'; };
    // A leading sign is accepted. The limit lies a little under the largest double, so some values
    // that ReadFloat can return are still refused.
    return ReadFloat(text, isPoint, false, v) == FloatRead::Ok && std::fabs(v) <= 1.7e308;
}

bool IsBracketGroup(std::string_view text)
{
    // The partner of the first bracket must be the last character: "(a)(b)" fails because its
    // first partner is at 3, not 6.
    if (text.empty() || ClosingPartner(text.front()) == '\0') {
        return false;
    }
    // MatchingBracketPos gives the length also when no partner exists, so
    // the last character must be the partner itself.
    return MatchingBracketPos(1, text) == Length(text) && text.size() >= 2 &&
           text.back() == ClosingPartner(text.front());
}

bool IsAtom(std::string_view text)
{
    if (text.empty()) {
        return true;
    }
    if (text.size() == 1 && IsLetter(text.front())) {
        return true;
    }
    if (IsBracketGroup(text)) {
        return true;
    }
    if (text.size() >= 2 && text.front() == '?' && text.back() == '?' &&
        text.substr(1, text.size() - 2).find('?') == std::string_view::npos) {
        return true;
    }
    // Since number texts may carry a sign, "-3" is an atom too.
    return IsNumberText(text);
}

bool SpacesOutsideBraces(std::string_view text)
{
    // Without a blank the text passes whatever else it holds; "&" matters only together with a
    // blank, and then anywhere in the text.
    if (text.find(' ') == std::string_view::npos) {
        return true;
    }
    if (text.find('&') != std::string_view::npos) {
        return false;
    }
    int depth = 0;  // "{" minus "}" before the current character
    for (char c : text) {
        // "3 {1/2}" passes and "{1 /2}" fails. A blank after an unmatched "}" fails as well, the
        // depth being -1 there.
        if (c == ' ' && depth != 0) {
            return false;
        }
        depth += c == '{' ? 1 : (c == '}' ? -1 : 0);
    }
    return true;
}

bool BracesWellFormed(std::string_view text)
{
    // Taking off the first group and checking its content and the rest in
    // turn accepts exactly the texts whose braces nest: the depth never goes
    // below zero and ends at zero.
    int depth = 0;
    // Failing as soon as the depth drops below zero is what refuses "}{", whose counts are equal.
    for (char c : text) {
        if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

bool PowersWellFormed(std::string_view text)
{
    // Every "^" must be followed by "{" and that brace must have its partner
    // (counted over braces alone) somewhere after it.
    const size_t n = text.size();
    // Partners are settled in one pass with a stack, so the second pass needs one lookup per "^".
    // A "}" with nothing open is ignored: "x^{2}}" passes, while "x^2" and "x^{2" fail.
    std::vector<bool> closed(n, false);  // a "{" at this index has a partner
    std::vector<size_t> open;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '{') {
            open.push_back(i);
        } else if (text[i] == '}' && !open.empty()) {
            closed[open.back()] = true;
            open.pop_back();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        // The length test must come first, as it guards both lookups at i + 1 when "^" is the last
        // character.
        if (text[i] == '^' && (i + 1 >= n || text[i + 1] != '{' || !closed[i + 1])) {
            return false;
        }
    }
    return true;
}

bool FractionsWellFormed(std::string_view whole)
{
    // Every part must pass; the parts still to check are kept in a list
    // instead of recursing, so deep nesting cannot exhaust the stack.
    std::vector<std::string_view> pending{whole};
    while (!pending.empty()) {
        std::string_view text = pending.back();
        pending.pop_back();
        const size_t slash = text.find('/');
        if (slash == std::string_view::npos) {
            continue;
        }
        const size_t brace = text.find('{');
        // A slash before the first brace belongs to no group.
        if (brace == std::string_view::npos || slash < brace) {
            return false;
        }
        // The part before the brace holds no slash, the first one coming later, so it can be
        // dropped.
        if (brace != 0) {
            pending.push_back(text.substr(brace));
            continue;
        }
        // g closes the leading group; s is the first slash at the depth just inside it. In "{c/d}"
        // g is 5 and s is 3, leaving "c", "d" and an empty rest, which all pass. The two can be
        // equal only when the group has no partner, g then being the length, and the slash is the
        // last character.
        const int g = MatchingBracketPos(1, text);
        const int s = PosAtBraceDepthZero('/', 1, text);
        if (s == 0 || s == g) {
            return false;
        }
        // The slash found lies in a later group, as in "{a}b{c/d}" with g = 3 and s = 7, so this
        // group's content is checked as one piece and the later slash with the rest.
        if (s > g) {
            pending.push_back(Sub(text, 2, g - 1));
        } else {
            pending.push_back(Sub(text, 2, s - 1));
            pending.push_back(Sub(text, s + 1, g - 1));
        }
        pending.push_back(Sub(text, g + 1, Length(text)));
    }
    return true;
}

// True for an empty text, whereas AnyCharInSet is false for it.
bool AllCharsInSet(std::string_view text, const TCharSet& set)
{
    return std::all_of(text.begin(), text.end(), [&](char c) { return InCharSet(set, c); });
}

bool AnyCharInSet(std::string_view text, const TCharSet& set)
{
    return std::any_of(text.begin(), text.end(), [&](char c) { return InCharSet(set, c); });
}

std::string BracesToSpaces(std::string_view text)
{
    // Taking the later of the first "{" and the first "}" each time means:
    // when the first "}" follows the first "{" (or there is no "}"), every
    // "}" goes before any "{" is looked at; otherwise every "{" is handled
    // first, left to right, with the "}" still in place. Either way each "{"
    // sees the text as left by the braces before it.
    const size_t firstOpen = text.find('{');
    const size_t firstClose = text.find('}');
    const bool closesFirst =
        firstClose == std::string_view::npos ||
        (firstOpen != std::string_view::npos && firstClose > firstOpen);
    const auto withoutCloses = [](std::string_view t) {
        std::string r;
        for (char c : t) {
            if (c != '}') {
                r += c;
            }
        }
        return r;
    };
    // The order shows after "=": "a={}{b}" loses its "}" first, so both "{" see "=" and the result
    // is "a=b". In "}a={}{b}" the second "{" sees the "}" before it and the result is "a= b".
    const std::string source = closesFirst ? withoutCloses(text) : std::string(text);
    std::string r;
    for (char c : source) {
        // The test looks at the output so far, not the source, so two adjacent braces after a
        // letter give two blanks.
        if (c != '{') {
            r += c;
        } else if (!r.empty() && r.back() != '=') {
            r += ' ';
        }
    }
    return closesFirst ? r : withoutCloses(r);
}

double StrToFloatAnySeparator(std::string_view text)
{
    const char separator = DecimalSeparator();
    std::string t(text);
    // Both marks become the same separator, and ReadFloat takes only one point, so a grouped
    // number such as "1.234,5" raises the error.
    for (char& c : t) {
        if (c == ',' || c == '.') {
            c = separator;
        }
    }
    double v = 0;
    // Overflow raises the same error as bad text, while a value too small for a double comes back
    // as zero. The message quotes the text as given, before its separators were changed.
    if (ReadFloat(t, [separator](char c) { return c == separator; }, true, v) != FloatRead::Ok) {
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
    return v;
}

std::string FloatToStrComma(double x)
{
    char buffer[64];
    // General form switches to an exponent below 1E-4 and from 1E15 on, so 1E14 is written out in
    // full.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                         std::chars_format::general, 15);
    std::string raw = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    // Exponent as E with its sign only when negative and no leading zeros.
    std::string r;
    const size_t e = raw.find('e');
    if (e == std::string::npos) {
        r = raw;
    } else {
        r = raw.substr(0, e) + "E";
        size_t i = e + 1;
        if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) {
            if (raw[i] == '-') {
                r += '-';
            }
            ++i;
        }
        // Stops before the last character so that one digit remains: "1.5e-07" becomes "1,5E-7"
        // and "1e+20" becomes "1E20".
        while (i + 1 < raw.size() && raw[i] == '0') {
            ++i;
        }
        r += raw.substr(i);
    }
    std::replace(r.begin(), r.end(), '.', ',');
    return r;
}

}  // namespace kolvik
