#include "model/TextFingerprint.h"

#include <sodium.h>

#include <array>
#include <cstring>

namespace kolvik {

TTextFingerprint TTextFingerprint::Of(std::string_view text)
{
    // The library picks its fastest implementation for this processor once;
    // without it the portable one gives the same hash.
    [[maybe_unused]] static const int started = sodium_init();
    std::array<unsigned char, 16> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    TTextFingerprint print;
    print.Length = text.size();
    std::memcpy(&print.HashLow, hash.data(), sizeof print.HashLow);
    std::memcpy(&print.HashHigh, hash.data() + sizeof print.HashLow, sizeof print.HashHigh);
    return print;
}

}  // namespace kolvik
