#include "files/ReadFaultText.h"

#include <cstddef>

#include "model/FileExceptions.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The word of a line in the file: no text of the tables names it.
constexpr const char* LineWord = "rida";
constexpr const char* LineWordCapital = "Rida";

// A task's first line may be long: its start names it well enough.
std::string Shortened(const std::string& line)
{
    constexpr std::size_t shownCharacters = 60;
    std::string shown;
    std::size_t characters = 0;
    for (const char c : line) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++characters > shownCharacters) {
            shown += "\xE2\x80\xA6";  // an ellipsis
            break;
        }
        shown += c;
    }
    return shown;
}

// "Ülesanne 2, rida 26: Lahenda võrrand" with the parts that are known.
std::string TaskPlace(int32_t taskNumber, int32_t line, const std::string& taskFirstLine)
{
    const std::string task = Msg(139);
    std::string place = task + " " + std::to_string(taskNumber);
    if (line > 0)
        place += std::string(", ") + LineWord + " " + std::to_string(line);
    if (!taskFirstLine.empty())
        place += ": " + Shortened(taskFirstLine);
    return place;
}

}  // namespace

std::string ReadFaultText(const std::string& message, const std::exception& fault)
{
    const auto* read = dynamic_cast<const EIncorrectYlsFail*>(&fault);
    if (read == nullptr)
        return message;
    std::string place;
    if (read->TaskNumber > 0) {
        place = TaskPlace(read->TaskNumber, read->Line, read->TaskFirstLine);
    } else if (read->Line > 0) {
        place = std::string(LineWordCapital) + " " + std::to_string(read->Line);
    }
    std::string text = place.empty() ? message : message + "\n" + place;
    if (!read->Reason.empty())
        text += "\n" + read->Reason;
    return text;
}

std::string RefusedTaskText(const std::string& message, int32_t taskNumber, const std::string& taskFirstLine,
                            const std::string& reason)
{
    std::string text = message + "\n" + TaskPlace(taskNumber, 0, taskFirstLine);
    if (!reason.empty())
        text += "\n" + reason;
    return text;
}

}  // namespace kolvik
