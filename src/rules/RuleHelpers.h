#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "model/VarPows.h"

namespace kolvik {

// Small helpers that the rules share when they check a marking or a typed
// result.

// Constraint codes of the boxes of a monomial result template.
inline constexpr int32_t BoxWholeMonomial = 18;  // the whole signed monomial
inline constexpr int32_t BoxSign = 3;            // its sign
inline constexpr int32_t BoxCoefficient = 6;     // its coefficient
inline constexpr int32_t BoxVariable = 2;        // a variable
inline constexpr int32_t BoxExponent = 13;       // a variable's exponent
// The constraint code of a box for an expression without blanks or
// relations (the power rules' and the identity rules' result boxes).
inline constexpr int32_t BoxExpression = 17;

class TProblemContext;
class TRule;
class TRuleObject;

// The right result of the rule for the marked expression: a copy with the
// rule's template applied (each box holding its right content). Raises
// EInternalError when the template has no box.
std::unique_ptr<TAvaldis> AppliedCopy(TRule& rule, const TAvaldis& expression, int32_t inputMode,
                                      const TRuleObject* object);

// Refuses the marking with the rule's error code and the span of the part.
[[noreturn]] void RefuseMarkAt(int32_t code, const TAvaldis& part);
// Refuses a typed result with the rule's error code and the box in error
// (-1 none).
[[noreturn]] void RefuseTyped(int32_t code, int32_t box);

// The text typed into box k; a box the learner was not given is empty.
const std::string& TypedBox(const TStrings& typed, std::size_t k);
// The typed box contents without the empty templates of the input buttons
// ("^{}", "{}", "{/}"), which the parser drops too: a box that holds only
// such a template is empty (input help fills a vanished term's box so).
TStrings WithoutEmptyTemplates(const TStrings& typed);
// The typed text as a tree, or nothing when it does not parse.
std::unique_ptr<TAvaldis> ParseTyped(const std::string& text);

// Reads the typed pairs (variable box k, exponent box k + 1) for k = first,
// first + 2, ... below last into pows; a pair left empty is skipped and an
// empty exponent box means 1. A box that is not a variable or an integer
// exponent refuses the result with errVariable / errExponent and that box.
void ReadTypedVariablePowers(const TStrings& typed, std::size_t first, std::size_t last, int32_t errVariable,
                             int32_t errExponent, TVarPows& pows);

// An integer, decimal, fraction or mixed number without sign or brackets.
bool IsUnsignedNumber(const TAvaldis* node);
// Two factors written side by side read as their product (2x, 2(a+b),
// x^{2}y, 2xy for 2x and y) when the second begins with a letter or a
// bracket and the first is one factor (no sum or mixed number) or factors
// written side by side: a digit after the first would run into its number
// (2 3, 2{1/3}), and a factor after a mark would be joined by that mark
// (a:b c is a:(b*c)). A sign or a "*" that the first begins with stands
// before its factors (-(2x+2)(x-1)), and a bracket a rule does not write
// reads as what it holds. Where they do not, a rule that joins them writes
// a mark between them.
bool ReadsSideBySide(const TAvaldis& first, const TAvaldis& second);
// Whether a rule that writes first and second as neighbouring factors of one
// product writes the operator op between them: a ":" always, a "*" unless the
// two read side by side as the product (ReadsSideBySide: 2x, 2(x+1),
// (x+1)(x-1) are written so, 2*3 and x*2 keep the mark).
bool WritesOperatorBetween(const std::string& op, const TAvaldis& first, const TAvaldis& second);
// Whether a rule writes op between the factors first and second, which
// stand in product after its children before index `before`: where
// WritesOperatorBetween asks it, and where they follow a ":" (a:b c is
// a:(b*c)), so that a "*" keeps the second factor multiplied. A rule's
// result written as an empty sign and one factor reads as that factor; one
// that begins with its own "*" or ":" follows that operation.
bool WritesOperatorIn(const TAvaldis& product, int before, const std::string& op, const TAvaldis& first,
                      const TAvaldis& second);
// Inserts op into product at index at, between the factors now at at - 1
// and at, where WritesOperatorBetween asks it or where the factors follow a
// ":" (a "*" there keeps the second factor multiplied); true when it was
// inserted. A mark at either side, or no child there, leaves the product as
// it is (WritesOperatorIn).
bool JoinFactorsAt(TAvaldis& product, int at, const std::string& op);
// Takes away the "*" at index at of product where JoinFactorsAt would not
// write it between the factors on either side (a "*" a rule keeps between
// factors that now read side by side); true when it was taken away.
bool DropNeedlessTimesAt(TAvaldis& product, int at);
// Refuses the marking with code unless every part is a child of the product
// that is the common ancestor of the first and the last part (no span when
// there is no such product, else the span of the first part outside it).
void RequireOneProduct(const TAvaldisRefs& parts, int32_t code);
bool Contains(const TAvaldisRefs& list, const TAvaldis* node);
// The node after this one in its parent; nullptr when there is none.
const TAvaldis* NextSibling(const TAvaldis& node);
// Puts replacement where node stands: at node's index in its parent (node is
// freed), or as the whole expression when node is the root. A "*" that the
// node needed beside it in a product is taken away where the replacement
// reads side by side with the factor there (DropNeedlessTimesAt: 1{1/2}*x
// gives {3/2}x); one the node did not need stays as it was written.
void ReplaceNode(std::unique_ptr<TAvaldis>& root, TAvaldis* node, std::unique_ptr<TAvaldis> replacement);

// The node's text as printed; none where it cannot be printed (a tree too
// deep), which is then written as no other. A work bound run out passes on.
std::optional<std::string> PrintedText(const TAvaldis& node);

// The rule's mark check passes on a copy of the expression with every mark
// taken off: where a rule applies does not depend on what is marked now.
bool MarksPassUnmarked(TRule& rule, const TAvaldis& expression);
// The rule of the code (made for the problem) finds a place in the
// expression; the search's own exceptions pass on.
bool RuleFindsPlace(int32_t code, TAvaldis& expression, const TProblemContext* problem);

}  // namespace kolvik
