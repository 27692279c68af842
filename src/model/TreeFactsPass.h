#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "model/AmbientScope.h"
#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/TreeMemo.h"

namespace kolvik {

// A pass over one tree during which the tree does not change: while it is
// active on this thread, every node of the tree remembers what IsNumeric,
// Evaluate and HasPendingOperation answer (the value or the arithmetic
// exception) and a container whether its children stand in text order, so
// that each is computed once per node, bottom-up, however many searches ask.
// The pass keeps the memo of its tree (TTreeMemo): the outcome of
// whole-tree checks (the arithmetic check of the rule searches) and texts
// worked out from the tree (rule 33's default parameter), each with the
// stamp (TAvaldis::TreeStamp) of the tree it is about: an answer is given
// back only while that tree is as it was when the answer was made.
//
// A change made through the tree's operations (adding, replacing or removing
// a child, SetValue, SetSign) makes the changed node and its ancestors
// forget; a new span of a node makes its parent forget whether its children
// stand in text order. Every such change, and a new number text, variable
// name, mark (Selected) or span (the root's too), gives the tree a new
// generation. Marks and box codes are no part of a node's facts. Nodes made
// during the pass (clones among them) are not covered. A node taken out of
// the tree (ExtractChild, SetChild) stays covered for what is about its own
// subtree (its facts, the census, which may count more); its tree is one of
// its own with its own stamp, and the memo's texts about it record that
// stamp (TTreeMemo), not the pass's tree's. Passes nest by the rule of
// TAmbientScope: one opened for a node that the active pass covers defers to
// it; one opened for another tree hides the active pass until it ends.
//
// The walk that joins the nodes to the pass also takes a census of the tree
// (TTreeCensus): which kinds of node it holds, whether a number node is 0,
// 1 or not whole, or a mark is "+", and a few such nodes in the place their
// parent gives them (a 1 among the factors of a product, a 1 after ":", a
// denominator 1, a "+" the superfluous-plus search reports). A rule whose
// search needs such a node says so (RuleMayHavePlace), and its search is
// skipped where the census has none. The walk also notes what lets the
// pending-operation question of the root be answered without a walk of its
// own (TAvaldis::HasPendingOperation): the number of containers and the
// depth of the deepest.
struct TTreeCensus {
    uint32_t Kinds = 0;     // a bit per TNodeKind present
    bool Zero = false;      // a number node of value 0
    bool One = false;       // a number node of value 1
    bool Fractional = false;  // a number node whose value is not whole (a decimal)
    bool Plus = false;      // a "+" mark
    // A product with a number 1 among its children and at least two
    // children that are no marks.
    bool OneFactor = false;
    // The units the factor-1 search (rule 44) spends on the products whose
    // one factor is a number 1 (testing that one is an integer): two for
    // each, three when the 1 is not divided, one when its value is not kept
    // as an integer (a denominator other than 1). In the census of a part
    // of the tree OneFactor is set where these are not 0: the part may not
    // hold all of them.
    uint64_t LoneOneUnits = 0;
    // A product with a number 1 right after a ":" mark.
    bool OneDivisor = false;
    // A fraction of two children whose denominator is a number 1.
    bool OneDenominator = false;
    // A "+" mark that is no child of a product standing as a later term of
    // a sum (the root and its children stand in none). In the census of a
    // part of the tree (TTreeFactsPass::CensusCovering of a node other than
    // the root) it is Plus: a search from a part begins there without the
    // sum around it.
    bool LoosePlus = false;

    bool Has(TNodeKind kind) const { return (Kinds >> static_cast<unsigned>(kind) & 1u) != 0; }
    // Notes one node (not its children) of the tree of the root.
    void Count(const TAvaldis& node, const TAvaldis& root);
};

class TTreeFactsPass : public TAmbientScope<TTreeFactsPass> {
public:
    explicit TTreeFactsPass(const TAvaldis& root);

    // The active pass when it covers the node, else nullptr.
    static TTreeFactsPass* Covering(const TAvaldis& node)
    {
        TTreeFactsPass* active = Active();
        return active != nullptr && node.factsPass_ == active->id_ ? active : nullptr;
    }

    // The memo of the pass's tree.
    TTreeMemo& Memo() { return memo_; }
    // The remembered outcome of a whole-tree check of the pass's root
    // (TTreeMemo::CheckOutcome).
    const std::exception_ptr* CheckOutcome(int variant) const { return memo_.CheckOutcome(variant); }
    void RememberCheck(int variant, std::exception_ptr raised) { memo_.RememberCheck(variant, std::move(raised)); }
    const TAvaldis& Root() const { return *root_; }
    // The number of nodes of the tree when the pass began.
    std::size_t NodeCount() const { return nodeCount_; }
    // The census of the tree of the active pass when that pass covers the
    // node, else nullptr. Nothing in the node's subtree is missing from it:
    // a covered node has not changed since the walk (a change through the
    // tree's operations makes the node forget its pass), and the census may
    // count more (the rest of the tree).
    static const TTreeCensus* CensusCovering(const TAvaldis& node)
    {
        const TTreeFactsPass* pass = Covering(node);
        return pass != nullptr ? &pass->Census(node) : nullptr;
    }
    // The census for a search from the node of the pass's tree: the tree's
    // own for its root, else the one of a part (counted in CensusHits).
    const TTreeCensus& Census(const TAvaldis& from) const
    {
        ++CensusHits;
        return &from == root_ ? census_ : partCensus_;
    }
    // How many times CensusCovering gave a census (tests see that it is used).
    static constinit inline thread_local std::size_t CensusHits = 0;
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
    TTreeCensus census_;
    TTreeCensus partCensus_;
    // The containers of the tree, and the depth of the deepest (the root's
    // is 0; -1 when there is none).
    std::size_t containerCount_ = 0;
    int deepestContainer_ = -1;
    // Some node has worked out HasPendingOperation in this pass; every node
    // is known to have no pending operation.
    bool pendingAsked_ = false;
    bool nonePending_ = false;
    std::vector<EArithmException> errors_;
    TTreeMemo memo_;
};

}  // namespace kolvik
