#pragma once

#include <algorithm>
#include <iterator>

namespace kolvik {

// Sorts [first, last) by less and keeps equal elements in their order. The
// editor's lists are short and nearly sorted (the marks after one is added or
// removed, the buttons of a panel), so an insertion sort that finds each place
// by binary search is enough: an element already in place costs one
// comparison. std::stable_sort is not used because the standard library of
// this platform builds it on std::get_temporary_buffer, which C++20
// deprecates, and clang reports that in every file that calls it.
template <std::random_access_iterator It, class Less>
void StableSort(It first, It last, Less less)
{
    for (It it = first; it != last; ++it) {
        if (it != first && less(*it, *std::prev(it))) {
            std::rotate(std::upper_bound(first, it, *it, less), it, std::next(it));
        }
    }
}

}  // namespace kolvik
