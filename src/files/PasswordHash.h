#pragma once

#include <string>
#include <string_view>

namespace kolvik {

// Passwords of task files are stored as salted argon2id hashes in the text
// form "$argon2id$v=19$m=...,t=...,p=1$salt$hash", at the interactive cost.

inline constexpr std::string_view PasswordHashPrefix = "$argon2id$";

// A new hash of the password (a new random salt each time). Raises
// EInternalError when the hash cannot be made (out of memory).
std::string HashPassword(std::string_view password);

// Whether a stored password line is a hash (else it is a clear-text
// password from a file of an older version).
bool IsPasswordHash(std::string_view stored);

// Whether the typed password opens a file whose password line is `stored`:
// a hash is verified; any other line is compared as clear text, exactly. A
// hash whose cost goes beyond what the program would ever write (more than
// the sensitive limits) is not computed and accepts nothing.
bool PasswordMatches(std::string_view stored, std::string_view typed);

}  // namespace kolvik
