/*
 * Builds the text of log entries and appends them to a log file. The text functions only return
 * strings: the short action texts go through ActionBlock, while the LOG1 to LOG5 texts are
 * assembled line by line in a TErrorBlock, which Close then hands over. Writing is a separate
 * step: AppendErrorsLog puts a time stamp before whatever text it is given and adds it to the end
 * of the file. No state is kept between calls; the file is opened and closed for each entry.
 */
#include "files/ActionLog.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvik {

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view Stars30 = "******************************";
constexpr std::string_view Stars36 = "************************************";

// Frames one line between two rows of asterisks. "Apply Rule: " and "12" give the asterisks,
// "Apply Rule: 12" and the asterisks again. Nothing is put between label and value, so each label
// carries its own trailing blank. The last row ends with CR LF too, unlike an error block.
std::string ActionBlock(std::string_view label, std::string_view value)
{
    std::string block;
    block.append(Stars30).append(CrLf);
    block.append(label).append(value).append(CrLf);
    block.append(Stars30).append(CrLf);
    return block;
}

// Writes the whole text; false on any failure.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal that arrives before anything was written is no failure, so the same bytes
            // are tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked. If it takes 60 of 100, the view shrinks to the
        // remaining 40 and the loop goes on with those.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// An error block under construction. The labels are written padded to 20
// characters as they stand.
class TErrorBlock {
public:
    // The number only selects the heading, so 3 gives "LOG3". The three task lines follow at once,
    // which is why they come first in every error block.
    TErrorBlock(int number, const TLogTask& task)
    {
        text_.append("LOG").append(std::to_string(number)).append(CrLf);
        // The padding counts characters, not bytes. "Ü" takes two bytes in UTF-8, so this label is
        // 20 characters but 21 bytes long, and a check by size() would mislead.
        Line("Ülesande tekst:     ", task.TaskText);
        Line("Esialgne avaldis:   ", task.InitialStepText);
        Line("Problem ID:         ", std::to_string(task.ProblemType));
    }

    void Line(std::string_view label, std::string_view value) { text_.append(label).append(value).append(CrLf); }

    void RuleError(const TRuleErrorLog& error)
    {
        Line("Avaldis:            ", error.Expression);
        Line("Valitud reegel:     ",
             std::to_string(error.RuleCode) + " Mode: " + std::to_string(error.InputMode));
        Line("Vea tekst:          ", error.Message);
        Line("Vea kood:           ", std::to_string(error.ErrorCode));
        // Each mark adds its start and end, each followed by a blank: marks 3..5 and 8..9 give "3
        // 5 8 9 ", with the last blank kept. Without marks the line holds just its label.
        std::string marks;
        for (const TSelection& mark : error.Marks)
            marks.append(std::to_string(mark.Start)).append(" ").append(std::to_string(mark.End)).append(" ");
        Line("Objektid:           ", marks);
    }

    void AnswerError(const TAnswerErrorLog& error)
    {
        Line("Viimane Avaldis:    ", error.Expression);
        Line("Vea tekst:          ", error.Message);
        Line("Vea kood:           ", std::to_string(error.ErrorCode));
    }

    static std::string Texts(const TStrings& texts)
    {
        std::string joined;
        for (const std::string& text : texts)
            joined.append(text).append(" ");
        return joined;
    }

    // Callable only on an rvalue, hence std::move(block).Close() in the callers: the text is moved
    // out, so the block must not be used afterwards. The closing row gets no CR LF here because
    // AppendErrorsLog adds one after the text.
    std::string Close() &&
    {
        text_.append(Stars36);
        return std::move(text_);
    }

private:
    std::string text_;
};

}  // namespace

std::string LogDateTimeText(const std::tm& time)
{
    // std::tm counts months from 0 and years from 1900, so tm_mon 2 and tm_year 104 are printed as
    // 03 and 2004. snprintf never writes past the 64 bytes; a longer text would be cut.
    char text[64];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", time.tm_mday, time.tm_mon + 1,
                  time.tm_year + 1900, time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

void AppendErrorsLog(const std::filesystem::path& path, std::string_view text) noexcept
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    // Without a valid local time there is no stamp, and the entry is dropped.
    if (::localtime_r(&now, &local) == nullptr)
        return;
    AppendErrorsLog(path, text, local);
}

void AppendErrorsLog(const std::filesystem::path& path, std::string_view text, const std::tm& time) noexcept
{
    // The function is noexcept, so an exception leaving it, such as a failed allocation while the
    // entry is built, would end the program. The catch below keeps it inside.
    try {
        // Without O_NONBLOCK a pipe named like the log would hold the
        // program until something reads it; only a regular file is written.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        // A pipe that nobody reads ends here, since a non-blocking open for writing fails on it.
        if (fd < 0)
            return;
        struct stat info {};
        // A pipe that has a reader does open, so the kind of file is checked as well. fstat asks
        // about the open descriptor, not the path, so the file checked is the very one that is
        // written.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return;
        }
        std::string entry = LogDateTimeText(time);
        entry.append(CrLf);
        // The first CR LF ends the last line of an error block and the second leaves one blank
        // line. An action block already ends its last line, so two blank lines follow it.
        entry.append(text).append(CrLf).append(CrLf);
        // The entry is handed over as one string rather than piece by piece, so it normally
        // reaches the file in a single appending write. The result is ignored because a failed
        // entry is not reported.
        WriteAll(fd, entry);
        ::close(fd);
    } catch (...) {
        // Logging never disturbs the learner.
    }
}

std::string ApplyRuleLogText(int32_t ruleCode)
{
    return ActionBlock("Apply Rule: ", std::to_string(ruleCode));
}

std::string ApplyRuleOkLogText(int32_t ruleCode)
{
    return ActionBlock("Apply Rule OK: ", std::to_string(ruleCode));
}

std::string StepBackLogText(int32_t ruleCode)
{
    return ActionBlock("Samm tagasi. Rule ", std::to_string(ruleCode));
}

std::string ActivateTaskLogText(std::string_view initialExpression)
{
    return ActionBlock("Aktiveeritud ülesanne: ", initialExpression);
}

std::string OpenFileLogText(std::string_view fileName)
{
    return ActionBlock("Open File: ", fileName);
}

std::string ExceptionLogText(std::string_view message, std::string_view className)
{
    // The views are copied into strings because a std::string and a std::string_view cannot simply
    // be joined with +.
    return ActionBlock("Mingi jabur exception: ", std::string(message) + " " + std::string(className));
}

std::string SolveToEndStopLogText(std::string_view message, std::string_view detail)
{
    return ActionBlock("Lahendamine lõpuni peatus: ", std::string(message) + " (" + std::string(detail) + ")");
}

std::string RightAnswerLogText(std::string_view initialExpression, const std::vector<TLoggedStep>& steps)
{
    // ActionBlock already closes the heading with asterisks, so the whole text has three such
    // rows: two around the heading and one after the steps. With no steps, the last row directly
    // follows "Lahenduskäik:".
    std::string block = ActionBlock("Õige vastus ülesandele: ", initialExpression);
    block.append("Lahenduskäik:").append(CrLf);
    for (const TLoggedStep& step : steps)
        block.append(step.Text).append("         Rakendatud rule:").append(std::to_string(step.RuleCode)).append(CrLf);
    block.append(Stars30).append(CrLf);
    return block;
}

std::string InputErrorLogText(const TLogTask& task, const TRuleErrorLog& error, std::string_view resultText,
                              std::string_view ruleObjectCaption, const TStrings& typed, const TStrings& firstStage)
{
    TErrorBlock block(1, task);
    block.RuleError(error);
    block.Line("Tulemus:            ", resultText);
    block.Line("Reegli lisaobjekt:  ", ruleObjectCaption);
    // Each text is followed by a blank, so "a" and "b" become "a b ". An empty list leaves the
    // label alone on its line, which is still written.
    block.Line("Sisestatud osad:    ", TErrorBlock::Texts(typed));
    block.Line("Vahepealsed osad:   ", TErrorBlock::Texts(firstStage));
    return std::move(block).Close();
}

std::string MarkErrorLogText(const TLogTask& task, const TRuleErrorLog& error)
{
    TErrorBlock block(2, task);
    block.RuleError(error);
    return std::move(block).Close();
}

std::string ParamWindowErrorLogText(const TLogTask& task, const TRuleErrorLog& error, std::string_view windowText)
{
    // The shared rule lines must come before the window's own line, because lines appear in the
    // order they are added.
    TErrorBlock block(3, task);
    block.RuleError(error);
    block.Line("Lisaakna avaldis:   ", windowText);
    return std::move(block).Close();
}

std::string UnfinishedAnswerLogText(const TLogTask& task, const TAnswerErrorLog& error)
{
    TErrorBlock block(4, task);
    block.AnswerError(error);
    return std::move(block).Close();
}

std::string WrongAnswerLogText(const TLogTask& task, const TAnswerErrorLog& error,
                               const std::optional<std::string>& answerWindowText)
{
    TErrorBlock block(5, task);
    block.AnswerError(error);
    // No value leaves the line out altogether, while an empty string still writes the label with
    // nothing after it.
    if (answerWindowText)
        block.Line("Vastuse akna valik: ", *answerWindowText);
    return std::move(block).Close();
}

}  // namespace kolvik
