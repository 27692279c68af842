#pragma once

#include <cstdint>
#include <string_view>

namespace kolvik {

// The characters of the linear notation that may be typed or pasted into an
// input box: blank, "&", "(", ")", "*", "+", ",", "-", "/", digits, ":", "<",
// "=", ">", "A".."Z", "[", "]", "^", "a".."z", "{", "}". No other byte (no
// "?", no non-ASCII byte) is a notation character.
bool IsNotationChar(char c);
bool AllNotationChars(std::string_view text);

// Whether an input box with the given constraint code accepts c. Only
// notation characters are ever accepted; code 4 (an ordinary node, no box)
// and codes without an entry accept nothing.
bool ConstraintAccepts(uint8_t code, char c);
// Every character of text is accepted (true for an empty text).
bool ConstraintAcceptsText(uint8_t code, std::string_view text);

// The code of a box for a whole number: digits only (7) where the number the
// box may hold is never negative, else a minus and digits (24). A rule gives
// the range the box's right value may take, never the value itself, so the
// box's keys do not tell the learner the value's sign.
int32_t WholeNumberBoxCode(bool mayBeNegative);

}  // namespace kolvik
