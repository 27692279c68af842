#include "files/PlainTaskList.h"

#include <array>

#include "files/FileLines.h"
#include "files/ReadableFile.h"
#include "files/TaskFileOpening.h"
#include "files/TextEncoding.h"
#include "files/TextFileLines.h"
#include "files/WholeFileText.h"
#include "texts/keeled.h"
#include "model/FileExceptions.h"

namespace kolvik {

namespace {

constexpr std::string_view TaskListSeparator = "||";

// The lines of a task, from 0: the line that holds its type, the one that
// holds its parameters.
constexpr int32_t TypeLine = 1;
constexpr int32_t ParameterLine = 2;

// A task's line that cannot be read, with what is wrong with it; the line is
// counted within the task here and in the list once the task is named
// (ForEachTask).
[[noreturn]] void RefuseLine(int32_t line, TAddedMsg what)
{
    EIncorrectYlsFail fault(TaskFault);
    fault.Line = line + 1;
    fault.Reason = AddedMsg(what);
    throw fault;
}

std::string BoxedParameters(const TTStrings& parameters)
{
    std::string boxed;
    for (const std::string& parameter : parameters) {
        if (parameter.find('?') != std::string::npos)
            RefuseLine(ParameterLine, TAddedMsg::ListParameterMark);
        boxed.append("?").append(parameter).append("?");
    }
    return boxed;
}

// The four lines of one task: text, problem type, parameters, expression.
using TTaskLines = std::array<std::string, 4>;

// The text without the spaces and tabs around it.
std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The parameters of the line, each without the blanks around it; a line of
// blanks holds none.
TTStrings ParametersOf(std::string_view line)
{
    TTStrings parameters = CutToParameters(WithoutBlanks(line));
    for (std::string& parameter : parameters)
        parameter = std::string(WithoutBlanks(parameter));
    return parameters;
}

TTaskRecord RecordOf(const TTaskLines& lines)
{
    TTaskRecord record;
    record.TaskText = lines[0];
    const std::optional<int32_t> type = ParseDecimalInt(WithoutBlanks(lines[1]));
    if (!type || *type < 0 || *type > 60)
        RefuseLine(TypeLine, TAddedMsg::ListTypeLine);
    record.ProblemType = *type;
    record.SetParameterText(BoxedParameters(ParametersOf(lines[2])));
    record.InitialExpression = lines[3];
    return record;
}

// The block of a list: every task keeps its own settings.
TFileBlock ListBlock()
{
    TFileBlock block;
    block.PerTaskSettings = 1;
    return block;
}

// The task built by the check every opening uses (TryOpenTask); a task it
// refuses raises EIncorrectYlsFail with code 2.
TOpenedTask OpenedTaskOf(const TTaskLines& lines, const TTaskOpening& opening)
{
    TTaskOutcome outcome = TryOpenTask(RecordOf(lines), ListBlock(), opening);
    if (!outcome.Opened())
        throw EIncorrectYlsFail(TaskFault);
    return std::move(outcome.Task);
}

// Reads the list four lines at a time with `next` (false when no line is
// left) and hands every whole task to `take`; one to three lines left over
// after a whole task are ignored. A list without a whole task, and a task
// `take` refuses, raise EIncorrectYlsFail with code 2 naming the task: its
// number and first line, and the list's line with what is wrong with it
// where `take` named one of the task's lines. Nothing but the current task's
// lines is held.
template <class NextLine, class Take>
void ForEachTask(NextLine next, Take take)
{
    TTaskLines lines;
    for (int32_t number = 1;; ++number) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (next(lines[i]))
                continue;
            if (number > 1)
                return;
            if (i == 0)
                throw EIncorrectYlsFail(TaskFault);
            throw EIncorrectYlsFail(TaskFault, number, lines[0]);
        }
        try {
            take(lines);
        } catch (const EIncorrectYlsFail& fault) {
            const int32_t before = (number - 1) * static_cast<int32_t>(lines.size());
            EIncorrectYlsFail named(fault.Code, number, lines[0], fault.Line > 0 ? before + fault.Line : 0);
            named.Reason = fault.Reason;
            throw named;
        }
    }
}

// Whether the file's bytes are UTF-8 saved without a byte-order mark. A file
// that grows past the bound while it is looked at is left to the reader.
bool SavedAsUtf8(const std::filesystem::path& path)
{
    TReadableFile file(path);
    TUtf8Detector detector;
    std::array<char, 64 * 1024> buffer{};
    std::uintmax_t total = 0;
    for (std::size_t size; (size = file.Read(buffer.data(), buffer.size())) > 0;) {
        total += size;
        if (total > MaxWholeFileSize)
            return false;
        detector.Add(std::string_view(buffer.data(), size));
    }
    return detector.IsUtf8();
}

// A line source over a text whose every line ends with CR LF.
auto LinesOf(std::string_view text)
{
    return [text](std::string& line) mutable {
        std::string_view view;
        if (!TakeLine(text, view))
            return false;
        line.assign(view);
        return true;
    };
}

}  // namespace

TTStrings CutToParameters(std::string_view text)
{
    TTStrings parameters;
    for (std::size_t at = text.find(TaskListSeparator); at != std::string_view::npos; at = text.find(TaskListSeparator)) {
        parameters.emplace_back(text.substr(0, at));
        text.remove_prefix(at + TaskListSeparator.size());
    }
    if (!text.empty())
        parameters.emplace_back(text);
    return parameters;
}

std::vector<TTaskRecord> ParsePlainTaskList(std::string_view text)
{
    std::vector<TTaskRecord> records;
    ForEachTask(LinesOf(text), [&](const TTaskLines& lines) { records.push_back(RecordOf(lines)); });
    return records;
}

std::vector<TOpenedTask> OpenPlainTaskList(std::string_view text, const TTaskOpening& opening)
{
    std::vector<TOpenedTask> tasks;
    ForEachTask(LinesOf(text), [&](const TTaskLines& lines) { tasks.push_back(OpenedTaskOf(lines, opening)); });
    return tasks;
}

std::vector<TOpenedTask> OpenPlainTaskListFile(const std::filesystem::path& path, const TTaskOpening& opening)
{
    return OpenPlainTaskListFile(path, LanguageCodePage, opening);
}

std::vector<TOpenedTask> OpenPlainTaskListFile(const std::filesystem::path& path, std::uint16_t codePage,
                                               const TTaskOpening& opening)
{
    TTextFileLines file(path, SavedAsUtf8(path) ? Utf8CodePage : codePage);
    std::vector<TOpenedTask> tasks;
    ForEachTask([&file](std::string& line) { return file.Next(line); },
                [&](const TTaskLines& lines) { tasks.push_back(OpenedTaskOf(lines, opening)); });
    return tasks;
}

TTaskFile ReadPlainTaskList(const std::filesystem::path& path) { return ReadPlainTaskList(path, LanguageCodePage); }

TTaskFile ReadPlainTaskList(const std::filesystem::path& path, std::uint16_t codePage)
{
    TTextFileLines file(path, SavedAsUtf8(path) ? Utf8CodePage : codePage);
    TTaskFile list;
    list.Block = ListBlock();
    ForEachTask([&file](std::string& line) { return file.Next(line); },
                [&list](const TTaskLines& lines) { list.Tasks.push_back(RecordOf(lines)); });
    return list;
}

}  // namespace kolvik
