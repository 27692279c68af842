#include "session/RuleWriting.h"

#include <algorithm>
#include <cctype>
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
#include "model/TextReadings.h"
#include "model/WritingKeyReading.h"
#include "model/WritingKeys.h"
#include "rules/EmptyBoxes.h"
#include "rules/Equality.h"

namespace kolvik {

namespace {

// ---- Values of texts ----
// A text with its boxes: a space typed in a box writes nothing, one outside
// the boxes separates a row's elements (WithoutSpacesInBoxes).
std::unique_ptr<TAvaldis> ReadText(const std::string& given)
{
    const std::string text = WithoutSpacesInBoxes(given);
    const std::string slots = WithoutEmptySlots(text);
    for (const std::string& boxes :
         {text, slots, FractionBasesBracketed(slots), SignedFactorsBracketed(FractionBasesBracketed(slots))}) {
        try {
            return ParseAvaldis(
                WithoutNeedlessPlus(ReadableNumbers(RemoveBoxMarks(RemoveEmptyBoxes(boxes, nullptr, nullptr)))));
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

// A box's content alone, as the learner typed it: a space writes nothing.
std::unique_ptr<TAvaldis> ReadContent(const std::string& given)
{
    std::string text = given;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return ReadText(text);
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

// Text the rule writes between a term's sign box and a box of the same
// term: factors, numbers and letters, each followed by "*" or side by side.
bool FactorsBetween(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ',' || c == '*';
    });
}

// A text, its empty boxes (with the "*" of an empty factor slot) and marks
// dropped.
std::string Plain(const std::string& text)
{
    return RemoveBoxMarks(RemoveEmptyBoxes(WithoutEmptySlots(text), nullptr, nullptr));
}

// The values of the numbers a tree writes (each number written with numbers
// alone taken whole: `{2/1}` is 2), without their signs, in order.
void CollectNumberValues(const TAvaldis& node, std::vector<std::string>& values)
{
    if (node.Is<TMark>())
        return;
    if (std::optional<TSmartArv> value = writing_keys::NumberWritten(node)) {
        if (value->IsNegative())
            value->Mul(TSmartArv::CreateFromInt64(-1));
        values.push_back(writing_keys::ValueKey(*value, 'n'));
        return;
    }
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const TAvaldis* child : container->GetChildren())
            if (child != nullptr)
                CollectNumberValues(*child, values);
    }
}

std::vector<std::string> NumberValues(const TAvaldis& node)
{
    std::vector<std::string> values;
    CollectNumberValues(node, values);
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

// ---- The typed result beside the rule's own ----

bool TResultWritings::RuleComputes(const std::string& sourceText) const
{
    const std::unique_ptr<TAvaldis> right = ReadText(right_.With(right_.Contents));
    const std::unique_ptr<TAvaldis> source = ReadText(sourceText);
    if (!right || !source)
        return false;
    const std::vector<std::string> written = NumberValues(*right);
    const std::vector<std::string> given = NumberValues(*source);
    return !std::includes(given.begin(), given.end(), written.begin(), written.end());
}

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
            std::string& content = contents[WholeValueBox(unit)];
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
    // typed back, nor the source as its notation leaves it. A value computed
    // further than the rule writes it is no notation: it is read as the rule
    // writes it there, so that the rule's own brackets around it are not the
    // learner's (`(0512)b^{15}` where the rule writes `((8)^{3})b^{15}`).
    std::vector<std::string> notation = typed_.Contents;
    std::vector<std::string> signs = signsBefore_;
    for (const TUnit& unit : units_) {
        if (unit.Kind != EKind::Computed)
            continue;
        for (const std::size_t box : unit.Boxes)
            notation[box] = right_.Contents[box];
        signs[unit.Boxes.front()].clear();
    }
    std::string notationBoxes;
    for (std::size_t i = 0; i < notation.size(); ++i)
        notationBoxes += right_.Outside[i] + signs[i] + "?" + notation[i] + "?";
    notationBoxes += right_.Outside.back();
    if (HoldsNotationTakenAway(Plain(notationBoxes), before, after))
        return false;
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
    // A sign box (a term's sign or an operation's) and the box right after
    // it are one value; so are a power's base box and its exponent's box
    // right after it (`:`, `(a^{3})` and `1`, or `(a^{3})` and nothing, for
    // `*`, `a` and `-3`). A term's sign box is one value with its term's
    // box after the factors the rule writes between them too (`?-?5*?9?`,
    // -45, as `+` and `(-9)`), where no power follows that box.
    for (std::size_t i = 0; i < boxes; ++i) {
        TUnit unit;
        unit.Boxes.push_back(i);
        const std::string& own = right_.Contents[i];
        if ((SignAlone(own) || own == "*" || own == ":") && i + 1 < boxes
            && (right_.Outside[i + 1].empty()
                || (SignAlone(own) && !own.empty() && FactorsBetween(right_.Outside[i + 1])
                    && !right_.Outside[i + 2].starts_with("^"))))
            unit.Boxes.push_back(++i);
        if (i + 1 < boxes && right_.Outside[i + 1] == "^{" && right_.Outside[i + 2].starts_with("}"))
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
        std::string typedValue = UnitText(unit, TypedContents(unit));
        std::string rightValue;
        {
            std::vector<std::string> own;
            for (const std::size_t box : unit.Boxes)
                own.push_back(right_.Contents[box]);
            rightValue = UnitText(unit, own);
        }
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
            const std::unique_ptr<TAvaldis> typed = ReadContent(typedValue);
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
            const std::string plain = NumbersWrittenPlain(content);
            if (plain != content) {
                content = plain;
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

// The unit's contents (one for each of its boxes) as one text: the rule's
// text between its boxes kept; a power's base box, a value whole, in
// brackets (`(y*1)^{2}`), its exponent's brace closed.
std::string TResultWritings::UnitText(const TUnit& unit, const std::vector<std::string>& contents) const
{
    const bool power = PowerUnit(unit);
    std::string text;
    for (std::size_t k = 0; k < unit.Boxes.size(); ++k) {
        if (k > 0)
            text += right_.Outside[unit.Boxes[k]];
        const bool base = power && k + 2 == unit.Boxes.size();
        text += base ? "(" + contents[k] + ")" : contents[k];
    }
    return power ? text + "}" : text;
}

// The rule's own result with the unit's boxes as the learner typed them
// (a value that reads only in brackets, as the checks read a box, in them;
// a power's base box, which the checks read as the base whole, always).
std::string TResultWritings::Context(const TUnit& unit) const
{
    std::vector<std::string> contents = right_.Contents;
    const std::vector<std::string> typed = TypedContents(unit);
    for (std::size_t k = 0; k < unit.Boxes.size(); ++k)
        contents[unit.Boxes[k]] = typed[k];
    const std::string text = right_.With(contents);
    if (!PowerUnit(unit) && ReadText(text))
        return text;
    contents[WholeValueBox(unit)] = ValueInBrackets(contents[WholeValueBox(unit)]);
    return right_.With(contents);
}

bool TResultWritings::PowerUnit(const TUnit& unit) const
{
    return unit.Boxes.size() > 1 && right_.Outside[unit.Boxes.back()] == "^{";
}

std::size_t TResultWritings::WholeValueBox(const TUnit& unit) const
{
    return PowerUnit(unit) ? unit.Boxes[unit.Boxes.size() - 2] : unit.Boxes.back();
}

std::string TResultWritings::TypedAsRead() const
{
    if (!judged_)
        return typed_.With(typed_.Contents);
    std::vector<std::string> contents = typed_.Contents;
    for (const TUnit& unit : units_) {
        std::string& base = contents[WholeValueBox(unit)];
        if (PowerUnit(unit) && !base.empty())
            base = "(" + base + ")";
    }
    std::string text;
    for (std::size_t i = 0; i < contents.size(); ++i)
        text += right_.Outside[i] + signsBefore_[i] + "?" + contents[i] + "?";
    return text + right_.Outside.back();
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

namespace {

// A power's base written before its "^" without brackets reads as that
// base alone: an unsigned number or one letter, or a whole bracket.
bool StandsAsBase(const std::string& base)
{
    if (base.size() == 1 && std::isalpha(static_cast<unsigned char>(base[0])))
        return true;
    if (!base.empty() && std::isdigit(static_cast<unsigned char>(base[0])))
        return std::all_of(base.begin(), base.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == ','; });
    if (base.size() < 2 || base.front() != '(' || base.back() != ')')
        return false;
    int depth = 0;
    for (std::size_t i = 0; i < base.size(); ++i) {
        depth += base[i] == '(' ? 1 : base[i] == ')' ? -1 : 0;
        if (depth == 0 && i + 1 < base.size())
            return false;
    }
    return true;
}

}  // namespace

bool TResultWritings::SignBoxAsTheRules(const TUnit& unit) const
{
    const std::size_t box = unit.Boxes.front();
    return unit.Boxes.size() > (PowerUnit(unit) ? 2u : 1u) && signsBefore_[box].empty()
           && typed_.Contents[box] == right_.Contents[box];
}

std::size_t TResultWritings::ShownBox(const TUnit& unit) const
{
    return SignBoxAsTheRules(unit) ? unit.Boxes[1] : unit.Boxes.front();
}

std::string TResultWritings::RulesWriting(const TUnit& unit) const
{
    const std::size_t first = SignBoxAsTheRules(unit) ? 1 : 0;
    const bool power = PowerUnit(unit);
    std::string writing;
    for (std::size_t k = first; k < unit.Boxes.size(); ++k) {
        const std::size_t box = unit.Boxes[k];
        if (k > first)
            writing += right_.Outside[box];
        std::string content = right_.Contents[box];
        TAvaldisParser::RemoveEmptyTemplates(content);
        const bool base = power && k + 2 == unit.Boxes.size();
        writing += base && !StandsAsBase(content) ? "(" + content + ")" : content;
    }
    return power ? writing + "}" : writing;
}

std::optional<std::size_t> TResultWritings::FirstKeptBox() const
{
    for (const TUnit& unit : units_) {
        if (Kept(unit))
            return unit.Boxes.front();
    }
    return std::nullopt;
}

}  // namespace kolvik
