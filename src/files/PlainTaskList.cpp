#include "files/PlainTaskList.h"

#include "files/FileLines.h"
#include "files/WholeFileText.h"
#include "model/AvaldisParser.h"
#include "model/FileExceptions.h"

namespace kolvik {

namespace {

constexpr int32_t TaskFault = 2;
constexpr std::string_view Separator = "||";

// The lines of the text, each taken without its CR LF.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::string_view line;
    while (TakeLine(text, line))
        lines.push_back(line);
    return lines;
}

std::string BoxedParameters(const TTStrings& parameters)
{
    std::string boxed;
    for (const std::string& parameter : parameters) {
        if (parameter.find('?') != std::string::npos)
            throw EIncorrectYlsFail(TaskFault);
        boxed.append("?").append(parameter).append("?");
    }
    return boxed;
}

}  // namespace

TTStrings CutToParameters(std::string_view text)
{
    TTStrings parameters;
    for (std::size_t at = text.find(Separator); at != std::string_view::npos; at = text.find(Separator)) {
        parameters.emplace_back(text.substr(0, at));
        text.remove_prefix(at + Separator.size());
    }
    if (!text.empty())
        parameters.emplace_back(text);
    return parameters;
}

std::vector<TTaskRecord> ParsePlainTaskList(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<TTaskRecord> records;
    records.reserve(lines.size() / 4);
    for (std::size_t first = 0; first + 4 <= lines.size(); first += 4) {
        TTaskRecord record;
        record.TaskText = lines[first];
        const std::optional<int32_t> type = ParseDecimalInt(lines[first + 1]);
        if (!type || *type < 0 || *type > 60)
            throw EIncorrectYlsFail(TaskFault);
        record.ProblemType = *type;
        record.SetParameterText(BoxedParameters(CutToParameters(lines[first + 2])));
        record.InitialExpression = lines[first + 3];
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<TOpenedTask> OpenPlainTaskList(std::string_view text, const TTaskOpening& opening)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<TTaskRecord> records = ParsePlainTaskList(text);
    std::vector<TOpenedTask> tasks;
    tasks.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        TOpenedTask task{std::move(records[i]), nullptr};
        try {
            std::unique_ptr<TAvaldis> expression = ParseAvaldis(task.Record.InitialExpression);
            TTStrings parameters = CutToParameters(lines[4 * i + 2]);
            task.Problem = opening.BuildProblem(task.Record.ProblemType, std::move(expression), std::move(parameters));
        } catch (...) {
            throw EIncorrectYlsFail(TaskFault);
        }
        if (!task.Problem)
            throw EIncorrectYlsFail(TaskFault);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

std::vector<TOpenedTask> OpenPlainTaskListFile(const std::filesystem::path& path, const TTaskOpening& opening)
{
    return OpenPlainTaskList(ReadStringFromYlsFile(path), opening);
}

}  // namespace kolvik
