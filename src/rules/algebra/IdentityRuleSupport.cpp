/*
 * Helps rules that replace marked factors of a product by one boxed factor, and checks what was
 * typed into that box. MarkedFactorsOfProduct yields the parts, KeptFactors copies them into a new
 * box, RemoveMarkedIdentityFactors takes them out and InsertFactorBox puts the box in. KeptFactors
 * looks at the neighbours of the parts, so it needs them still in their product.
 * CheckTypedFactorBox parses the text, applies the rule to a copy and compares the text with the
 * first box there. Throughout, a ":" holds for the factors behind it until the next operator.
 */
#include "rules/algebra/IdentityRuleSupport.h"

#include <cstddef>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/RuleHelpers.h"
#include "rules/Rule.h"
#include "rules/RuleExceptions.h"

namespace kolvik {

// A single marked sum or product is replaced by its children, so callers get the same kind of list
// whether the whole was marked or its pieces were.
TAvaldisRefs UnfoldParts(const TAvaldisRefs& parts, bool sums)
{
    if (parts.size() == 1 && parts[0] != nullptr && (sums ? parts[0]->Is<TSumVah>() : parts[0]->Is<TKorJag>()))
        return parts[0]->GetChildren();
    return parts;
}

TAvaldisRefs UnfoldMarked(const TAvaldis& expression, bool sums)
{
    return UnfoldParts(expression.GetSelected(), sums);
}

bool IsMarkWithSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

bool IsSignMark(const TAvaldis* node)
{
    return IsMarkWithSign(node, "+") || IsMarkWithSign(node, "-");
}

bool IsOperatorMark(const TAvaldis* node)
{
    return IsMarkWithSign(node, "*") || IsMarkWithSign(node, ":");
}

bool IsLaterTerm(const TAvaldis& node)
{
    const TAvaldis* sum = node.Parent();
    return sum != nullptr && sum->Is<TSumVah>() && sum->IndexOfChild(&node) > 0;
}

// A number node that holds no value matches nothing, not even 0.
bool IsNumberOfValue(const TAvaldis* node, int64_t value)
{
    if (node == nullptr || !node->Is<TArv>() || !node->As<TArv>().OptionalValue().has_value())
        return false;
    return node->As<TArv>().OptionalValue()->CompareInt64(value) == 0;
}

// The value is asked first: it rules out most nodes at once.
bool IsPlainZero(const TAvaldis* node)
{
    return IsNumberOfValue(node, 0) && TRule::IsTaisarv(node);
}

bool IsOne(const TAvaldis* node)
{
    return IsNumberOfValue(node, 1) && TRule::IsTaisarv(node);
}

// Wider than IsPlainZero: the form of the number does not matter, and a zero with a sign before
// it, such as -0, counts as well.
bool IsZeroTerm(const TAvaldis* node)
{
    if (IsNumberOfValue(node, 0))
        return true;
    return node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && IsSignMark(node->GetChild(0))
        && IsNumberOfValue(node->GetChild(1), 0);
}

// Walks back to the nearest operator. In a:bc both b and c are divided, in a:b*c only b is, and a
// factor with no operator before it is not.
bool IsDividedFactor(const TAvaldis& factor, const TAvaldis& product)
{
    for (int i = product.IndexOfChild(&factor) - 1; i >= 0; --i) {
        const TAvaldis* child = product.GetChild(i);
        if (IsMarkWithSign(child, ":"))
            return true;
        if (IsMarkWithSign(child, "*"))
            return false;
    }
    return false;
}

// Gives the answers of IsDividedFactor for the whole product in one pass. An entry is written
// before its child is looked at, so an operator shows the state in front of it: the children of
// a:b*c give false, false, true, true, false.
std::vector<bool> DividedChildren(const TAvaldis& product)
{
    std::vector<bool> divided(static_cast<std::size_t>(product.ChildCount()), false);
    bool afterDivision = false;  // the nearest "*" or ":" so far is ":"
    for (int i = 0; i < product.ChildCount(); ++i) {
        const TAvaldis* child = product.GetChild(i);
        divided[static_cast<std::size_t>(i)] = afterDivision;
        if (IsMarkWithSign(child, ":"))
            afterDivision = true;
        else if (IsMarkWithSign(child, "*"))
            afterDivision = false;
    }
    return divided;
}

namespace {

struct TFactorKey {
    // The printed text is what gets compared, so x+1 and 1+x count as different factors.
    std::string Text;
    bool Divided;
};

// Breaks a node into factors, each with its place above or below the division. A node that is not
// a product is one factor and not divided.
std::vector<TFactorKey> FactorKeys(const TAvaldis& node)
{
    std::vector<TFactorKey> keys;
    if (!node.Is<TKorJag>()) {
        keys.push_back({node.GetText(), false});
        return keys;
    }
    bool divided = false;
    for (const auto& child : node.AsContainer()->Children()) {
        if (child == nullptr)
            continue;
        if (child->Is<TMark>()) {
            // Marks get no key of their own; a mark other than ":" ends the division.
            divided = child->GetSign() == ":";
            continue;
        }
        keys.push_back({child->GetText(), divided});
    }
    return keys;
}

}  // namespace

bool SameFactors(const TAvaldis& a, const TAvaldis& b)
{
    const std::vector<TFactorKey> keysA = FactorKeys(a);
    const std::vector<TFactorKey> keysB = FactorKeys(b);
    // A factor can be paired once, so a*a does not match a*b: the second a finds its partner
    // taken.
    std::vector<bool> paired(keysB.size(), false);
    for (const TFactorKey& key : keysA) {
        bool found = false;
        for (std::size_t j = 0; j < keysB.size() && !found; ++j) {
            if (!paired[j] && keysB[j].Divided == key.Divided && keysB[j].Text == key.Text) {
                paired[j] = true;
                found = true;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

std::unique_ptr<TAvaldis> MarkedNode(const std::string& sign, std::unique_ptr<TAvaldis> node)
{
    auto product = std::make_unique<TKorJag>();
    product->AddChild(TMark::CreateFromSign(sign));
    product->AddChild(std::move(node));
    return product;
}

std::unique_ptr<TAvaldis> InBrackets(std::unique_ptr<TAvaldis> node)
{
    auto bracket = std::make_unique<TSulgavaldis>();
    bracket->SetBracket("(");
    bracket->AddChild(std::move(node));
    return bracket;
}

std::unique_ptr<TAvaldis> ParseTypedOrRefuse(const std::string& text, int32_t code)
{
    // A parse failure becomes the rule's own error; other exceptions pass through.
    try {
        return ParseAvaldis(text);
    } catch (const EParseException&) {
        throw ERuleException::CreateWithValue(code, 0);
    }
}

std::unique_ptr<TAvaldis> ParseWithLeadingOperator(const std::string& text, int32_t code)
{
    // The text must not be empty, since substr(1) throws on an empty string. The operator is cut
    // off for the parser and put back as a mark below.
    std::unique_ptr<TAvaldis> tree = ParseTypedOrRefuse(text.substr(1), code);
    std::string sign = text.substr(0, 1);
    // A product takes the mark as its own first child, so "*3x" becomes one flat product and not a
    // product inside another.
    if (tree->Is<TKorJag>()) {
        tree->InsertChild(0, TMark::CreateFromSign(sign));
        return tree;
    }
    return MarkedNode(sign, std::move(tree));
}

// The pointer refers into the tree of root and is null when there is no box.
TAvaldis* FirstBox(const TAvaldis& root)
{
    const TAvaldisRefs boxes = root.GetConstrained();
    return boxes.empty() ? nullptr : boxes.front();
}

int IndexInParent(const TAvaldis& node)
{
    return node.Parent() != nullptr ? node.Parent()->IndexOfChild(&node) : -1;
}

// ---- Rebuilding the marked factors of a product ----

namespace {

bool IsVariableOrBracket(const TAvaldis& node)
{
    return node.Is<TMuutuja>() || node.Is<TSulgavaldis>();
}

// A box holding just a copied sign has no factor yet. KeptFactors uses this to tell the first
// factor from the later ones.
bool HoldsFactor(const TAvaldis& box)
{
    return box.ChildCount() > 1 || (box.ChildCount() == 1 && !box.GetChild(0)->Is<TMark>());
}

}  // namespace

TAvaldisRefs MarkedFactorsOfProduct(const TAvaldis* expression)
{
    if (expression == nullptr)
        throw EInternalError("no expression to apply the rule to");
    // Unfolding comes first, so that a product marked as a whole is handled through its children,
    // whose parent is then a product as the next test demands.
    const TAvaldisRefs parts = UnfoldMarked(*expression, false);
    if (parts.empty() || parts.front()->Parent() == nullptr || !parts.front()->Parent()->Is<TKorJag>())
        throw EInternalError("no marked factors of a product");
    return parts;
}

// Marks do not count: in -a there is no factor before a.
bool HasFactorBefore(const TAvaldis& product, int index)
{
    for (int i = 0; i < index && i < product.ChildCount(); ++i) {
        const TAvaldis* child = product.GetChild(i);
        if (child != nullptr && !child->Is<TMark>())
            return true;
    }
    return false;
}

// Writes the operators anew instead of copying them: marked "*" and ":" are skipped, signs are
// copied, and the place of each factor in the product decides what goes before it.
std::unique_ptr<TAvaldis> KeptFactors(const TAvaldis& product, const TAvaldisRefs& parts, bool dropDivided,
                                      bool afterFactor)
{
    auto box = std::make_unique<TKorJag>();
    bool afterDivisor = false;
    for (const TAvaldis* part : parts) {
        if (part->Is<TMark>()) {
            if (IsSignMark(part))
                box->AddChild(part->Clone());
            continue;
        }
        const bool divided = IsDividedFactor(*part, product);
        // Drops a 1 on one side of the division only. With dropDivided set, the 1 of a:1 goes and
        // the 1 of 1*a stays.
        if (IsOne(part) && divided == dropDivided)
            continue;
        if (divided) {
            // A division carries on over variables and brackets written side by side, so in a:b:c
            // the marked b and c come out as ":bc". Other factors, such as a number, get a ":" of
            // their own.
            if (!afterDivisor || !IsVariableOrBracket(*part))
                box->AddChild(TMark::CreateFromSign(":"));
            afterDivisor = true;
        } else {
            // Factors kept side by side stay so where they read as the
            // product (3z^{2}, not 3*z^{2}).
            const TAvaldis* last = box->ChildCount() > 0 ? box->GetChild(box->ChildCount() - 1) : nullptr;
            // The first factor gets a "*" if the box will stand behind another factor. A later one
            // needs it after a divisor, because without it the c of a:b*c would read as divided.
            if (!HoldsFactor(*box) ? afterFactor
                                   : (afterDivisor || last == nullptr || WritesOperatorBetween("*", *last, *part)))
                box->AddChild(TMark::CreateFromSign("*"));
            afterDivisor = false;
        }
        box->AddChild(part->Clone());
    }
    return box;
}

// Collects first and removes afterwards, since the test of the marks needs the product still
// complete. The parts must be in the order of the product's children.
void RemoveMarkedIdentityFactors(TAvaldis& product, const TAvaldisRefs& parts)
{
    std::vector<const TAvaldis*> removed;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const TAvaldis* part = parts[k];
        if (!part->Is<TMark>()) {
            removed.push_back(part);
            continue;
        }
        const int at = product.IndexOfChild(part);
        if (at < 0 || at + 1 >= product.ChildCount())
            continue;  // a mark that ends the product stays
        // A mark goes only if the factors it stands for, up to the next mark, are marked as well.
        // In a:bc with ":" and b marked, the ":" stays because c still needs it; with c marked
        // too, it goes.
        bool allMarked = true;
        std::size_t next = k + 1;
        for (int j = at + 1; j < product.ChildCount() && !product.GetChild(j)->Is<TMark>(); ++j, ++next) {
            if (next >= parts.size() || parts[next] != product.GetChild(j)) {
                allMarked = false;
                break;
            }
        }
        if (allMarked)
            removed.push_back(part);
    }
    for (const TAvaldis* part : removed)
        product.RemoveChild(part);
}

void InsertFactorBox(TAvaldis& product, int index, std::unique_ptr<TAvaldis> box)
{
    // Both facts are read before the insertion, while index still names the factor that will
    // follow the box.
    const bool factorAfter = index < product.ChildCount() && !product.GetChild(index)->Is<TMark>();
    const bool divided = factorAfter && IsDividedFactor(*product.GetChild(index), product);
    box->ConstraintCode = BoxExpression;
    product.InsertChild(index, std::move(box));
    // The follower now stands behind a new factor and must keep its operation: where it was
    // divided before, it is joined with ":".
    if (factorAfter)
        JoinFactorsAt(product, index + 1, divided ? ":" : "*");
}

namespace {

std::unique_ptr<TAvaldis> ReadTypedProduct(const std::string& text, const TFactorBoxCodes& codes)
{
    // An operator followed by a sign, as in "*-3", is not cut off here, and the parser gets the
    // text whole.
    const bool leadingOperator =
        text.size() > 1 && (text[0] == '*' || text[0] == ':') && text[1] != '+' && text[1] != '-';
    std::unique_ptr<TAvaldis> tree = ParseTypedOrRefuse(leadingOperator ? text.substr(1) : text, codes.Unreadable);
    // A sum cannot stand as a factor without brackets, so 2x+3 is refused here, before any
    // operator is put back.
    if (tree->Is<TSumVah>())
        RefuseTyped(codes.OtherFactors, 0);
    if (leadingOperator) {
        if (tree->Is<TKorJag>()) {
            tree->InsertChild(0, TMark::CreateFromSign(text.substr(0, 1)));
            return tree;
        }
        return MarkedNode(text.substr(0, 1), std::move(tree));
    }
    if (tree->Is<TKorJag>())
        return tree;
    // A lone factor is wrapped, so that the caller gets a product on every path, the same kind of
    // node as the box it will replace.
    auto product = std::make_unique<TKorJag>();
    product->AddChild(std::move(tree));
    return product;
}

// Tests the beginning of the text against the place of the box, then the value. The text must not
// be empty, as its first character is read; CheckTypedFactorBox refuses empty text beforehand.
void CheckFactorBoxForm(const TAvaldis& expected, const std::string& text, const TAvaldis& typed,
                        const TFactorBoxCodes& codes, const TProblemContext* problem)
{
    const TAvaldis* holder = expected.Parent();
    if (holder == nullptr || !holder->Is<TKorJag>())
        throw EInternalError("the box stands in no product");
    const int at = holder->IndexOfChild(&expected);
    const bool typedOperator = text[0] == '*' || text[0] == ':';
    const bool typedSign = text[0] == '+' || text[0] == '-';
    // Behind another factor the text must begin with an operator. At the front an operator has
    // nothing to work on, and if the product is a later term of a sum, the box at its start must
    // bring the sign.
    if (HasFactorBefore(*holder, at)) {
        if (!typedOperator)
            RefuseTyped(codes.OperatorMissing, 0);
    } else {
        if (at == 0 && IsLaterTerm(*holder) && !typedSign)
            RefuseTyped(codes.SignMissing, 0);
        if (typedOperator)
            RefuseTyped(codes.Unreadable, 0);
    }
    if (typed.GetText() == expected.GetText())
        return;  // the box's own text is right by itself
    // The value is judged inside the whole product, because an operator at the edge of the box
    // acts on its neighbours. Where 12 is followed by the box :2*3, the value is 18: typing *3:2
    // gives 18 as well and passes, while :3*2 gives 8 and is refused.
    std::unique_ptr<TAvaldis> replaced = holder->Clone();
    replaced->SetChild(at, typed.Clone());
    std::unique_ptr<TAvaldis> before;
    std::unique_ptr<TAvaldis> after;
    try {
        // Both sides are parsed again from their printed text, so they are compared as they read
        // and not as the nodes happen to be nested.
        before = ParseAvaldis(holder->GetText());
        after = ParseAvaldis(replaced->GetText());
    } catch (const EParseException&) {
        // Text that parses alone may not parse in its place; that counts as a wrong value.
        RefuseTyped(codes.WrongValue, 0);
    }
    if (!ExpressionsEqual(*before, *after, problem))
        RefuseTyped(codes.WrongValue, 0);
}

}  // namespace

TTypedFactorBox CheckTypedFactorBox(TRule& rule, const TAvaldis& expression, const TStrings& typed,
                                    const TRuleObject* object, int32_t inputMode, const TFactorBoxCodes& codes)
{
    const std::string& text = TypedBox(typed, 0);
    TTypedFactorBox box;
    // Parsing comes before the rule is applied, so unreadable text is refused without building the
    // result.
    if (!text.empty())
        box.Typed = ReadTypedProduct(text, codes);
    if (text.empty())
        RefuseTyped(codes.Nothing, 0);
    box.Result = expression.Clone();
    rule.Apply(box.Result, inputMode, object);
    // Points into the tree owned by box.Result, so it can be used only as long as that tree lives;
    // the two are returned together for that reason.
    box.Expected = FirstBox(*box.Result);
    if (box.Expected == nullptr)
        throw EInternalError("the result has no box");
    CheckFactorBoxForm(*box.Expected, text, *box.Typed, codes, rule.Problem);
    return box;
}

}  // namespace kolvik
