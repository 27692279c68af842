#pragma once

#include <string>
#include <string_view>

namespace kolvik {

// Passwords of task files are stored as salted argon2id hashes in the text
// form "$argon2id$v=19$m=...,t=...,p=1$salt$hash", at the interactive cost.

// The cost HashPassword writes (the library's interactive level): memory in
// KiB and passes.
inline constexpr unsigned long long WrittenHashMemoryKiB = 65536;
inline constexpr unsigned long long WrittenHashPasses = 2;

inline constexpr std::string_view PasswordHashPrefix = "$argon2id$";

// A new hash of the password (a new random salt each time). Raises
// EInternalError when the hash cannot be made (out of memory).
std::string HashPassword(std::string_view password);

// Whether a stored password line is a hash (else it is a clear-text
// password from a file of an older version).
bool IsPasswordHash(std::string_view stored);

// Whether a hash can be checked as it stands: argon2id of version 19 with one
// lane, a salt and a hash part, and a cost of at most twice the memory and
// twice the passes that HashPassword writes. Anything else, above all a cost
// that would make every password attempt take seconds and gigabytes, is the
// mark of a damaged or crafted file.
bool IsSoundPasswordHash(std::string_view stored);

// Whether the typed password opens a file whose password line is `stored`:
// a hash is verified; any other line is compared as clear text, exactly. A
// hash that is not sound (IsSoundPasswordHash) is not computed and accepts
// nothing.
bool PasswordMatches(std::string_view stored, std::string_view typed);

}  // namespace kolvik
