// Random text through the parser, marking on the parsed tree, the tree's own
// operations and the record-line readers. Every failure must be one of the
// core's exceptions; printing a parsed tree and parsing it again must give
// the same text; a list of strings must read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/CommonTypes.h"
#include "model/Exception.h"
#include "model/RecordLines.h"

namespace {

using namespace kolvik;

using fuzz::Check;

void ExerciseTree(TAvaldis& tree, std::string_view marks)
{
    const std::string printed = tree.GetText();
    std::unique_ptr<TAvaldis> again;
    try {
        again = ParseAvaldis(printed);
    } catch (const Exception&) {
        std::abort();  // a printed tree always parses
    }
    Check(again->GetText() == printed);

    try {
        auto value = tree.Evaluate();
        (void)value;
    } catch (const Exception&) {
    }
    // Two bytes per marked stretch: start and length.
    const int32_t length = static_cast<int32_t>(printed.size());
    for (size_t i = 0; i + 1 < marks.size() && i < 16; i += 2) {
        const int32_t start = length == 0 ? 0 : static_cast<unsigned char>(marks[i]) % (length + 1);
        const int32_t end = start + static_cast<unsigned char>(marks[i + 1]) % 8;
        try {
            SelectChild(tree, TSelection{start, end});
        } catch (const Exception&) {
        }
    }
    auto copy = tree.Clone();
    Check(copy->GetText() == printed);
    (void)tree.GetSelections();
    (void)tree.GetSelected();
    (void)tree.GetConstraintCodes();
    (void)tree.TextWithEmptyBoxes();
    (void)tree.TextWithFilledBoxes();
}

void ExerciseRecordLines(std::string_view data)
{
    try {
        std::string line(data);
        TSelections selections;
        ReadSelections(line, selections);
        std::string written;
        WriteSelections(selections, written);
    } catch (const Exception&) {
    }
    try {
        std::string line(data);
        TSelection selection;
        ReadSelection(line, selection);
    } catch (const Exception&) {
    }
    try {
        std::string line(data);
        TConstraintCodes codes;
        ReadConstraintCodes(line, codes);
    } catch (const Exception&) {
    }
    // Any list of strings must come back as written (the line without its
    // CR LF, as the file readers hand it over).
    TStrings items;
    size_t start = 0;
    for (size_t i = 0; i <= data.size() && items.size() < 8; ++i) {
        if (i == data.size() || data[i] == '\t') {
            items.emplace_back(data.substr(start, i - start));
            start = i + 1;
        }
    }
    std::string written;
    WriteStrings(items, written);
    Check(written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0);
    written.resize(written.size() - 2);
    TStrings read;
    try {
        ReadStrings(written, read);
    } catch (const Exception&) {
        std::abort();
    }
    Check(read == items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    const std::string_view text = input.substr(0, split);
    const std::string_view marks = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    try {
        std::unique_ptr<TAvaldis> tree = ParseAvaldis(text);
        ExerciseTree(*tree, marks);
    } catch (const Exception&) {
    }
    ExerciseRecordLines(input);
    return 0;
}
