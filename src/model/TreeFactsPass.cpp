#include "model/TreeFactsPass.h"

#include <atomic>
#include <optional>

#include "model/Avaldis.h"
#include "model/WorkBound.h"

namespace kolvik {

namespace {

std::atomic<uint64_t> lastPassId{0};

// The nodes still to be joined by the walk of a pass, kept for the next
// pass on the thread (a step opens several: one allocation saved each).
thread_local std::vector<const TAvaldis*> pendingNodes;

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
    std::vector<const TAvaldis*>& pending = pendingNodes;
    pending.clear();
    pending.push_back(&root);
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        TWorkBound::Charge(1);
        ++nodeCount_;
        node->factsPass_ = id_;
        node->facts_ = 0;
        census_.Count(*node);
        if (const TAvaldisContainer* container = node->AsContainer()) {
            for (const auto& child : container->Children()) {
                if (child != nullptr)
                    pending.push_back(child.get());
            }
        }
    }
}

void TTreeCensus::Count(const TAvaldis& node)
{
    Kinds |= 1u << static_cast<unsigned>(node.Kind());
    if (node.Is<TArv>()) {
        if (const std::optional<TSmartArv>& value = node.As<TArv>().OptionalValue()) {
            Zero = Zero || value->CompareInt64(0) == 0;
            One = One || value->CompareInt64(1) == 0;
            Fractional = Fractional || !value->IsInteger();
        }
    } else if (node.Is<TMark>()) {
        Plus = Plus || node.GetSign() == "+";
    }
}

uint32_t TTreeFactsPass::RememberError(const EArithmException& e)
{
    errors_.push_back(e);
    return static_cast<uint32_t>(errors_.size() - 1);
}

}  // namespace kolvik
