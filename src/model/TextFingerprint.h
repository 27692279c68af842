#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kolvik {

// A text's fingerprint, kept in its place where a text is only looked up
// again: its length and a 128-bit SipHash of its bytes under a key drawn at
// random once a process. Two different texts of the same length share a
// fingerprint only when their hashes collide: SipHash is a keyed
// pseudo-random function, so without the key (which never leaves the
// process) no text can be made to collide with another, and by chance a
// pair collides once in about 2^64 (2^128 to match a given text); a
// fingerprint found stands for the text it was made of. It is kept in
// memory only: the fingerprints of two processes differ.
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
