#pragma once

#include <cstdint>
#include <string_view>

#include "EditorCommand.h"

namespace kolvik {

// What the input box under the caret lets through, by its constraint code
// (0..24; 4 is the caret outside every box, where nothing passes). Codes above
// 24 are not filtered when typing.

// Whether a typed character passes the box's filter. Only the characters of
// the notation can pass; a character that stands for a command is filtered
// again as that command.
bool KeyFilterPasses(uint8_t code, char32_t key);
// Whether a command passes the box's filter.
bool KeyFilterPasses(uint8_t code, TEditorCommand command);

// Whether a box of the code holds a sign alone (an operation's, a term's, a
// relation's or a bracket): it takes no digit and no letter. Code 4 is no box.
bool SignBoxCode(uint8_t code);

// Whether a text may be pasted into a box of the code: only characters of the
// notation, those the code accepts, with well-nested braces, whole exponent
// groups and every "/" inside a "{a/b}" group. Codes above 24 and code 4
// accept nothing.
bool PasteAccepted(uint8_t code, std::string_view text);

}  // namespace kolvik
