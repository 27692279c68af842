#include "model/NeedlessBrackets.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"

namespace kolvik {

namespace {

// One value a product may hold as a factor: a number, a letter, a fraction,
// a mixed number, a power.
bool IsLoneFactor(const TAvaldis& node)
{
    return node.Is<TArv>() || node.Is<TMuutuja>() || node.Is<TMurd>() || node.Is<TSegaarv>() || node.Is<TAste>();
}

// A lone value: one factor, or factors written side by side (`3a`,
// `0,3w^{3}a^{3}`, `3(6-9w)`), after a sign where `signed_` allows one
// (`-0,4`, `-3a`).
bool IsLoneValue(const TAvaldis& node, bool signed_)
{
    if (IsLoneFactor(node))
        return true;
    if (!node.Is<TKorJag>() || node.ChildCount() < 1)
        return false;
    const TAvaldis* first = node.GetChild(0);
    const bool sign = first != nullptr && (IsMarkOf(first, "-") || IsMarkOf(first, "+"));
    if (sign && !signed_)
        return false;
    for (int i = sign ? 1 : 0; i < node.ChildCount(); ++i) {
        const TAvaldis* child = node.GetChild(i);
        if (child == nullptr || !(IsLoneFactor(*child) || child->Is<TSulgavaldis>()))
            return false;
    }
    return node.ChildCount() > (sign ? 1 : 0);
}

// The factor written just before child `index` of a product, side by side
// (no sign between); null when a sign or nothing stands there.
const TAvaldis* FactorBefore(const TAvaldis& product, int index)
{
    const TAvaldis* before = index > 0 ? product.GetChild(index - 1) : nullptr;
    return before != nullptr && !before->Is<TMark>() ? before : nullptr;
}

const TAvaldis* FactorAfter(const TAvaldis& product, int index)
{
    const TAvaldis* after = index + 1 < product.ChildCount() ? product.GetChild(index + 1) : nullptr;
    return after != nullptr && !after->Is<TMark>() ? after : nullptr;
}

// Whether `first` may be written side by side after `before` (either null:
// nothing stands there).
bool ReadsSideBySide(const TAvaldis* before, const TAvaldis* first)
{
    return before == nullptr || first == nullptr || !IsNumberLike(*before) || MayFollowNumber(*first);
}

// Whether a sign may lead the product: it stands first wherever it stands
// (the whole expression, a side, an item, a bracket's content, the first
// term of a sum).
bool SignMayLead(const TAvaldis& product)
{
    const TAvaldis* parent = product.Parent();
    if (parent == nullptr)
        return true;
    switch (parent->Kind()) {
    case TNodeKind::Sulgavaldis:
    case TNodeKind::Vorrand:
    case TNodeKind::Systeem:
    case TNodeKind::Aritms:
        return true;
    case TNodeKind::SumVah:
        return parent->IndexOfChild(&product) == 0;
    default:
        return false;
    }
}

// Takes the needless brackets away from a tree bottom up, each one decided
// with its neighbours as they then stand, and notes their places.
class TBracketRemover {
public:
    TBracketRemover(std::vector<int32_t>& removed, std::vector<TNeedlessBrackets::TPair>& mayBeNeeded,
                    bool keepPowerBases, bool exponentsOnly, bool writings)
        : removed_(removed),
          mayBeNeeded_(mayBeNeeded),
          keepPowerBases_(keepPowerBases),
          exponentsOnly_(exponentsOnly),
          writings_(writings)
    {
    }

    void Visit(TAvaldis& node)
    {
        TAvaldisContainer* container = node.AsContainer();
        if (container == nullptr)
            return;
        for (int i = 0; i < node.ChildCount(); ++i) {
            TAvaldis* child = node.GetChild(i);
            if (child == nullptr)
                continue;
            Visit(*child);
            if (child->Is<TSulgavaldis>() && child->GetInner() != nullptr && Needless(node, i, *child->GetInner())) {
                if (MayBeNeeded(node, *child->GetInner()))
                    mayBeNeeded_.push_back({child->StartPos(), child->EndPos() - 1});
                i += Unwrap(node, i) - 1;
            } else if (const TAvaldis* group = AddedGroup(node, *child)) {
                mayBeNeeded_.push_back({group->StartPos(), group->EndPos() - 1});
                i += UnwrapAddedGroup(node, i) - 1;
            }
        }
    }

    // The whole expression in a bracket: never needed, not even where the
    // brackets are the task's matter.
    static bool NeedlessAtRoot(const TAvaldis& root)
    {
        return root.Is<TSulgavaldis>() && root.GetInner() != nullptr;
    }

    void NoteRemoved(const TAvaldis& bracket)
    {
        removed_.push_back(bracket.StartPos());
        removed_.push_back(bracket.EndPos() - 1);
    }

private:
    // A needless bracket (Needless) a type's own check may still need: see
    // TNeedlessBrackets::MayBeNeeded.
    static bool MayBeNeeded(const TAvaldis& parent, const TAvaldis& content)
    {
        switch (parent.Kind()) {
        case TNodeKind::Sulgavaldis:
        case TNodeKind::Vorrand:
        case TNodeKind::Systeem:
        case TNodeKind::Aritms:
        case TNodeKind::Aste:
            return false;
        default:
            break;
        }
        const TAvaldis* value = &content;
        if (content.Is<TKorJag>() && content.ChildCount() == 2
            && (IsMarkOf(content.GetChild(0), "-") || IsMarkOf(content.GetChild(0), "+")))
            value = content.GetChild(1);
        return value == nullptr || !(value->Is<TArv>() || value->Is<TMuutuja>());
    }

    bool Needless(const TAvaldis& parent, int index, const TAvaldis& content) const
    {
        if (exponentsOnly_ && !(parent.Is<TAste>() && index == 1))
            return false;
        switch (parent.Kind()) {
        case TNodeKind::Sulgavaldis:  // a bracket in a bracket
        case TNodeKind::Vorrand:      // a whole side
        case TNodeKind::Systeem:      // an item
        case TNodeKind::Aritms:
            return true;
        case TNodeKind::Murd:  // a numerator or a denominator (no sign there)
            // With writings_, around a sum as the whole numerator or
            // denominator (`{(-2b-6)/5}`).
            return IsLoneValue(content, false) || (writings_ && content.Is<TSumVah>());
        case TNodeKind::Laiendamine:
        case TNodeKind::Taand:
            return IsLoneValue(content, false);
        case TNodeKind::Aste:
            if (index == 1)  // the exponent
                return IsLoneValue(content, true);
            // A letter as the base; the power then reads as a letter's
            // power beside the factor after it.
            if (keepPowerBases_ || !content.Is<TMuutuja>())
                return false;
            if (const TAvaldis* product = parent.Parent(); product != nullptr && product->Is<TKorJag>()) {
                const TAvaldis* after = FactorAfter(*product, product->IndexOfChild(&parent));
                return after == nullptr || MayFollowNumber(*after);
            }
            return true;
        case TNodeKind::SumVah:  // the first term; with writings_ also a sum's items
            return index == 0 && (IsLoneValue(content, true) || (writings_ && content.Is<TSumVah>()));
        case TNodeKind::KorJag: {
            // A divisor's bracket; with writings_ but around a power
            // (which binds before the division: `:(y^{16})` reads as
            // `:y^{16}`).
            if (IsMarkOf(index > 0 ? parent.GetChild(index - 1) : nullptr, ":"))
                return writings_ && content.Is<TAste>();
            // Signed only with writings_, as the first factor where a sign
            // may lead.
            if (!IsLoneValue(content, writings_ && index == 0 && SignMayLead(parent)))
                return false;
            const bool product = content.Is<TKorJag>();
            const TAvaldis* first = product ? content.GetChild(0) : &content;
            const TAvaldis* last = product ? content.GetChild(content.ChildCount() - 1) : &content;
            return ReadsSideBySide(FactorBefore(parent, index), first)
                   && ReadsSideBySide(last, FactorAfter(parent, index));
        }
        default:
            return false;
        }
    }

    // Puts the bracket's content in its place (a product's factors among the
    // product's own); the number of children now standing there.
    int Unwrap(TAvaldis& parent, int index)
    {
        std::unique_ptr<TAvaldis> bracket = parent.ExtractChild(index);
        NoteRemoved(*bracket);
        std::unique_ptr<TAvaldis> content = bracket->ExtractChild(0);
        const bool among = (parent.Is<TKorJag>() && content->Is<TKorJag>())
                           || (parent.Is<TSumVah>() && content->Is<TSumVah>());
        if (!among) {
            parent.InsertChild(index, std::move(content));
            return 1;
        }
        const int count = content->ChildCount();
        for (int k = 0; k < count; ++k)
            parent.InsertChild(index + k, content->ExtractChild(0));
        return count;
    }

    // With writings_, the bracket of a sum's term `+(...)` that holds a sum
    // whose first term has no sign (`3a+(a-b)`): taken away, its terms are
    // the sum's own, the first behind the "+". Null for another term.
    const TAvaldis* AddedGroup(const TAvaldis& sum, const TAvaldis& term) const
    {
        if (!writings_ || exponentsOnly_ || !sum.Is<TSumVah>() || !term.Is<TKorJag>() || term.ChildCount() != 2
            || !IsMarkOf(term.GetChild(0), "+"))
            return nullptr;
        const TAvaldis* bracket = term.GetChild(1);
        const TAvaldis* group = bracket != nullptr && bracket->Is<TSulgavaldis>() ? bracket->GetInner() : nullptr;
        if (group == nullptr || !group->Is<TSumVah>() || group->ChildCount() < 2)
            return nullptr;
        const TAvaldis* first = group->GetChild(0);
        if (first == nullptr || (first->Is<TKorJag>() && first->ChildCount() > 0 && first->GetChild(0)->Is<TMark>()))
            return nullptr;
        return bracket;
    }

    // Puts the terms of AddedGroup's bracket, the term at `index` of the
    // sum, in its place; the number of terms now standing there.
    int UnwrapAddedGroup(TAvaldis& sum, int index)
    {
        std::unique_ptr<TAvaldis> term = sum.ExtractChild(index);
        std::unique_ptr<TAvaldis> bracket = term->ExtractChild(1);
        NoteRemoved(*bracket);
        std::unique_ptr<TAvaldis> group = bracket->ExtractChild(0);
        const int count = group->ChildCount();
        std::unique_ptr<TAvaldis> first = group->ExtractChild(0);
        if (first->Is<TKorJag>()) {
            while (first->ChildCount() > 0)
                term->AddChild(first->ExtractChild(0));
        } else {
            term->AddChild(std::move(first));
        }
        sum.InsertChild(index, std::move(term));
        for (int k = 1; k < count; ++k)
            sum.InsertChild(index + k, group->ExtractChild(0));
        return count;
    }

    std::vector<int32_t>& removed_;
    std::vector<TNeedlessBrackets::TPair>& mayBeNeeded_;
    bool keepPowerBases_;
    bool exponentsOnly_;
    bool writings_;
};

// The two trees read alike: the same nodes with the same numbers, letters,
// signs and brackets, spans aside.
bool SameReading(const TAvaldis* a, const TAvaldis* b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    if (a->Kind() != b->Kind() || ChildrenOf(*a) != ChildrenOf(*b))
        return false;
    switch (a->Kind()) {
    case TNodeKind::Arv:
        return a->GetNumberText() == b->GetNumberText();
    case TNodeKind::Muutuja:
        return a->GetVariableName() == b->GetVariableName();
    case TNodeKind::Mark:
        return a->GetSign() == b->GetSign();
    case TNodeKind::Sulgavaldis:
        if (a->GetBracket() != b->GetBracket())
            return false;
        break;
    case TNodeKind::Taand:
        if (a->GetInNumerator() != b->GetInNumerator())
            return false;
        break;
    case TNodeKind::VorrandAction:
        if (a->GetActionSign() != b->GetActionSign())
            return false;
        break;
    default:
        break;
    }
    for (std::size_t i = 0; i < ChildrenOf(*a); ++i) {
        if (!SameReading(ChildAtOrNull(*a, i), ChildAtOrNull(*b, i)))
            return false;
    }
    return true;
}

}  // namespace

int32_t TNeedlessBrackets::PlaceInGiven(int32_t place) const
{
    int32_t given = place;
    for (const int32_t at : Removed) {
        if (at > given)
            break;
        ++given;
    }
    return given;
}

TNeedlessBrackets WithoutNeedlessBrackets(const std::string& text, bool keepPowerBases, bool exponentsOnly,
                                          bool writings)
{
    TNeedlessBrackets result{text, {}, {}};
    // Input boxes' marks shift the parser's places from the text's.
    if (text.find('?') != std::string::npos)
        return result;
    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(text);
        if (!tree)
            return result;
        std::vector<int32_t> removed;
        std::vector<TNeedlessBrackets::TPair> mayBeNeeded;
        TBracketRemover remover(removed, mayBeNeeded, keepPowerBases, exponentsOnly, writings);
        remover.Visit(*tree);
        while (TBracketRemover::NeedlessAtRoot(*tree)) {
            std::unique_ptr<TAvaldis> content = tree->ExtractChild(0);
            remover.NoteRemoved(*tree);
            tree = std::move(content);
        }
        if (removed.empty())
            return result;
        std::sort(removed.begin(), removed.end());
        std::string without;
        without.reserve(text.size() - removed.size());
        std::size_t next = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (next < removed.size() && static_cast<std::size_t>(removed[next]) == i) {
                const char c = text[i];
                if (c != '(' && c != ')' && c != '[' && c != ']')
                    return result;  // the places are not the text's
                ++next;
                continue;
            }
            without += text[i];
        }
        if (next != removed.size())
            return result;
        // Read so, it must be the tree without them.
        if (!SameReading(ParseAvaldis(without).get(), tree.get()))
            return result;
        result.Text = std::move(without);
        result.Removed = std::move(removed);
        std::sort(mayBeNeeded.begin(), mayBeNeeded.end(),
                  [](const TNeedlessBrackets::TPair& a, const TNeedlessBrackets::TPair& b) { return a.Open < b.Open; });
        result.MayBeNeeded = std::move(mayBeNeeded);
    } catch (const std::exception&) {
        // The text as given: its reader reports what is wrong with it.
    }
    return result;
}

}  // namespace kolvik
