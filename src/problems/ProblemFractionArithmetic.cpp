/*
 * Defines five arithmetic types, each as a descriptor row of function pointers: allowed rules,
 * task check, finish check and solver strategy. A task first passes the type's Validate function,
 * which refuses it with message code 0. After that the strategy picks the next rule, while the
 * finish check reports the message of a rule that still applies. Both return -1 when nothing
 * applies, so for each type they must name the same rules under the same conditions. Message codes
 * belong to the type, so equal numbers in two types are different messages.
 */
#include "problems/ProblemFractionArithmetic.h"

#include "model/Arithmetic.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {

// These two rules undo each other: 7/3 becomes 2 1/3 and 2 1/3 becomes 7/3. The product and
// quotient types therefore choose between them by the operand count.
constexpr int32_t ToImproperRule = 20;
constexpr int32_t ToMixedRule = 4;

bool IsMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

// A common fraction, mixed number or integer, with no sign.
bool IsPlainNumber(const TAvaldis* node)
{
    return TRule::IsMurd(node) || TRule::IsSega(node) || TRule::IsTaisarv(node);
}

// The same with an optional sign in front.
bool IsSignedNumber(const TAvaldis* node)
{
    return TRule::IsMurdWithModes(node, 2, 1) || TRule::IsSegaWithModes(node, 2, 1)
           || TRule::IsTaisarvWithModes(node, 2, 1);
}

// The denominator value of a fraction or of the fraction part of a mixed
// number; false for an integer.
bool DenominatorOf(const TAvaldis* number, TSmartArv& value)
{
    // An integer has no fraction to read. In that case value stays untouched, so callers must look
    // at the result first.
    const TAvaldis* fraction = TProblem::TermFraction(number);
    if (fraction == nullptr)
        return false;
    value = fraction->GetDenominator()->Evaluate();
    return true;
}

// A sum of at least two terms that pass the test, whose fractions all have
// the first one's denominator.
bool IsSumWithOneDenominator(const TAvaldis& expression, bool (*term)(const TAvaldis*))
{
    // No child is skipped as a sign mark here: the sign has to be part of the term, which the term
    // test then accepts or refuses.
    if (!expression.Is<TSumVah>() || expression.ChildCount() < 2)
        return false;
    TSmartArv first;
    bool haveFirst = false;
    for (const TAvaldis* child : expression.GetChildren()) {
        if (!term(child))
            return false;
        TSmartArv denominator;
        // Integers are passed over and do not reset the comparison. In 1 2/5 + 3 - 4/5 the
        // denominators met are 5 and 5, so the sum passes; 1/2 + 1/3 stops at 3.
        if (!DenominatorOf(child, denominator))
            continue;
        if (!haveFirst) {
            first = denominator;
            haveFirst = true;
        } else if (denominator.Compare(first) != 0) {
            // The written denominators are compared, not the fractions: 1/2 + 2/4 is refused
            // because 2 differs from 4.
            return false;
        }
    }
    return true;
}

// Every sign mark of the product is sign, and every operand passes the test;
// at least two operands.
bool IsChainOf(const TAvaldis& expression, const char* sign, bool (*operand)(const TAvaldis*))
{
    // The operand count is taken without the marks, so a sign with a single number behind it is
    // not a chain.
    if (!expression.Is<TKorJag>() || OperandCount(expression) < 2)
        return false;
    for (const TAvaldis* child : expression.GetChildren()) {
        // One wrong mark refuses the whole chain: with "*" wanted, 1/2 * 3 passes and 1/2 * 3 : 4
        // does not.
        const bool ok = IsMark(child) ? child->GetSign() == sign : operand(child);
        if (!ok)
            return false;
    }
    return true;
}

// Calls itself through IsChainOf, and each round goes one bracket deeper, so it ends with the
// tree. As an operand, (1/2) and (3 : 4) pass. (3 * 4) fails on its mark, and ((1/2)) fails
// because the inner bracket is neither a number nor a quotient.
bool IsQuotientOperand(const TAvaldis* node)
{
    if (IsPlainNumber(node))
        return true;
    if (node == nullptr || !node->Is<TSulgavaldis>() || node->GetInner() == nullptr)
        return false;
    const TAvaldis* inner = node->GetInner();
    return IsPlainNumber(inner) || IsChainOf(*inner, ":", &IsQuotientOperand);
}

// ---- Type 17: fractions with equal denominators ----

TIntegers YhenimelisedMurrudRules()
{
    return {6, 22, 21, 7, 45, 41, 40};
}

// A common fraction, or a sign and one.
bool IsSignedFraction(const TAvaldis* node)
{
    return TRule::IsMurdWithModes(node, 2, 1);
}

void ValidateYhenimelisedMurrud(const TProblem& problem)
{
    Require(IsSumWithOneDenominator(*problem.Avaldis, &IsSignedFraction), 0);
}

// Each pair is a rule and the message to give if that rule still applies. The order matters: when
// rules 6 and 41 both apply, the answer is 1, the code of rule 6.
int32_t YhenimelisedMurrudCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{6, 1}, {22, 3}, {21, 6}, {7, 2}, {45, 4}, {41, 5}}, expression, &problem);
}

// Tries the rules in the order of the finish check, so the solver's next step is the one whose
// absence that check would report. Rule 40 is allowed but not used by either.
int32_t NextYhenimelisedMurrud(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({6, 22, 21, 7, 45, 41}, expression, &problem);
}

// ---- Type 25: mixed numbers with equal denominators ----

TIntegers YhenimelisedSegaRules()
{
    return {6, 3, 22, 21, 7, 45, 41, 4, 14, 40};
}

// Integers and mixed numbers are welcome here, unlike in type 17, where each term must be a common
// fraction.
void ValidateYhenimelisedSega(const TProblem& problem)
{
    Require(IsSumWithOneDenominator(*problem.Avaldis, &IsSignedNumber), 0);
}

int32_t YhenimelisedSegaCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{21, 7}, {45, 5}, {3, 8}, {6, 1}, {7, 2}, {22, 3}, {4, 4}, {41, 6}, {14, 9}},
                             expression, &problem);
}

// The order is that of YhenimelisedSegaCode and differs from type 17: rules 21 and 45 come before
// rule 6. Change both lists together.
int32_t NextYhenimelisedSega(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({21, 45, 3, 6, 7, 22, 4, 41, 14}, expression, &problem);
}

// ---- Type 26: different denominators ----

TIntegers ErinimelisedRules()
{
    return {6, 3, 22, 21, 7, 45, 41, 4, 20, 16, 40};
}

// Denominators are not compared, and brackets may be nested, since IsNumberSum walks the whole
// tree.
void ValidateErinimelised(const TProblem& problem)
{
    Require(IsNumberSum(*problem.Avaldis), 0);
}

int32_t ErinimelisedCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{16, 9}, {21, 7}, {3, 8}, {6, 1}, {7, 2}, {22, 3}, {4, 4}, {45, 5}, {41, 6}},
                             expression, &problem);
}

// Rule 16 goes first, as in ErinimelisedCode. Rules 20 and 40 are allowed for this type but are
// not steps of the solver.
int32_t NextErinimelised(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({16, 21, 3, 6, 7, 22, 4, 45, 41}, expression, &problem);
}

// ---- Types 43 and 45: products and quotients ----

TIntegers KorrutaHarilikRules()
{
    return {5, 7, 20, 4, 21, 45, 41, 44};
}

// Differs from the multiplication list in one rule: 43 stands here and 44 there. The finish check
// and the strategy below serve both types.
TIntegers JagaHarilikRules()
{
    return {5, 7, 20, 4, 43, 21, 45, 41};
}

void ValidateKorrutaHarilik(const TProblem& problem)
{
    Require(IsChainOf(*problem.Avaldis, "*", &IsPlainNumber), 0);
}

void ValidateJagaHarilik(const TProblem& problem)
{
    CheckQuotient(*problem.Avaldis);
}

// Mixed numbers become improper fractions while several operands are left;
// an improper result becomes a mixed number once one is left.
int32_t ProductOfFractionsCode(const TProblem& problem, TAvaldis& expression)
{
    const int32_t operands = OperandCount(expression);
    if (const int32_t code = FirstApplyingCode({{45, 7}, {7, 1}}, expression, &problem); code != -1)
        return code;
    // Without this condition a finished mixed number such as 2 1/3 would be reported as still to
    // be made improper, while 7/3 would be reported by rule 4, and no answer could pass.
    if (operands > 1) {
        if (const int32_t code = FirstApplyingCode({{ToImproperRule, 2}}, expression, &problem); code != -1)
            return code;
    }
    if (const int32_t code = FirstApplyingCode({{5, 3}}, expression, &problem); code != -1)
        return code;
    if (operands == 1) {
        if (const int32_t code = FirstApplyingCode({{ToMixedRule, 4}}, expression, &problem); code != -1)
            return code;
    }
    return FirstApplyingCode({{43, 5}, {21, 6}}, expression, &problem);
}

// Asks for the same rules under the same operand conditions as ProductOfFractionsCode, but rule 21
// moves up from last place to second. For 1 1/2 * 2/3 the count is 2, so rule 20 may be tried and
// rule 4 may not. Once a single number is left, it is the other way round.
int32_t NextProductOfFractions(const TProblem& problem, TAvaldis& expression)
{
    const int32_t operands = OperandCount(expression);
    int32_t code = FirstApplyingRule({45, 21, 7}, expression, &problem);
    if (code == -1 && operands > 1)
        code = FirstApplyingRule({ToImproperRule}, expression, &problem);
    if (code == -1)
        code = FirstApplyingRule({5}, expression, &problem);
    if (code == -1 && operands == 1)
        code = FirstApplyingRule({ToMixedRule}, expression, &problem);
    return code != -1 ? code : FirstApplyingRule({43}, expression, &problem);
}

}  // namespace

bool IsNumberSum(const TAvaldis& expression)
{
    if (IsSignedNumber(&expression))
        return true;
    if (expression.Is<TSulgavaldis>())
        return expression.GetInner() != nullptr && IsNumberSum(*expression.GetInner());
    // A signed bracket such as -(1/2 + 3) is held as a product node, with the sign mark as child 0
    // and the bracket as child 1. The recursive call then opens the bracket.
    if (expression.Is<TKorJag>()) {
        if (expression.ChildCount() < 2 || !IsMark(expression.GetChild(0)))
            return false;
        const TAvaldis* bracket = expression.GetChild(1);
        return bracket != nullptr && bracket->Is<TSulgavaldis>() && IsNumberSum(*bracket);
    }
    if (expression.Is<TSumVah>()) {
        for (const TAvaldis* term : expression.GetChildren()) {
            if (term == nullptr || !IsNumberSum(*term))
                return false;
        }
        return true;
    }
    return false;
}

// For 2/3 * 5 the children are 2/3, the mark and 5, which gives 2. A bracket counts as one operand
// whatever it holds, so 2 : (3 : 4) gives 2 as well.
int32_t OperandCount(const TAvaldis& expression)
{
    if (!expression.Is<TKorJag>())
        return 1;
    int32_t count = 0;
    for (const TAvaldis* child : expression.GetChildren()) {
        if (!IsMark(child))
            ++count;
    }
    return count;
}

void CheckQuotient(const TAvaldis& expression)
{
    Require(IsChainOf(expression, ":", &IsQuotientOperand), 0);
}

// The designators must keep the order in which the descriptor's fields are declared. With no
// Create function in the row, the factory builds a plain TProblem.
const TProblemDescriptor ProblemYhenimelisedMurrudDescriptor = {
    .Type = 17,
    .ClassName = "TProblemYhenimelisedMurrud",
    .AllowedRules = &YhenimelisedMurrudRules,
    .ValidateTask = &ValidateYhenimelisedMurrud,
    .FinalCode = &YhenimelisedMurrudCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextYhenimelisedMurrud,
};

const TProblemDescriptor ProblemYhenimelisedSegaDescriptor = {
    .Type = 25,
    .ClassName = "TProblemYhenimelisedSega",
    .AllowedRules = &YhenimelisedSegaRules,
    .ValidateTask = &ValidateYhenimelisedSega,
    .FinalCode = &YhenimelisedSegaCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextYhenimelisedSega,
};

const TProblemDescriptor ProblemErinimelisedDescriptor = {
    .Type = 26,
    .ClassName = "TProblemErinimelised",
    .AllowedRules = &ErinimelisedRules,
    .ValidateTask = &ValidateErinimelised,
    .FinalCode = &ErinimelisedCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextErinimelised,
};

const TProblemDescriptor ProblemKorrutaHarilikDescriptor = {
    .Type = 43,
    .ClassName = "TProblemKorrutaHarilik",
    .AllowedRules = &KorrutaHarilikRules,
    .ValidateTask = &ValidateKorrutaHarilik,
    .FinalCode = &ProductOfFractionsCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextProductOfFractions,
};

// Shares its finish check and strategy with type 43, so a change to either function alters both
// types.
const TProblemDescriptor ProblemJagaHarilikDescriptor = {
    .Type = 45,
    .ClassName = "TProblemJagaHarilik",
    .AllowedRules = &JagaHarilikRules,
    .ValidateTask = &ValidateJagaHarilik,
    .FinalCode = &ProductOfFractionsCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextProductOfFractions,
};

}  // namespace kolvik
