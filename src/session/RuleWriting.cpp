#include "session/RuleWriting.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisConsts.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/NumberWritings.h"
#include "model/WritingKeys.h"
#include "rules/EmptyBoxes.h"
#include "rules/Equality.h"

namespace kolvik {

namespace {

// ---- Values of texts ----

// The text without its empty factor slots, as a rule's working writes them
// between factors (`?4?*??*?4?`): each with the "*" that joins it.
std::string WithoutEmptySlots(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "??") == 0 && !written.empty() && written.back() == '*') {
            written.pop_back();
            ++i;
        } else if (text.compare(i, 3, "??*") == 0) {
            i += 2;
        } else {
            written += text[i];
        }
    }
    return written;
}

// A fraction written as a power's base without brackets (`{3/1}^{2}`), in
// them, as a learner means it.
std::string FractionBasesBracketed(const std::string& text)
{
    std::string written = text;
    for (std::size_t close = written.find("}^"); close != std::string::npos; close = written.find("}^", close + 3)) {
        int depth = 0;
        std::size_t open = close + 1;
        while (open-- > 0) {
            depth += written[open] == '}' ? 1 : written[open] == '{' ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (open == std::string::npos || (open > 0 && (IsDigit(written[open - 1]) || written[open - 1] == '^')))
            continue;
        written.insert(close + 1, ")");
        written.insert(open, "(");
        close += 2;
    }
    return written;
}

// A signed factor after "*" or ":" without brackets (`2*-3`, `a:-{1/2}`),
// in them, as a learner means it: its signs and a number, a fraction, a
// mixed number or a letter, with its power.
std::string SignedFactorsBracketed(const std::string& text)
{
    std::string written;
    written.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        written += c;
        ++i;
        if ((c != '*' && c != ':') || i >= text.size() || (text[i] != '-' && text[i] != '+'))
            continue;
        std::size_t end = i;
        while (end < text.size() && (text[end] == '-' || text[end] == '+'))
            ++end;
        const auto group = [&](std::size_t from) {
            int depth = 0;
            for (std::size_t k = from; k < text.size(); ++k) {
                depth += text[k] == '{' ? 1 : text[k] == '}' ? -1 : 0;
                if (depth == 0)
                    return k + 1;
            }
            return std::string::npos;
        };
        if (end < text.size() && text[end] == '{') {
            end = group(end);
        } else if (end < text.size() && IsDigit(text[end])) {
            while (end < text.size() && (IsDigit(text[end]) || text[end] == ','))
                ++end;
            if (end < text.size() && text[end] == '{')
                end = group(end);
        } else if (end < text.size() && IsVariableLetter(text[end])) {
            ++end;
        } else {
            continue;
        }
        if (end == std::string::npos)
            continue;
        if (end + 1 < text.size() && text[end] == '^' && text[end + 1] == '{')
            end = group(end + 1);
        if (end == std::string::npos)
            continue;
        written += "(" + text.substr(i, end - i) + ")";
        i = end;
    }
    return written;
}

std::unique_ptr<TAvaldis> ReadText(const std::string& given)
{
    std::string text = given;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());  // a space writes nothing
    const std::string slots = WithoutEmptySlots(text);
    for (const std::string& boxes :
         {text, slots, FractionBasesBracketed(slots), SignedFactorsBracketed(FractionBasesBracketed(slots))}) {
        try {
            return ParseAvaldis(ReadableNumbers(RemoveBoxMarks(RemoveEmptyBoxes(boxes, nullptr, nullptr))));
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

bool SameValueOf(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    const bool relation = a.Is<TVorrand>() || a.Is<TSysteem>() || a.Is<TVorrandAction>();
    if (!relation) {
        if (b.Is<TVorrand>() || b.Is<TSysteem>() || b.Is<TVorrandAction>())
            return false;
        // Numbers alone are compared by their exact values.
        try {
            if (a.IsNumeric() && b.IsNumeric())
                return a.Evaluate().Compare(b.Evaluate()) == 0;
        } catch (const std::exception&) {
        }
        return ExpressionsEqual(a, b, problem);
    }
    if (a.Kind() != b.Kind() || a.ChildCount() != b.ChildCount())
        return false;
    for (int i = 0; i < a.ChildCount(); ++i) {
        const TAvaldis* x = a.GetChild(i);
        const TAvaldis* y = b.GetChild(i);
        if (x == nullptr || y == nullptr)
            return x == y;
        if (x->Is<TMark>() || y->Is<TMark>()) {
            if (!x->Is<TMark>() || !y->Is<TMark>() || x->GetSign() != y->GetSign())
                return false;
        } else if (!SameValueOf(*x, *y, problem)) {
            return false;
        }
    }
    return true;
}

// The kinds of notation a writing may add to a value's: runs of signs, a
// "+" nothing needs, leading zeros, a decimal's zeros at its end, brackets
// around a lone value.
using TNotation = std::string (*)(const std::string&);
constexpr TNotation NotationKinds[] = {[](const std::string& text) { return JoinedSignRuns(text); },
                                       &WithoutNeedlessPlus, &WithoutLeadingZeros, &WithoutDecimalZeros,
                                       &WithoutLoneValueBrackets};

// A text, its empty boxes (with the "*" of an empty factor slot) and marks
// dropped.
std::string Plain(const std::string& text)
{
    return RemoveBoxMarks(RemoveEmptyBoxes(WithoutEmptySlots(text), nullptr, nullptr));
}

// The text as its notation alone leaves it: the kinds of notation taken
// away, twice over (a bracket dropped may leave a run of signs).
std::string NotationFree(const std::string& text)
{
    std::string written = text;
    for (int pass = 0; pass < 2; ++pass) {
        for (const TNotation kind : NotationKinds)
            written = kind(written);
    }
    return written;
}

// A text's tokens: a run of digits, or any other character.
std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        if (IsDigit(text[i])) {
            while (end < text.size() && IsDigit(text[end]))
                ++end;
        }
        tokens.push_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// The most pairs of tokens EditCount compares: differences spread over a
// text of tens of thousands of characters are not counted.
constexpr std::size_t MaxEditWork = std::size_t{1} << 24;

// The fewest tokens to delete and insert to make `a` into `b`; none where
// that takes more than MaxEditWork comparisons.
std::optional<std::size_t> EditCount(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front])
        ++front;
    std::size_t back = 0;
    while (back < a.size() - front && back < b.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back])
        ++back;
    const std::size_t n = a.size() - front - back;
    const std::size_t m = b.size() - front - back;
    if (n > 0 && m > MaxEditWork / n)
        return std::nullopt;
    // The longest common subsequence of the middles, row by row.
    std::vector<std::size_t> row(m + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        std::size_t diagonal = 0;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t above = row[j];
            row[j] = a[front + i - 1] == b[front + j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return n + m - 2 * row[m];
}

// The text without a factor one or an exponent one: `1x`, `1*x` and
// `x^{1}` as `x`. A one that is a number of its own (`2+1`, `21x`, `1,5x`,
// `{1/x}`) stays.
std::string WithoutOnes(const std::string& text)
{
    const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto factor = [](char c) { return IsVariableLetter(c) || c == '('; };
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "^{1}") == 0) {
            i += 4;
            continue;
        }
        const char before = kept.empty() ? '\0' : kept.back();
        if (text[i] == '1' && !IsDigit(before) && before != ',' && before != '^') {
            if (factor(at(i + 1))) {
                ++i;
                continue;
            }
            if (at(i + 1) == '*' && (factor(at(i + 2)) || IsDigit(at(i + 2)))) {
                i += 2;
                continue;
            }
        }
        kept += text[i++];
    }
    return kept;
}

// Whether a text holds nothing but what the source or the rule's result
// write, as their notation leaves them: it lies on a shortest way of edits
// from the source to the result, the rule's changes undone where it differs
// from the result. A writing of the learner's own there (a fraction's signs,
// `{8/2}` for `{4/1}`'s 4, brackets before a power's sign, `{2x/2}`, another
// factor order or place of a sign) lies on none. Where the rule takes ones
// away (rules 44 and 46), a text that holds more of them than the result
// is the rule's work not done (`1*x`). Differences too spread to count
// leave the judgement to the keys: between.
bool BetweenSourceAndResult(const std::string& typed, const std::string& source, const std::string& result)
{
    const auto ones = [](const std::string& text) { return text.size() - WithoutOnes(text).size(); };
    if (ones(source) > ones(result) && ones(typed) > ones(result))
        return true;
    const std::vector<std::string> t = Tokens(NotationFree(typed));
    const std::vector<std::string> s = Tokens(NotationFree(source));
    const std::vector<std::string> r = Tokens(NotationFree(result));
    const std::optional<std::size_t> there = EditCount(s, t);
    const std::optional<std::size_t> on = EditCount(t, r);
    const std::optional<std::size_t> whole = EditCount(s, r);
    return !there || !on || !whole || *there + *on == *whole;  // uncounted: as the keys judge it
}

// A box content that is a sign alone (or nothing, which reads as "+").
bool SignAlone(const std::string& content)
{
    return content.size() <= 1 && (content.empty() || IsSignChar(content[0]));
}

}  // namespace

// ---- The typed result beside the rule's own ----

bool TResultWritings::ShowsTheRulesWork(const std::string& sourceText) const
{
    const std::string rightText = right_.With(right_.Contents);
    const std::unique_ptr<TAvaldis> right = ReadText(rightText);
    const std::unique_ptr<TAvaldis> source = ReadText(sourceText);
    if (!judged_ || !source)
        return false;
    // A result that is no expression (rule 17's order numbers) writes no
    // source: nothing typed in it types the source back.
    if (!right)
        return true;
    // The typed text, each value that reads only so in brackets, as the
    // checks read a box.
    std::string typedBoxes;
    for (std::size_t i = 0; i < typed_.Contents.size(); ++i)
        typedBoxes += right_.Outside[i] + signsBefore_[i] + "?" + typed_.Contents[i] + "?";
    typedBoxes += right_.Outside.back();
    std::unique_ptr<TAvaldis> typed = ReadText(typedBoxes);
    if (!typed) {
        std::vector<std::string> contents = typed_.Contents;
        for (const TUnit& unit : units_) {
            std::string& content = contents[unit.Boxes.back()];
            if (unit.Kind != EKind::Same)
                content = ValueInBrackets(content);
        }
        typedBoxes.clear();
        for (std::size_t i = 0; i < contents.size(); ++i)
            typedBoxes += right_.Outside[i] + signsBefore_[i] + "?" + contents[i] + "?";
        typedBoxes += right_.Outside.back();
        typed = ReadText(typedBoxes);
    }
    const std::string typedText = Plain(typedBoxes);
    const std::string before = Plain(sourceText);
    const std::string after = Plain(rightText);
    // The rule does more than write its source otherwise: shown, but where
    // the typed result is the source in a learner's writing.
    if (LearnersWritingKey(*right) != LearnersWritingKey(*source)) {
        if (!typed)
            return true;
        return LearnersWritingKey(*typed) != LearnersWritingKey(*source)
               || !BetweenSourceAndResult(typedText, before, after);
    }
    if (!typed)
        return false;
    // The rule's point is a writing. Notation the rule takes away is not
    // typed back, nor the source as its notation leaves it.
    for (const TNotation kind : NotationKinds) {
        if (kind(before) != before && kind(after) == after && kind(typedText) != typedText)
            return false;
    }
    return WrittenFormsKey(*typed) != WrittenFormsKey(*source) || NotationFree(typedText) == NotationFree(after)
           || !BetweenSourceAndResult(typedText, before, after);
}

TResultWritings::TResultWritings(const std::string& typedText, const std::string& rightText,
                                 const TProblemContext* problem)
    : typed_(SplitBoxes(typedText)), right_(SplitBoxes(rightText))
{
    const std::size_t boxes = right_.Contents.size();
    if (typed_.Contents.size() != boxes || boxes == 0)
        return;
    signsBefore_.assign(boxes, std::string());
    for (std::size_t k = 0; k <= boxes; ++k) {
        const std::string& typed = typed_.Outside[k];
        const std::string& right = right_.Outside[k];
        if (typed == right)
            continue;
        if (k == boxes || typed.size() <= right.size() || typed.compare(0, right.size(), right) != 0)
            return;
        const std::string signs = typed.substr(right.size());
        if (!std::all_of(signs.begin(), signs.end(), IsSignChar))
            return;
        signsBefore_[k] = signs;
    }
    judged_ = true;
    // A sign box and the box right after it are one value.
    for (std::size_t i = 0; i < boxes; ++i) {
        TUnit unit;
        unit.Boxes.push_back(i);
        if (SignAlone(right_.Contents[i]) && i + 1 < boxes && right_.Outside[i + 1].empty())
            unit.Boxes.push_back(++i);
        units_.push_back(unit);
    }
    std::unique_ptr<TAvaldis> right;  // read where a unit needs it
    bool rightRead = false;
    for (TUnit& unit : units_) {
        bool same = signsBefore_[unit.Boxes.front()].empty();
        for (const std::size_t box : unit.Boxes)
            same = same && typed_.Contents[box] == right_.Contents[box];
        if (same)
            continue;
        unit.Kind = EKind::Other;
        // The unit's value standing alone, as the checks read a box (an
        // operation sign it starts with joins it to the factor before it).
        std::string typedValue;
        std::string rightValue;
        for (const std::string& content : TypedContents(unit))
            typedValue += content;
        for (const std::size_t box : unit.Boxes)
            rightValue += right_.Contents[box];
        const std::string sign(OperationSign(rightValue));
        if (OperationSign(typedValue) == sign) {
            typedValue.erase(0, sign.size());
            rightValue.erase(0, sign.size());
            const auto signs = [](const std::string& text) {
                return std::all_of(text.begin(), text.end(), IsSignChar);
            };
            if (signs(typedValue) && signs(rightValue)) {
                const bool equal = ReadableNumbers(typedValue + "1") == ReadableNumbers(rightValue + "1")
                                   || ReadableNumbers("+" + typedValue + "1") == ReadableNumbers("+" + rightValue + "1");
                unit.Kind = equal ? EKind::RuleValue : EKind::Other;
                unit.LearnersWriting = equal;
                continue;
            }
            const std::unique_ptr<TAvaldis> typed = ReadText(typedValue);
            const std::unique_ptr<TAvaldis> own = ReadText(rightValue);
            if (typed && own) {
                Classify(unit, *typed, *own, problem);
                continue;
            }
        }
        // Else in its place in the rule's own result.
        if (!rightRead) {
            right = ReadText(rightText);
            rightRead = true;
        }
        if (!right)
            continue;
        if (const std::unique_ptr<TAvaldis> context = ReadText(Context(unit)))
            Classify(unit, *context, *right, problem);
    }
    // Each unit's numbers written plain.
    for (TUnit& unit : units_) {
        if (unit.Kind == EKind::Same)
            continue;
        std::vector<std::string> contents = TypedContents(unit);
        bool changed = false;
        for (std::string& content : contents) {
            const std::optional<std::string> number = PlainNumberWriting(content);
            if (number && *number != content) {
                content = *number;
                changed = true;
            }
        }
        if (changed)
            unit.Plain = contents;
    }
}

void TResultWritings::Classify(TUnit& unit, const TAvaldis& typed, const TAvaldis& right,
                               const TProblemContext* problem)
{
    unit.LearnersWriting = LearnersWritingKey(typed) == LearnersWritingKey(right);
    if (!unit.LearnersWriting && !SameValueOf(typed, right, problem))
        return;
    unit.Kind = OperationCount(typed) < OperationCount(right) ? EKind::Computed : EKind::RuleValue;
}

std::vector<std::string> TResultWritings::TypedContents(const TUnit& unit) const
{
    std::vector<std::string> contents;
    for (const std::size_t box : unit.Boxes)
        contents.push_back(typed_.Contents[box]);
    contents.front() = signsBefore_[unit.Boxes.front()] + contents.front();
    return contents;
}

// The rule's own result with the unit's boxes as the learner typed them
// (a value that reads only in brackets, as the checks read a box, in them).
std::string TResultWritings::Context(const TUnit& unit) const
{
    std::vector<std::string> contents = right_.Contents;
    const std::vector<std::string> typed = TypedContents(unit);
    for (std::size_t k = 0; k < unit.Boxes.size(); ++k)
        contents[unit.Boxes[k]] = typed[k];
    const std::string text = right_.With(contents);
    if (ReadText(text))
        return text;
    contents[unit.Boxes.back()] = ValueInBrackets(contents[unit.Boxes.back()]);
    return right_.With(contents);
}

std::string TResultWritings::Text() const
{
    if (!judged_)
        return typed_.With(typed_.Contents);
    std::vector<std::string> contents = typed_.Contents;
    std::vector<std::string> signs = signsBefore_;
    for (const TUnit& unit : units_) {
        for (std::size_t k = 0; k < unit.Boxes.size(); ++k) {
            const std::size_t box = unit.Boxes[k];
            if (unit.Writing == EWriting::Rules) {
                contents[box] = right_.Contents[box];
                TAvaldisParser::RemoveEmptyTemplates(contents[box]);
                signs[box].clear();
            } else if (unit.Writing == EWriting::Plain && !unit.Plain.empty()) {
                contents[box] = unit.Plain[k];
                if (k == 0)
                    signs[box].clear();  // taken in
            }
        }
    }
    std::string text;
    for (std::size_t i = 0; i < contents.size(); ++i)
        text += right_.Outside[i] + signs[i] + "?" + contents[i] + "?";
    return text + right_.Outside.back();
}

bool TResultWritings::ReadByValue()
{
    const std::string before = Text();
    std::vector<TUnit> units = units_;
    for (TUnit& unit : units) {
        if (unit.Kind == EKind::Same)
            continue;
        if (unit.Kind == EKind::Other && !unit.LearnersWriting)
            return false;
        unit.Writing = unit.LearnersWriting || unit.Kind == EKind::RuleValue ? EWriting::Rules : EWriting::Plain;
    }
    std::swap(units, units_);
    if (Text() != before)
        return true;
    std::swap(units, units_);
    return false;
}

bool TResultWritings::HoldsTheRulesValue() const
{
    return judged_ && std::all_of(units_.begin(), units_.end(), [](const TUnit& unit) {
               return unit.Kind != EKind::Other || unit.LearnersWriting;
           });
}

bool TResultWritings::WriteRulesWriting()
{
    bool changed = false;
    for (TUnit& unit : units_) {
        if (unit.Kind == EKind::RuleValue && unit.Writing != EWriting::Rules) {
            unit.Writing = EWriting::Rules;
            changed = true;
        }
    }
    return changed;
}

bool TResultWritings::Kept(const TUnit& unit)
{
    return unit.Kind != EKind::Same && unit.Kind != EKind::RuleValue && unit.Writing != EWriting::Rules;
}

bool TResultWritings::WriteKeptPlain()
{
    bool changed = false;
    for (TUnit& unit : units_) {
        if (Kept(unit) && !unit.Plain.empty() && unit.Writing != EWriting::Plain) {
            unit.Writing = EWriting::Plain;
            changed = true;
        }
    }
    return changed;
}

std::optional<std::size_t> TResultWritings::FirstKeptBox() const
{
    for (const TUnit& unit : units_) {
        if (Kept(unit))
            return unit.Boxes.front();
    }
    return std::nullopt;
}

std::string TResultWritings::WithRulesWriting(EKind kind) const
{
    TResultWritings written = *this;
    for (TUnit& unit : written.units_) {
        if (unit.Kind == kind)
            unit.Writing = EWriting::Rules;
    }
    return written.Text();
}

}  // namespace kolvik
