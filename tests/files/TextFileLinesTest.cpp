#include "files/TextFileLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/FilesTestSupport.h"
#include "files/PlainTaskList.h"
#include "files/WholeFileText.h"
#include "model/FileExceptions.h"

namespace kolvik {
namespace {

using namespace testing_files;

std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string_view rest = text;
    for (std::size_t end = rest.find("\r\n"); end != std::string_view::npos; end = rest.find("\r\n")) {
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    return lines;
}

std::vector<std::string> StreamedLines(const std::string& path, std::uint16_t codePage)
{
    TTextFileLines file(path, codePage);
    std::vector<std::string> lines;
    for (std::string line; file.Next(line);)
        lines.push_back(line);
    return lines;
}

// Line by line, a file gives exactly the lines of the whole-file reader:
// every kind of line end, a last line without one, the byte-order mark, code
// page bytes, and a CR LF cut between two buffers of the reader.
TEST(TextFileLines, GiveTheLinesOfTheWholeFileReader)
{
    TempFolder folder;
    const std::string path = folder / "list.txt";
    const std::string longLine(64 * 1024 - 1, 'a');
    for (const std::string& bytes : std::vector<std::string>{
             "",
             "\n",
             "a\r\nb\r\n",
             "a\nb\nc",
             "a\rb\r\r\nc\n\n",
             "\xF5\xE4\r\n\xFC",                  // code page 1257
             "\xEF\xBB\xBF\xC3\xB5\r\n\xE2\x82\xAC",  // UTF-8 after the mark
             "x\xEF\xBB\xBF\r\n\xEF\xBB\xBFy",      // the mark counts only at the start
             "\xEF\xBB\xBF",
             longLine + "\r\nb\r\n",   // the CR ends the first buffer, its LF begins the next
             longLine + "\rb\r",
             longLine + "a\r\n",
         }) {
        WriteFile(path, bytes);
        EXPECT_EQ(StreamedLines(path, 1257), SplitCrLf(ReadStringFromYlsFile(path, 1257)))
            << bytes.substr(0, 20);
    }
    EXPECT_THROW(TTextFileLines(folder / "missing.txt", 1257), EInOutError);
}

// The plain list read from its file gives the tasks its whole text gives.
TEST(TextFileLines, APlainListFileOpensLikeItsText)
{
    TempFolder folder;
    const std::string path = folder / "list.txt";
    WriteFile(path, "Koonda \xFCle\r\n0\r\nx=2||y=3\r\n2x+3x\nArvuta\n0\n\n1+2\rleft over");
    const std::vector<TOpenedTask> streamed = OpenPlainTaskListFile(path, 1257);
    const std::vector<TOpenedTask> whole = OpenPlainTaskList(ReadStringFromYlsFile(path, 1257));
    ASSERT_EQ(streamed.size(), 2u);
    ASSERT_EQ(whole.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(streamed[i].Record, whole[i].Record);
        EXPECT_NE(streamed[i].Problem, nullptr);
    }
    EXPECT_EQ(streamed[0].Record.TaskText, "Koonda üle");

    // A bad task is refused as from the text.
    WriteFile(path, std::string(4 * 1000, '\n'));
    EXPECT_THROW((void)OpenPlainTaskListFile(path, 1257), EIncorrectYlsFail);
}

}  // namespace
}  // namespace kolvik
