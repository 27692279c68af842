#include "model/TreeMemo.h"

#include <utility>

namespace kolvik {

void TTreeMemo::Reset(const TAvaldis& root)
{
    root_ = &root;
    for (int variant = 0; variant < CheckVariants; ++variant) {
        checked_[variant] = false;
        checkRaised_[variant] = nullptr;
    }
    texts_.clear();
}

void TTreeMemo::CarryChecksTo(const TAvaldis& root)
{
    // The tree before may be gone: only the new one is read.
    root_ = &root;
    const TAvaldis::TTreeStamp stamp = root.TreeStamp();
    for (int variant = 0; variant < CheckVariants; ++variant)
        checkedStamp_[variant] = stamp;
    texts_.clear();
}

void TTreeMemo::RememberCheck(int variant, std::exception_ptr raised)
{
    if (variant < 0 || variant >= CheckVariants)
        return;
    checked_[variant] = true;
    checkedStamp_[variant] = root_->TreeStamp();
    checkRaised_[variant] = std::move(raised);
}

const std::optional<std::string>* TTreeMemo::FindText(const void* key, const void* context, const TAvaldis& part) const
{
    // The stamp of the tree the part is in now, which is the memo's tree
    // unless the part was taken out of it.
    const TAvaldis::TTreeStamp stamp = part.TreeStamp();
    for (const TText& text : texts_) {
        if (text.Key == key && text.Context == context && text.Part == &part && text.Stamp == stamp)
            return &text.Text;
    }
    return nullptr;
}

void TTreeMemo::RememberText(const void* key, const void* context, const TAvaldis& part, std::optional<std::string> text)
{
    const TAvaldis::TTreeStamp stamp = part.TreeStamp();
    for (TText& known : texts_) {
        if (known.Key == key && known.Context == context && known.Part == &part) {
            known.Stamp = stamp;
            known.Text = std::move(text);
            return;
        }
    }
    texts_.push_back(TText{key, context, &part, stamp, std::move(text)});
}

}  // namespace kolvik
