#include "files/PasswordHash.h"

#include <charconv>
#include <cstdint>
#include <sodium.h>

#include "model/Exception.h"

namespace kolvik {

namespace {

void InitSodium()
{
    if (sodium_init() < 0)
        throw EInternalError("the password library cannot be started");
}

// Reads "<key>=<number>" from the front of text; false when it is not there.
bool TakeParameter(std::string_view& text, std::string_view key, std::uint64_t& value)
{
    if (!text.starts_with(key) || text.size() <= key.size() || text[key.size()] != '=')
        return false;
    text.remove_prefix(key.size() + 1);
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
    return true;
}

// Whether the hash's cost stays within the sensitive limits, so that a
// crafted file cannot make the check take minutes or gigabytes.
bool CostIsBounded(std::string_view stored)
{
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
    if (!TakeParameter(rest, "p", lanes))
        return false;
    return memoryKiB <= crypto_pwhash_MEMLIMIT_SENSITIVE / 1024 && passes <= crypto_pwhash_OPSLIMIT_SENSITIVE &&
           lanes == 1;
}

}  // namespace

std::string HashPassword(std::string_view password)
{
    InitSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw EInternalError("the password hash cannot be made");
    return hash;
}

bool IsPasswordHash(std::string_view stored)
{
    return stored.starts_with(PasswordHashPrefix);
}

bool PasswordMatches(std::string_view stored, std::string_view typed)
{
    if (!IsPasswordHash(stored))
        return stored == typed;
    if (stored.size() >= crypto_pwhash_STRBYTES || !CostIsBounded(stored))
        return false;
    InitSodium();
    const std::string terminated(stored);  // the library reads a C string
    return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace kolvik
