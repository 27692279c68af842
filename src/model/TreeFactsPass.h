#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "model/AmbientScope.h"
#include "model/Arithmetic.h"
#include "model/Avaldis.h"

namespace kolvik {

// A pass over one tree during which the tree does not change: while it is
// active on this thread, every node of the tree remembers what IsNumeric,
// Evaluate and HasPendingOperation answer (the value or the arithmetic
// exception) and a container whether its children stand in text order, so
// that each is computed once per node, bottom-up, however many searches ask.
// The pass remembers the outcome of whole-tree checks (the arithmetic check
// of the rule searches) with the tree's stamp (TAvaldis::TreeStamp): an
// outcome is given back only while the tree is as it was checked.
//
// A change made through the tree's operations (adding, replacing or removing
// a child, SetValue, SetSign) makes the changed node and its ancestors
// forget; a new span of a node makes its parent forget whether its children
// stand in text order. Every such change, and a new number text or variable
// name, bumps the tree's generation. Marks (Selected) and box codes are no
// part of the facts. Nodes made during the pass (clones
// among them) are not covered. Passes nest by the rule of TAmbientScope: one
// opened for a node that the active pass covers defers to it; one opened for
// another tree hides the active pass until it ends.
class TTreeFactsPass : public TAmbientScope<TTreeFactsPass> {
public:
    explicit TTreeFactsPass(const TAvaldis& root);

    // The active pass when it covers the node, else nullptr.
    static TTreeFactsPass* Covering(const TAvaldis& node);

    // The remembered outcome of a whole-tree check of the pass's root
    // (variant: which of the checks): nullptr when not made yet; else a
    // pointer to the exception it raised, or to an empty pointer when it
    // passed. Nothing once the tree has changed since the check.
    const std::exception_ptr* CheckOutcome(int variant) const;
    void RememberCheck(int variant, std::exception_ptr raised);
    const TAvaldis& Root() const { return *root_; }
    // The number of nodes of the tree when the pass began.
    std::size_t NodeCount() const { return nodeCount_; }
    // How many times a node on this thread answered Evaluate from a pass
    // (tests see that the facts are used).
    static constinit inline thread_local std::size_t ValueHits = 0;

private:
    friend class TAvaldis;
    friend class TAvaldisContainer;

    // The id of the pass active on this thread; 0 when none.
    static uint64_t ActiveId()
    {
        const TTreeFactsPass* active = Active();
        return active != nullptr ? active->id_ : 0;
    }
    uint32_t RememberError(const EArithmException& e);
    const EArithmException& Error(uint32_t index) const { return errors_[index]; }

    const TAvaldis* root_;
    uint64_t id_ = 0;
    std::size_t nodeCount_ = 0;
    std::vector<EArithmException> errors_;
    static constexpr int CheckVariants = 2;
    bool checked_[CheckVariants] = {};
    TAvaldis::TTreeStamp checkedStamp_[CheckVariants];
    std::exception_ptr checkRaised_[CheckVariants];
};

}  // namespace kolvik
