#pragma once

#include <cstdint>

namespace kolvik {

// The selection of an editor text: caret positions counted from 0 (position p
// lies before character p). SelStart <= SelEnd; the caret stands at one of the
// two ends (the active end). An empty selection has all three equal.
struct EditSelection {
    int32_t SelStart = 0;
    int32_t SelEnd = 0;
    int32_t Caret = 0;

    bool Empty() const { return SelStart == SelEnd; }
    static EditSelection At(int32_t position) { return {position, position, position}; }
    friend bool operator==(const EditSelection&, const EditSelection&) = default;
};

}  // namespace kolvik
