#pragma once

#include <string>
#include <string_view>

#include "EditSelection.h"

namespace kolvik {

// The caret and deletion keys of the formula editor, on the linear text and a
// selection only. The caret skips the hidden joints of the notation ("^{",
// "<=", ">="), Up and Down move between the parts of fractions, exponents and
// the equations of a system, Left and Right jump between input boxes at a
// box's border, a selection made with Shift always covers whole parts, and
// Delete and BackSpace first select a whole structure before deleting it.
//
// Search functions take and return 1-based character indices; selections and
// caret positions are 0-based positions. None of them fails: scans are clamped
// to the text and a missing partner leaves things where they are.

enum class TCaretKey { End, Home, Left, Up, Right, Down };
enum class TDeleteKey { Delete, BackSpace };
enum class TBoxDirection { Left, Right };

// With keepInBoxes (the input modes, where only a box takes keys) a key that
// would leave the caret outside every box in a text with boxes lands in a box
// instead (KeepCaretInBoxes); in a text without boxes it changes nothing.
EditSelection HandleCursorKey(TCaretKey key, bool shift, bool ctrl, EditSelection sel, std::string_view text,
                              bool keepInBoxes = false);
// Returns whether the text changed.
bool HandleDeleteKey(TDeleteKey key, std::string& text, EditSelection& sel);

// The caret at the end of the previous box or the start of the next one; the
// selection unchanged when there is none.
EditSelection MoveToBox(TBoxDirection direction, std::string_view text, EditSelection sel);
bool HasBoxInDirection(TBoxDirection direction, std::string_view text, EditSelection sel);

// Widens or narrows a non-empty selection to whole parts; direction is the
// sign of the last move of the caret (0 changes nothing).
EditSelection AdjustSelectionToParts(std::string_view text, EditSelection sel, int direction);

// Where a caret key that moved the caret from old to target stands when only
// boxes take keys. A target inside a box, a text without boxes and a key that
// did not move keep the target. End and Home go to the end and start of the
// caret's box, or, from outside every box, of the last and first box. Up and
// Down go on line by line (CaretUpPos, CaretDownPos) until a box stands next
// to the caret, which they enter: at its start after an opening mark, at its
// end before a closing one. Otherwise the caret goes on to the nearest box the
// way Up and Down point and Left and Right moved; with no box that way it
// stays at old.
int KeepCaretInBoxes(TCaretKey key, int old, int target, std::string_view text);

int CaretUpPos(int position, std::string_view text);
int CaretDownPos(int position, std::string_view text);

// The partner of the bracket at index: backwards for ")", "]" and "}", forwards
// for anything else, counting nesting of that kind; for "^" the "{" after it;
// a "{" reached backwards that follows "^" gives that "^". Clamped to
// 1..length; the length when there is no partner.
int PairedBracketPos(int index, std::string_view text);
// From index (inclusive), the first "{" backwards (direction -1) or "}"
// forwards (+1) not matched on the way; clamped to 1..length.
int EnclosingBracePos(int index, std::string_view text, int direction);
// The next occurrence of c strictly beyond index in the direction; -1 when none.
int NextCharPos(char c, int index, std::string_view text, int direction);
// The first c at brace depth 0 from index (inclusive) in the direction, without
// leaving the current brace group; -1 when the group ends first or none.
int GroupCharPos(char c, int index, std::string_view text, int direction);
// For a " ", "&" or "|" at index: the bound of its part in the direction (the
// character next to the next equal separator; for "|" the next "&"), or the
// text's end (1 backwards, the length forwards) when there is none.
int PartBoundPos(int index, std::string_view text, int direction);

// The position lies between "<" or ">" and a following "=", or between "^" and
// its "{": places where the caret never rests.
bool InsideRelationSign(std::string_view text, int position);
bool InsidePowerJoint(std::string_view text, int position);

}  // namespace kolvik
