#include "rules/Equality.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/TreeMemo.h"
#include "model/WorkBound.h"
#include "rules/BothSides.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"
#include "rules/algebra/RuleKoonda.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

constexpr int32_t RulePowerAsProduct = 35;
constexpr int32_t RuleImproperFraction = 20;
constexpr int32_t RuleBothSides = 33;

// The text is the number 0 behind signs and brackets only: "0", "-0", "+0",
// but also "-(0)" or "(-(+0))", where a normal form may end.
bool IsZeroText(std::string_view text)
{
    bool zero = false;
    for (const char c : text) {
        if (c == '0' && !zero)
            zero = true;
        else if (c != '+' && c != '-' && c != '(' && c != ')' && c != '[' && c != ']')
            return false;
    }
    return zero;
}

// The plain text, or nothing when the tree cannot be printed.
bool TryGetText(const TAvaldis& node, std::string& text)
{
    try {
        text = node.GetText();
        return true;
    } catch (...) {
        return false;
    }
}

// A new tree of the text, or nullptr when it does not parse (or holds a
// number too large). The engine reads only texts it made: a sum, difference
// or product of expressions the program holds, each read within the
// parser's bound (together they may be longer: both sides of a step's
// typed part and the part it stands for), and the steps of a run, which the
// run's own bounds keep short enough (TNormalFormLimits). The parser's bound
// on a text from the learner or a file is not theirs.
std::unique_ptr<TAvaldis> TryParse(std::string_view text)
{
    try {
        return ParseAvaldis(text, text.size());
    } catch (...) {
        return nullptr;
    }
}

bool IsSignMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "+" || node->GetSign() == "-");
}

// The operand of a product [sign, x], else nullptr.
TAvaldis* SignedOperand(const TAvaldis& node)
{
    if (!node.Is<TKorJag>() || node.ChildCount() != 2 || !IsSignMark(node.GetChild(0)))
        return nullptr;
    return node.GetChild(1);
}

// The content of a bracket, else nullptr.
TAvaldis* BracketContent(const TAvaldis& node)
{
    if (!node.Is<TSulgavaldis>() || node.ChildCount() != 1)
        return nullptr;
    return node.GetChild(0);
}

// The one power the marked parts of rule 35 stand for: a power alone, a
// product of a sign and a power, or a sign followed by a power; else nullptr.
const TAvaldis* MarkedPower(const TAvaldisRefs& parts)
{
    if (parts.size() == 1 && parts[0] != nullptr) {
        const TAvaldis& part = *parts[0];
        if (part.Is<TAste>())
            return &part;
        if (part.Is<TKorJag>() && part.ChildCount() == 2 && part.GetChild(0) != nullptr
            && part.GetChild(0)->Is<TMark>() && part.GetChild(1) != nullptr && part.GetChild(1)->Is<TAste>())
            return part.GetChild(1);
        return nullptr;
    }
    if (parts.size() == 2 && parts[0] != nullptr && parts[0]->Is<TMark>() && parts[1] != nullptr
        && parts[1]->Is<TAste>())
        return parts[1];
    return nullptr;
}

// Whether the normal form may write the marked power as a product. Never for
// a power of a variable (it is already in normal form), and never unless the
// exponent is a positive integer: peeling a factor off a power with a
// negative exponent gives a power with a smaller one, and so on without end.
bool MayWriteAsProduct(const TAvaldisRefs& parts)
{
    const TAvaldis* power = MarkedPower(parts);
    if (power == nullptr || power->ChildCount() != 2)
        return false;
    const TAvaldis* base = power->GetChild(0);
    const TAvaldis* exponent = power->GetChild(1);
    if (base == nullptr || exponent == nullptr || base->Is<TMuutuja>() || !exponent->IsNumeric())
        return false;
    const TSmartArv value = exponent->Evaluate();
    return value.IsInteger() && value.CompareInt64(0) > 0;
}

std::unique_ptr<TAvaldis> Bracketed(const TAvaldis& node)
{
    auto bracket = std::make_unique<TSulgavaldis>();
    bracket->SetBracket("(");
    bracket->AddChild(node.Clone());
    return bracket;
}

// first sign (b): a sum of first and the product [sign, (b)].
std::unique_ptr<TAvaldis> Combined(std::unique_ptr<TAvaldis> first, const char* sign, const TAvaldis& b)
{
    auto second = std::make_unique<TKorJag>();
    second->AddChild(TMark::CreateFromSign(sign));
    second->AddChild(Bracketed(b));
    auto sum = std::make_unique<TSumVah>();
    sum->AddChild(std::move(first));
    sum->AddChild(std::move(second));
    return sum;
}


// The text of the combined expression first sign (second), or of
// (first)(second) sign (third): what the tree Combined / CombinedProduct
// builds prints, made without copying the expressions.
std::string CombinedText(const std::string& first, const char* sign, const TAvaldis& second)
{
    return first + sign + "(" + second.GetText() + ")";
}

std::string CombinedProductText(const TAvaldis& a, const TAvaldis& b, const char* sign, const TAvaldis& c)
{
    return CombinedText("(" + a.GetText() + ")(" + b.GetText() + ")", sign, c);
}

// The zero test of a text with the default rules, remembered by the active
// memo of the problem.
// Past the active work bound no question is answered: the simplification's
// rules take the bound's exception for a step that does not apply, and an
// answer of "not zero" would let a caller that compares many pairs go on
// asking, each question raising and swallowing the exception anew. The
// bound's owner refuses the work instead.
void RaiseIfBoundSpent()
{
    if (const TWorkBound* bound = TWorkBound::Active(); bound != nullptr && bound->Exceeded())
        throw EWorkBoundExceeded();
}

bool TextIsZero(std::string text, const TProblemContext* problem)
{
    RaiseIfBoundSpent();
    TEqualityMemo* memo = TEqualityMemo::For(problem);
    if (memo != nullptr) {
        if (const bool* known = memo->Find(text))
            return *known;
    }
    const bool zero = TNormalForm(problem).SimplifiesTextToZero(text);
    RaiseIfBoundSpent();
    if (memo != nullptr)
        memo->Remember(std::move(text), zero);
    return zero;
}

template <class Build>
bool CombinedIsZero(Build buildText, const TProblemContext* problem)
{
    std::string text;
    try {
        text = buildText();
    } catch (const EWorkBoundExceeded&) {
        throw;
    } catch (...) {
        return false;  // a tree too deep to print
    }
    return TextIsZero(std::move(text), problem);
}

template <class Node>
Node& NumeratorOrDenominator(Node& node, int child)
{
    Node* current = &node;
    while (true) {
        if (current->template Is<TMurd>()) {
            TAvaldis* part = current->ChildCount() == 2 ? current->GetChild(child) : nullptr;
            return part != nullptr ? *part : *current;
        }
        TAvaldis* inner = BracketContent(*current);
        if (inner == nullptr)
            inner = SignedOperand(*current);
        if (inner == nullptr)
            return *current;
        current = inner;
    }
}

// ---- Sums no rule takes apart ----
//
// A sum with a letter in it stands in three places where no rule of the
// order opens it: in brackets raised to a negative power, in brackets after
// ":", and as a fraction's denominator. The rules that collect and multiply
// pass over the terms that hold such a sum, so two equal expressions would
// not meet. The zero test therefore writes each such sum as one letter that
// the expression does not use, the same letter for equal sums; the letters
// then meet as any variable does. (Writing a sum as a letter keeps every
// identity: what holds for a letter holds for any value of the sum.)
class TSumLetters {
public:
    // Whether the two sums (their texts) are equal.
    using TSumsEqual = std::function<bool(const std::string&, const std::string&)>;

    explicit TSumLetters(TSumsEqual sumsEqual) : sumsEqual_(std::move(sumsEqual)) {}

    // Writes the sums of the tree as letters, the innermost first; true when
    // it wrote any. A sum stays when no letter is left.
    bool Replace(TAvaldis& root)
    {
        NoteLetters(root);
        std::vector<TAvaldis*> nodes;  // in pre-order: a node before its descendants
        std::vector<TAvaldis*> pending{&root};
        while (!pending.empty()) {
            TAvaldis* node = pending.back();
            pending.pop_back();
            nodes.push_back(node);
            if (const TAvaldisContainer* container = node->AsContainer()) {
                for (auto child = container->Children().rbegin(); child != container->Children().rend(); ++child) {
                    if (*child != nullptr)
                        pending.push_back(child->get());
                }
            }
        }
        bool replaced = false;
        // Backwards, every node comes after its descendants, so a node that
        // goes has been visited and is not visited again.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            replaced = ReplaceChildren(**node) || replaced;
        return replaced;
    }

private:
    static bool IsLetterSum(const TAvaldis* node)
    {
        return node != nullptr && node->Is<TSumVah>() && !node->IsNumeric();
    }

    static bool IsBracketedLetterSum(const TAvaldis* node)
    {
        return node != nullptr && node->Is<TSulgavaldis>() && !node->GetBracket().empty() && node->ChildCount() == 1
               && IsLetterSum(node->GetChild(0));
    }

    static bool IsNegativeNumber(const TAvaldis* node)
    {
        try {
            return node != nullptr && node->IsNumeric() && node->Evaluate().CompareInt64(0) < 0;
        } catch (...) {
            return false;
        }
    }

    // The sum of the node's child at the index, when it is one to write as a
    // letter; else nullptr.
    static const TAvaldis* SumAt(const TAvaldis& node, int index)
    {
        const TAvaldis* child = node.GetChild(index);
        if (node.Is<TAste>() && index == 0 && node.ChildCount() == 2 && IsNegativeNumber(node.GetChild(1)))
            return IsBracketedLetterSum(child) ? child->GetChild(0) : nullptr;
        if (node.Is<TKorJag>() && index > 0) {
            const TAvaldis* before = node.GetChild(index - 1);
            if (before != nullptr && before->Is<TMark>() && before->GetSign() == ":")
                return IsBracketedLetterSum(child) ? child->GetChild(0) : nullptr;
        }
        if (node.Is<TMurd>() && index == 1 && node.ChildCount() == 2) {
            if (IsLetterSum(child))
                return child;
            if (IsBracketedLetterSum(child))
                return child->GetChild(0);
        }
        return nullptr;
    }

    bool ReplaceChildren(TAvaldis& node)
    {
        const TAvaldisContainer* container = node.AsContainer();
        if (container == nullptr)
            return false;
        bool replaced = false;
        for (int i = 0; i < container->ChildCount(); ++i) {
            const TAvaldis* sum = SumAt(node, i);
            if (sum == nullptr)
                continue;
            const std::optional<std::string> letter = LetterFor(sum->GetText());
            if (!letter)
                return replaced;
            node.SetChild(i, TMuutuja::CreateFromName(*letter));
            replaced = true;
        }
        return replaced;
    }

    std::optional<std::string> LetterFor(const std::string& sum)
    {
        for (const auto& [text, letter] : letters_) {
            if (text == sum)
                return letter;
        }
        for (const auto& [text, letter] : letters_) {
            if (sumsEqual_(sum, text))
                return letter;
        }
        for (char c = 'z'; c >= 'a'; --c) {
            const std::string letter(1, c);
            if (used_.insert(letter).second) {
                letters_.emplace_back(sum, letter);
                return letter;
            }
        }
        return std::nullopt;
    }

    void NoteLetters(const TAvaldis& root)
    {
        std::vector<const TAvaldis*> pending{&root};
        while (!pending.empty()) {
            const TAvaldis* node = pending.back();
            pending.pop_back();
            if (node->Is<TMuutuja>())
                used_.insert(node->GetVariableName());
            if (const TAvaldisContainer* container = node->AsContainer()) {
                for (const auto& child : container->Children()) {
                    if (child != nullptr)
                        pending.push_back(child.get());
                }
            }
        }
    }

    TSumsEqual sumsEqual_;
    std::vector<std::pair<std::string, std::string>> letters_;  // sum text, its letter
    std::set<std::string> used_;
};

// The text reads as an expression with no undefined operation in it.
bool IsDefinedExpression(const std::string& text, const TProblemContext* problem)
{
    const std::unique_ptr<TAvaldis> tree = TryParse(text);
    if (!tree)
        return false;
    try {
        CheckRuleArithmetic(problem, *tree);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void ClearMarks(TAvaldis& root)
{
    std::vector<TAvaldis*> pending{&root};
    while (!pending.empty()) {
        TAvaldis* node = pending.back();
        pending.pop_back();
        node->SetSelected(false);
        if (const TAvaldisContainer* container = node->AsContainer()) {
            for (const auto& child : container->Children()) {
                if (child != nullptr)
                    pending.push_back(child.get());
            }
        }
    }
}

// Deletes the sum's term at the index when it prints as nothing (a
// collected group that summed to 0 vanishes), as reading the printed text
// anew would.
void DropVanishedTerm(TAvaldis& sum, int at)
{
    if (at < 0 || at >= sum.ChildCount() || sum.ChildCount() < 2)
        return;
    std::string text = sum.GetChild(at)->GetText();
    TAvaldisParser::RemoveEmptyTemplates(text);
    if (text.empty())
        sum.DeleteChild(at);
}

// Collects the groups of like terms of one sum (TRuleKoonda::
// FindLikeTermGroups, at least one), each as rule 1 collects a marked group.
void CollectEveryGroup(const std::vector<TAvaldisRefs>& groups)
{
    TAvaldis* sum = groups.front().front()->Parent();
    int at = -1;  // where the last group's collected term stands
    for (const TAvaldisRefs& group : groups) {
        DropVanishedTerm(*sum, at);
        const bool inSum =
            std::all_of(group.begin(), group.end(), [&](const TAvaldis* term) { return term->Parent() == sum; });
        if (!inSum)
            continue;
        // The collected term takes the place of the group's first term.
        at = sum->IndexOfChild(group.front());
        TRuleKoonda::CollectTerms(group, InputModeVaba);
    }
}

// ---- The engine ----

// One simplification: its work bounds and the texts met on the way.
class TNormalForm::TRun {
public:
    enum class TStep { Applied, NotApplied, Stop };
    enum class TEnd { Zero, NoRuleApplies, Stopped };

    TRun(const TNormalForm& form, const std::string& startText)
        : form_(form),
          maxLength_(std::max(form.Limits.MaxTextLength, form.Limits.TextGrowthFactor * startText.size())),
          text_(startText)
    {
        const std::size_t scale = 1 + startText.size() / std::max<std::size_t>(form.Limits.ScaleLength, 1);
        maxApplications_ = static_cast<int64_t>(form.Limits.MaxApplications) * static_cast<int64_t>(scale);
        maxWork_ = form.Limits.MaxWork * scale;
        seen_.insert(startText);
    }

    // Applies the rule once to tree; on success tree is the result printed
    // and parsed anew. Stop: a work bound was reached or the result does not
    // parse; tree is then unchanged.
    TStep Apply(std::unique_ptr<TAvaldis>& tree, int32_t code)
    {
        if (applications_ >= maxApplications_ || work_ >= maxWork_)
            return TStep::Stop;
        work_ += text_.size() + 1;  // the search
        if (!ArithmeticDefined(*tree))
            return TStep::NotApplied;
        // The rule works on the tree itself (it is read anew from its text
        // after every step anyway); a step that does not count puts the
        // tree back as it was.
        bool touched = false;
        if (!form_.ApplyInPlace(tree, code, touched)) {
            if (touched)
                Restore(tree);
            return TStep::NotApplied;
        }
        ++applications_;
        std::string text;
        if (!TryGetText(*tree, text) || text.size() > maxLength_) {
            Restore(tree);
            return TStep::Stop;
        }
        work_ += 3 * text.size();
        if (!seen_.insert(text).second) {
            Restore(tree);
            return TStep::NotApplied;  // no progress: the rule changed nothing, or undid an earlier step
        }
        std::unique_ptr<TAvaldis> parsed = TryParse(text);
        if (!parsed) {
            Restore(tree);
            return TStep::Stop;
        }
        tree = std::move(parsed);
        memo_.reset();
        text_ = std::move(text);
        changed_ = true;
        return TStep::Applied;
    }

    // The normal-form loop on tree (a parsed tree): the first rule of the
    // order that applies is applied as long as it applies, then the order
    // starts again; it ends when no rule applies, when the text reads zero
    // (if stopAtZero) or at a work bound.
    TEnd Run(std::unique_ptr<TAvaldis>& tree, bool stopAtZero)
    {
        while (true) {
            if (stopAtZero) {
                std::string text;
                if (!TryGetText(*tree, text))
                    return TEnd::Stopped;
                if (IsZeroText(text))
                    return TEnd::Zero;
            }
            bool applied = false;
            for (const int32_t code : NormalFormRuleOrder) {
                TStep step = Apply(tree, code);
                if (step == TStep::Stop)
                    return TEnd::Stopped;
                if (step == TStep::NotApplied)
                    continue;
                applied = true;
                do {
                    step = Apply(tree, code);
                } while (step == TStep::Applied);
                if (step == TStep::Stop)
                    return TEnd::Stopped;
                break;
            }
            if (!applied)
                return TEnd::NoRuleApplies;
        }
    }

    // Some application replaced the tree.
    bool Changed() const { return changed_; }

    // The tree was changed outside the rules: it is read anew from its text
    // and the run goes on from there. False when it no longer reads.
    bool Continue(std::unique_ptr<TAvaldis>& tree)
    {
        std::string text;
        if (!TryGetText(*tree, text))
            return false;
        std::unique_ptr<TAvaldis> parsed = TryParse(text);
        if (!parsed)
            return false;
        tree = std::move(parsed);
        memo_.reset();
        seen_.insert(text);
        text_ = std::move(text);
        return true;
    }

private:
    // The tree read anew from the text it had before the step.
    // The check of the tree before holds for it: it has the same text.
    void Restore(std::unique_ptr<TAvaldis>& tree)
    {
        if (std::unique_ptr<TAvaldis> again = TryParse(text_)) {
            tree = std::move(again);
            if (memo_)
                memo_->CarryChecksTo(*tree);
        }
    }

    // The arithmetic check every rule's search begins with, made once per
    // tree (the tree's memo keeps its outcome while the tree keeps its
    // stamp): a tree with an undefined operation lets no rule apply.
    bool ArithmeticDefined(const TAvaldis& tree)
    {
        if (!memo_ || &memo_->Root() != &tree)
            memo_.emplace(tree);
        try {
            CheckRuleArithmetic(form_.problem_, *memo_);
            return true;
        } catch (...) {
            return false;
        }
    }

    const TNormalForm& form_;
    std::size_t maxLength_;
    std::string text_;  // of the current tree
    int64_t maxApplications_ = 0;
    std::size_t maxWork_ = 0;
    int64_t applications_ = 0;
    std::size_t work_ = 0;
    std::optional<TTreeMemo> memo_;  // of the current tree, once checked
    bool changed_ = false;
    std::unordered_set<std::string> seen_;
};

TNormalForm::TNormalForm(const TProblemContext* problem, TRuleSource source) : problem_(problem), source_(std::move(source)) {}

std::unique_ptr<TRule> TNormalForm::MakeRule(int32_t code) const
{
    try {
        return source_ ? source_(code, problem_) : CreateRuleByCode(code, problem_);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<TAvaldis> TNormalForm::ApplyToCopy(TAvaldis& tree, int32_t code, bool arithmeticChecked) const
{
    std::unique_ptr<TRule> rule = MakeRule(code);
    if (!rule)
        return nullptr;
    try {
        if (dynamic_cast<const TRuleKoonda*>(rule.get()) != nullptr) {
            if (!arithmeticChecked)
                CheckRuleArithmetic(problem_, tree);
            std::unique_ptr<TAvaldis> copy = tree.Clone();
            ClearMarks(*copy);
            const std::vector<TAvaldisRefs> groups = TRuleKoonda::FindLikeTermGroups(*copy);
            if (groups.empty())
                return nullptr;
            CollectEveryGroup(groups);
            return copy;
        }
        const TSelections places =
            arithmeticChecked ? FindCheckedRuleSelections(*rule, tree) : FindRuleSelections(*rule, tree);
        if (places.empty())
            return nullptr;
        std::unique_ptr<TAvaldis> copy = tree.Clone();
        ClearMarks(*copy);
        for (const TSelection& place : places)
            SelectChild(*copy, place);
        if (code == RulePowerAsProduct && !MayWriteAsProduct(copy->GetSelected()))
            return nullptr;
        rule->Apply(copy, InputModeVaba, nullptr);
        return copy;
    } catch (...) {
        // A rule failure, an arithmetic fault, a marking the tree refuses:
        // the rule does not apply here.
        return nullptr;
    }
}

bool TNormalForm::ApplyInPlace(std::unique_ptr<TAvaldis>& tree, int32_t code, bool& touched) const
{
    touched = false;
    std::unique_ptr<TRule> rule = MakeRule(code);
    if (!rule)
        return false;
    try {
        if (dynamic_cast<const TRuleKoonda*>(rule.get()) != nullptr) {
            const std::vector<TAvaldisRefs> groups = TRuleKoonda::FindLikeTermGroups(*tree);
            if (groups.empty())
                return false;
            touched = true;
            CollectEveryGroup(groups);
            return true;
        }
        if (code == RulePowerAsProduct) {
            // Refused on some marked powers, which a copy keeps out of the tree.
            std::unique_ptr<TAvaldis> result = ApplyToCopy(*tree, code, true);
            if (!result)
                return false;
            tree = std::move(result);
            touched = true;
            return true;
        }
        const TSelections places = FindCheckedRuleSelections(*rule, *tree);
        if (places.empty())
            return false;
        touched = true;
        for (const TSelection& place : places)
            SelectChild(*tree, place);
        rule->Apply(tree, InputModeVaba, nullptr);
        return tree != nullptr;
    } catch (...) {
        return false;  // the rule does not apply here
    }
}

bool TNormalForm::ApplyRuleOnce(std::unique_ptr<TAvaldis>& tree, int32_t code) const
{
    if (!tree)
        return false;
    std::unique_ptr<TAvaldis> result = ApplyToCopy(*tree, code);
    if (!result)
        return false;
    tree = std::move(result);
    return true;
}

bool TNormalForm::SimplifiesToZero(const TAvaldis& expression) const
{
    std::string text;
    return TryGetText(expression, text) && SimplifiesTextToZero(text);
}

bool TNormalForm::SimplifiesTextToZero(std::string text) const
{
    return ZeroTest(std::move(text), 0);
}

bool TNormalForm::ZeroTest(std::string text, int depth) const
{
    if (IsZeroText(text))
        return true;
    std::unique_ptr<TAvaldis> tree = TryParse(text);
    if (!tree)
        return false;
    // Two sums are compared by the same test (they are shorter than the
    // expression that holds them), a few levels deep at most.
    TSumLetters letters([this, depth](const std::string& a, const std::string& b) {
        return depth < MaxSumNesting && ZeroTest(a + "-(" + b + ")", depth + 1);
    });
    TRun run(*this, text);
    if (letters.Replace(*tree) && !run.Continue(tree))
        return false;
    while (true) {
        const TRun::TEnd end = run.Run(tree, true);
        if (end == TRun::TEnd::Zero)
            return true;
        // A run stopped by a bound may still have reached zero just before.
        if (end == TRun::TEnd::Stopped)
            return TryGetText(*tree, text) && IsZeroText(text);
        // No rule applies: the rules may have made new sums to write as
        // letters (a fraction written as a quotient); else this is the end.
        if (!letters.Replace(*tree) || !run.Continue(tree))
            return false;
    }
}

std::unique_ptr<TAvaldis> TNormalForm::SimplifyFully(const TAvaldis& expression) const
{
    std::string text;
    std::unique_ptr<TAvaldis> tree;
    if (TryGetText(expression, text))
        tree = TryParse(text);
    if (!tree)
        return expression.Clone();
    TRun run(*this, text);
    run.Run(tree, false);
    return run.Changed() ? std::move(tree) : expression.Clone();
}

// ---- The operations ----

TEqualityMemo::TEqualityMemo(const TProblemContext* problem) : problem_(problem)
{
    Open([problem](const TEqualityMemo& active) { return active.problem_ == problem; });
}

TEqualityMemo* TEqualityMemo::For(const TProblemContext* problem)
{
    TEqualityMemo* memo = Active();
    return memo != nullptr && memo->problem_ == problem ? memo : nullptr;
}

const bool* TEqualityMemo::Find(const std::string& text) const
{
    const auto found = known_.find(text);
    hits_ += found != known_.end() ? 1 : 0;
    return found != known_.end() ? &found->second : nullptr;
}

void TEqualityMemo::Remember(std::string text, bool zero)
{
    known_.emplace(std::move(text), zero);
}

bool ExpressionsEqual(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    // The same text is the same expression, whatever bound may end the
    // simplification; unless an operation in it is undefined (x:0 is equal
    // to nothing) or the difference is no expression.
    std::string first;
    std::string second;
    if (TryGetText(a, first) && TryGetText(b, second) && first == second
        && IsDefinedExpression(first + "-(" + second + ")", problem))
        return true;
    return CombinedIsZero([&] { return CombinedText(a.GetText(), "-", b); }, problem);
}

bool ExpressionsOpposite(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    return CombinedIsZero([&] { return CombinedText(a.GetText(), "+", b); }, problem);
}

bool ProductEquals(const TAvaldis& a, const TAvaldis& b, const TAvaldis& c, const TProblemContext* problem)
{
    return CombinedIsZero([&] { return CombinedProductText(a, b, "-", c); }, problem);
}

bool ProductOpposite(const TAvaldis& a, const TAvaldis& b, const TAvaldis& c, const TProblemContext* problem)
{
    return CombinedIsZero([&] { return CombinedProductText(a, b, "+", c); }, problem);
}

bool ExpressionsEqualByParts(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    if (ExpressionsEqual(a, b, problem))
        return true;
    if (!IsSignedFraction(a) || !IsSignedFraction(b))
        return false;
    if (FractionSignText(a) != FractionSignText(b))
        return false;
    // The parts of a signed fraction are plain fractions' parts, which may
    // be signed fractions again: nested no deeper than the tree itself.
    return ExpressionsEqualByParts(FractionDenominatorOf(a), FractionDenominatorOf(b), problem)
        && ExpressionsEqualByParts(FractionNumeratorOf(a), FractionNumeratorOf(b), problem);
}

bool IsSignedFraction(const TAvaldis& node)
{
    const TAvaldis* current = &node;
    while (current != nullptr) {
        if (current->Is<TMurd>())
            return true;
        const TAvaldis* inner = BracketContent(*current);
        current = inner != nullptr ? inner : SignedOperand(*current);
    }
    return false;
}

std::string FractionSignText(const TAvaldis& node)
{
    // Every "+" is dropped and every "--" cancels: only the parity of the
    // minus signs remains.
    bool negative = false;
    const TAvaldis* current = &node;
    while (current != nullptr) {
        if (const TAvaldis* inner = BracketContent(*current)) {
            current = inner;
        } else if (const TAvaldis* operand = SignedOperand(*current)) {
            if (current->GetChild(0)->GetSign() == "-")
                negative = !negative;
            current = operand;
        } else {
            current = nullptr;
        }
    }
    return negative ? "-" : "";
}

const TAvaldis& FractionNumeratorOf(const TAvaldis& node)
{
    return NumeratorOrDenominator(node, 0);
}

TAvaldis& FractionNumeratorOf(TAvaldis& node)
{
    return NumeratorOrDenominator(node, 0);
}

const TAvaldis& FractionDenominatorOf(const TAvaldis& node)
{
    return NumeratorOrDenominator(node, 1);
}

TAvaldis& FractionDenominatorOf(TAvaldis& node)
{
    return NumeratorOrDenominator(node, 1);
}

bool ApplyRuleOnce(std::unique_ptr<TAvaldis>& tree, int32_t code, const TProblemContext* problem)
{
    return TNormalForm(problem).ApplyRuleOnce(tree, code);
}

bool SimplifiesToZero(const TAvaldis& expression, const TProblemContext* problem)
{
    std::string text;
    return TryGetText(expression, text) && TextIsZero(std::move(text), problem);
}

std::unique_ptr<TAvaldis> SimplifyFully(const TAvaldis& expression, const TProblemContext* problem)
{
    return TNormalForm(problem).SimplifyFully(expression);
}

std::unique_ptr<TAvaldis> SimplifiedSum(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    return SimplifyFully(*Combined(a.Clone(), "+", b), problem);
}

std::unique_ptr<TAvaldis> SimplifiedDifference(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    return SimplifyFully(*Combined(a.Clone(), "-", b), problem);
}

bool IsNumericZero(const TAvaldis& node)
{
    try {
        return node.IsNumeric() && node.Evaluate().CompareInt64(0) == 0;
    } catch (...) {
        return false;
    }
}

bool SolvableByBothSidesRule(const TAvaldis& expression, const TProblemContext* problem)
{
    return TNormalForm(problem).SolvableByBothSidesRule(expression);
}

bool TNormalForm::SolvableByBothSidesRule(const TAvaldis& expression) const
{
    std::string text;
    if (!TryGetText(expression, text))
        return false;
    std::unique_ptr<TAvaldis> tree = TryParse(text);
    if (!tree)
        return false;

    TRun run(*this, text);
    using TStep = TRun::TStep;
    TStep step = run.Apply(tree, RuleImproperFraction);
    if (step != TStep::Applied)
        return false;
    do {
        step = run.Apply(tree, RuleImproperFraction);
    } while (step == TStep::Applied);
    if (step == TStep::Stop)
        return false;

    std::unique_ptr<TRule> rule = MakeRule(RuleBothSides);
    if (!rule)
        return false;
    try {
        if (tree->Is<TVorrand>()) {
            if (FindRuleSelections(*rule, *tree).empty())
                return false;
            std::unique_ptr<TRuleObject> object;
            return rule->MakeDefaultParam(*tree, InputModeVaba, object);
        }
        return !FindBothSidesSelections(*rule, *tree).empty();
    } catch (...) {
        return false;
    }
}

}  // namespace kolvik
