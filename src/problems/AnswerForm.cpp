#include "problems/AnswerForm.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "model/AnswerWriting.h"
#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The rule that adds numbers ("Liidan/lahutan arve").
constexpr int32_t AddNumbersRule = 6;

// ---- Reading the tree as written, without charging work ----

// A number as written: digits, a fraction of two integers (its denominator
// not 0) or a mixed number of integers, behind a "-" or not.
bool IsNumberAsWritten(const TAvaldis& node)
{
    const TAvaldis& number = WithoutLeadingMinus(node);
    if (number.Is<TArv>())
        return number.As<TArv>().OptionalValue().has_value();
    const auto isFraction = [](const TAvaldis* fraction) {
        if (fraction == nullptr || !fraction->Is<TMurd>() || !DigitsInteger(ChildAtOrNull(*fraction, 0)))
            return false;
        const std::optional<int64_t> below = DigitsInteger(ChildAtOrNull(*fraction, 1));
        return below && *below != 0;
    };
    if (number.Is<TMurd>())
        return isFraction(&number);
    return number.Is<TSegaarv>() && DigitsInteger(ChildAtOrNull(number, 0)) && isFraction(ChildAtOrNull(number, 1));
}


// A side as the form reads it: as written, or without a "+" before it
// (`+9` as 9) where `plusTaken`.
const TAvaldis& Side(const TAvaldis& relation, std::size_t index, bool plusTaken)
{
    const TAvaldis& side = *ChildAtOrNull(relation, index);
    if (plusTaken && side.Is<TKorJag>() && ChildrenOf(side) == 2 && IsMarkOf(ChildAtOrNull(side, 0), "+")
        && ChildAtOrNull(side, 1) != nullptr)
        return *ChildAtOrNull(side, 1);
    return side;
}

// The letter alone on the left and a number on the right, or a relation of
// two numbers, or a product of 0 against a number.
bool IsLetterAgainstNumber(const TAvaldis& relation, bool plusTaken = false)
{
    if (!IsRelationOfSides(relation))
        return false;
    const TAvaldis& left = Side(relation, 0, plusTaken);
    if (!IsNumberAsWritten(Side(relation, 2, plusTaken)))
        return false;
    if (left.Is<TMuutuja>() || IsNumberAsWritten(left))
        return true;
    return IsProductOfZero(left);
}

bool IsSolvedSystem(const TAvaldis& system, bool plusTaken = false)
{
    const std::size_t count = ChildrenOf(system);
    if (!system.Is<TSysteem>() || count == 0)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const TAvaldis* equation = ChildAtOrNull(system, i);
        if (equation == nullptr || !IsRelationOfSides(*equation) || !IsMarkOf(ChildAtOrNull(*equation, 1), "=")
            || !Side(*equation, 0, plusTaken).Is<TMuutuja>() || !IsNumberAsWritten(Side(*equation, 2, plusTaken)))
            return false;
    }
    return true;
}

// The letter alone as HasLetterAlone asks, with each side read as written
// or, where `plusTaken`, without a "+" before it.
bool LetterAlone(TLetterAlone letter, const TAvaldis& answer, bool plusTaken)
{
    switch (letter) {
    case TLetterAlone::None:
        return true;
    case TLetterAlone::AgainstNumber:
        return IsLetterAgainstNumber(answer, plusTaken);
    case TLetterAlone::DividedEquation:
        return (IsRelationOfSides(answer) && Side(answer, 0, plusTaken).Is<TSumVah>())
               || IsLetterAgainstNumber(answer, plusTaken);
    case TLetterAlone::System:
        return IsSolvedSystem(answer, plusTaken);
    }
    return true;
}

// A number as an operand of an operation: a number as written, in
// brackets or behind signs.
bool IsNumberToCompute(const TAvaldis* node)
{
    while (node != nullptr) {
        if (node->Is<TSulgavaldis>()) {
            node = ChildAtOrNull(*node, 0);
        } else if (node->Is<TKorJag>() && ChildrenOf(*node) == 2
                   && (IsMarkOf(ChildAtOrNull(*node, 0), "-") || IsMarkOf(ChildAtOrNull(*node, 0), "+"))) {
            node = ChildAtOrNull(*node, 1);
        } else {
            return IsNumberAsWritten(*node);
        }
    }
    return false;
}

// Two numbers multiplied or divided next to each other in the product,
// with "*" or ":" between them or side by side.
bool MultipliesNumbers(const TAvaldis& product)
{
    const TAvaldis* before = nullptr;
    for (std::size_t i = 0; i < ChildrenOf(product); ++i) {
        const TAvaldis* child = ChildAtOrNull(product, i);
        if (child == nullptr)
            return false;
        if (child->Is<TMark>()) {
            if (!IsMarkOf(child, "*") && !IsMarkOf(child, ":"))
                before = nullptr;  // a leading sign
            continue;
        }
        if (before != nullptr && IsNumberToCompute(before) && IsNumberToCompute(child))
            return true;
        before = child;
    }
    return false;
}

bool AddsNumbers(const TAvaldis& sum)
{
    int32_t numbers = 0;
    for (std::size_t i = 0; i < ChildrenOf(sum); ++i)
        numbers += IsNumberToCompute(ChildAtOrNull(sum, i)) ? 1 : 0;
    return numbers >= 2;
}

}  // namespace

TNumberOperations NumberOperations(const TAvaldis& answer)
{
    TNumberOperations found;
    AnyNode(answer, [&](const TAvaldis& node) {
        if (node.Is<TKorJag>())
            found.Products += MultipliesNumbers(node) ? 1 : 0;
        else if (node.Is<TSumVah>())
            found.Sums += AddsNumbers(node) ? 1 : 0;
        else if (node.Is<TAste>())
            found.Powers += IsNumberToCompute(ChildAtOrNull(node, 0)) && IsNumberToCompute(ChildAtOrNull(node, 1)) ? 1 : 0;
        return false;
    });
    return found;
}

TNumberOperations OperationsLeft(const TAnswerForm& form, const TIntegers& rules, const TAvaldis& answer)
{
    if (!form.Judged || form.TaskTermsKept)
        return {};
    const auto hasRule = [&rules](int32_t code) { return std::find(rules.begin(), rules.end(), code) != rules.end(); };
    TNumberOperations left = NumberOperations(answer);
    if (!hasRule(AddNumbersRule))
        left.Sums = 0;
    if (form.PowersKept)
        left.Powers = 0;
    return left;
}

bool HasLetterAlone(TLetterAlone letter, const TAvaldis& answer)
{
    return LetterAlone(letter, answer, false);
}

TAnswerWritingFaults JudgedWritingFaults(const TAnswerForm& form, const TAvaldis& answer, const TAvaldis* task,
                                         const TTStrings& parameters)
{
    if (!form.Judged)
        return {};
    TAnswerWritingFaults writing = AnswerWritingFaults(answer, task, parameters, form.DecimalPlacesKept);
    // The types that keep the task's terms judge only the writings beyond
    // the task's own (its decimals are set aside by their texts).
    if (form.TaskTermsKept && task != nullptr) {
        TAnswerWritingFaults own = AnswerWritingFaults(*task, nullptr, {}, form.DecimalPlacesKept);
        own.DecimalZeros = 0;
        writing = writing.Beyond(own);
    }
    return writing;
}

int32_t AnswerFormCode(const TAnswerForm& form, const TIntegers& rules, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters)
{
    if (!form.Judged)
        return -1;
    const TAnswerWritingFaults writing = JudgedWritingFaults(form, answer, task, parameters);
    if (writing.ProductSigns > 0)
        return ProductSignCode;
    if (writing.DecimalZeros > 0)
        return DecimalZerosCode;
    if (writing.NeedlessBrackets > 0)
        return NeedlessBracketCode;
    if (writing.FractionSigns > 0)
        return FractionSignCode;
    if (!HasLetterAlone(form.Letter, answer)) {
        // Where a "+" before a side is all that keeps the letter from standing
        // alone (`9=+9`), the "+" is what to take away.
        return LetterAlone(form.Letter, answer, true) ? NeedlessPlusCode : LetterAloneCode;
    }
    const TNumberOperations left = OperationsLeft(form, rules, answer);
    if (left.Products > 0)
        return ProductLeftCode;
    if (left.Sums > 0)
        return SumLeftCode;
    if (left.Powers > 0)
        return PowerLeftCode;
    return -1;
}

int32_t AnswerFormCode(int32_t problemType, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    if (row == nullptr)
        return -1;
    TIntegers rules = row->AllowedRules != nullptr ? row->AllowedRules() : TIntegers();
    if (row->ExtraRules != nullptr) {
        const TIntegers extra = row->ExtraRules();
        rules.insert(rules.end(), extra.begin(), extra.end());
    }
    return AnswerFormCode(row->AnswerForm, rules, answer, task, parameters);
}

std::string LetterAloneText(int32_t problemType)
{
    const TProblemDescriptor* row = FindProblemDescriptor(problemType);
    if (row == nullptr || row->AnswerForm.Letter == TLetterAlone::None)
        return {};
    if (row->AnswerForm.Letter == TLetterAlone::System)
        return AddedMsg(TAddedMsg::SystemLettersAlone);
    return AddedMsg(row->AnswerForm.Inequality ? TAddedMsg::LetterAloneInequality : TAddedMsg::LetterAlone);
}

}  // namespace kolvik
