/*
 * Turns the text of a task file into a block and records and back, and opens stored records as
 * tasks that can be solved. Parsing eats one view from the front, the block first and then one
 * record per turn; after a fault the failing part is read a second time, only to find the line to
 * name. Opening runs through TryOpenTask, which calls back into GenerateTaskRecord and
 * ApplyFileSettings here, while OpenTask and OpenTasks turn a refusal into an exception.
 */
#include "files/TaskFile.h"

#include "files/FileLines.h"
#include "files/TaskFileOpening.h"
#include "files/WholeFileText.h"
#include "generators/GenerateTask.h"
#include "model/AvaldisStrings.h"
#include "model/FileExceptions.h"
#include "problems/ProblemFactory.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

constexpr std::string_view Placeholder = "...";

bool ReplacePlaceholder(std::string& text, std::string_view replacement)
{
    const std::size_t at = text.find(Placeholder);
    if (at == std::string::npos)
        return false;
    text.replace(at, Placeholder.size(), replacement);
    return true;
}

}  // namespace

void GenerateTaskRecord(TTaskRecord& record, const TTaskOpening& opening)
{
    // The level is stored as text, so it is parsed here again and refused when it is not a number.
    const std::optional<int32_t> level = ParseDecimalInt(record.GeneratorLevel);
    if (!level)
        throw EIncorrectYlsFail(TaskFault);
    const std::string generated = opening.GenerateText(record.ProblemType, *level);
    if (generated.empty())
        throw EIncorrectYlsFail(TaskFault);
    // The first ";" parts expression from parameters: "2x+3;x" gives the expression "2x+3" and the
    // parameter text "x". Any later ";" stays in the parameter text.
    const std::size_t semicolon = generated.find(';');
    if (semicolon == std::string::npos) {
        record.InitialExpression = generated;
        // Clears the parameters of the stored record, which would otherwise stay beside an
        // expression they do not belong to.
        record.SetParameterText({});
    } else {
        record.InitialExpression = generated.substr(0, semicolon);
        record.SetParameterText(generated.substr(semicolon + 1));
    }
    // Has to come last, since it fills the text from the ParameterText set just above.
    FillTaskTextPlaceholder(record);
}

namespace {

std::size_t CountLineEnds(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

// The line (0-based within `start`) at which `read` fails on the first
// `lineCount` lines of `start`: the line it could not read, or, when the
// lines there are sound but too few, the first missing one. The lines are
// completed with "0" lines (sound for every field) to tell the two apart.
template <typename Read>
std::size_t FaultLine(std::string_view start, std::size_t lineCount, Read read)
{
    std::string lines;
    std::string_view rest = start;
    std::string_view line;
    std::size_t available = 0;
    while (available < lineCount && TakeLine(rest, line)) {
        lines.append(line).append("\r\n");
        ++available;
    }
    for (std::size_t i = available; i < lineCount; ++i)
        lines += "0\r\n";
    // `read` moves `view` forward as it takes lines, so the difference in length to `lines` tells
    // how much was taken when it threw.
    std::string_view view = lines;
    try {
        read(view);
    } catch (const EIncorrectYlsFail&) {
        // With a bad third line three line ends were taken, which gives index 2.
        const std::size_t taken = CountLineEnds(std::string_view(lines).substr(0, lines.size() - view.size()));
        // A field that is read whole and then refused was the last line taken.
        return taken > 0 ? taken - 1 : 0;
    }
    // The padded copy read without a fault, so the lines present are sound: a record cut after 7
    // lines gets five "0" lines and yields 7, the index of the missing eighth.
    return available;
}

constexpr std::size_t BlockLines = 10;
// Must equal the number of lines ReadTaskRecord takes, because the line numbers of all later
// records are counted from it.
constexpr std::size_t RecordLines = 12;

}  // namespace

std::string TTaskOpening::GenerateText(int32_t problemType, int32_t levelIndex) const
{
    return Generate ? Generate(problemType, levelIndex) : GenerateTask(problemType, levelIndex);
}

std::unique_ptr<TProblem> TTaskOpening::BuildProblem(int32_t problemType, std::unique_ptr<TAvaldis> expression,
                                                     TTStrings parameters) const
{
    // Just one branch runs, so the expression and the parameters are moved from once.
    return CreateProblem ? CreateProblem(problemType, std::move(expression), std::move(parameters))
                         : CreateProblemByType(problemType, std::move(expression), std::move(parameters));
}

TTaskFile ParseTaskFile(std::string_view text)
{
    TTaskFile file;
    // Keeps the start of the text, since the load below moves `text` on even when it fails.
    const std::string_view whole = text;
    try {
        LoeYldParamsFailiStringist(text, file.Block);
    } catch (const EIncorrectYlsFail& e) {
        TFileBlock ignored;
        const std::size_t line =
            FaultLine(whole, BlockLines, [&ignored](std::string_view& lines) { LoeYldParamsFailiStringist(lines, ignored); });
        throw EIncorrectYlsFail(e.Code, 0, std::string(), static_cast<int32_t>(line + 1));
    }
    std::size_t firstLine = BlockLines;  // 0-based line of the record's start
    while (!text.empty()) {
        const std::string_view start = text;
        // A new record each turn, added to the file only once it has been read whole.
        TTaskRecord record;
        try {
            LoadTaskFromYls(text, record);
        } catch (const EIncorrectYlsFail& e) {
            // Empty lines after the last task begin no task: the first of
            // them is named, with what to do.
            if (start.find_first_not_of(" \t\r\n") == std::string_view::npos) {
                EIncorrectYlsFail fault(e.Code, 0, std::string(), static_cast<int32_t>(firstLine + 1));
                fault.Reason = AddedMsg(TAddedMsg::TaskFileEmptyLinesAtEnd);
                throw fault;
            }
            TTaskRecord ignored;
            const std::size_t line =
                FaultLine(start, RecordLines, [&ignored](std::string_view& lines) { LoadTaskFromYls(lines, ignored); });
            throw EIncorrectYlsFail(e.Code, static_cast<int32_t>(file.Tasks.size() + 1), std::string(),
                                    static_cast<int32_t>(firstLine + line + 1));
        }
        firstLine += RecordLines;
        file.Tasks.push_back(std::move(record));
    }
    return file;
}

std::string TaskFileText(const TTaskFile& file)
{
    std::string text = SalvestaYldParamsFailiStringi(file.Block);
    for (const TTaskRecord& record : file.Tasks)
        SaveTaskToYls(record, text);
    return text;
}

TTaskFile ReadTaskFile(const std::filesystem::path& path)
{
    return ParseTaskFile(ReadStringFromYlsFile(path));
}

void WriteTaskFile(const std::filesystem::path& path, const TTaskFile& file)
{
    WriteStringToYlsFile(path, TaskFileText(file));
}

void FillTaskTextPlaceholder(TTaskRecord& record)
{
    if (record.ParameterText.empty())
        return;
    const int32_t type = record.ProblemType;
    if (IsValueProblem(type))
        ReplacePlaceholder(record.TaskText, BracesToSpaces(RemoveBoxMarks(record.ParameterText)));
    // Runs for the value problems too: a text with two "..." gets all the parameters in the first
    // and the first parameter in the second. The parameter is taken from ParameterText, so the
    // result does not depend on FirstParameter being up to date.
    ReplacePlaceholder(record.TaskText, BracesToSpaces(FirstParameterOf(record.ParameterText)));
}

TOpenedTask OpenTask(const TTaskRecord& stored, const TFileBlock& block, const TTaskOpening& opening)
{
    TTaskOutcome outcome = TryOpenTask(stored, block, opening);
    // The reason in the outcome is dropped here; a caller that wants to show it uses TryOpenTask.
    if (!outcome.Opened())
        throw EIncorrectYlsFail(TaskFault);
    // The task owns its problem through a unique_ptr, so it is moved out of the outcome, not
    // copied.
    return std::move(outcome.Task);
}

void ApplyFileSettings(TTaskRecord& record, const TFileBlock& block)
{
    // Any value other than 0 leaves the record's own settings in force. TryOpenTask calls this on
    // its working copy, so the stored record keeps what the file said.
    if (block.PerTaskSettings == 0) {
        record.RuleHelpOff = block.FileRuleHelpOff;
        record.MarkHelpOff = block.FileMarkHelpOff;
        record.InputHelpOff = block.FileInputHelpOff;
        record.SolveToEndOff = block.FileSolveToEndOff;
        record.TaskInputMode = block.FileInputMode;
    }
}

std::vector<TOpenedTask> OpenTasks(const TTaskFile& file, const TTaskOpening& opening)
{
    std::vector<TOpenedTask> tasks;
    tasks.reserve(file.Tasks.size());
    for (const TTaskRecord& record : file.Tasks) {
        try {
            tasks.push_back(OpenTask(record, file.Block, opening));
        } catch (const EIncorrectYlsFail& e) {
            // Thrown anew to add what OpenTask does not know, the task's number, along with its
            // stored text. With two tasks opened the failing one is number 3; the opened ones are
            // released as the vector is destroyed.
            throw EIncorrectYlsFail(e.Code, static_cast<int32_t>(tasks.size() + 1), record.TaskText);
        }
    }
    return tasks;
}

}  // namespace kolvik
