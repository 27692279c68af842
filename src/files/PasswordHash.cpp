/*
 * Makes and checks stored password lines with libsodium. PasswordMatches picks clear-text
 * comparison or hash verification by the prefix, and has IsSoundPasswordHash limit the cost named
 * in the line before the library computes with it.
 */
#include "files/PasswordHash.h"

#include <charconv>
#include <cstdint>
#include <sodium.h>

#include "model/Exception.h"

namespace kolvik {

namespace {

void InitSodium()
{
    // sodium_init returns 1 when the library is already started, so calling this before every use
    // is fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw EInternalError("the password library cannot be started");
}

// Reads "<key>=<number>" from the front of text; false when it is not there.
bool TakeParameter(std::string_view& text, std::string_view key, std::uint64_t& value)
{
    // The size test comes before the index, so a text that ends right after the key is not read
    // past its end.
    if (!text.starts_with(key) || text.size() <= key.size() || text[key.size()] != '=')
        return false;
    text.remove_prefix(key.size() + 1);
    // For "m=65536,t=2" this yields 65536 and leaves ",t=2"; a missing number, a sign or an
    // overflow is an error.
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
    return true;
}

// A salt or hash part of the text form: unpadded base64, not empty.
bool IsBase64Part(std::string_view part)
{
    if (part.empty())
        return false;
    for (const char c : part) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
            return false;
    }
    return true;
}

}  // namespace

std::string HashPassword(std::string_view password)
{
    InitSodium();
    char hash[crypto_pwhash_STRBYTES];
    // The library takes the memory in bytes: 65536 KiB * 1024 = 67108864.
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), WrittenHashPasses,
                              WrittenHashMemoryKiB * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw EInternalError("the password hash cannot be made");
    return hash;
}

bool IsPasswordHash(std::string_view stored)
{
    return stored.starts_with(PasswordHashPrefix);
}

bool IsSoundPasswordHash(std::string_view stored)
{
    // crypto_pwhash_STRBYTES counts the terminating zero, so a line of that length is already too
    // long.
    if (!IsPasswordHash(stored) || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    std::string_view rest = stored.substr(PasswordHashPrefix.size());
    std::uint64_t version = 0, memoryKiB = 0, passes = 0, lanes = 0;
    if (!TakeParameter(rest, "v", version) || !rest.starts_with('$'))
        return false;
    rest.remove_prefix(1);
    if (!TakeParameter(rest, "m", memoryKiB) || !rest.starts_with(','))
        return false;
    rest.remove_prefix(1);
    if (!TakeParameter(rest, "t", passes) || !rest.starts_with(','))
        return false;
    rest.remove_prefix(1);
    if (!TakeParameter(rest, "p", lanes) || !rest.starts_with('$'))
        return false;
    rest.remove_prefix(1);
    const std::size_t dollar = rest.find('$');
    // A further '$' would fall into the hash part and fail the base64 test.
    if (dollar == std::string_view::npos || !IsBase64Part(rest.substr(0, dollar)) ||
        !IsBase64Part(rest.substr(dollar + 1)))
        return false;
    // The upper limits come to 131072 KiB and 4 passes.
    return version == 19 && lanes == 1 && memoryKiB <= 2 * WrittenHashMemoryKiB &&
           passes <= 2 * WrittenHashPasses;
}

bool PasswordMatches(std::string_view stored, std::string_view typed)
{
    if (!IsPasswordHash(stored))
        return stored == typed;
    if (!IsSoundPasswordHash(stored))
        return false;
    InitSodium();
    const std::string terminated(stored);  // the library reads a C string
    return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace kolvik
