#include "model/TextFingerprint.h"

#include <sodium.h>

#include <array>
#include <cstring>

#include "model/Exception.h"

namespace kolvik {

namespace {

// The process's key, drawn once (the library is started first, as its
// random source needs; a system without a random source cannot start it).
const std::array<unsigned char, crypto_shorthash_siphashx24_KEYBYTES>& FingerprintKey()
{
    static const auto key = [] {
        std::array<unsigned char, crypto_shorthash_siphashx24_KEYBYTES> drawn{};
        if (sodium_init() < 0)
            throw EInternalError("the hash library cannot be started");
        randombytes_buf(drawn.data(), drawn.size());
        return drawn;
    }();
    return key;
}

}  // namespace

TTextFingerprint TTextFingerprint::Of(std::string_view text)
{
    std::array<unsigned char, crypto_shorthash_siphashx24_BYTES> hash{};
    crypto_shorthash_siphashx24(hash.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                FingerprintKey().data());
    TTextFingerprint print;
    print.Length = text.size();
    std::memcpy(&print.HashLow, hash.data(), sizeof print.HashLow);
    std::memcpy(&print.HashHigh, hash.data() + sizeof print.HashLow, sizeof print.HashHigh);
    return print;
}

}  // namespace kolvik
