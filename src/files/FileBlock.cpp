/*
 * Converts a file's settings block to and from ten lines: seven numbers, the password line and two
 * texts. Reading and writing use the same fixed order, and a bad line stops reading with an
 * exception. Passwords are set, removed and checked on the same block.
 */
#include "files/FileBlock.h"

#include <algorithm>

#include "files/FileLines.h"
#include "files/PasswordHash.h"
#include "model/FileExceptions.h"

namespace kolvik {

namespace {

constexpr int32_t BlockFault = 1;

std::string_view TakeBlockLine(std::string_view& text)
{
    std::string_view line;
    if (!TakeLine(text, line))
        throw EIncorrectYlsFail(BlockFault);
    return line;
}

int32_t TakeBlockInt(std::string_view& text, int32_t low, int32_t high)
{
    // A missing line, a text that is no number and a value out of range all raise the same fault.
    const std::optional<int32_t> value = ParseDecimalInt(TakeBlockLine(text));
    if (!value || *value < low || *value > high)
        throw EIncorrectYlsFail(BlockFault);
    return *value;
}

}  // namespace

void TFileBlock::SetPassword(std::string_view password)
{
    FilePassword = HashPassword(password);
    PasswordOff = 0;
}

void TFileBlock::RemovePassword()
{
    FilePassword.clear();
    PasswordOff = 1;
}

bool TFileBlock::PasswordAccepted(std::string_view typed) const
{
    return !HasPassword() || PasswordMatches(FilePassword, typed);
}

// Fields are set one by one, so after an exception the block is partly filled and should be
// dropped.
void LoeYldParamsFailiStringist(std::string_view& text, TFileBlock& block)
{
    block.FileRuleHelpOff = TakeBlockInt(text, 0, 1);
    block.FileMarkHelpOff = TakeBlockInt(text, 0, 1);
    block.FileInputHelpOff = TakeBlockInt(text, 0, 1);
    block.FileSolveToEndOff = TakeBlockInt(text, 0, 1);
    // -1 is accepted and becomes 0, while 3 is a fault.
    block.FileInputMode = std::max(TakeBlockInt(text, -1, 2), 0);
    block.PerTaskSettings = TakeBlockInt(text, 0, 1);
    block.PasswordOff = TakeBlockInt(text, 0, 1);
    block.FilePassword = TakeBlockLine(text);
    // A hash that cannot be checked as it stands, or would cost seconds and
    // gigabytes per attempt, is a damaged file, not a wrong password.
    if (IsPasswordHash(block.FilePassword) && !IsSoundPasswordHash(block.FilePassword))
        throw EIncorrectYlsFail(BlockFault);
    block.TextForLearner = TakeBlockLine(text);
    block.TextForTeacher = TakeBlockLine(text);
}

namespace {

std::string BlockText(const TFileBlock& block, std::string_view passwordLine)
{
    std::string text;
    AppendLine(text, block.FileRuleHelpOff);
    AppendLine(text, block.FileMarkHelpOff);
    AppendLine(text, block.FileInputHelpOff);
    AppendLine(text, block.FileSolveToEndOff);
    AppendLine(text, block.FileInputMode >= 0 && block.FileInputMode <= 2 ? block.FileInputMode : 0);
    AppendLine(text, block.PerTaskSettings);
    AppendLine(text, block.PasswordOff);
    AppendLine(text, passwordLine);
    AppendLine(text, block.TextForLearner);
    AppendLine(text, block.TextForTeacher);
    return text;
}

}  // namespace

std::string SalvestaYldParamsFailiStringi(const TFileBlock& block)
{
    if (!block.HasPassword())
        return BlockText(block, "");
    // A hash is written as it stands; hashing it again would make the right password fail.
    if (IsPasswordHash(block.FilePassword))
        return BlockText(block, block.FilePassword);
    return BlockText(block, HashPassword(block.FilePassword));
}

std::string SalvestaYldParamsIlmaParoolita(const TFileBlock& block)
{
    // The empty password line stays in place because the reader expects ten lines.
    return BlockText(block, "");
}

}  // namespace kolvik
