#pragma once

#include <string>

#include "model/CommonTypes.h"

namespace kolvik {

// One-line text forms of the lists stored in solution files: every item
// followed by "||", the line ended by CR LF; an empty list is CR LF alone.
// The readers take one line without its CR LF, read items from its front and
// remove what they read (a rest without "||" stays); they take time linear
// in the length of the line. Any bad item raises EIncorrectLahFail with
// code 3 and leaves the line as it was.

void WriteSelections(const TSelections& selections, std::string& text);  // appends
// Pairs of positions >= 0 with end >= start, each within 32 bits.
void ReadSelections(std::string& text, TSelections& selections);

void WriteSelection(const TSelection& selection, std::string& text);  // replaces text
// One pair as ReadSelections, except that (-1, -1) is read as "no range".
void ReadSelection(std::string& text, TSelection& selection);

void WriteConstraintCodes(const TConstraintCodes& codes, std::string& text);  // appends
void ReadConstraintCodes(std::string& text, TConstraintCodes& codes);     // codes 0..230

// An item is written as it is unless it holds "||", CR, LF or "\" or ends
// with "|"; such an item is written with "\" escapes ("\\" for "\", "\b" for
// "|", "\r" and "\n" for CR and LF), so the line always reads back as the
// same items. The reader undoes the escapes; any other "\" stays as it is.
void WriteStrings(const TStrings& strings, std::string& text);  // appends
void ReadStrings(std::string& text, TStrings& strings);

// A copy in which each selection that ends where the next one starts is
// joined with it.
void MergeSelections(const TSelections& selections, TSelections& merged);

}  // namespace kolvik
