#include "model/TreeFactsPass.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "model/Avaldis.h"
#include "model/WorkBound.h"

namespace kolvik {

namespace {

std::atomic<uint64_t> lastPassId{0};

// The nodes still to be joined by the walk of a pass, with their depths,
// kept for the next pass on the thread (a step opens several: one
// allocation saved each).
thread_local std::vector<std::pair<const TAvaldis*, int>> pendingNodes;

// The value is 0 or 1 (which): as CompareInt64 answers, without its
// checks where the value has a positive denominator.
bool HasValue(const TSmartArv& value, bool one)
{
    if (value.Denominator > 0 && value.Numerator != std::numeric_limits<int64_t>::min())
        return value.Numerator == (one ? value.Denominator : 0);
    return value.CompareInt64(one ? 1 : 0) == 0;
}

bool IsNumberOne(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TArv>())
        return false;
    const std::optional<TSmartArv>& value = node->As<TArv>().OptionalValue();
    return value && HasValue(*value, true);
}

}  // namespace

TTreeFactsPass::TTreeFactsPass(const TAvaldis& root) : root_(&root), memo_(root)
{
    Open([&](const TTreeFactsPass& active) { return root.factsPass_ == active.id_; });
    if (Defers()) {
        const TTreeFactsPass& covering = Effective();
        nodeCount_ = &covering.Root() == &root ? covering.nodeCount_ : 0;
        return;
    }
    // The id is set before the walk: the pass is active from here on, and
    // no node carries the new id yet.
    id_ = ++lastPassId;
    // Every node of the tree joins the pass with nothing remembered.
    std::vector<std::pair<const TAvaldis*, int>>& pending = pendingNodes;
    pending.clear();
    pending.emplace_back(&root, 0);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        TWorkBound::Charge(1);
        ++nodeCount_;
        node->factsPass_ = id_;
        node->facts_ = 0;
        census_.Count(*node, root);
        if (const TAvaldisContainer* container = node->AsContainer()) {
            ++containerCount_;
            deepestContainer_ = std::max(deepestContainer_, depth);
            for (const auto& child : container->Children()) {
                if (child != nullptr)
                    pending.emplace_back(child.get(), depth + 1);
            }
        }
    }
    partCensus_ = census_;
    partCensus_.LoosePlus = census_.Plus;
    partCensus_.OneFactor = census_.OneFactor || census_.LoneOneUnits > 0;
}

// The notes that stand in for a rule's search follow that search's own
// tests (and LoneOneUnits its units): LoosePlus rule 21's
// (rules/algebra/RuleKaotaUP.cpp), OneDenominator rule 41's
// (RuleXJagatudYksMurd.cpp), OneDivisor rule 43's (RuleXJagatudYks.cpp),
// OneFactor and LoneOneUnits rule 44's (RuleXKordaYks.cpp).
void TTreeCensus::Count(const TAvaldis& node, const TAvaldis& root)
{
    Kinds |= 1u << static_cast<unsigned>(node.Kind());
    if (node.Is<TArv>()) {
        if (const std::optional<TSmartArv>& value = node.As<TArv>().OptionalValue()) {
            Zero = Zero || HasValue(*value, false);
            One = One || HasValue(*value, true);
            Fractional = Fractional || !value->IsInteger();
        }
    } else if (node.Is<TMark>()) {
        if (node.GetSign() == "+") {
            Plus = true;
            // A "+" beginning a later term of a sum is needed there.
            const TAvaldis* term = &node != &root ? node.Parent() : nullptr;
            const TAvaldis* sum = term != nullptr && term != &root ? term->Parent() : nullptr;
            const bool needed = sum != nullptr && term->Is<TKorJag>() && sum->Is<TSumVah>()
                                && sum->AsContainer()->Children().front().get() != term;
            LoosePlus = LoosePlus || !needed;
        }
    } else if (node.Is<TKorJag>()) {
        int factors = 0;
        int ones = 0;
        bool oneDivided = false;
        bool oneWhole = false;  // the 1's value is kept as an integer
        bool afterDivision = false;  // the child before is ":"
        bool divided = false;        // the nearest "*" or ":" before is ":"
        for (const auto& child : node.AsContainer()->Children()) {
            if (child == nullptr) {
                afterDivision = false;
                continue;
            }
            if (child->Is<TMark>()) {
                const std::string& sign = child->GetSign();
                afterDivision = sign == ":";
                if (afterDivision || sign == "*")
                    divided = afterDivision;
                continue;
            }
            ++factors;
            if (IsNumberOne(child.get())) {
                ++ones;
                oneDivided = divided;
                oneWhole = child->As<TArv>().OptionalValue()->IsInteger();
                OneDivisor = OneDivisor || afterDivision;
            }
            afterDivision = false;
        }
        if (ones > 0 && factors >= 2)
            OneFactor = true;
        else if (ones > 0)
            LoneOneUnits += !oneWhole ? 1 : oneDivided ? 2 : 3;
    } else if (node.Is<TMurd>()) {
        OneDenominator = OneDenominator || (node.ChildCount() == 2 && IsNumberOne(node.GetChild(1)));
    }
}

uint32_t TTreeFactsPass::RememberError(const EArithmException& e)
{
    errors_.push_back(e);
    return static_cast<uint32_t>(errors_.size() - 1);
}

}  // namespace kolvik
