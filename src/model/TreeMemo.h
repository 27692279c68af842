#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "model/Avaldis.h"

namespace kolvik {

// What is worked out once about a whole tree and holds while the tree keeps
// its stamp (TAvaldis::TreeStamp): the outcome of whole-tree checks (the
// arithmetic check of the rule searches) and texts worked out from a part of
// the tree for a caller's question (rule 33's default parameter). Each
// answer records the stamp it was made at and is given back only while the
// stamp is the same, so a change made through the tree's operations
// anywhere in the tree (a mark and a span included) makes the memo forget.
// A check is about the memo's tree and records its stamp; a text is about
// its part and records the stamp of the tree the part is in, so a part
// taken out of the tree (ExtractChild, SetChild) is a tree of its own: what
// was kept for it in the tree is not given back, and what is kept for it
// afterwards holds while its own tree keeps its stamp. A facts pass
// (TTreeFactsPass) keeps the memo of its tree; the normal form keeps one for
// the tree it works on, which no pass covers.
class TTreeMemo {
public:
    explicit TTreeMemo(const TAvaldis& root) : root_(&root) {}

    // The tree (its root) the memo is about.
    const TAvaldis& Root() const { return *root_; }
    // The memo is about another tree now: everything is forgotten.
    void Reset(const TAvaldis& root);
    // The tree was read anew from the text the checks were made on (the
    // same text, so the same outcomes): the outcomes of the checks are kept
    // for it, the texts (about parts of the old tree) are forgotten. The
    // tree before is not read (it may be gone).
    void CarryChecksTo(const TAvaldis& root);

    // The remembered outcome of a whole-tree check (variant: which of the
    // checks): nullptr when not made yet, or when the tree has changed since;
    // else a pointer to the exception it raised, or to an empty pointer when
    // it passed.
    const std::exception_ptr* CheckOutcome(int variant) const
    {
        if (variant < 0 || variant >= CheckVariants || !checked_[variant]
            || checkedStamp_[variant] != root_->TreeStamp())
            return nullptr;
        return &checkRaised_[variant];
    }
    void RememberCheck(int variant, std::exception_ptr raised);

    // The remembered text for the question about a part of the tree:
    // nullptr when not worked out yet, or when the tree the part is in has
    // changed since (or is another tree: the part was taken out). The text
    // depends only on the tree the part is in.
    // The key names the question (the address of a constant of the
    // caller's own, so no two callers share one), the context whom it is
    // asked for (a problem).
    const std::optional<std::string>* FindText(const void* key, const void* context, const TAvaldis& part) const;
    void RememberText(const void* key, const void* context, const TAvaldis& part, std::optional<std::string> text);

private:
    static constexpr int CheckVariants = 2;
    struct TText {
        const void* Key;
        const void* Context;
        const TAvaldis* Part;
        TAvaldis::TTreeStamp Stamp;
        std::optional<std::string> Text;
    };

    const TAvaldis* root_;
    bool checked_[CheckVariants] = {};
    TAvaldis::TTreeStamp checkedStamp_[CheckVariants];
    std::exception_ptr checkRaised_[CheckVariants];
    std::vector<TText> texts_;
};

}  // namespace kolvik
