#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "model/AmbientScope.h"
#include "model/Avaldis.h"

namespace kolvik {

class TProblemContext;
class TRule;

// Equality of expressions, decided the way a learner would: the difference
// (or sum) of the two expressions is simplified by the transformation rules
// themselves, in a fixed order, until no rule applies; the expressions are
// equal when this reaches zero. So equality here is equality after the
// system's own simplification, not numerical identity.
//
// Every operation takes the task's problem object (or nullptr) and hands it
// to the rules it creates. Arguments are not changed; new trees belong to the
// caller. None of them raises: a rule failure, an arithmetic fault, a text
// that no longer parses or a simplification that runs past its work bounds
// all answer "not equal" / "not zero". Only the zero tests asked past the
// thread's work bound (TWorkBound) raise its EWorkBoundExceeded, for the
// bound's owner to refuse the work. (The operations that return a tree
// raise EInternalError only for a tree built by code too deep to copy.)

// The rule codes of the normal form, in the order they are tried.
inline constexpr int32_t NormalFormRuleOrder[] = {1,  2,  8,  16, 24, 26, 28, 29, 31, 32, 35, 13,
                                                  40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};

// a - (b) simplifies to zero; an expression is equal to itself (the same
// text) unless an operation in it is undefined. In the zero test a sum with
// a letter that stands in brackets raised to a negative power, in brackets
// after ":" or as a fraction's denominator counts as one factor: no rule
// opens it, so it is written as a letter of its own (the same letter for
// equal sums) and meets its like as any variable does.
bool ExpressionsEqual(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem);
// a + (b) simplifies to zero.
bool ExpressionsOpposite(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem);
// (a)(b) - (c) simplifies to zero.
bool ProductEquals(const TAvaldis& a, const TAvaldis& b, const TAvaldis& c, const TProblemContext* problem);
// (a)(b) + (c) simplifies to zero.
bool ProductOpposite(const TAvaldis& a, const TAvaldis& b, const TAvaldis& c, const TProblemContext* problem);
// Equal, or two signed fractions equal sign by sign, denominator by
// denominator and numerator by numerator.
bool ExpressionsEqualByParts(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem);

// Takes every mark off the tree.
void ClearMarks(TAvaldis& root);

// A fraction, possibly behind "+"/"-" signs and brackets.
bool IsSignedFraction(const TAvaldis& node);
// The reduced sign in front of a signed fraction: "" or "-".
std::string FractionSignText(const TAvaldis& node);
// The numerator / denominator of a signed fraction: nodes of the argument,
// not copies. Any other node is returned itself.
const TAvaldis& FractionNumeratorOf(const TAvaldis& node);
TAvaldis& FractionNumeratorOf(TAvaldis& node);
const TAvaldis& FractionDenominatorOf(const TAvaldis& node);
TAvaldis& FractionDenominatorOf(TAvaldis& node);

// Applies the rule once, in input mode 0 without a parameter object, at the
// place its search finds. False when it applies nowhere or fails; the tree is
// then unchanged. On success the tree is replaced by the rule's result
// template (not re-parsed). Collecting like terms (rule 1) collects every
// group of like terms of the sum its search finds, not only the first.
// Rule 35 (a power written as a product) is refused
// on a power of a variable and on any power whose exponent is not a positive
// integer, where writing it as a product leads away from the normal form.
bool ApplyRuleOnce(std::unique_ptr<TAvaldis>& tree, int32_t code, const TProblemContext* problem);
// The normal form of the expression is zero.
bool SimplifiesToZero(const TAvaldis& expression, const TProblemContext* problem);
// The normal form: a new tree. An expression no rule applies to gives an
// equal copy; a simplification stopped by its work bounds or by a text that
// no longer parses gives the last tree reached.
std::unique_ptr<TAvaldis> SimplifyFully(const TAvaldis& expression, const TProblemContext* problem);
// The normal form of a + (b), of a - (b).
std::unique_ptr<TAvaldis> SimplifiedSum(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem);
std::unique_ptr<TAvaldis> SimplifiedDifference(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem);
// The node is numeric and its value is 0 (a node with a variable is not
// evaluated; an evaluation that fails answers false).
bool IsNumericZero(const TAvaldis& node);
// Rule 20 applies and, after it has been applied wherever it can, rule 33 can
// be applied with a default parameter (for a system: FindBothSidesSelections
// finds an equation).
bool SolvableByBothSidesRule(const TAvaldis& expression, const TProblemContext* problem);

// While it lives on this thread, the zero tests of ExpressionsEqual,
// ExpressionsOpposite, ProductEquals, ProductOpposite and SimplifiesToZero
// for its problem are made once per (combined) text: the steps of one solution ask the same
// questions again about the parts a step left alone. The answer depends on
// the text and the problem alone, which must not change while the memo
// lives; it is keyed by the text, so it holds nothing about any tree and
// needs no tree stamp. Memos nest by the rule of TAmbientScope, the problem being the
// subject: one opened for the problem of the active one defers to it; one for
// another problem hides it until it ends.
class TEqualityMemo : public TAmbientScope<TEqualityMemo> {
public:
    explicit TEqualityMemo(const TProblemContext* problem);

    // The active memo when it is for the problem, else nullptr.
    static TEqualityMemo* For(const TProblemContext* problem);
    // The remembered answer for the text, nullptr when not asked yet.
    const bool* Find(const std::string& text) const;
    void Remember(std::string text, bool zero);
    // How many times Find answered (tests see that the memo is used).
    std::size_t Hits() const { return hits_; }

private:
    const TProblemContext* problem_;
    std::unordered_map<std::string, bool> known_;
    mutable std::size_t hits_ = 0;
};

// ---- The engine behind the operations above ----

// Makes the rule of a code; CreateRuleByCode unless a test puts other rules in.
using TRuleSource = std::function<std::unique_ptr<TRule>(int32_t code, const TProblemContext* problem)>;

// How much work one simplification may do before it gives up ("not zero").
// The bounds grow with the input, so that an equal pair a learner could type
// (a few hundred terms) never meets them, while a rule that keeps rewriting
// stops in time proportional to the input.
struct TNormalFormLimits {
    // Successful rule applications in all, for an input of up to
    // ScaleLength characters; each further ScaleLength characters add as
    // many again.
    int32_t MaxApplications = 400;
    // Work in all, counted in characters: every search for a rule's place
    // costs the length of the tree's text, every application (copy, print,
    // parse) three times the length of its result. Scaled like
    // MaxApplications.
    std::size_t MaxWork = 16000000;
    std::size_t ScaleLength = 512;
    // The longest text a step may reach: this many characters, or
    // TextGrowthFactor times the starting text's length when that is more.
    std::size_t MaxTextLength = 2048;
    std::size_t TextGrowthFactor = 4;
};
// The rule-driven normal form with a given rule source and work bounds.
// Ends on every input: it never recurses, stops at the work bounds, and an
// application whose result was already met on the way (a rule that changes
// nothing, or rules that undo each other) counts as not applying.
class TNormalForm {
public:
    explicit TNormalForm(const TProblemContext* problem, TRuleSource source = {});

    TNormalFormLimits Limits;

    bool ApplyRuleOnce(std::unique_ptr<TAvaldis>& tree, int32_t code) const;
    bool SimplifiesToZero(const TAvaldis& expression) const;
    // The same for the expression of a text; a text that does not parse is not zero.
    bool SimplifiesTextToZero(std::string text) const;
    std::unique_ptr<TAvaldis> SimplifyFully(const TAvaldis& expression) const;
    bool SolvableByBothSidesRule(const TAvaldis& expression) const;

private:
    class TRun;

    // How deep sums inside sums are compared when they are written as letters.
    static constexpr int MaxSumNesting = 3;

    bool ZeroTest(std::string text, int depth) const;
    std::unique_ptr<TRule> MakeRule(int32_t code) const;
    // The rule's result on a copy of tree, or nullptr when it does not apply.
    // Collecting like terms (rule 1) collects every group of like terms of
    // the sum it finds in one go: the same steps one by one, without
    // printing and reading the whole expression between them.
    // arithmeticChecked: the tree passed the arithmetic check of
    // FindRuleSelections already.
    std::unique_ptr<TAvaldis> ApplyToCopy(TAvaldis& tree, int32_t code, bool arithmeticChecked = false) const;
    // The same on the tree itself, which passed the arithmetic check: true
    // when the rule applied. touched: the tree may have been changed (marked
    // or partly rewritten) even where the result is false.
    bool ApplyInPlace(std::unique_ptr<TAvaldis>& tree, int32_t code, bool& touched) const;

    const TProblemContext* problem_;
    TRuleSource source_;
};

}  // namespace kolvik
