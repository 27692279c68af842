#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "model/WorkBound.h"

namespace kolvik {

// The entries a typed result must still hold, taken one by one as the
// typed parts are matched with them. A taken entry stays in its place,
// marked, and a search starts at the first entry not taken: taking the
// entries in their own order costs a step each, however many there are.
// The entries a search passes over are charged to the work bound (a unit
// for 8), so that a result typed in another order, whose searches grow
// with the square of its length, is bounded as the rest of an action is.
template <class T>
class TTakeList {
public:
    void push_back(T entry)
    {
        entries_.push_back({std::move(entry), false});
        ++left_;
    }
    // The entries not taken yet.
    std::size_t size() const { return left_; }
    bool empty() const { return left_ == 0; }

    // Takes the first entry left that `matches`; false when none does.
    template <class F>
    bool TakeFirst(F&& matches)
    {
        while (first_ < entries_.size() && entries_[first_].Taken)
            ++first_;
        for (std::size_t at = first_; at < entries_.size(); ++at) {
            TEntry& entry = entries_[at];
            if (!entry.Taken && matches(entry.Value)) {
                TWorkBound::Charge((at - first_) / 8);
                entry.Taken = true;
                --left_;
                return true;
            }
        }
        TWorkBound::Charge((entries_.size() - first_) / 8);
        return false;
    }

    // Whether an entry left `matches`.
    template <class F>
    bool Any(F&& matches) const
    {
        for (std::size_t at = first_; at < entries_.size(); ++at) {
            if (!entries_[at].Taken && matches(entries_[at].Value)) {
                TWorkBound::Charge((at - first_) / 8);
                return true;
            }
        }
        TWorkBound::Charge((entries_.size() - first_) / 8);
        return false;
    }

    // Takes every entry left that `matches`.
    template <class F>
    void TakeAll(F&& matches)
    {
        for (std::size_t at = first_; at < entries_.size(); ++at) {
            TEntry& entry = entries_[at];
            if (!entry.Taken && matches(entry.Value)) {
                entry.Taken = true;
                --left_;
            }
        }
    }

    // Calls `f` with each entry left, in their order.
    template <class F>
    void ForEachLeft(F&& f)
    {
        for (std::size_t at = first_; at < entries_.size(); ++at) {
            if (!entries_[at].Taken)
                f(entries_[at].Value);
        }
    }

private:
    struct TEntry {
        T Value;
        bool Taken = false;
    };
    std::vector<TEntry> entries_;
    std::size_t first_ = 0;
    std::size_t left_ = 0;
};

}  // namespace kolvik
