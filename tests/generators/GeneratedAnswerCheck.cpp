#include "generators/GeneratedAnswerCheck.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "generators/AnswerShapes.h"
#include "generators/GenerateTask.h"
#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/MixedNumberForm.h"
#include "problems/AnswerForm.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemException.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik::testing_generators {

namespace {

using TValues = std::map<std::string, TSmartArv>;

TSmartArv Int(int64_t n)
{
    return TSmartArv::CreateFromInt64(n);
}

std::string Text(const TSmartArv& value)
{
    return value.Denominator == 1 ? std::to_string(value.Numerator)
                                  : std::to_string(value.Numerator) + "/" + std::to_string(value.Denominator);
}

bool Equal(const TSmartArv& a, const TSmartArv& b)
{
    return a.Compare(b) == 0;
}

// ---- Values with numbers put in for the letters ----

// The numbers the values are computed in: exact rationals (TSmartArv, which
// raise on a 64-bit overflow), and the residues modulo the prime 2^61 - 1,
// in which the comparison of two expressions with high powers stays exact
// (a different value modulo the prime is a different value).
struct TResidue {
    static constexpr uint64_t Prime = (uint64_t{1} << 61) - 1;
    uint64_t V = 0;

    static TResidue Of(int64_t n)
    {
        const auto p = static_cast<int64_t>(Prime);
        return {static_cast<uint64_t>(((n % p) + p) % p)};
    }
    static TResidue Mul(TResidue a, TResidue b)
    {
        return {static_cast<uint64_t>(static_cast<unsigned __int128>(a.V) * b.V % Prime)};
    }
    static TResidue Pow(TResidue a, uint64_t e)
    {
        TResidue r{1};
        for (; e > 0; e >>= 1, a = Mul(a, a)) {
            if ((e & 1) != 0)
                r = Mul(r, a);
        }
        return r;
    }
    static TResidue Inverse(TResidue a)
    {
        if (a.V == 0)
            throw std::runtime_error("division by zero");
        return Pow(a, Prime - 2);
    }
};

struct TRationalField {
    using T = TSmartArv;
    static T FromNumber(const TSmartArv& x) { return x; }
    static void Add(T& a, const T& b) { a.Add(b); }
    static void Mul(T& a, const T& b) { a.Mul(b); }
    static void Divide(T& a, const T& b) { a.Divide(b); }
    static void Negate(T& a) { a.Negate(); }
    static void Power(T& a, int64_t e) { a.Power(TSmartArv::CreateFromInt64(e)); }
    static bool Same(const T& a, const T& b) { return a.Compare(b) == 0; }
    static std::string Show(const T& a) { return Text(a); }
};

struct TResidueField {
    using T = TResidue;
    static T FromNumber(const TSmartArv& x)
    {
        return TResidue::Mul(TResidue::Of(x.Numerator), TResidue::Inverse(TResidue::Of(x.Denominator)));
    }
    static void Add(T& a, const T& b) { a.V = (a.V + b.V) % TResidue::Prime; }
    static void Mul(T& a, const T& b) { a = TResidue::Mul(a, b); }
    static void Divide(T& a, const T& b) { a = TResidue::Mul(a, TResidue::Inverse(b)); }
    static void Negate(T& a) { a.V = (TResidue::Prime - a.V) % TResidue::Prime; }
    static void Power(T& a, int64_t e)
    {
        const uint64_t magnitude = e < 0 ? static_cast<uint64_t>(-e) : static_cast<uint64_t>(e);
        a = TResidue::Pow(e < 0 ? TResidue::Inverse(a) : a, magnitude);
    }
    static bool Same(const T& a, const T& b) { return a.V == b.V; }
    static std::string Show(const T& a) { return std::to_string(a.V) + " (mod 2^61-1)"; }
};

template <class TField>
using TPoint = std::map<std::string, typename TField::T>;

template <class TField>
typename TField::T FieldValue(const TAvaldis& node, const TPoint<TField>& values);

template <class TField>
typename TField::T ChildFieldValue(const TAvaldis& node, int index, const TPoint<TField>& values)
{
    const TAvaldis* child = node.GetChild(index);
    if (child == nullptr)
        throw std::runtime_error("no value");
    return FieldValue<TField>(*child, values);
}

template <class TField>
typename TField::T FieldValue(const TAvaldis& node, const TPoint<TField>& values)
{
    using T = typename TField::T;
    if (node.Is<TArv>())
        return TField::FromNumber(node.Evaluate());
    if (node.Is<TMuutuja>()) {
        const auto found = values.find(node.GetVariableName());
        if (found == values.end())
            throw std::runtime_error("no value");
        return found->second;
    }
    if (node.Is<TKorJag>()) {
        T result = TField::FromNumber(Int(1));
        bool negative = false;
        bool multiply = true;
        for (int i = 0; i < node.ChildCount(); ++i) {
            const TAvaldis* child = node.GetChild(i);
            if (child != nullptr && child->Is<TMark>()) {
                if (i == 0)
                    negative = child->GetSign() == "-";
                else
                    multiply = child->GetSign() != ":";
                continue;
            }
            const T factor = ChildFieldValue<TField>(node, i, values);
            if (multiply)
                TField::Mul(result, factor);
            else
                TField::Divide(result, factor);
        }
        if (negative)
            TField::Negate(result);
        return result;
    }
    if (node.Is<TSumVah>()) {
        T sum = TField::FromNumber(Int(0));
        for (int i = 0; i < node.ChildCount(); ++i)
            TField::Add(sum, ChildFieldValue<TField>(node, i, values));
        return sum;
    }
    if (node.Is<TMurd>()) {
        T value = ChildFieldValue<TField>(node, 0, values);
        TField::Divide(value, ChildFieldValue<TField>(node, 1, values));
        return value;
    }
    if (node.Is<TSegaarv>()) {
        T value = ChildFieldValue<TField>(node, 0, values);
        TField::Add(value, ChildFieldValue<TField>(node, 1, values));
        return value;
    }
    if (node.Is<TAste>()) {
        // The exponent is a number (the letters stand in the base).
        const TSmartArv exponent = node.GetChild(1)->Evaluate();
        if (!node.GetChild(1)->IsNumeric() || !exponent.IsInteger())
            throw std::runtime_error("no integer exponent");
        T value = ChildFieldValue<TField>(node, 0, values);
        TField::Power(value, exponent.Numerator);
        return value;
    }
    if (node.Is<TSulgavaldis>())
        return ChildFieldValue<TField>(node, 0, values);
    throw std::runtime_error("no value");
}

TSmartArv ValueOf(const TAvaldis& node, const TValues& values)
{
    return FieldValue<TRationalField>(node, values);
}

void CollectLetters(const TAvaldis& node, std::set<std::string>& letters)
{
    if (node.Is<TMuutuja>())
        letters.insert(node.GetVariableName());
    if (node.AsContainer() == nullptr)
        return;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child != nullptr)
            CollectLetters(*child, letters);
    }
}

std::set<std::string> LettersOf(const TAvaldis& node)
{
    std::set<std::string> letters;
    CollectLetters(node, letters);
    return letters;
}

// Points at which two expressions are compared: each letter a number from
// -7..7 without 0 (different letters different numbers), or a random residue
// modulo the prime, drawn from a seed taken from the text so that a failure
// repeats.
template <class TField>
std::vector<TPoint<TField>> Points(const std::set<std::string>& letters, const std::string& seedText, int count)
{
    std::mt19937_64 random(std::hash<std::string>{}(seedText));
    std::vector<TPoint<TField>> points;
    for (int k = 0; k < count; ++k) {
        std::vector<int64_t> pool = {-7, -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(pool.begin(), pool.end(), random);
        TPoint<TField> values;
        std::size_t i = 0;
        for (const std::string& letter : letters) {
            const int64_t n = std::is_same_v<TField, TResidueField>
                                  ? static_cast<int64_t>(random() % TResidue::Prime)
                                  : pool[i++ % pool.size()];
            values[letter] = TField::FromNumber(Int(n));
        }
        points.push_back(values);
    }
    return points;
}

template <class TField>
using TFunction = std::function<typename TField::T(const TPoint<TField>&)>;

// Compares f and g (each raising for a point it cannot evaluate) at several
// points; "" when they agree wherever both have a value, and have one at two
// points at least (at one when there is no letter); "cannot" when too few
// points have values.
template <class TField>
std::string CompareIn(const std::set<std::string>& letters, const std::string& seedText, const TFunction<TField>& f,
                      const TFunction<TField>& g)
{
    const int wanted = letters.empty() ? 1 : 3;
    int compared = 0;
    for (const TPoint<TField>& point : Points<TField>(letters, seedText, letters.empty() ? 1 : 8)) {
        typename TField::T a;
        typename TField::T b;
        try {
            a = f(point);
            b = g(point);
        } catch (const std::exception&) {
            continue;  // undefined there, or too large for 64 bits
        }
        if (!TField::Same(a, b)) {
            std::string where;
            for (const auto& [letter, value] : point)
                where += " " + letter + "=" + TField::Show(value);
            return "value " + TField::Show(b) + " instead of " + TField::Show(a) + (where.empty() ? "" : " at" + where);
        }
        if (++compared >= wanted)
            return {};
    }
    return compared >= std::min(wanted, 2) ? std::string() : "cannot";
}

// The comparison in exact rationals; where their numbers grow beyond 64 bits,
// in the residues.
std::string CompareAtPoints(const std::set<std::string>& letters, const std::string& seedText,
                            const TFunction<TRationalField>& f, const TFunction<TRationalField>& g,
                            const TFunction<TResidueField>& fResidue, const TFunction<TResidueField>& gResidue)
{
    std::string fault = CompareIn<TRationalField>(letters, seedText, f, g);
    if (fault == "cannot")
        fault = CompareIn<TResidueField>(letters, seedText, fResidue, gResidue);
    return fault == "cannot" ? "the values cannot be compared" : fault;
}

// The two expressions have the same value at points of the letters.
std::string SameValueAtPoints(const std::set<std::string>& letters, const std::string& seedText, const TAvaldis& a,
                              const TAvaldis& b)
{
    return CompareAtPoints(
        letters, seedText, [&](const TValues& p) { return FieldValue<TRationalField>(a, p); },
        [&](const TValues& p) { return FieldValue<TRationalField>(b, p); },
        [&](const TPoint<TResidueField>& p) { return FieldValue<TResidueField>(a, p); },
        [&](const TPoint<TResidueField>& p) { return FieldValue<TResidueField>(b, p); });
}

// ---- Shapes ----

bool IsSignMark(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// The node without a leading "-" (a two-child product [-, x]); negative tells
// whether it had one.
const TAvaldis& Unsigned(const TAvaldis& node, bool& negative)
{
    negative = false;
    if (node.Is<TKorJag>() && node.ChildCount() == 2 && IsSignMark(node.GetChild(0), "-")) {
        negative = true;
        return *node.GetChild(1);
    }
    return node;
}

bool IsIntegerNumber(const TAvaldis& node)
{
    return node.Is<TArv>() && node.Evaluate().IsInteger()
           && node.GetNumberText().find_first_of(",.") == std::string::npos;
}

// ---- Relations ----

bool IsRelation(const TAvaldis& node)
{
    return node.Is<TVorrand>() && node.ChildCount() == 3;
}

std::string RelationSignOf(const TAvaldis& relation)
{
    return relation.GetChild(1)->GetSign();
}

TSmartArv Difference(const TAvaldis& relation, const TValues& values)
{
    TSmartArv value = ValueOf(*relation.GetLeftSide(), values);
    value.Sub(ValueOf(*relation.GetRightSide(), values));
    return value;
}

bool Holds(const TSmartArv& left, const std::string& sign, const TSmartArv& right)
{
    const int c = left.Compare(right);
    if (sign == "=")
        return c == 0;
    if (sign == "<")
        return c < 0;
    if (sign == "<=")
        return c <= 0;
    if (sign == ">")
        return c > 0;
    if (sign == ">=")
        return c >= 0;
    return false;
}

std::string Flipped(const std::string& sign)
{
    if (sign == "<")
        return ">";
    if (sign == "<=")
        return ">=";
    if (sign == ">")
        return "<";
    if (sign == ">=")
        return "<=";
    return sign;
}

// The solution set of a linear relation in one letter (or none), as text:
// "all", "none", or the relation sign and the bound ("= 3/2", "< -1").
std::string SolutionSet(const TAvaldis& relation)
{
    const std::set<std::string> letters = LettersOf(relation);
    if (letters.size() > 1)
        throw std::runtime_error("no value");
    const std::string letter = letters.empty() ? std::string("x") : *letters.begin();
    const auto f = [&](int64_t x) { return Difference(relation, {{letter, Int(x)}}); };
    const TSmartArv f0 = f(0);
    TSmartArv a = f(1);
    a.Sub(f0);
    for (const int64_t x : {2, -3, 5}) {
        TSmartArv expected = a;
        expected.Mul(Int(x));
        expected.Add(f0);
        if (!Equal(f(x), expected))
            throw std::runtime_error("not linear");
    }
    const std::string sign = RelationSignOf(relation);
    if (a.CompareInt64(0) == 0)
        return Holds(f0, sign, Int(0)) ? "all" : "none";
    TSmartArv root = f0;
    root.Negate();
    root.Divide(a);
    return (a.IsNegative() ? Flipped(sign) : sign) + " " + Text(root);
}

std::string SolutionSetOrFault(const TAvaldis& relation, std::string& set)
{
    try {
        set = SolutionSet(relation);
        return {};
    } catch (const std::exception&) {
        return "\"" + relation.GetText() + "\" is no linear relation in one letter";
    }
}

// The coefficients (letter 1, letter 2, constant) of left - right of a linear
// relation in two letters.
std::optional<std::vector<TSmartArv>> TwoLetterCoefficients(const TAvaldis& relation, const std::string& u,
                                                           const std::string& v)
{
    try {
        const auto f = [&](int64_t x, int64_t y) { return Difference(relation, {{u, Int(x)}, {v, Int(y)}}); };
        const TSmartArv c = f(0, 0);
        TSmartArv a = f(1, 0);
        a.Sub(c);
        TSmartArv b = f(0, 1);
        b.Sub(c);
        TSmartArv expected = a;
        expected.Mul(Int(3));
        TSmartArv bPart = b;
        bPart.Mul(Int(-5));
        expected.Add(bPart);
        expected.Add(c);
        if (!Equal(f(3, -5), expected))
            return std::nullopt;
        return std::vector<TSmartArv>{a, b, c};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ---- The checks per kind of task ----

struct TTask {
    int32_t Type;
    std::string Text;  // the whole generated text
    std::unique_ptr<TAvaldis> Expression;
    TTStrings Parameters;
    std::string AnswerText;
    std::unique_ptr<TAvaldis> Answer;  // nullptr when the answer is no expression
};

std::string SameValue(const TTask& task)
{
    std::set<std::string> letters = LettersOf(*task.Expression);
    const std::set<std::string> more = LettersOf(*task.Answer);
    letters.insert(more.begin(), more.end());
    return SameValueAtPoints(letters, task.Text, *task.Expression, *task.Answer);
}

// "all" and "none" for the answer texts of an equation or inequality that
// every number solves or none does; "" for any other text.
std::string SolutionMessage(const std::string& text)
{
    if (text == MSG[75] || text == MSG[272])
        return "all";
    if (text == MSG[77] || text == MSG[274])
        return "none";
    return {};
}

// The same solution set as the task's relation.
std::string SameSolutions(const TTask& task)
{
    std::string expected;
    std::string fault = SolutionSetOrFault(*task.Expression, expected);
    if (!fault.empty())
        return "the task " + fault;
    std::string reached = SolutionMessage(task.AnswerText);
    if (task.Answer == nullptr) {
        if (reached.empty())
            return "an answer text of no solution set";
    } else {
        fault = SolutionSetOrFault(*task.Answer, reached);
        if (!fault.empty())
            return fault;
    }
    return reached == expected ? std::string() : "solutions \"" + reached + "\" instead of \"" + expected + "\"";
}

// The letters of the task with the values of its parameters (types 36, 49,
// 50: the parameters give the letters' values in alphabetical order).
std::string SameValueAtParameters(const TTask& task)
{
    TValues values;
    std::size_t i = 0;
    for (const std::string& letter : LettersOf(*task.Expression)) {
        if (i >= task.Parameters.size())
            return "fewer parameters than letters";
        values[letter] = ParseAvaldis(task.Parameters[i++])->Evaluate();
    }
    try {
        const TSmartArv expected = ValueOf(*task.Expression, values);
        const TSmartArv reached = ValueOf(*task.Answer, {});
        return Equal(expected, reached) ? std::string() : "value " + Text(reached) + " instead of " + Text(expected);
    } catch (const std::exception&) {
        return "the values cannot be compared";
    }
}

// The yes/no answer of the tasks that check a value or a numeric relation.
std::string RightChoice(const TTask& task, bool holds, std::size_t yes, std::size_t no)
{
    const std::string& expected = MSG[holds ? yes : no];
    return task.AnswerText == expected ? std::string() : "\"" + task.AnswerText + "\" instead of \"" + expected + "\"";
}

std::string CheckedValue(const TTask& task, std::size_t yes, std::size_t no)
{
    const std::set<std::string> letters = LettersOf(*task.Expression);
    if (letters.size() != 1 || task.Parameters.empty())
        return "no task of one letter and a value";
    const TSmartArv value = ParseAvaldis(task.Parameters.front())->Evaluate();
    const TAvaldis& relation = *task.Expression;
    const TValues at = {{*letters.begin(), value}};
    const bool holds = Holds(ValueOf(*relation.GetLeftSide(), at), RelationSignOf(relation),
                             ValueOf(*relation.GetRightSide(), at));
    return RightChoice(task, holds, yes, no);
}

std::string NumericTruth(const TTask& task)
{
    const TAvaldis& relation = *task.Expression;
    const bool holds = Holds(ValueOf(*relation.GetLeftSide(), {}), RelationSignOf(relation),
                             ValueOf(*relation.GetRightSide(), {}));
    return RightChoice(task, holds, 295, 297);
}

// "letter = expression without the letter" (types 40 and 57), put back into
// the task.
std::string ExpressedLetter(const TTask& task)
{
    const std::string letter = task.Parameters.empty() ? std::string() : task.Parameters.front();
    const TAvaldis& answer = *task.Answer;
    if (!IsRelation(answer) || RelationSignOf(answer) != "=" || !answer.GetLeftSide()->Is<TMuutuja>()
        || answer.GetLeftSide()->GetVariableName() != letter)
        return "the letter " + letter + " does not stand alone on the left";
    if (LettersOf(*answer.GetRightSide()).count(letter) != 0)
        return "the letter " + letter + " is still on the right";
    std::set<std::string> others = LettersOf(*task.Expression);
    others.erase(letter);
    // left - right of the task with the letter's expression put in for it.
    const auto putBack = [&](const auto& point) {
        using TField = std::conditional_t<std::is_same_v<std::decay_t<decltype(point)>, TValues>, TRationalField,
                                          TResidueField>;
        auto all = point;
        all[letter] = FieldValue<TField>(*answer.GetRightSide(), point);
        auto value = FieldValue<TField>(*task.Expression->GetRightSide(), all);
        TField::Negate(value);
        TField::Add(value, FieldValue<TField>(*task.Expression->GetLeftSide(), all));
        return value;
    };
    return CompareAtPoints(
        others, task.Text, [](const TValues&) { return Int(0); }, putBack,
        [](const TPoint<TResidueField>&) { return TResidue{0}; }, putBack);
}

// A system's solution "u=number&v=number", put back into both equations.
std::string SolvedSystem(const TTask& task)
{
    const TAvaldis& answer = *task.Answer;
    if (!answer.Is<TSysteem>())
        return "no system";
    TValues values;
    for (const TAvaldis* equation : answer.GetChildren()) {
        if (equation == nullptr || !IsRelation(*equation) || RelationSignOf(*equation) != "="
            || !equation->GetLeftSide()->Is<TMuutuja>() || !equation->GetRightSide()->IsNumeric())
            return "an equation that is not \"letter = number\"";
        values[equation->GetLeftSide()->GetVariableName()] = equation->GetRightSide()->Evaluate();
    }
    if (values.size() != 2 || values.size() != LettersOf(*task.Expression).size())
        return "not every letter has a value";
    for (const TAvaldis* equation : task.Expression->GetChildren()) {
        if (Difference(*equation, values).CompareInt64(0) != 0)
            return "the values do not solve " + equation->GetText();
    }
    return {};
}

// The equation of type 56's answer is the task's: its left - right a
// multiple of the task's.
std::string SameTwoLetterEquation(const TTask& task)
{
    const TAvaldis& answer = *task.Answer;
    if (!IsRelation(answer) || RelationSignOf(answer) != "=")
        return "no equation";
    const std::set<std::string> letters = LettersOf(*task.Expression);
    if (letters.size() != 2)
        return "no task in two letters";
    const std::string u = *letters.begin();
    const std::string v = *letters.rbegin();
    const auto expected = TwoLetterCoefficients(*task.Expression, u, v);
    const auto reached = TwoLetterCoefficients(answer, u, v);
    if (!expected || !reached)
        return "no linear equation";
    // reached = k * expected for one k other than 0.
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            TSmartArv a = (*reached)[i];
            a.Mul((*expected)[j]);
            TSmartArv b = (*reached)[j];
            b.Mul((*expected)[i]);
            if (!Equal(a, b))
                return "not the task's equation";
        }
    }
    if ((*reached)[0].CompareInt64(0) == 0 && (*reached)[1].CompareInt64(0) == 0)
        return "no letter is left";
    return {};
}

// ---- The table ----

bool SidesExchanged(const TTask& task, bool flip)
{
    const TAvaldis& a = *task.Answer;
    const TAvaldis& t = *task.Expression;
    return IsRelation(a) && a.GetLeftSide()->GetText() == t.GetRightSide()->GetText()
           && a.GetRightSide()->GetText() == t.GetLeftSide()->GetText()
           && RelationSignOf(a) == (flip ? Flipped(RelationSignOf(t)) : RelationSignOf(t));
}

// Types 3 and 29: each side of the answer the task's other side, as text or
// in value where the learner computed it on the way (IsComputedSide), the
// relation as the task's, turned where the type asks it.
std::string ComputedSides(const TTask& task, bool flip)
{
    const TAvaldis& a = *task.Answer;
    const TAvaldis& t = *task.Expression;
    if (!IsRelation(a) || RelationSignOf(a) != (flip ? Flipped(RelationSignOf(t)) : RelationSignOf(t)))
        return "sides not exchanged";
    std::set<std::string> letters = LettersOf(a);
    letters.merge(LettersOf(t));
    const auto same = [&](const TAvaldis& side, const TAvaldis& taskSide) {
        return side.GetText() == taskSide.GetText()
               || (IsComputedSide(side, taskSide) && SameValueAtPoints(letters, task.Text, side, taskSide).empty());
    };
    if (!same(*a.GetLeftSide(), *t.GetRightSide()) || !same(*a.GetRightSide(), *t.GetLeftSide()))
        return "sides not exchanged, not even in value with a side computed";
    return {};
}

// As many fractions as the task, each of the value of the task's in its
// place.
std::string SameFractions(const TTask& task)
{
    if (!task.Answer->Is<TAritms>() || task.Answer->ChildCount() != task.Expression->ChildCount())
        return "not as many fractions as the task";
    for (int i = 0; i < task.Answer->ChildCount(); ++i) {
        if (!Equal(ValueOf(*task.Expression->GetChild(i), {}), ValueOf(*task.Answer->GetChild(i), {})))
            return "fraction " + std::to_string(i + 1) + " changed its value";
    }
    return {};
}

// Each fraction over the least common multiple of the denominators as the
// task writes them.
std::string CommonDenominator(const TTask& task)
{
    // The least common multiple of the denominators as the task writes them.
    int64_t lcm = 1;
    for (const TAvaldis* fraction : task.Expression->GetChildren()) {
        if (fraction == nullptr || !fraction->Is<TMurd>())
            return "the task holds no fraction";
        lcm = TSmartArv::Lcm(lcm, fraction->GetChild(1)->Evaluate().Numerator);
    }
    for (int i = 0; i < task.Answer->ChildCount(); ++i) {
        const TAvaldis& fraction = *task.Answer->GetChild(i);
        if (!fraction.Is<TMurd>() || !IsIntegerNumber(*fraction.GetChild(1))
            || fraction.GetChild(1)->Evaluate().CompareInt64(lcm) != 0)
            return "fraction " + std::to_string(i + 1) + " is not over the least common denominator " +
                   std::to_string(lcm);
    }
    return {};
}

// Each fraction over one common denominator, a multiple of the least for
// the fractions' values that divides the least for the task's denominators
// as written.
std::string SomeCommonDenominator(const TTask& task)
{
    int64_t most = 1;
    int64_t least = 1;
    for (const TAvaldis* fraction : task.Expression->GetChildren()) {
        if (fraction == nullptr || !fraction->Is<TMurd>())
            return "the task holds no fraction";
        most = TSmartArv::Lcm(most, fraction->GetChild(1)->Evaluate().Numerator);
        least = TSmartArv::Lcm(least, ValueOf(*fraction, {}).Denominator);
    }
    int64_t common = 0;
    for (int i = 0; i < task.Answer->ChildCount(); ++i) {
        const TAvaldis& fraction = *task.Answer->GetChild(i);
        if (!fraction.Is<TMurd>() || !IsIntegerNumber(*fraction.GetChild(1)))
            return "fraction " + std::to_string(i + 1) + " is no fraction of integers";
        const int64_t denominator = fraction.GetChild(1)->Evaluate().Numerator;
        if (common == 0)
            common = denominator;
        if (denominator != common)
            return "the fractions are not over one denominator";
    }
    if (common <= 0 || common % least != 0 || most % common != 0)
        return "the common denominator " + std::to_string(common) + " is not between the least for the values, "
               + std::to_string(least) + ", and the least for the task's denominators, " + std::to_string(most);
    return {};
}

std::string Comparison(const TTask& task)
{
    const TAvaldis& a = *task.Answer;
    const TAvaldis& t = *task.Expression;
    if (!IsRelation(a) || !t.Is<TAritms>() || t.ChildCount() != 2)
        return "no comparison";
    const TSmartArv left = ValueOf(*t.GetChild(0), {});
    const TSmartArv right = ValueOf(*t.GetChild(1), {});
    if (!Equal(ValueOf(*a.GetLeftSide(), {}), left) || !Equal(ValueOf(*a.GetRightSide(), {}), right))
        return "the sides are not the two numbers in their order";
    const int c = left.Compare(right);
    const std::string expected = c < 0 ? "<" : c > 0 ? ">" : "=";
    if (RelationSignOf(a) == expected)
        return {};
    return "\"" + RelationSignOf(a) + "\" instead of \"" + expected + "\"";
}

std::string Rounded(const TTask& task)
{
    if (task.Parameters.empty())
        return "no precision";
    const int64_t places = std::stoll(task.Parameters.front());
    bool negative = false;
    const TAvaldis& number = Unsigned(*task.Answer, negative);
    if (!number.Is<TArv>())
        return "no decimal";
    const std::string digits = number.GetNumberText();
    const std::size_t comma = digits.find_first_of(",.");
    if (comma != std::string::npos && static_cast<int64_t>(digits.size() - comma - 1) > places)
        return "more than " + std::to_string(places) + " decimals";
    TSmartArv error = ValueOf(*task.Answer, {});
    error.Sub(ValueOf(*task.Expression, {}));
    error.Abs();
    TSmartArv half = Int(1);
    for (int64_t k = 0; k < places; ++k)
        half.Divide(Int(10));
    half.Divide(Int(2));
    return error.Compare(half) <= 0 ? std::string() : "not rounded to the nearest";
}

std::string Reciprocal(const TTask& task)
{
    TSmartArv expected = ValueOf(*task.Expression, {});
    expected.Invert();
    const TSmartArv reached = ValueOf(*task.Answer, {});
    return Equal(expected, reached) ? std::string() : "value " + Text(reached) + " instead of " + Text(expected);
}

// The order of operations: each operation of the task numbered once.
std::string OrderNumbered(const TTask& task)
{
    const std::string expression = SplitGeneratedTask(task.Text).Expression;
    const auto isOperation = [](char c) { return c == '+' || c == '-' || c == '*' || c == ':'; };
    const auto operations =
        static_cast<std::size_t>(std::count_if(expression.begin() + 1, expression.end(), isOperation));
    for (std::size_t k = 1; k <= operations; ++k) {
        const std::string mark = "@" + std::to_string(k) + "}";
        const std::size_t at = task.AnswerText.find(mark);
        if (at == std::string::npos || task.AnswerText.find(mark, at + 1) != std::string::npos)
            return "operation " + std::to_string(k) + " is not numbered once";
    }
    return std::count(task.AnswerText.begin(), task.AnswerText.end(), '@') == static_cast<long>(operations)
               ? std::string()
               : "not every operation is numbered";
}

using TCheckPart = std::function<std::string(const TTask&)>;

// The check of a type's answer: its value (what the task asks for: the
// value, the solutions, the letter expressed, ...), then its form: the
// type's own final check, the mixed numbers' form and the program's
// definition of the type's answer form (problems/AnswerForm.h), the
// shape of the program's own solutions (AnswerShapes.h) where they are
// judged, and, where the form is judged against the task beyond its
// parameters, the part of the row (the sides exchanged, the common
// denominator).
struct TCheck {
    TCheckPart Value = {};
    TCheckPart TaskForm = {};
};

TCheck RelationCheck(bool equation, const TCheckPart& taskForm = {})
{
    return {[equation](const TTask& task) {
                if (task.Answer != nullptr
                    && (!IsRelation(*task.Answer) || (RelationSignOf(*task.Answer) == "=") != equation))
                    return std::string(equation ? "no equation" : "no inequality");
                return SameSolutions(task);
            },
            taskForm};
}

const std::map<int32_t, TCheck>& Checks()
{
    static const std::map<int32_t, TCheck> checks = {
        // Fractions and numbers.
        {1, {SameValue}},
        {2, {SameValue}},
        {17, {SameValue}},
        {18, {SameValue}},
        {19, {SameValue}},
        {20, {SameFractions, CommonDenominator}},
        {21, {Comparison}},
        {25, {SameValue}},
        {26, {SameValue}},
        {37, {SameValue}},
        {38, {SameValue}},
        {39, {Rounded}},
        {43, {SameValue}},
        {44, {Reciprocal}},
        {45, {SameValue}},
        {46, {OrderNumbered}},
        {47, {SameValue}},
        {48, {SameValue}},
        {58, {SameValue}},
        // Polynomials and monomials.
        {5, {SameValue}},
        {6, {SameValue}},
        {9, {SameValue}},
        {13, {SameValue}},
        {14, {SameValue}},
        {15, {SameValue}},
        {16, {SameValue}},
        {60, {SameValue}},
        {59, {SameValue}},
        {22, {SameValue}},
        {23, {SameValue}},
        {24, {SameValue}},
        {51, {SameValue}},
        {52, {SameValue}},
        {53, {SameValue}},
        {54, {SameValue}},
        {55, {SameValue}},
        // The values of letters.
        {36, {SameValueAtParameters}},
        {12, {[](const TTask& t) { return CheckedValue(t, 81, 83); }}},
        {34, {[](const TTask& t) { return CheckedValue(t, 289, 291); }}},
        {35, {NumericTruth}},
        // Equations and inequalities in one letter.
        {3, RelationCheck(true, [](const TTask& t) { return SidesExchanged(t, false) ? "" : "sides not exchanged"; })},
        {29, RelationCheck(false, [](const TTask& t) { return SidesExchanged(t, true) ? "" : "sides not exchanged"; })},
        {4, RelationCheck(true)},
        {7, RelationCheck(true)},
        {8, RelationCheck(true)},
        {10, RelationCheck(true)},
        {11, RelationCheck(true)},
        {27, RelationCheck(false)},
        {28, RelationCheck(false)},
        {30, RelationCheck(false)},
        {31, RelationCheck(false)},
        {32, RelationCheck(false)},
        {33, RelationCheck(false)},
        // Letters and systems.
        {40, {ExpressedLetter}},
        {57, {ExpressedLetter}},
        {41, {SolvedSystem}},
        {42, {SolvedSystem}},
        {56, {SameTwoLetterEquation}},
    };
    return checks;
}

// The answer out of the type's form as the program defines it (the writings
// no answer takes, the letter alone) or a mixed number out of its form:
// the text of the final check's refusal.
std::string ProgramFormFault(const TTask& task)
{
    if (MixedNumberFaults(*task.Answer).Any())
        return "out of the type's form: " + GetProblemMessage(task.Type, MixedNumberFormCode);
    const int32_t code = AnswerFormCode(task.Type, *task.Answer, task.Expression.get(), task.Parameters);
    return code == -1 ? std::string() : "out of the type's form: " + GetProblemMessage(task.Type, code);
}

// The type's row with no task check, final check, strategy or form of its
// own: a problem of it reads the task's parameters and nothing more, for the
// type's own check to be asked alone.
const TProblemDescriptor* UncheckedRow(int32_t type)
{
    static const std::map<int32_t, TProblemDescriptor> rows = [] {
        std::map<int32_t, TProblemDescriptor> all;
        for (int32_t t = 0; t <= 60; ++t) {
            const TProblemDescriptor* row = FindProblemDescriptor(t);
            if (row == nullptr)
                continue;
            TProblemDescriptor unchecked = *row;
            unchecked.ValidateTask = nullptr;
            unchecked.FinalCode = nullptr;
            unchecked.CheckFinal = nullptr;
            unchecked.Strategy = nullptr;
            unchecked.AnswerForm = answer_forms::Nothing;
            all.emplace(t, unchecked);
        }
        return all;
    }();
    const auto found = rows.find(type);
    return found == rows.end() ? nullptr : &found->second;
}

// The answer refused by the type's own final check (the rows of its type
// Part, before the answer form): its text. Where no problem reads the
// task, nothing is judged.
std::string TypeCheckFault(const TTask& task)
{
    const TProblemDescriptor* row = FindProblemDescriptor(task.Type);
    const TProblemDescriptor* unchecked = UncheckedRow(task.Type);
    if (row == nullptr || unchecked == nullptr || (row->FinalCode == nullptr && row->CheckFinal == nullptr))
        return {};
    std::unique_ptr<TProblem> problem;
    try {
        problem = CreateProblem(*unchecked, task.Expression->Clone(), task.Parameters);
    } catch (const std::exception&) {
        return {};
    }
    const std::unique_ptr<TAvaldis> answer = task.Answer->Clone();
    int32_t code = -1;
    try {
        if (row->FinalCode != nullptr)
            code = row->FinalCode(*problem, *answer);
        else
            row->CheckFinal(*problem, *answer);
    } catch (const EProblemException& e) {
        code = e.Code;
    }
    if (code == -1)
        return {};
    std::string text;
    try {
        text = GetProblemMessage(task.Type, code);
    } catch (const std::exception&) {
    }
    return "refused by the type's own check (code " + std::to_string(code) + "): " + text;
}

// How the answer is judged: its value alone; the type's own check and the
// answer form alone; its value where the type's own check takes it in the
// answer form, as a learner's answer may be; or its value in the one shape
// the program's own solutions end in as well (AnswerShapes.h).
enum class EJudged { Value, FormOnly, Learner, Program };

std::string CheckAnswer(int32_t type, const std::string& generatedText, const std::string& answer, EJudged judged)
{
    const auto found = Checks().find(type);
    if (found == Checks().end())
        return {};
    TTask task;
    task.Type = type;
    task.Text = generatedText;
    task.AnswerText = answer;
    try {
        const TGeneratedTask split = SplitGeneratedTask(generatedText);
        task.Expression = ParseAvaldis(split.Expression);
        task.Parameters = split.Parameters;
    } catch (const std::exception& e) {
        return std::string("the task does not parse: ") + e.what();
    }
    // The answers given as a message ("on lahend", "lahend puudub") or as
    // the numbered order of operations are read as text only.
    const bool textAnswer =
        type == 12 || type == 34 || type == 35 || type == 46 || !SolutionMessage(answer).empty();
    if (!textAnswer) {
        try {
            task.Answer = ParseAvaldis(answer);
        } catch (const std::exception&) {
            return "the answer does not parse";
        }
    }
    try {
        std::string fault = judged == EJudged::FormOnly ? std::string() : found->second.Value(task);
        if (!fault.empty() || judged == EJudged::Value)
            return fault;
        if (task.Answer != nullptr)
            fault = TypeCheckFault(task);
        if (fault.empty() && task.Answer != nullptr)
            fault = ProgramFormFault(task);
        if (judged == EJudged::FormOnly)
            return fault;
        if (fault.empty() && task.Answer != nullptr && judged == EJudged::Program) {
            if (const std::string shape = CanonicalShapeFault(type, *task.Answer, task.Parameters); !shape.empty())
                fault = "out of the type's shape: " + shape;
        }
        if (fault.empty() && judged == EJudged::Learner && type == 20)
            return SomeCommonDenominator(task);
        if (fault.empty() && found->second.TaskForm)
            fault = found->second.TaskForm(task);
        return fault;
    } catch (const std::exception& e) {
        return std::string("the check failed: ") + e.what();
    }
}

}  // namespace

std::string AnswerFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, EJudged::Program);
}

std::string LearnerAnswerFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, EJudged::Learner);
}

std::string AnswerFormFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, EJudged::FormOnly);
}

std::string AnswerValueFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    return CheckAnswer(type, generatedText, answer, EJudged::Value);
}

std::string ComputedSidesFault(int32_t type, const std::string& generatedText, const std::string& answer)
{
    if (type != 3 && type != 29)
        return "the type exchanges no sides";
    try {
        TTask task;
        task.Type = type;
        task.Text = generatedText;
        task.Expression = ParseAvaldis(SplitGeneratedTask(generatedText).Expression);
        task.Answer = ParseAvaldis(answer);
        return ComputedSides(task, type == 29);
    } catch (const std::exception& e) {
        return std::string("the check failed: ") + e.what();
    }
}

}  // namespace kolvik::testing_generators
