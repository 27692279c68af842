#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/Avaldis.h"
#include "model/Exception.h"

namespace kolvik {

// The text is not in the linear notation. Code (texts in PARSER_ERRORS):
// 0 unexpected character, 1 the text ends too early, 2 no digit after a
// decimal separator, 3 no "+", "-", "*" or ":" after "|", 4 two factors side
// by side that may not be written so (or a bad mixed number), 5 "^" without
// "{", 6 (never raised), 7 an action operand that must be in brackets,
// 8 empty text, 9 brackets not balanced. A text longer than
// MaxAvaldisTextLength raises code 0 at position MaxAvaldisTextLength + 1,
// the first character too many, before anything else is looked at.
// Position: 1-based character index in the prepared text (without "?" marks
// and empty templates); 0 for an empty text; for code 9 in the text as given.
class EParseException : public Exception {
public:
    EParseException(int32_t code, int32_t position) : Code(code), Position(position) {}

    int32_t Code;
    int32_t Position;
};

// The longest text the parser accepts, counted in bytes of the text as
// given (input-box marks included; the notation itself is ASCII): far beyond
// any task or step, short enough that a parse takes milliseconds. Whoever
// reads an expression from a file or from the learner may refuse a longer
// text before it goes further.
inline constexpr std::size_t MaxAvaldisTextLength = 100000;

// Recursive-descent parser of the linear notation. One parse at a time; it
// keeps nothing between calls. Spans of the nodes it builds count characters
// of the prepared text, 0-based, end exclusive.
//
// Besides EParseException, a number too large for the exact arithmetic (or
// with too many decimals) raises EArithmException (code 0) from Parse, which
// the callers show as "the number is too large".
class TAvaldisParser {
public:
    // The deepest nesting of brackets, brace groups and exponents the parser
    // accepts; one level more is reported as code 0 at the opening character.
    static constexpr int MaxNestingDepth = 100;

    // A text longer than maxLength is refused (code 0).
    std::unique_ptr<TAvaldis> Parse(std::string_view text, std::size_t maxLength = MaxAvaldisTextLength);

    // Deletes every "^{}", then every "{}", then every "{/}": the empty
    // templates of the input buttons.
    static void RemoveEmptyTemplates(std::string& text);
    // Deletes part from text until it no longer occurs (a deletion that forms
    // a new occurrence deletes that too).
    static void DeleteAll(std::string_view part, std::string& text);

private:
    // Checks the brackets and sets text_ to the text without "?" marks and
    // empty templates (given itself when it has none).
    void PrepareText(std::string_view given);
    std::unique_ptr<TAvaldis> ParseTop();
    std::unique_ptr<TAvaldis> ParseSystem();
    std::unique_ptr<TAvaldis> ParseSequence();
    std::unique_ptr<TAvaldis> ParseRelation();
    std::unique_ptr<TAvaldis> ParseAction(std::unique_ptr<TAvaldis> relation);
    std::unique_ptr<TAvaldis> ParseSum();
    std::unique_ptr<TAvaldis> ParseProduct();
    std::unique_ptr<TAvaldis> ParseFactor();
    std::unique_ptr<TAvaldis> ParseVariable();
    std::unique_ptr<TAvaldis> ParseNumber();
    std::string ReadNumberText();  // the number at pos_, read past
    std::unique_ptr<TAvaldis> ParseMixedNumber(std::unique_ptr<TAvaldis> whole);
    std::unique_ptr<TAvaldis> ParseBraceGroup();
    std::unique_ptr<TAvaldis> ParseBracketGroup();
    std::unique_ptr<TAvaldis> ParsePower(std::unique_ptr<TAvaldis> base);

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Current() const { return text_[pos_]; }
    int32_t Position() const { return static_cast<int32_t>(pos_) + 1; }  // 1-based
    int32_t Length() const { return static_cast<int32_t>(text_.size()); }
    [[noreturn]] void Fail(int32_t code, int32_t position) const;
    [[noreturn]] void FailAtEnd() const;  // code 1 at the text's length
    void EnterGroup();                    // one nesting level deeper, bounded
    void LeaveGroup() { --depth_; }

    std::string_view text_;   // the prepared text: the one given or prepared_
    std::string prepared_;    // the given text after deletions, when it had any
    bool hasSystem_ = false;  // the text has "&"
    bool hasRelation_ = false;  // "=", "<" or ">"
    bool hasSpace_ = false;
    size_t pos_ = 0;  // 0-based index of the current character
    int depth_ = 0;
};

// Factors written side by side without "*": after a number-like factor (a
// number, a mixed number, a fraction, a variable or a power of a number or
// variable) only one that may follow a number (a bracket group, a variable
// or a power of one); after any other factor any factor.
bool IsNumberLike(const TAvaldis& node);
bool MayFollowNumber(const TAvaldis& node);

// Parses text into a new tree owned by the caller. Raises EParseException
// (and EArithmException for a number too large).
std::unique_ptr<TAvaldis> ParseAvaldis(std::string_view text);
// The same within another bound on the text's length: for a text the
// program made itself of expressions it holds, which its own work bounds
// keep in check (the sum of two steps may be twice as long as a step).
std::unique_ptr<TAvaldis> ParseAvaldis(std::string_view text, std::size_t maxLength);

}  // namespace kolvik
