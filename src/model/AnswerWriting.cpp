#include "model/AnswerWriting.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Avaldis.h"

namespace kolvik {

namespace {

bool IsWrittenSignMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "-" || node->GetSign() == "+");
}

// A number written without a sign: digits, a fraction of two such or a
// mixed number of them.
bool IsUnsignedWrittenNumber(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TArv>())
        return true;
    if (!node->Is<TMurd>() && !node->Is<TSegaarv>())
        return false;
    const TAvaldis* first = ChildAtOrNull(*node, 0);
    const TAvaldis* second = ChildAtOrNull(*node, 1);
    return first != nullptr && second != nullptr && IsUnsignedWrittenNumber(first) && IsUnsignedWrittenNumber(second);
}

// A letter or a power of a letter.
bool IsLetterOrLetterPower(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TMuutuja>())
        return true;
    const TAvaldis* base = node->Is<TAste>() ? ChildAtOrNull(*node, 0) : nullptr;
    return base != nullptr && base->Is<TMuutuja>();
}

// A bracket, or a power of one, that holds more than a number (behind a
// sign or not): a bracketed number is a number to compute with.
bool IsBracketFactor(const TAvaldis* node)
{
    if (node != nullptr && node->Is<TAste>())
        node = ChildAtOrNull(*node, 0);
    if (node == nullptr || !node->Is<TSulgavaldis>())
        return false;
    const TAvaldis* inner = ChildAtOrNull(*node, 0);
    if (inner != nullptr && inner->Is<TKorJag>() && ChildrenOf(*inner) == 2
        && IsWrittenSignMark(ChildAtOrNull(*inner, 0)))
        inner = ChildAtOrNull(*inner, 1);
    return !IsUnsignedWrittenNumber(inner);
}

// The "*" marks of a product that stand where the factors are written side
// by side, counted apart: between a number and a letter factor, either way
// round, or between two letter factors; and between a bracket and a
// number, a letter factor or another bracket.
struct TProductSigns {
    int32_t Letters = 0;
    int32_t Brackets = 0;
};

TProductSigns ProductSignsIn(const TAvaldis& product)
{
    TProductSigns count;
    const std::size_t size = ChildrenOf(product);
    for (std::size_t i = 1; i + 1 < size; ++i) {
        const TAvaldis* mark = ChildAtOrNull(product, i);
        if (mark == nullptr || !mark->Is<TMark>() || mark->GetSign() != "*")
            continue;
        const TAvaldis* before = ChildAtOrNull(product, i - 1);
        const TAvaldis* after = ChildAtOrNull(product, i + 1);
        const bool letterBefore = IsLetterOrLetterPower(before);
        const bool letterAfter = IsLetterOrLetterPower(after);
        const bool bracketBefore = IsBracketFactor(before);
        const bool bracketAfter = IsBracketFactor(after);
        if ((letterBefore && (letterAfter || IsUnsignedWrittenNumber(after)))
            || (IsUnsignedWrittenNumber(before) && letterAfter))
            ++count.Letters;
        else if ((bracketBefore && (bracketAfter || letterAfter || IsUnsignedWrittenNumber(after)))
                 || (bracketAfter && (letterBefore || IsUnsignedWrittenNumber(before))))
            ++count.Brackets;
    }
    return count;
}

bool EndsInDecimalZero(const std::string& digits)
{
    return digits.find_first_of(",.") != std::string::npos && !digits.empty() && digits.back() == '0';
}

// The node stands in a product right after digits, with no mark between.
bool FollowsDigits(const TAvaldis& node)
{
    const TAvaldis* product = node.Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        return false;
    const std::size_t count = ChildrenOf(*product);
    for (std::size_t i = 1; i < count; ++i) {
        if (ChildAtOrNull(*product, i) == &node) {
            const TAvaldis* before = ChildAtOrNull(*product, i - 1);
            return before != nullptr && before->Is<TArv>();
        }
    }
    return false;
}

// A bracket that holds nothing that needs it: around a lone letter or
// number (a fraction or mixed number as a power's base needs it, and so
// does a number that would run together with the digits before it: 2(3),
// 2(3)^{2}), around another bracket, or as a whole side, item or
// expression.
bool IsNeedlessBracketNode(const TAvaldis& bracket)
{
    const TAvaldis* inner = ChildAtOrNull(bracket, 0);
    if (inner == nullptr)
        return false;
    const TAvaldis* parent = bracket.Parent();
    if (parent == nullptr || parent->Is<TVorrand>() || parent->Is<TAritms>() || parent->Is<TSysteem>())
        return true;
    if (inner->Is<TSulgavaldis>() || inner->Is<TMuutuja>())
        return true;
    const bool powerBase = parent->Is<TAste>() && ChildAtOrNull(*parent, 0) == &bracket;
    if (inner->Is<TArv>())
        return !FollowsDigits(powerBase ? *parent : bracket);
    return IsUnsignedWrittenNumber(inner) && !powerBase;
}

// An integer or a decimal behind a sign.
bool IsSignedDigits(const TAvaldis* node)
{
    return node != nullptr && node->Is<TKorJag>() && ChildrenOf(*node) == 2
           && IsWrittenSignMark(ChildAtOrNull(*node, 0)) && ChildAtOrNull(*node, 1) != nullptr
           && ChildAtOrNull(*node, 1)->Is<TArv>();
}

// A fraction whose sign is not written before it alone: a fraction of
// numbers with a sign inside ({-1/2}, {3/-4}), or one behind a sign whose
// numerator or denominator is itself written behind a sign (-{-1/2},
// -{-x/2}).
bool IsMisplacedFractionSign(const TAvaldis& fraction)
{
    const TAvaldis* numerator = ChildAtOrNull(fraction, 0);
    const TAvaldis* denominator = ChildAtOrNull(fraction, 1);
    const auto signedPart = [](const TAvaldis* part) {
        return part != nullptr && part->Is<TKorJag>() && IsWrittenSignMark(ChildAtOrNull(*part, 0));
    };
    if (!signedPart(numerator) && !signedPart(denominator))
        return false;
    const auto numberPart = [](const TAvaldis* part) {
        return part != nullptr && (part->Is<TArv>() || IsSignedDigits(part));
    };
    if (numberPart(numerator) && numberPart(denominator))
        return true;
    const TAvaldis* product = fraction.Parent();
    return product != nullptr && product->Is<TKorJag>() && ChildAtOrNull(*product, 1) == &fraction
           && IsWrittenSignMark(ChildAtOrNull(*product, 0));
}

}  // namespace

TAnswerWritingFaults AnswerWritingFaults(const TAvaldis& answer, const TAvaldis* task, const TTStrings& parameters,
                                         bool decimalPlacesKept)
{
    // The answer's writings; the task is read only for what the answer
    // writes so: its decimals with their zeros and its "*" at a bracket.
    // (The walks visit every node: their tests answer false.)
    TAnswerWritingFaults faults;
    int32_t bracketSigns = 0;
    std::vector<std::string> decimals;  // the answer's, written with their zeros
    AnyNode(answer, [&](const TAvaldis& node) {
        if (node.Is<TKorJag>()) {
            const TProductSigns signs = ProductSignsIn(node);
            faults.ProductSigns += signs.Letters;
            bracketSigns += signs.Brackets;
        } else if (node.Is<TMurd>()) {
            if (IsMisplacedFractionSign(node))
                ++faults.FractionSigns;
        } else if (node.Is<TSulgavaldis>()) {
            if (IsNeedlessBracketNode(node))
                ++faults.NeedlessBrackets;
        } else if (node.Is<TArv>() && !decimalPlacesKept && EndsInDecimalZero(node.GetNumberText())) {
            decimals.push_back(node.GetNumberText());
        }
        return false;
    });
    if (!decimals.empty()) {
        // The task's decimals written with their zeros, each as often as it
        // writes it: the numbers of its expression and the runs of digits of
        // its parameters; each keeps one of the answer's.
        std::unordered_map<std::string, int32_t> taskDecimals;
        if (task != nullptr) {
            AnyNode(*task, [&](const TAvaldis& node) {
                if (node.Is<TArv>() && EndsInDecimalZero(node.GetNumberText()))
                    ++taskDecimals[node.GetNumberText()];
                return false;
            });
        }
        for (const std::string& parameter : parameters) {
            for (std::size_t at = 0; at < parameter.size();) {
                std::size_t end = at;
                while (end < parameter.size() && (std::isdigit(static_cast<unsigned char>(parameter[end])) != 0
                                                  || ((parameter[end] == ',' || parameter[end] == '.') && end > at)))
                    ++end;
                if (end == at) {
                    ++at;
                    continue;
                }
                if (const std::string digits = parameter.substr(at, end - at); EndsInDecimalZero(digits))
                    ++taskDecimals[digits];
                at = end;
            }
        }
        for (const std::string& decimal : decimals) {
            const auto kept = taskDecimals.find(decimal);
            if (kept != taskDecimals.end() && kept->second > 0)
                --kept->second;
            else
                ++faults.DecimalZeros;
        }
    }
    // The "*" marks at a bracket beyond those the task writes so.
    int32_t taskBracketSigns = 0;
    if (bracketSigns > 0 && task != nullptr) {
        AnyNode(*task, [&](const TAvaldis& node) {
            if (node.Is<TKorJag>())
                taskBracketSigns += ProductSignsIn(node).Brackets;
            return false;
        });
    }
    faults.ProductSigns += bracketSigns > taskBracketSigns ? bracketSigns - taskBracketSigns : 0;
    return faults;
}

}  // namespace kolvik
