#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kolvik {

// A text's fingerprint, kept in its place where a text is only looked up
// again: its length and a 128-bit BLAKE2b hash of its bytes. Two different
// texts of the same length share a fingerprint only when their hashes
// collide, which a cryptographic hash leaves out of practical reach even
// for texts made to collide (about 2^64 trials to find any such pair,
// 2^128 to match a given text), so a fingerprint found stands for the text
// it was made of.
struct TTextFingerprint {
    uint64_t Length = 0;
    uint64_t HashLow = 0;
    uint64_t HashHigh = 0;

    static TTextFingerprint Of(std::string_view text);
    bool operator==(const TTextFingerprint&) const = default;
};

// A hash table's hash of a fingerprint: part of its hash, already uniform.
struct TTextFingerprintHash {
    std::size_t operator()(const TTextFingerprint& print) const { return static_cast<std::size_t>(print.HashLow); }
};

}  // namespace kolvik
