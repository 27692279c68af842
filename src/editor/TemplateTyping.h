#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "EditSelection.h"
#include "model/CommonTypes.h"

namespace kolvik {

// Whether a box of the code takes the typed key: a character of the notation
// it lets through, or the command the key stands for ("{" opens a fraction
// as "\" does: the notation writes a fraction so).
bool BoxTakesKey(uint8_t code, char32_t key);
// Whether a box of the code takes the keys typed one after another: each
// key it takes, and the bar and closing brace of a fraction or exponent the
// keys opened themselves.
bool BoxTakesKeys(uint8_t code, std::string_view keys);

// Where a key typed into a template's boxes goes, decided by the template's
// shape as one writes the line on paper, from left to right:
// - the template's own text after a box (a letter, "{", "/", "}", "^{", the
//   rest of the line after the last box) typed at the box's end is passed
//   over as a whole, key by key, the caret staying at the box's end until
//   the key after it, which goes on into the next box; should a key leave
//   the text before its end (or the typing end there, or a key follow the
//   text that ends the line), the keys passed so far are the box's own,
//   but for those that with the key begin the template's text again
//   (`-10-10-8x` before the text `-10-8x` is the box's `-10` and the text);
// - a key that begins what the next box holds goes on into it, even where
//   the box under the caret could take it: a sign after a filled term or
//   exponent into the sign box after it, a second letter where the
//   template has a box per letter, a letter past an empty sign and
//   coefficient, a value after its sign, a sign after its value;
// - an exponent box the learner did not open with "^" writes nothing: a
//   key after the base goes on past it as though it were not there;
// - "^" after a filled exponent raises the power written so far: base and
//   exponent become the base, the exponent box opened empty (x^{1}^{6}).
// The decisions are made at the end of the box's content only; inside it
// the key is the box's.
class TTemplateTyping {
public:
    enum class TWhere {
        Box,       // the box under the caret decides (takes it or drops it)
        Passed,    // the template writes the key: the caret goes to Caret
        TypedAt,   // typed at Caret, in another box
        Replayed,  // Replay typed at Caret first, then Text's keys and the key decided again
        Rewritten,  // the text becomes Text, the caret at Caret (Opened)
        Dropped,    // the box at Caret dropped the keys of Replay; then the key decided again
        // The typing ended on the template's text that ends the line, passed
        // over in full: the keys of Replay, typed at Caret, may have been
        // the last box's own (a box's value that ends as the line does:
        // `-48a-8` typed into `?-48a?-8`); the line is read both ways.
        EndPassed,
    };
    struct TPlace {
        TWhere Where = TWhere::Box;
        int Caret = -1;
        std::string Replay;
        // Rewritten: the new text. Replayed: the keys passed after Replay,
        // typed again as keys before the key (they begin the template's
        // text anew).
        std::string Text;
    };

    // The key typed with the selection `sel` in `text` whose boxes have the
    // codes; the passing over of the template's text is remembered until
    // Forget.
    TPlace Place(const std::string& text, const TConstraintCodes& codes, EditSelection sel, char32_t key);
    // The typing ends here (Tab, another box, the confirmation): template
    // text passed only in part was the box's own, to be typed back (Replayed,
    // with no key after it); the text that ends the line, passed in full,
    // may have been the box's own (EndPassed, where the box takes its keys);
    // else Box, nothing to do.
    TPlace Settle(const std::string& text, const TConstraintCodes& codes, EditSelection sel);
    // The text changed or the caret went elsewhere by other means.
    void Forget();
    // The learner's "^" opened the exponent box the caret stands in.
    void Opened(int caret) { openedAt_ = caret; }

private:
    // The template's text being passed over from the end of the box at At,
    // where the caret stays: Rest is still to come, Passed came already; the
    // key after it goes on at Next (-1: the text ends the line).
    struct TPassing {
        int At = -1;
        int Next = -1;
        std::string Rest;
        std::string Passed;
    };
    TPassing passing_;
    // The caret position in an exponent box the learner opened with "^".
    int openedAt_ = -1;
};

}  // namespace kolvik
