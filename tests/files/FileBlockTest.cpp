/*
 * Checks the ten-line block at the front of a task file, in both directions.
 * LoeYldParamsFailiStringist takes the block off a string_view and moves the view past it, or
 * throws EIncorrectYlsFail; SalvestaYldParamsFailiStringi turns a block back into lines. Most
 * tests take a valid set of lines, change one and look at the fault code or at the fields read.
 * The password tests also follow a password through setting, saving, reading and checking.
 */
#include "files/FileBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/FilesTestSupport.h"
#include "files/PasswordHash.h"
#include "model/Exception.h"
#include "model/FileExceptions.h"

namespace kolvik {
namespace {

using testing_files::Lines;

// The code a block text is refused with; 0 when it is read.
int BlockFault(const std::string& text)
{
    // The reader shortens the view, not the text. Only EIncorrectYlsFail is turned into a code;
    // any other exception leaves the function and fails the test.
    std::string_view rest = text;
    TFileBlock block;
    try {
        LoeYldParamsFailiStringist(rest, block);
    } catch (const EIncorrectYlsFail& e) {
        return e.Code;
    }
    return 0;
}

// The block the text begins with.
TFileBlock ReadBlock(const std::string& text)
{
    // For texts expected to be valid: a fault is not caught here, so it fails the calling test.
    std::string_view rest = text;
    TFileBlock block;
    LoeYldParamsFailiStringist(rest, block);
    return block;
}

const std::vector<std::string> Valid = {"0", "1", "0", "1", "2", "1", "1", "", "Tere||", "Teema:||"};

TEST(FileBlock, ReadsTheTenLinesFromTheFrontOfTheText)
{
    const std::string text = Lines(Valid) + "rest\r\n";
    std::string_view rest = text;
    TFileBlock block;
    LoeYldParamsFailiStringist(rest, block);
    // Exactly ten lines are consumed; what follows the block must be left for the next reader.
    EXPECT_EQ(rest, "rest\r\n");
    EXPECT_EQ(block.FileMarkHelpOff, 1);
    EXPECT_EQ(block.FileSolveToEndOff, 1);
    EXPECT_EQ(block.FileInputMode, 2);
    EXPECT_EQ(block.PerTaskSettings, 1);
    EXPECT_FALSE(block.HasPassword());
    EXPECT_EQ(block.TextForLearner, "Tere||");
    EXPECT_EQ(block.TextForTeacher, "Teema:||");
    EXPECT_EQ(SalvestaYldParamsFailiStringi(block), Lines(Valid));
}

TEST(FileBlock, EveryFieldFaultIsCodeOne)
{
    struct Case {
        std::size_t line;
        std::string value;
    };
    for (const Case& c : std::vector<Case>{{0, "2"}, {1, "-1"}, {2, "x"}, {3, ""}, {4, "3"}, {4, "-2"},
                                           {4, "1.0"}, {5, "2"}, {6, " 1"}, {6, "99999999999"}}) {
        std::vector<std::string> lines = Valid;
        lines[c.line] = c.value;
        EXPECT_EQ(BlockFault(Lines(lines)), 1) << c.line << " " << c.value;
    }
    // Each round gives `count` good lines and then "0" without CR LF. At count 9 all ten lines
    // have begun, yet the block is still refused because the last one is not ended.
    for (std::size_t count = 0; count < 10; ++count)  // a line without its line end
        EXPECT_EQ(BlockFault(Lines({Valid.begin(), Valid.begin() + static_cast<long>(count)}) + "0"), 1) << count;
    EXPECT_EQ(BlockFault(Lines(Valid)), 0);
    for (const char* mode : {"0", "1", "2"}) {
        std::vector<std::string> lines = Valid;
        lines[4] = mode;
        EXPECT_EQ(BlockFault(Lines(lines)), 0) << mode;
    }
}

// Older teacher programs wrote -1 when no input mode was chosen.
TEST(FileBlock, InputModeMinusOneIsReadAndWrittenAsZero)
{
    std::vector<std::string> lines = Valid;
    lines[4] = "-1";
    TFileBlock block = ReadBlock(Lines(lines));
    EXPECT_EQ(block.FileInputMode, 0);
    block.FileInputMode = -1;
    // Five lines of one digit and CR LF make 15 characters, so the comparison ends right after the
    // input mode. It was set to -1 just above and must come out as 0.
    EXPECT_EQ(SalvestaYldParamsFailiStringi(block).substr(0, 15), "0\r\n1\r\n0\r\n1\r\n0\r\n");
}

TEST(FileBlock, PasswordLineHoldsAHashOrNothing)
{
    TFileBlock block;
    block.RemovePassword();
    block.FilePassword = "left over";
    EXPECT_EQ(SalvestaYldParamsFailiStringi(block), Lines({"0", "0", "0", "0", "0", "0", "1", "", "", ""}));
    EXPECT_TRUE(block.PasswordAccepted("anything"));

    block.SetPassword("kala");
    EXPECT_TRUE(block.HasPassword());
    EXPECT_TRUE(block.FilePassword.starts_with("$argon2id$"));
    const std::string text = SalvestaYldParamsFailiStringi(block);
    EXPECT_EQ(text.find("kala"), std::string::npos);
    TFileBlock read = ReadBlock(text);
    // Saving must leave an existing hash alone. Hashing it a second time would make the blocks
    // differ, and "kala" would no longer open the file.
    EXPECT_EQ(read, block);  // the hash is written as it is
    EXPECT_TRUE(read.PasswordAccepted("kala"));
    EXPECT_FALSE(read.PasswordAccepted("Kala"));

    // A clear-text password of an older file opens it and is hashed on saving.
    TFileBlock old;
    // The fields are set directly because SetPassword would hash the text; this is the state a
    // block has after an older file is read.
    old.PasswordOff = 0;
    old.FilePassword = "saladus";
    EXPECT_TRUE(old.PasswordAccepted("saladus"));
    const std::string saved = SalvestaYldParamsFailiStringi(old);
    EXPECT_EQ(saved.find("saladus"), std::string::npos);
    read = ReadBlock(saved);
    EXPECT_TRUE(read.FilePassword.starts_with("$argon2id$"));
    EXPECT_TRUE(read.PasswordAccepted("saladus"));
}

// A hash that would cost a gigabyte and seconds per attempt, or that is
// broken, makes the file damaged instead of refusing every password.
TEST(FileBlock, AnUnsoundPasswordHashIsADamagedBlock)
{
    std::vector<std::string> lines = Valid;
    lines[6] = "0";
    // The first value has all its parts but asks for too much memory, 1048576 KiB. The second
    // stops after the salt and has no hash.
    for (const std::string& stored :
         {std::string("$argon2id$v=19$m=1048576,t=4,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA"),
          std::string("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA")}) {
        lines[7] = stored;
        EXPECT_EQ(BlockFault(Lines(lines)), 1) << stored;
        lines[6] = "1";  // also where the file asks for no password
        EXPECT_EQ(BlockFault(Lines(lines)), 1) << stored;
        lines[6] = "0";
    }
    // A hash the program has just made must pass the same check, or its own files would count as
    // damaged.
    lines[7] = HashPassword("kala");
    EXPECT_EQ(BlockFault(Lines(lines)), 0);
}

TEST(FileBlock, AnEmptyClearTextPasswordAcceptsTheEmptyPassword)
{
    std::vector<std::string> lines = Valid;
    lines[6] = "0";
    const TFileBlock block = ReadBlock(Lines(lines));
    EXPECT_TRUE(block.HasPassword());
    EXPECT_TRUE(block.PasswordAccepted(""));
    EXPECT_FALSE(block.PasswordAccepted("x"));
}

TEST(FileBlock, ATextWithALineBreakIsNotWritten)
{
    // A line break inside a text would add a line to the block and shift what follows, so writing
    // throws instead. The password is switched off so that only the text can be the cause.
    TFileBlock block;
    block.PasswordOff = 1;
    block.TextForLearner = "two\r\nlines";
    EXPECT_THROW((void)SalvestaYldParamsFailiStringi(block), EInternalError);
}

}  // namespace
}  // namespace kolvik
