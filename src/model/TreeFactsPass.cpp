#include "model/TreeFactsPass.h"

#include <atomic>

#include "model/Avaldis.h"
#include "model/WorkBound.h"

namespace kolvik {

namespace {

std::atomic<uint64_t> lastPassId{0};
thread_local TTreeFactsPass* activePass = nullptr;
thread_local uint64_t activePassId = 0;

}  // namespace

TTreeFactsPass::TTreeFactsPass(const TAvaldis& root) : root_(&root)
{
    if (const TTreeFactsPass* covering = Covering(root)) {
        defers_ = true;
        nodeCount_ = &covering->Root() == &root ? covering->nodeCount_ : 0;
        return;
    }
    id_ = ++lastPassId;
    // Every node of the tree joins the pass with nothing remembered.
    std::vector<const TAvaldis*> pending;
    pending.reserve(64);
    pending.push_back(&root);
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        TWorkBound::Charge(1);
        ++nodeCount_;
        node->factsPass_ = id_;
        node->facts_ = 0;
        if (const TAvaldisContainer* container = node->AsContainer()) {
            for (const auto& child : container->Children()) {
                if (child != nullptr)
                    pending.push_back(child.get());
            }
        }
    }
    hidden_ = activePass;
    activePass = this;
    activePassId = id_;
}

TTreeFactsPass::~TTreeFactsPass()
{
    if (defers_)
        return;
    activePass = hidden_;
    activePassId = hidden_ != nullptr ? hidden_->id_ : 0;
}

TTreeFactsPass* TTreeFactsPass::Covering(const TAvaldis& node)
{
    return activePassId != 0 && node.factsPass_ == activePassId ? activePass : nullptr;
}

uint64_t TTreeFactsPass::ActiveId()
{
    return activePassId;
}

TTreeFactsPass* TTreeFactsPass::Active()
{
    return activePass;
}

const std::exception_ptr* TTreeFactsPass::CheckOutcome(int variant) const
{
    if (variant < 0 || variant >= CheckVariants || !checked_[variant])
        return nullptr;
    return &checkRaised_[variant];
}

void TTreeFactsPass::RememberCheck(int variant, std::exception_ptr raised)
{
    if (variant < 0 || variant >= CheckVariants)
        return;
    checked_[variant] = true;
    checkRaised_[variant] = std::move(raised);
}

uint32_t TTreeFactsPass::RememberError(const EArithmException& e)
{
    errors_.push_back(e);
    return static_cast<uint32_t>(errors_.size() - 1);
}

}  // namespace kolvik
