#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvik {

// The ten lines at the head of every task file and solution file: the
// settings the teacher chose for the whole file.
struct TFileBlock {
    int32_t FileRuleHelpOff = 0;    // 1: no help with choosing the rule
    int32_t FileMarkHelpOff = 0;    // 1: no help with marking the parts
    int32_t FileInputHelpOff = 0;   // 1: no help with typing the result
    int32_t FileSolveToEndOff = 0;  // 1: "Lahenda lõpuni" is off
    int32_t FileInputMode = 0;      // 0 "Vaba", 1 "Struktuurne", 2 "Osaline"
    int32_t PerTaskSettings = 0;    // 0: the five values above override every task's own
    int32_t PasswordOff = 0;        // 0: the file asks for its password
    // The stored password line: an argon2id hash, or the clear text of a file
    // from an older version. Compare with PasswordAccepted, never directly.
    std::string FilePassword;
    std::string TextForLearner;  // every line of the text followed by "||"
    std::string TextForTeacher;  // the same

    bool HasPassword() const { return PasswordOff == 0; }
    // Protects the file with the password: stores its hash.
    void SetPassword(std::string_view password);
    // The file asks for no password.
    void RemovePassword();
    // Whether the typed password opens the file (true when it has none).
    bool PasswordAccepted(std::string_view typed) const;

    friend bool operator==(const TFileBlock&, const TFileBlock&) = default;
};

// Consumes the ten lines from the front of the text (every line ended by
// CR LF). A missing line end, a number line that is not a decimal integer or
// a value outside its range (0..1; line 5 0..2, where -1, which older
// versions wrote for "no mode chosen", is read as 0) raises EIncorrectYlsFail
// with code 1, and so does a password hash that is not sound
// (IsSoundPasswordHash); fields read before the fault keep their new values.
void LoeYldParamsFailiStringist(std::string_view& text, TFileBlock& block);

// The ten lines, each ended by CR LF. An input mode outside 0..2 is written
// as 0. Line 8 is empty for a file without password and a hash otherwise (a
// clear-text password read from an older file is hashed now). A text field
// with a line break raises EInternalError.
std::string SalvestaYldParamsFailiStringi(const TFileBlock& block);
// The same ten lines with line 8 always empty: the block of a solution file,
// which never carries the task file's password.
std::string SalvestaYldParamsIlmaParoolita(const TFileBlock& block);

}  // namespace kolvik
